#include "support/TempProgramFolder.h"

#include <QFile>

#include "store/uQryVaro.h"

TTempProgramFolder::TTempProgramFolder(TContent AContent) {
  if (AContent == TContent::Full || AContent == TContent::WithoutLibrary) {
    TSqlConnection connection;
    connection.SetDatabase(DbPath());
    connection.Open();
    TSqlStatement(connection, TQryVaro::CreateTableSql()).Execute();
    TSqlStatement(connection, TQryVaro::CreateIndexSql()).Execute();
  }
  if (AContent == TContent::Full || AContent == TContent::WithoutDatabase) {
    QFile library(LibraryPath());
    library.open(QIODevice::WriteOnly);
  }
}

QString TTempProgramFolder::DbPath() const {
  return FDir.filePath(TQryControl::DatabaseFileName());
}

QString TTempProgramFolder::LibraryPath() const {
  return FDir.filePath(TQryControl::LibraryFileName());
}

void TTempProgramFolder::Exec(const QString& ASql) const {
  TSqlConnection connection;
  connection.SetDatabase(DbPath());
  connection.Open();
  connection.ExecuteDirect(ASql.toUtf8().constData());
}

QString TTempProgramFolder::Scalar(const QString& ASql) const {
  TSqlConnection connection;
  connection.SetDatabase(DbPath());
  connection.Open();
  TSqlQuery query;
  query.Open(connection, ASql);
  return query.RowCount() > 0 ? query.AsText(0, 0) : QString();
}

bool TTempProgramFolder::ReplaceDatabase(const QString& AFile) const {
  return QFile::remove(DbPath()) && QFile::copy(AFile, DbPath());
}

#pragma once
// A temporary folder with a store whose dump utilities work on database files inside it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/CodePage949.h"
#include "platform/TextFile.h"
#include "store/uQryControl.h"
#include "support/ScriptedDialogs.h"

class TTableDumpTest : public ::testing::Test {
 protected:
  QString Path(const QString& AName) const { return FDir.filePath(AName); }
  QString Db() const { return Path(QStringLiteral("source.db3")); }

  // One statement on ADb through a connection of the test's own.
  static void Exec(const QString& ADb, const QString& ASql, const QVariantList& AParams = {}) {
    TSqlConnection connection;
    connection.SetDatabase(ADb);
    connection.Open();
    TSqlQuery query;
    query.Open(connection, ASql, AParams);
  }
  // Every row of ASql, its values joined by '|'.
  static QStringList Rows(const QString& ADb, const QString& ASql) {
    TSqlConnection connection;
    connection.SetDatabase(ADb);
    connection.Open();
    TSqlQuery query;
    query.Open(connection, ASql);
    QStringList rows;
    for (int r = 0; r < query.RowCount(); ++r) {
      QStringList values;
      for (int c = 0; c < query.ColumnCount(); ++c) values.append(query.AsText(r, c));
      rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
  }
  static QByteArray ReadBytes(const QString& APath) {
    QFile file(APath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << APath.toStdString();
    return file.readAll();
  }
  static void WriteDump(const QString& APath, const QString& AText) {
    WriteFileBytes(APath, EncodeCp949(AText));
  }

  QTemporaryDir FDir;
  TScriptedDialogs FDialogs;
  TQryControl FControl{FDialogs, FDir.path()};
};

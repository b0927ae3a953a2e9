#include "store/uQryControl.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TQryControl::TQryControl(TDialogs& ADialogs, const QString& AFolder) : FDialogs(ADialogs) {
  const QString folder = AFolder.isEmpty() ? ExecutableFolder() : AFolder;
  const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
  FDbPath = prefix + DatabaseFileName();
  FDriverPath = prefix + LibraryFileName();
}

TQryControl::~TQryControl() {
  FzqQry.Close();
  FzcConnect.Close();
}

QString TQryControl::LibraryFileName() {
#ifdef Q_OS_WIN
  return QStringLiteral("sqlite3.dll");
#else
  // The build copies the library the program links to this name and points RUNPATH here.
  return QStringLiteral("libsqlite3.so.0");
#endif
}

QString TQryControl::ExecutableFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

bool TQryControl::TestDb() {
  if (!QFileInfo(FDbPath).isFile()) {
    FErrMessage = QStringLiteral("DB 파일이 없습니다.");
    FDialogs.Terminate();
    return false;
  }
  if (!QFileInfo(FDriverPath).isFile()) {
    FErrMessage = QStringLiteral("SQLITE3 라이브러리가 없습니다.");
    FDialogs.Terminate();
    return false;
  }
  return true;
}

bool TQryControl::OpenDatabase() { return CheckFilesAndReopen(); }

bool TQryControl::CheckFilesAndReopen() {
  if (!TestDb()) {
    FDialogs.MessageBox(TMsgKind::Plain, FErrMessage, TMsgButtons::Ok);
    FDialogs.Terminate();
    return false;
  }
  ReopenMainConnection();
  return true;
}

void TQryControl::CloseDatabase() { FzcConnect.Close(); }

void TQryControl::ReopenMainConnection() {
  FzcConnect.Close();
  FzcConnect.SetDatabase(FDbPath);
  FzcConnect.Open();
}

void TQryControl::ReopenReplacedDatabase() {
  if (!QFileInfo(FDbPath).isFile())
    throw EDatabaseError(QStringLiteral("%1: file not found").arg(QDir::toNativeSeparators(FDbPath)),
                         SQLITE_CANTOPEN);
  ReopenMainConnection();
}

TSqlQuery& TQryControl::Excute(const QString& AQry, const QVariantList& AParams) {
  RunOnMainConnection([&] { FzqQry.Open(FzcConnect, AQry, AParams); });
  return FzqQry;
}

TSqlQuery* TQryControl::QryExcute(const QString& AQry, const QVariantList& AParams) {
  if (!CheckFilesAndReopen()) return nullptr;
  return &Excute(AQry, AParams);
}

void TQryControl::BackupDatabase(const QString& APath) {
  TSqlConnection target;
  target.SetDatabase(APath);
  target.Open();
  sqlite3_backup* backup = sqlite3_backup_init(target.Handle(), "main", FzcConnect.Handle(), "main");
  if (!backup)
    throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(target.Handle())),
                         sqlite3_errcode(target.Handle()));
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) throw EDatabaseError(QString::fromUtf8(sqlite3_errstr(rc)), rc);
}

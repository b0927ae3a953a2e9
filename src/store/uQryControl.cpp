#include "store/uQryControl.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/SaveFile.h"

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

TSqlQuery& TQryControl::Excute(const QString& AQry, const QVariantList& AParams) {
  RunUnitOfWork(FzcConnect, [&] { FzqQry.Open(FzcConnect, AQry, AParams); });
  return FzqQry;
}

TSqlQuery* TQryControl::QryExcute(const QString& AQry, const QVariantList& AParams) {
  if (!CheckFilesAndReopen()) return nullptr;
  return &Excute(AQry, AParams);
}

QString TQryControl::BackupTemporaryName(const QString& APath) {
  return APath + QStringLiteral(".tmp");
}

void TQryControl::BackupDatabase(const QString& APath, const QString& ATitle) {
  // Copied under a name no finished backup has and renamed when complete: a copy cut short by
  // a crash or a kill never looks like a backup. What such a copy left behind under this name
  // goes first, its journal too, so that SQLite does not roll it into the new copy.
  const QString temporary = BackupTemporaryName(APath);
  const QString journal = temporary + QStringLiteral("-journal");
  QFile::remove(temporary);
  QFile::remove(journal);
  auto raiseFileError = [&](const QString& AWords, int ASystemError) {
    QFile::remove(temporary);
    QFile::remove(journal);
    throw EFileError(FileWriteMessage(ATitle, APath, FileWriteFault(APath, ASystemError), AWords));
  };
  int rc = SQLITE_OK;
  QString words;
  int systemError = 0;
  {
    TSqlConnection target;
    target.SetDatabase(temporary);
    try {
      target.Open();
    } catch (const EDatabaseError& e) {
      raiseFileError(QString::fromUtf8(sqlite3_errstr(e.Code())), 0);  // SQLite's words only
    }
    sqlite3_backup* backup =
        sqlite3_backup_init(target.Handle(), "main", FzcConnect.Handle(), "main");
    if (!backup) {
      rc = sqlite3_errcode(target.Handle());
    } else {
      rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    if (rc != SQLITE_DONE) {
      words = QString::fromUtf8(sqlite3_errmsg(target.Handle()));
      if (words.isEmpty() || words == QLatin1String("not an error"))
        words = QString::fromUtf8(sqlite3_errstr(rc));
      systemError = sqlite3_system_errno(target.Handle());
    }
  }  // the copy is closed (and its journal gone) before it is renamed
  const int primary = rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    // varo.db3 itself could not be read: another program holds it.
    QFile::remove(temporary);
    QFile::remove(journal);
    throw EDatabaseError(words, rc);
  }
  if (rc != SQLITE_DONE)
    raiseFileError(words, primary == SQLITE_FULL && !systemError ? ENOSPC : systemError);
  errno = 0;
  if (!QFile::rename(temporary, APath)) raiseFileError(QString(), errno);
}

#include "store/uQryControl.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>

#include "platform/SaveFile.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

TQryControl::TQryControl(TDialogs& ADialogs, const QString& AFolder) : FDialogs(ADialogs) {
  const QString folder = QDir(AFolder.isEmpty() ? ExecutableFolder() : AFolder).absolutePath();
  const QString prefix = folder + QLatin1Char('/');
  // A varo.db3 beside the program always wins, so a portable or build folder works as before.
  FUserDataFolder =
      !QFileInfo::exists(prefix + DatabaseFileName()) && !QFileInfo(folder).isWritable();
  if (FUserDataFolder) {
    FDbPath = UserDataFolder() + QLatin1Char('/') + DatabaseFileName();
    FDriverPath = LoadedLibraryPath();
  } else {
    FDbPath = prefix + DatabaseFileName();
    FDriverPath = prefix + LibraryFileName();
  }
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

QString TQryControl::UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TQryControl::LoadedLibraryPath() {
#ifdef Q_OS_WIN
  HMODULE module = nullptr;
  wchar_t name[MAX_PATH];
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&sqlite3_libversion), &module))
    return QString();
  const DWORD length = GetModuleFileNameW(module, name, MAX_PATH);
  return length ? QDir::fromNativeSeparators(QString::fromWCharArray(name, int(length)))
                : QString();
#else
  // Looked up at run time: the address of the symbol inside the library, not a stub in the program.
  void* symbol = dlsym(RTLD_DEFAULT, "sqlite3_libversion");
  Dl_info info;
  if (!symbol || !dladdr(symbol, &info) || !info.dli_fname) return QString();
  return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
#endif
}

bool TQryControl::CreateUserDatabase(const QStringList& AStatements) {
  if (!FUserDataFolder || QFileInfo::exists(FDbPath)) return true;
  const QString folder = QFileInfo(FDbPath).absolutePath();
  QString temporary;
  QString cause;
  try {
    if (UserDataFolder().isEmpty() || !QDir().mkpath(folder))
      throw std::runtime_error("폴더를 만들 수 없습니다.");
    QTemporaryFile file(FDbPath + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open()) throw std::runtime_error(file.errorString().toStdString());
    temporary = file.fileName();
    file.close();
    {
      TSqlConnection connection;
      connection.SetDatabase(temporary);
      connection.Open();
      RunUnitOfWork(connection, [&] {
        for (const QString& sql : AStatements) TSqlStatement(connection, sql).Execute();
      });
    }
    // Another start may have made the file meanwhile; that one is kept.
    QFile made(temporary);
    if (!made.rename(FDbPath) && !QFileInfo::exists(FDbPath))
      throw std::runtime_error(made.errorString().toStdString());
    QFile::remove(temporary);
    return true;
  } catch (const std::exception& e) {
    cause = QString::fromUtf8(e.what());
  }
  if (!temporary.isEmpty()) QFile::remove(temporary);
  FDialogs.MessageBox(
      TMsgKind::Error,
      QStringLiteral("사용자 데이터 폴더에 DB 파일을 만들 수 없습니다.\r\n%1\r\n\r\n%2")
          .arg(FDbPath, cause),
      TMsgButtons::Ok);
  FDialogs.Terminate();
  return false;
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
  // The copy holds the same pupils' answers: it gets the permissions of the database, from its
  // first byte on (an empty file is an empty database to SQLite).
  {
    QFile empty(temporary);
    if (empty.open(QIODevice::WriteOnly)) empty.setPermissions(QFile::permissions(DbPath()));
  }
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

#pragma once
// The program's only gateway to SQLite: one connection and one query on varo.db3 in the
// program's folder, the start-up checks for the database file and the SQLite library file,
// and statements run as units of work (one transaction each, rolled back on failure).
//
// Where varo.db3 lives: beside the program whenever a file of that name is there (portable
// folder, build folder); a program folder that is writable and has none gives the missing-file
// message. Only an installed program, whose folder the user cannot write and which holds no
// varo.db3, keeps its data in the user's own data folder (QStandardPaths::AppDataLocation); it
// then checks the SQLite library the program has actually loaded from the system.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>

#include "platform/Dialogs.h"
#include "store/SqliteDb.h"

enum class TBegin { Deferred, Immediate };

class TQryControl {
 public:
  // AFolder is the program's folder (empty: the executable's folder); it holds varo.db3 and the
  // SQLite library file, or else decides that the user's data folder is used (see above).
  explicit TQryControl(TDialogs& ADialogs, const QString& AFolder = QString());
  virtual ~TQryControl();
  TQryControl(const TQryControl&) = delete;
  TQryControl& operator=(const TQryControl&) = delete;

  TSqlConnection& zcConnect() { return FzcConnect; }
  TSqlQuery& zqQry() { return FzqQry; }
  const QString& DbPath() const { return FDbPath; }
  void SetDbPath(const QString& AValue) { FDbPath = AValue; }
  const QString& DriverPath() const { return FDriverPath; }
  void SetDriverPath(const QString& AValue) { FDriverPath = AValue; }
  const QString& ErrMessage() const { return FErrMessage; }
  void SetErrMessage(const QString& AValue) { FErrMessage = AValue; }
  int ErrCode() const { return FErrCode; }
  void SetErrCode(int AValue) { FErrCode = AValue; }
  TDialogs& Dialogs() const { return FDialogs; }
  // True when varo.db3 is the one of the user's data folder rather than the program folder's.
  bool UsesUserDataFolder() const { return FUserDataFolder; }

  // The database file first, then the library file; on failure ErrMessage is set and the
  // program is asked to end.
  bool TestDb();
  bool OpenDatabase();
  void CloseDatabase();
  // Runs AQry on the open main connection as one unit of work; the rows stay in zqQry.
  TSqlQuery& Excute(const QString& AQry, const QVariantList& AParams = {});
  // TestDb, reopen the main connection, then Excute. Null when a file is missing.
  TSqlQuery* QryExcute(const QString& AQry, const QVariantList& AParams = {});

  // Work on any database file through a connection of their own; the main connection is left
  // alone. Opening creates a missing file. The dump file is code page 949 text with CR LF line
  // ends: the column names, the type names, then one line per row, values separated by TABs.
  // A database file that cannot be opened is raised by all of them. CreateDataBase raises a
  // failing statement; CreateTable and AddData return false for it (rolled back).
  bool CreateDataBase(const QString& APath, const QString& ASql, const QVariantList& AParams = {});
  bool CreateTable(const QString& ADbName, const QString& AQry, const QVariantList& AParams = {});
  bool AddData(const QString& ADbName, const QString& AQry, const QVariantList& AParams = {});
  // ATableName is not used. The dump is written whole or not at all (SaveFile.h): a path that
  // cannot be created or written raises EFileError and leaves an old dump as it was; a failing
  // query returns false and replaces nothing.
  bool SaveToCsv(const QString& ADbName, const QString& ATableName, const QString& AQry,
                 const QString& APathCsv, const QVariantList& AParams = {});
  // Each line is its own transaction. False for a missing or unreadable file, header lines of
  // different lengths, a data line that is empty or has another number of values than names,
  // a table or column that cannot be written, and a line whose insert fails (the lines before
  // it stay committed).
  bool LoadToCsv(const QString& ADbName, const QString& ATableName, const QString& APathCsv);
  // The dump's 52 type names in order, and the one a result column is given.
  static const QStringList& FieldTypeNames();
  static QString FieldTypeName(const QString& ADeclType, int AStorageClass);

  // Copies the database, as it is committed now, to APath (SQLite's online backup), first under
  // BackupTemporaryName(APath) and renamed when complete. A copy that cannot be made leaves
  // neither file and raises EFileError (ATitle, APath, the cause in Korean, SQLite's words), or
  // EDatabaseError when varo.db3 itself is held by another program.
  void BackupDatabase(const QString& APath,
                      const QString& ATitle = QStringLiteral("백업 파일을 만들 수 없습니다."));
  static QString BackupTemporaryName(const QString& APath);

  // File names of the program's folder.
  static QString DatabaseFileName() { return QStringLiteral("varo.db3"); }
  static QString LibraryFileName();
  static QString ExecutableFolder();
  // The folder that holds varo.db3 for a program whose own folder cannot take it.
  static QString UserDataFolder();
  // The SQLite library file this process has loaded (empty when it cannot be told).
  static QString LoadedLibraryPath();

 protected:
  void ReopenMainConnection();
  // Runs AWork as one unit of work on the main connection. A database file replaced since the
  // connection opened it (a backup restored by deleting and copying) is opened anew first, and a
  // unit that meets the replacement half-way (SQLITE_READONLY_DBMOVED) runs once more on the new
  // file; AWork must therefore start from scratch each time it runs.
  template <typename TWork>
  void RunOnMainConnection(TWork&& AWork, TBegin ABegin = TBegin::Deferred);
  // Opens varo.db3 anew after it was replaced. A file that is missing at this moment (between
  // the deletion and the copy) is not created: that is raised.
  void ReopenReplacedDatabase();
  // TestDb; a missing file is shown and the program asked to end (false); otherwise the main
  // connection is opened anew.
  bool CheckFilesAndReopen();
  // In the user's data folder only: makes a missing varo.db3 with AStatements (the empty table and
  // its index) under a temporary name and renames it, so that no half-made file is ever left.
  // A failure is shown with the path and its cause, and the program is asked to end (false).
  bool CreateUserDatabase(const QStringList& AStatements);

 private:
  TDialogs& FDialogs;
  TSqlConnection FzcConnect;
  TSqlQuery FzqQry;
  QString FDbPath;
  QString FDriverPath;
  QString FErrMessage;
  int FErrCode = 0;
  bool FUserDataFolder = false;
};

// Runs AWork inside one transaction of AConnection: commit when it returns, roll back and
// raise again when it throws. Immediate takes the write lock at BEGIN, for a check and the
// writes it decides.
template <typename TWork>
void RunUnitOfWork(TSqlConnection& AConnection, TWork&& AWork, TBegin ABegin) {
  if (ABegin == TBegin::Immediate)
    AConnection.StartWriteTransaction();
  else
    AConnection.StartTransaction();
  try {
    AWork();
    AConnection.Commit();
  } catch (...) {
    AConnection.Rollback();
    throw;
  }
}

template <typename TWork>
void RunUnitOfWork(TSqlConnection& AConnection, TWork&& AWork) {
  RunUnitOfWork(AConnection, std::forward<TWork>(AWork), TBegin::Deferred);
}

template <typename TWork>
void TQryControl::RunOnMainConnection(TWork&& AWork, TBegin ABegin) {
  if (FzcConnect.FileMoved()) ReopenReplacedDatabase();
  try {
    RunUnitOfWork(FzcConnect, AWork, ABegin);
  } catch (const EDatabaseError& e) {
    if (!e.FileMoved()) throw;
    ReopenReplacedDatabase();
    RunUnitOfWork(FzcConnect, AWork, ABegin);
  }
}

#pragma once
// The program's only gateway to SQLite: one connection and one query on varo.db3 in the
// program's folder, the start-up checks for the database file and the SQLite library file,
// and statements run as units of work (one transaction each, rolled back on failure).
#include <QString>
#include <QVariantList>

#include "platform/Dialogs.h"
#include "store/SqliteDb.h"

class TQryControl {
 public:
  // AFolder holds varo.db3 and the SQLite library file; empty means the executable's folder.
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

  // The database file first, then the library file; on failure ErrMessage is set and the
  // program is asked to end.
  bool TestDb();
  bool OpenDatabase();
  void CloseDatabase();
  // Runs AQry on the open main connection as one unit of work; the rows stay in zqQry.
  TSqlQuery& Excute(const QString& AQry, const QVariantList& AParams = {});
  // TestDb, reopen the main connection, then Excute. Null when a file is missing.
  TSqlQuery* QryExcute(const QString& AQry, const QVariantList& AParams = {});

  // File names of the program's folder.
  static QString DatabaseFileName() { return QStringLiteral("varo.db3"); }
  static QString LibraryFileName();
  static QString ExecutableFolder();

 protected:
  void ReopenMainConnection();

 private:
  TDialogs& FDialogs;
  TSqlConnection FzcConnect;
  TSqlQuery FzqQry;
  QString FDbPath;
  QString FDriverPath;
  QString FErrMessage;
  int FErrCode = 0;
};

// Runs AWork inside one transaction of AConnection: commit when it returns, roll back and
// raise again when it throws.
template <typename TWork>
void RunUnitOfWork(TSqlConnection& AConnection, TWork&& AWork) {
  AConnection.StartTransaction();
  try {
    AWork();
    AConnection.Commit();
  } catch (...) {
    AConnection.Rollback();
    throw;
  }
}

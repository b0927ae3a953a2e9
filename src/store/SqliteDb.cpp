#include "store/SqliteDb.h"

#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "store/uMultiDataContainer.h"

namespace {

// What the user is told for the failures a school PC can meet; SQLite's text follows it.
QString Explanation(int ACode) {
  switch (ACode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral(
          "다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고 있어 작업하지 못했습니다.\r\n"
          "저장된 내용은 바뀌지 않았습니다. 잠시 후 다시 시도하시기 바랍니다.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral(
          "데이터베이스 파일(varo.db3)에 쓸 수 없습니다. 파일과 폴더의 쓰기 권한을 확인하시기 "
          "바랍니다.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return QStringLiteral("데이터베이스 파일(varo.db3)이 올바른 데이터베이스가 아닙니다.");
    case SQLITE_FULL:
      return QStringLiteral("디스크 공간이 부족하여 저장하지 못했습니다.");
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return QStringLiteral("데이터베이스 파일(varo.db3)을 열거나 읽을 수 없습니다.");
    default:
      return QStringLiteral("데이터베이스 작업 중 오류가 발생했습니다.");
  }
}

[[noreturn]] void Raise(sqlite3* ADb, int ACode) {
  QString message = ADb ? QString::fromUtf8(sqlite3_errmsg(ADb))
                        : QString::fromUtf8(sqlite3_errstr(ACode));
  // The extended code tells a replaced file (SQLITE_READONLY_DBMOVED) from other read-only cases.
  if (ADb) ACode = sqlite3_extended_errcode(ADb);
  if (message.startsWith(QLatin1String("no such table: questionnaire")))
    throw EDatabaseError(
        QStringLiteral("데이터베이스 파일(varo.db3)에 설문 테이블이 없습니다. 환경설정의 "
                       "데이터 초기화로 빈 테이블을 만들 수 있습니다.\r\n\r\n") +
        message);
  throw EDatabaseError(message, ACode);
}

}  // namespace

EDatabaseError::EDatabaseError(const QString& AMessage, int ACode)
    : std::runtime_error((ACode ? Explanation(ACode) + QStringLiteral("\r\n\r\n") + AMessage
                                : AMessage)
                             .toStdString()),
      FCode(ACode) {}

bool EDatabaseError::FileMoved() const { return FCode == SQLITE_READONLY_DBMOVED; }

QString RealToText(double AValue) {
  QString text = QString::number(AValue, 'g', 15);
  const qsizetype e = text.indexOf(u'e');
  if (e < 0 || !std::isfinite(AValue)) return text;
  // Decimal instead of an exponent: the same significant digits with the point moved, so that
  // 1e+20 reads 100000000000000000000 and 1.5e-07 reads 0.00000015.
  QString digits = text.left(e);
  const bool negative = digits.startsWith(u'-');
  if (negative) digits.remove(0, 1);
  digits.remove(u'.');
  const qsizetype point = 1 + text.mid(e + 1).toInt();  // digits before the point
  if (point <= 0)
    text = QStringLiteral("0.") + QString(-point, u'0') + digits;
  else if (point >= digits.size())
    text = digits + QString(point - digits.size(), u'0');
  else
    text = digits.left(point) + u'.' + digits.mid(point);
  return negative ? u'-' + text : text;
}

// ---------------------------------------------------------------------------------------------

TSqlConnection::~TSqlConnection() { Close(); }

void TSqlConnection::Open() {
  Close();
  sqlite3* db = nullptr;
  const QByteArray path = FDatabase.toUtf8();
  // A connection is only ever used by the thread that opened it, so SQLite need not lock it
  // on every call (with the locks, reading a column costs more than decoding it).
  const int rc = sqlite3_open_v2(path.constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db))
                               : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(db);
    throw EDatabaseError(message, rc);
  }
  // A misspelt column name must fail instead of becoming a string.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Only the program's own statements may call it, never a view or trigger of the file.
  const int created = sqlite3_create_function_v2(db, "varo_row", -1,
                                                 SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                                                 &TSqlConnection::RowFunction, nullptr, nullptr,
                                                 nullptr);
  if (created != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw EDatabaseError(message, created);
  }
  FHandle = db;
}

void TSqlConnection::RowFunction(sqlite3_context* AContext, int, sqlite3_value** AValues) {
  auto* connection = static_cast<TSqlConnection*>(sqlite3_user_data(AContext));
  if (!connection->FRowReader) {
    sqlite3_result_error(AContext, "varo_row() is called only by the program's scans", -1);
    return;
  }
  try {
    (*connection->FRowReader)(TSqlRow(AValues));
    sqlite3_result_int(AContext, 0);
  } catch (...) {
    connection->FRowError = std::current_exception();
    sqlite3_result_error(AContext, "varo_row(): reading the row failed", -1);
  }
}

void TSqlConnection::Close() {
  if (!FHandle) return;
  sqlite3_close_v2(FHandle);
  FHandle = nullptr;
}

sqlite3* TSqlConnection::Handle() const {
  if (!FHandle) throw EDatabaseError(QStringLiteral("Database is not connected"));
  return FHandle;
}

void TSqlConnection::ExecuteDirect(const char* ASql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(Handle(), ASql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    throw EDatabaseError(message, sqlite3_extended_errcode(Handle()));
  }
}

void TSqlConnection::StartTransaction() { ExecuteDirect("BEGIN"); }
void TSqlConnection::StartWriteTransaction() { ExecuteDirect("BEGIN IMMEDIATE"); }

bool TSqlConnection::FileMoved() const {
  if (!FHandle) return false;
  int moved = 0;
  return sqlite3_file_control(FHandle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}
void TSqlConnection::Commit() { ExecuteDirect("COMMIT"); }

void TSqlConnection::Rollback() noexcept {
  if (FHandle && !sqlite3_get_autocommit(FHandle))
    sqlite3_exec(FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------

TSqlStatement::TSqlStatement(TSqlConnection& AConnection, const QString& ASql)
    : FConnection(AConnection) {
  sqlite3* db = AConnection.Handle();
  const QByteArray sql = ASql.toUtf8();
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &FStmt,
                                    &tail);
  if (rc != SQLITE_OK) Raise(db, rc);
  // One statement only: anything after it would run unseen.
  if (tail) {
    while (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';') ++tail;
    if (*tail) {
      sqlite3_finalize(FStmt);
      FStmt = nullptr;
      throw EDatabaseError(QStringLiteral("Only one statement may be run at a time"));
    }
  }
}

TSqlStatement::~TSqlStatement() { sqlite3_finalize(FStmt); }

void TSqlStatement::Bind(const QVariantList& AParams) {
  sqlite3* db = FConnection.Handle();
  if (!FStmt) return;  // an empty statement
  sqlite3_reset(FStmt);
  sqlite3_clear_bindings(FStmt);
  if (AParams.size() != sqlite3_bind_parameter_count(FStmt))
    throw EDatabaseError(QStringLiteral("Wrong number of bound values"));
  for (int i = 0; i < AParams.size(); ++i) {
    const QVariant& v = AParams[i];
    int rc;
    switch (v.typeId()) {
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::UInt:
        rc = sqlite3_bind_int64(FStmt, i + 1, v.toLongLong());
        break;
      case QMetaType::Double:
        rc = sqlite3_bind_double(FStmt, i + 1, v.toDouble());
        break;
      default:
        if (v.isNull() && v.typeId() != QMetaType::QString) {
          rc = sqlite3_bind_null(FStmt, i + 1);
        } else {
          const QByteArray text = v.toString().toUtf8();
          rc = sqlite3_bind_text(FStmt, i + 1, text.constData(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
        }
    }
    if (rc != SQLITE_OK) Raise(db, rc);
  }
}

int TSqlStatement::Execute() {
  if (!FStmt) return 0;
  int rc;
  while ((rc = sqlite3_step(FStmt)) == SQLITE_ROW) {
  }
  const int changed = rc == SQLITE_DONE ? sqlite3_changes(FConnection.Handle()) : 0;
  sqlite3_reset(FStmt);
  if (rc != SQLITE_DONE) Raise(FConnection.Handle(), rc);
  return changed;
}

void TSqlStatement::ForEachRow(const std::function<void(const TSqlRow&)>& ARow) {
  if (!FStmt) return;
  const TSqlRow row(FStmt);
  int rc;
  try {
    while ((rc = sqlite3_step(FStmt)) == SQLITE_ROW) ARow(row);
  } catch (...) {
    sqlite3_reset(FStmt);
    throw;
  }
  sqlite3_reset(FStmt);
  if (rc != SQLITE_DONE) Raise(FConnection.Handle(), rc);
}

void TSqlStatement::ForEachCall(const std::function<void(const TSqlRow&)>& ARow) {
  if (!FStmt) return;
  // A scan run from inside another scan's reader hands its calls to its own reader.
  const auto* outerReader = std::exchange(FConnection.FRowReader, &ARow);
  const std::exception_ptr outerError = std::exchange(FConnection.FRowError, nullptr);
  int rc;
  while ((rc = sqlite3_step(FStmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(FStmt);
  FConnection.FRowReader = outerReader;
  const std::exception_ptr error = std::exchange(FConnection.FRowError, outerError);
  if (error) std::rethrow_exception(error);
  if (rc != SQLITE_DONE) Raise(FConnection.Handle(), rc);
}

QString TSqlRow::Text(int AColumn) const {
  switch (Type(AColumn)) {
    case SQLITE_NULL:
      return QString();
    case SQLITE_INTEGER:
      return QString::number(Integer(AColumn));
    case SQLITE_FLOAT:
      return RealToText(Real(AColumn));
    default:
      return QString::fromUtf8(Utf8(AColumn));
  }
}

// ---------------------------------------------------------------------------------------------

void TSqlQuery::Open(TSqlConnection& AConnection, const QString& ASql,
                     const QVariantList& AParams) {
  TSqlStatement statement(AConnection, ASql);
  statement.Bind(AParams);
  Open(statement);
}

void TSqlQuery::Open(TSqlStatement& AStatement) {
  Close();
  sqlite3_stmt* st = AStatement.Handle();
  if (!st) {
    FActive = true;
    return;
  }
  FSql = QString::fromUtf8(sqlite3_sql(st));
  const int columns = sqlite3_column_count(st);
  FColumns.resize(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    FColumns[static_cast<size_t>(c)].Name = QString::fromUtf8(sqlite3_column_name(st, c));
    const char* decl = sqlite3_column_decltype(st, c);
    FColumns[static_cast<size_t>(c)].DeclType = decl ? QString::fromUtf8(decl) : QString();
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<TCell> row(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      TCell& cell = row[static_cast<size_t>(c)];
      const int type = sqlite3_column_type(st, c);
      if (type != SQLITE_NULL && FColumns[static_cast<size_t>(c)].ValueType == 0)
        FColumns[static_cast<size_t>(c)].ValueType = type;
      switch (type) {
        case SQLITE_NULL:
          break;
        case SQLITE_INTEGER:
          cell.Null = false;
          cell.Text = QString::number(sqlite3_column_int64(st, c));
          break;
        case SQLITE_FLOAT:
          cell.Null = false;
          cell.Text = RealToText(sqlite3_column_double(st, c));
          break;
        default: {
          cell.Null = false;
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
          cell.Text = QString::fromUtf8(text, sqlite3_column_bytes(st, c));
        }
      }
    }
    FRows.push_back(std::move(row));
  }
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) {
    Close();
    Raise(AStatement.Connection().Handle(), rc);
  }
  FActive = true;
  FRow = 0;
}

void TSqlQuery::Close() {
  FActive = false;
  FColumns.clear();
  FRows.clear();
  FRow = 0;
}

int TSqlQuery::FieldIndex(const QString& AName) const {
  for (int c = 0; c < ColumnCount(); ++c)
    if (SameTextAscii(FColumns[static_cast<size_t>(c)].Name, AName)) return c;
  return -1;
}

#pragma once
// A thin RAII layer over the SQLite C API: a connection, and a query that runs one prepared
// statement with bound values and keeps its rows as text.
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

class TSqlRow;

// A database failure: a Korean explanation for the user, then SQLite's own message.
class EDatabaseError : public std::runtime_error {
 public:
  // ACode is SQLite's extended result code (its low byte the primary code: SQLITE_BUSY, ...),
  // 0 for the program's own checks.
  explicit EDatabaseError(const QString& AMessage, int ACode = 0);
  QString Message() const { return QString::fromUtf8(what()); }
  int Code() const { return FCode; }
  // The database file was deleted or renamed under the open connection (SQLITE_READONLY_DBMOVED).
  bool FileMoved() const;

 private:
  int FCode;
};

class TSqlConnection {
 public:
  TSqlConnection() = default;
  ~TSqlConnection();
  TSqlConnection(const TSqlConnection&) = delete;
  TSqlConnection& operator=(const TSqlConnection&) = delete;

  const QString& Database() const { return FDatabase; }
  void SetDatabase(const QString& APath) { FDatabase = APath; }
  // Opens Database(); a missing file is created. Double-quoted string literals are refused.
  void Open();
  void Close();
  bool Connected() const { return FHandle != nullptr; }
  sqlite3* Handle() const;

  void StartTransaction();
  // BEGIN IMMEDIATE: takes the write lock at once, so what the transaction reads stays true
  // until it commits (no other program can write in between).
  void StartWriteTransaction();
  void Commit();
  void Rollback() noexcept;
  // Runs statements without values and rows (BEGIN, COMMIT, ...).
  void ExecuteDirect(const char* ASql);
  // True when the open file was deleted or renamed since it was opened (a backup copied over
  // it): writes would fail with SQLITE_READONLY_DBMOVED and reads would see the old file.
  bool FileMoved() const;

  // How long a statement waits for a lock held by another connection.
  static constexpr int kBusyTimeoutMs = 2000;

 private:
  friend class TSqlStatement;
  // varo_row(...): hands its arguments to the reader of the running TSqlStatement::ForEachCall.
  static void RowFunction(sqlite3_context* AContext, int ACount, sqlite3_value** AValues);

  QString FDatabase;
  sqlite3* FHandle = nullptr;
  const std::function<void(const TSqlRow&)>* FRowReader = nullptr;
  std::exception_ptr FRowError;  // what the reader threw; the statement stops with an error
};

// The current row of a statement stepped by TSqlStatement::ForEachRow, or the arguments of
// varo_row at a row of TSqlStatement::ForEachCall: values read in place, without keeping the
// rows. The readers of whole tables call these for every row, so they are inline.
class TSqlRow {
 public:
  explicit TSqlRow(sqlite3_stmt* AStmt) : FStmt(AStmt) {}
  explicit TSqlRow(sqlite3_value** AValues) : FValues(AValues) {}
  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int Type(int AColumn) const {
    return FValues ? sqlite3_value_type(FValues[AColumn]) : sqlite3_column_type(FStmt, AColumn);
  }
  qint64 Integer(int AColumn) const {
    return FValues ? sqlite3_value_int64(FValues[AColumn]) : sqlite3_column_int64(FStmt, AColumn);
  }
  double Real(int AColumn) const {
    return FValues ? sqlite3_value_double(FValues[AColumn])
                   : sqlite3_column_double(FStmt, AColumn);
  }
  // The UTF-8 bytes of the value as text, valid until the next row.
  std::string_view Bytes(int AColumn) const {
    // The text first, then its length, as SQLite asks.
    const unsigned char* text =
        FValues ? sqlite3_value_text(FValues[AColumn]) : sqlite3_column_text(FStmt, AColumn);
    const int bytes =
        FValues ? sqlite3_value_bytes(FValues[AColumn]) : sqlite3_column_bytes(FStmt, AColumn);
    return {text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(bytes)};
  }
  // The value as text the way TSqlQuery keeps it (NULL as empty text).
  QString Text(int AColumn) const;
  // Bytes() as a QByteArray over the same memory.
  QByteArray Utf8(int AColumn) const {
    const std::string_view bytes = Bytes(AColumn);
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  // The arguments of varo_row; nullptr for a stepped row.
  sqlite3_value** Values() const { return FValues; }

 private:
  sqlite3_stmt* FStmt = nullptr;
  sqlite3_value** FValues = nullptr;
};

// One prepared statement; values are bound by position (QString as text, integers as
// integers, doubles as reals, a null QVariant as NULL).
class TSqlStatement {
 public:
  TSqlStatement(TSqlConnection& AConnection, const QString& ASql);
  ~TSqlStatement();
  TSqlStatement(const TSqlStatement&) = delete;
  TSqlStatement& operator=(const TSqlStatement&) = delete;

  void Bind(const QVariantList& AParams);
  // Runs it to the end, discarding rows; returns the number of rows it changed.
  int Execute();
  // Runs it to the end, handing every row to ARow.
  void ForEachRow(const std::function<void(const TSqlRow&)>& ARow);
  // Runs it to the end, handing the arguments of every call of varo_row(...) in it to ARow:
  // "select count(*) from t where varo_row(a, b)" reads every row of t inside SQLite's own
  // loop, with about half the instructions of stepping the rows out one by one. What ARow
  // throws stops the statement and is thrown again here.
  void ForEachCall(const std::function<void(const TSqlRow&)>& ARow);
  sqlite3_stmt* Handle() const { return FStmt; }
  TSqlConnection& Connection() const { return FConnection; }

 private:
  TSqlConnection& FConnection;
  sqlite3_stmt* FStmt = nullptr;
};

// The rows of a statement, kept as text after the statement has finished.
class TSqlQuery {
 public:
  // Runs ASql with AParams on AConnection and keeps every row.
  void Open(TSqlConnection& AConnection, const QString& ASql, const QVariantList& AParams = {});
  // Runs an already prepared and bound statement and keeps every row.
  void Open(TSqlStatement& AStatement);
  void Close();
  bool Active() const { return FActive; }

  const QString& Sql() const { return FSql; }
  int RowCount() const { return static_cast<int>(FRows.size()); }
  int ColumnCount() const { return static_cast<int>(FColumns.size()); }
  const QString& ColumnName(int AColumn) const { return FColumns[static_cast<size_t>(AColumn)].Name; }
  // The declared type of a column ("char(36)", "int", empty for an expression).
  const QString& ColumnDeclType(int AColumn) const {
    return FColumns[static_cast<size_t>(AColumn)].DeclType;
  }
  // SQLite's storage class of the column's first non-NULL value (SQLITE_INTEGER, ...), or 0.
  int ColumnValueType(int AColumn) const { return FColumns[static_cast<size_t>(AColumn)].ValueType; }
  // Position of the first column of that name ignoring ASCII case; -1 when there is none.
  int FieldIndex(const QString& AName) const;

  // Row cursor.
  bool Eof() const { return FRow >= RowCount(); }
  void First() { FRow = 0; }
  void Next() { ++FRow; }

  // Values of the current row: NULL as empty text, integers in decimal, reals with up to
  // 15 significant digits and '.'.
  QString AsText(int AColumn) const { return Cell(FRow, AColumn).Text; }
  bool IsNull(int AColumn) const { return Cell(FRow, AColumn).Null; }
  QString AsText(int ARow, int AColumn) const { return Cell(ARow, AColumn).Text; }
  bool IsNull(int ARow, int AColumn) const { return Cell(ARow, AColumn).Null; }

 private:
  struct TColumn {
    QString Name;
    QString DeclType;
    int ValueType = 0;
  };
  struct TCell {
    QString Text;
    bool Null = true;
  };
  const TCell& Cell(int ARow, int AColumn) const {
    return FRows.at(static_cast<size_t>(ARow)).at(static_cast<size_t>(AColumn));
  }

  QString FSql;
  bool FActive = false;
  std::vector<TColumn> FColumns;
  std::vector<std::vector<TCell>> FRows;
  int FRow = 0;
};

// Text of a real as the program shows stored numbers: decimal (never an exponent), up to 15
// significant digits, '.' as the point.
QString RealToText(double AValue);

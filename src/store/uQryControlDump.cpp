// TQryControl's utilities on other database files and the TAB-separated table dump.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "platform/CodePage949.h"
#include "platform/SaveFile.h"
#include "platform/TabText.h"
#include "platform/TextFile.h"
#include "store/uQryControl.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");
// Milliseconds are not kept; the dump always shows them as zero.
const QString kDateNull = QStringLiteral("1900-01-01 00:00:00.000");

enum class TTypeGroup { Other, Number, DateTime, String };

bool IsDateType(const QString& AType) {
  static const QStringList kTypes = {
      QStringLiteral("ftDate"),         QStringLiteral("ftTime"),
      QStringLiteral("ftDateTime"),     QStringLiteral("ftTimeStamp"),
      QStringLiteral("ftOraTimeStamp"), QStringLiteral("ftTimeStampOffset")};
  return kTypes.contains(AType);
}

// Writing: numbers show NULL as "0", dates as the NULL date, the rest as empty text.
TTypeGroup WriteGroup(const QString& AType) {
  static const QStringList kNumbers = {
      QStringLiteral("ftSmallint"), QStringLiteral("ftInteger"),  QStringLiteral("ftWord"),
      QStringLiteral("ftBoolean"),  QStringLiteral("ftFloat"),    QStringLiteral("ftCurrency"),
      QStringLiteral("ftLargeint"), QStringLiteral("ftLongWord"), QStringLiteral("ftShortint"),
      QStringLiteral("ftByte"),     QStringLiteral("ftExtended"), QStringLiteral("ftSingle")};
  if (kNumbers.contains(AType)) return TTypeGroup::Number;
  return IsDateType(AType) ? TTypeGroup::DateTime : TTypeGroup::Other;
}

// Reading groups the names differently: "ftFixedChar" or "ftGuid" are written as text but
// read like any other value, by what the text looks like.
TTypeGroup ReadGroup(const QString& AType) {
  static const QStringList kStrings = {
      QStringLiteral("ftString"),        QStringLiteral("ftMemo"),
      QStringLiteral("ftFmtMemo"),       QStringLiteral("ftWideString"),
      QStringLiteral("ftFixedWideChar"), QStringLiteral("ftWideMemo")};
  if (kStrings.contains(AType)) return TTypeGroup::String;
  return IsDateType(AType) ? TTypeGroup::DateTime : TTypeGroup::Other;
}

bool AllDigits(QStringView AText) {
  if (AText.isEmpty()) return false;
  for (QChar c : AText)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A whole number becomes an integer and a decimal number a real, as they would as unquoted
// literals; anything else is bound as text and so can never run as SQL.
QVariant NumberOrText(const QString& AText) {
  const QString text = AText.trimmed();
  QStringView rest(text);
  if (rest.startsWith(u'+') || rest.startsWith(u'-')) rest = rest.mid(1);
  if (AllDigits(rest)) {
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return whole;  // too long for 64 bits: a real, as SQLite reads such a literal
  }
  QStringView mantissa = rest;
  const qsizetype e = rest.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  if (e >= 0) {
    QStringView exponent = rest.mid(e + 1);
    if (exponent.startsWith(u'+') || exponent.startsWith(u'-')) exponent = exponent.mid(1);
    if (!AllDigits(exponent)) return AText;
    mantissa = rest.left(e);
  }
  const qsizetype point = mantissa.indexOf(u'.');
  const QStringView whole = point < 0 ? mantissa : mantissa.left(point);
  const QStringView fraction = point < 0 ? QStringView() : mantissa.mid(point + 1);
  const bool wholeOk = whole.isEmpty() || AllDigits(whole);
  const bool fractionOk = fraction.isEmpty() || AllDigits(fraction);
  if (!wholeOk || !fractionOk || (whole.isEmpty() && fraction.isEmpty())) return AText;
  bool ok = false;
  const double real = text.toDouble(&ok);
  return ok ? QVariant(real) : QVariant(AText);
}

QString QuoteIdentifier(const QString& AName) {
  QString quoted = AName;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void OpenTemporary(TSqlConnection& AConnection, const QString& ADbName) {
  AConnection.SetDatabase(ADbName);
  AConnection.Open();
}

// Dates are read as SQLite's date functions read them, so that DATETIME() on loading gives
// back the same moment. A value they cannot read is written unchanged rather than lost.
class TDumpDateFormat {
 public:
  explicit TDumpDateFormat(TSqlConnection& AConnection)
      : FStatement(AConnection, QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%S', ?)")) {}

  QString Format(const QString& AValue) {
    FStatement.Bind({NumberOrText(AValue)});
    FQuery.Open(FStatement);
    if (FQuery.RowCount() == 0 || FQuery.IsNull(0, 0)) return AValue;
    return FQuery.AsText(0, 0) + QStringLiteral(".000");
  }

 private:
  TSqlStatement FStatement;
  TSqlQuery FQuery;
};

QString DumpValue(const TSqlQuery& AQuery, int ARow, int AColumn, TTypeGroup AGroup,
                  TDumpDateFormat& ADates) {
  const bool null = AQuery.IsNull(ARow, AColumn);
  switch (AGroup) {
    case TTypeGroup::Number:
      return null ? QStringLiteral("0") : AQuery.AsText(ARow, AColumn);
    case TTypeGroup::DateTime:
      return null ? kDateNull : ADates.Format(AQuery.AsText(ARow, AColumn));
    default:
      return AQuery.AsText(ARow, AColumn);
  }
}

// False when the statement fails; its transaction has been rolled back. A database file that
// cannot be opened is raised.
bool RunReportingFailure(const QString& ADbName, const QString& AQry, const QVariantList& AParams) {
  TSqlConnection connection;
  OpenTemporary(connection, ADbName);
  try {
    TSqlQuery query;
    RunUnitOfWork(connection, [&] { query.Open(connection, AQry, AParams); });
  } catch (const EDatabaseError&) {
    return false;
  }
  return true;
}

}  // namespace

const QStringList& TQryControl::FieldTypeNames() {
  static const QStringList kNames = {
      "ftUnknown",      "ftString",      "ftSmallint", "ftInteger",       "ftWord",
      "ftBoolean",      "ftFloat",       "ftCurrency", "ftBCD",           "ftDate",
      "ftTime",         "ftDateTime",    "ftBytes",    "ftVarBytes",      "ftAutoInc",
      "ftBlob",         "ftMemo",        "ftGraphic",  "ftFmtMemo",       "ftParadoxOle",
      "ftDBaseOle",     "ftTypedBinary", "ftCursor",   "ftFixedChar",     "ftWideString",
      "ftLargeint",     "ftADT",         "ftArray",    "ftReference",     "ftDataSet",
      "ftOraBlob",      "ftOraClob",     "ftVariant",  "ftInterface",     "ftIDispatch",
      "ftGuid",         "ftTimeStamp",   "ftFMTBcd",   "ftFixedWideChar", "ftWideMemo",
      "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint",      "ftByte",
      "ftExtended",     "ftConnection",  "ftParams",   "ftStream",        "ftTimeStampOffset",
      "ftObject",       "ftSingle"};
  return kNames;
}

// The declared type decides, without its size ("char(36)" is "char"):
//   bool, boolean → ftBoolean; tinyint → ftShortint; smallint, int2 → ftSmallint;
//   int, integer, mediumint → ftInteger; bigint, int8, int64, unsigned big int → ftLargeint;
//   real, float, double, double precision, numeric, decimal → ftFloat; money, currency →
//   ftCurrency; date → ftDate; time → ftTime; datetime (smalldatetime, ...) → ftDateTime;
//   timestamp... → ftTimeStamp; char, character, varchar, varying character → ftString;
//   nchar, nvarchar, native character, national varying character → ftWideString;
//   text, clob, memo → ftMemo; blob → ftBlob.
// Other declared types follow SQLite's affinity rules by the words they contain: "int" →
// ftInteger, "char" → ftString, "clob" or "text" → ftMemo, "blob" → ftBlob, "real", "floa"
// or "doub" → ftFloat. What is left (no declared type, an expression, a numeric affinity
// name) is told by the storage class of the first non-NULL value: integer → ftLargeint,
// real → ftFloat, text → ftWideString, blob → ftBlob, only NULLs or no rows → ftUnknown.
QString TQryControl::FieldTypeName(const QString& ADeclType, int AStorageClass) {
  QString decl = ADeclType.toLower();
  const qsizetype paren = decl.indexOf(QLatin1Char('('));
  if (paren >= 0) decl.truncate(paren);
  decl = decl.simplified();
  static const struct {
    const char* Decl;
    const char* Type;
  } kExact[] = {{"bool", "ftBoolean"},
                {"boolean", "ftBoolean"},
                {"tinyint", "ftShortint"},
                {"smallint", "ftSmallint"},
                {"int2", "ftSmallint"},
                {"int", "ftInteger"},
                {"integer", "ftInteger"},
                {"mediumint", "ftInteger"},
                {"bigint", "ftLargeint"},
                {"int8", "ftLargeint"},
                {"int64", "ftLargeint"},
                {"unsigned big int", "ftLargeint"},
                {"real", "ftFloat"},
                {"float", "ftFloat"},
                {"double", "ftFloat"},
                {"double precision", "ftFloat"},
                {"numeric", "ftFloat"},
                {"decimal", "ftFloat"},
                {"money", "ftCurrency"},
                {"currency", "ftCurrency"},
                {"date", "ftDate"},
                {"time", "ftTime"},
                {"char", "ftString"},
                {"character", "ftString"},
                {"varchar", "ftString"},
                {"varying character", "ftString"},
                {"nchar", "ftWideString"},
                {"nvarchar", "ftWideString"},
                {"native character", "ftWideString"},
                {"national varying character", "ftWideString"},
                {"text", "ftMemo"},
                {"clob", "ftMemo"},
                {"memo", "ftMemo"},
                {"blob", "ftBlob"}};
  for (const auto& entry : kExact)
    if (decl == QLatin1String(entry.Decl)) return QString::fromLatin1(entry.Type);
  if (decl.startsWith(QLatin1String("timestamp"))) return QStringLiteral("ftTimeStamp");
  if (decl.contains(QLatin1String("datetime"))) return QStringLiteral("ftDateTime");
  if (decl.contains(QLatin1String("int"))) return QStringLiteral("ftInteger");
  if (decl.contains(QLatin1String("char"))) return QStringLiteral("ftString");
  if (decl.contains(QLatin1String("clob")) || decl.contains(QLatin1String("text")))
    return QStringLiteral("ftMemo");
  if (decl.contains(QLatin1String("blob"))) return QStringLiteral("ftBlob");
  if (decl.contains(QLatin1String("real")) || decl.contains(QLatin1String("floa")) ||
      decl.contains(QLatin1String("doub")))
    return QStringLiteral("ftFloat");
  switch (AStorageClass) {
    case SQLITE_INTEGER:
      return QStringLiteral("ftLargeint");
    case SQLITE_FLOAT:
      return QStringLiteral("ftFloat");
    case SQLITE_TEXT:
      return QStringLiteral("ftWideString");
    case SQLITE_BLOB:
      return QStringLiteral("ftBlob");
    default:
      return QStringLiteral("ftUnknown");
  }
}

bool TQryControl::CreateDataBase(const QString& APath, const QString& ASql,
                                 const QVariantList& AParams) {
  TSqlConnection connection;
  OpenTemporary(connection, APath);
  if (!QFileInfo::exists(APath)) return false;  // ":memory:" and the like
  TSqlQuery query;
  RunUnitOfWork(connection, [&] { query.Open(connection, ASql, AParams); });
  return true;
}

bool TQryControl::CreateTable(const QString& ADbName, const QString& AQry,
                              const QVariantList& AParams) {
  return RunReportingFailure(ADbName, AQry, AParams);
}

bool TQryControl::AddData(const QString& ADbName, const QString& AQry,
                          const QVariantList& AParams) {
  return RunReportingFailure(ADbName, AQry, AParams);
}

bool TQryControl::SaveToCsv(const QString& ADbName, const QString& /*ATableName*/,
                            const QString& AQry, const QString& APathCsv,
                            const QVariantList& AParams) {
  // Written beside the target and renamed at the end: a failure leaves an old dump as it was.
  TWholeFile file(APathCsv, QStringLiteral("덤프 파일을 저장할 수 없습니다."));
  TSqlConnection connection;
  OpenTemporary(connection, ADbName);
  try {
    TSqlQuery query;
    RunUnitOfWork(connection, [&] { query.Open(connection, AQry, AParams); });
    QStringList names, types;
    std::vector<TTypeGroup> groups;
    for (int c = 0; c < query.ColumnCount(); ++c) {
      names.append(query.ColumnName(c));
      types.append(FieldTypeName(query.ColumnDeclType(c), query.ColumnValueType(c)));
      groups.push_back(WriteGroup(types.back()));
    }
    file.Write(EncodeCp949(names.join(kTab) + kLineEnd + types.join(kTab) + kLineEnd));
    TDumpDateFormat dates(connection);
    QString chunk;
    QStringList values;
    for (int r = 0; r < query.RowCount(); ++r) {
      values.clear();
      for (int c = 0; c < query.ColumnCount(); ++c)
        values.append(DumpValue(query, r, c, groups[static_cast<size_t>(c)], dates));
      chunk += values.join(kTab) + kLineEnd;
      if (chunk.size() >= 64 * 1024) {
        file.Write(EncodeCp949(chunk));
        chunk.clear();
      }
    }
    file.Write(EncodeCp949(chunk));
  } catch (const EDatabaseError&) {
    return false;  // the query failed: nothing is replaced
  }
  file.Commit();
  return true;
}

bool TQryControl::LoadToCsv(const QString& ADbName, const QString& ATableName,
                            const QString& APathCsv) {
  if (!QFileInfo(APathCsv).isFile()) return false;
  TSqlConnection connection;
  OpenTemporary(connection, ADbName);
  QFile file(APathCsv);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  const QStringList lines = SplitTextLines(DecodeCp949(bytes));
  auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
  const QStringList names = SplitTabText(line(0));
  const QStringList types = SplitTabText(line(1));
  if (names.size() != types.size()) return false;
  if (names.isEmpty() && lines.size() <= 2) return true;  // nothing to insert

  // Names and the table are identifiers from outside: quoted. Values are bound.
  QStringList columns, marks;
  std::vector<TTypeGroup> groups;
  for (qsizetype c = 0; c < names.size(); ++c) {
    columns.append(QuoteIdentifier(names[c]));
    groups.push_back(ReadGroup(types[c]));
    marks.append(groups.back() == TTypeGroup::DateTime ? QStringLiteral("DATETIME(?)")
                                                       : QStringLiteral("?"));
  }
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QuoteIdentifier(ATableName), columns.join(QLatin1Char(',')),
                               marks.join(QLatin1Char(',')));
  try {
    // Prepared before the first line: a table or column that cannot be written fails here,
    // also when the file holds no rows.
    TSqlStatement insert(connection, sql);
    for (qsizetype i = 2; i < lines.size(); ++i) {
      const QStringList values = SplitTabText(lines[i]);
      if (values.isEmpty() || values.size() != names.size()) return false;
      QVariantList params;
      for (qsizetype c = 0; c < values.size(); ++c)
        params.append(groups[static_cast<size_t>(c)] == TTypeGroup::Other ? NumberOrText(values[c])
                                                                          : QVariant(values[c]));
      RunUnitOfWork(connection, [&] {
        insert.Bind(params);
        insert.Execute();
      });
    }
  } catch (const std::exception&) {
    return false;  // the failing line ends the load; the lines before it are committed
  }
  return true;
}

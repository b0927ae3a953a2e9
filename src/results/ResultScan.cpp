#include "results/ResultScan.h"

#include <sqlite3.h>

#include <QStringList>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "results/SummaryStats.h"
#include "store/SqliteDb.h"
#include "store/uQryVaro.h"

// ---------------------------------------------------------------------------------------------

QString TSumCell::Text() const {
  switch (FState) {
    case kInteger:
      return QString::number(FInteger);
    case kReal:
      return RealToText(FReal);
    default:
      return QString();
  }
}

void TSumCell::AddInteger(qint64 AValue) {
  if (FState == kReal)
    FReal += static_cast<double>(AValue);
  else
    FInteger += AValue, FState = kInteger;
}

void TSumCell::AddReal(double AValue) {
  if (FState != kReal) {
    const double integer = FState == kInteger ? static_cast<double>(FInteger) : 0;
    FReal = integer;
    FState = kReal;
  }
  FReal += AValue;
}

void TSumCell::Add(const TSumCell& AOther) {
  if (AOther.FState == kInteger)
    AddInteger(AOther.FInteger);
  else if (AOther.FState == kReal)
    AddReal(AOther.FReal);
}

namespace {

// SUM takes an integer as it is and any other value as a real; false for NULL.
bool AddTo(TSumCell& ASum, const TSqlRow& ARow, int AColumn) {
  switch (ARow.Type(AColumn)) {
    case SQLITE_NULL:
      return false;
    case SQLITE_INTEGER:
      ASum.AddInteger(ARow.Integer(AColumn));
      return true;
    default:
      ASum.AddReal(ARow.Real(AColumn));
      return true;
  }
}

// A sum with the number of values added, as SUM and AVG keep them.
struct TSum {
  TSumCell Cell;
  qint64 Count = 0;

  void Add(const TSqlRow& ARow, int AColumn) { Count += AddTo(Cell, ARow, AColumn); }
  void Add(const TSum& AOther) {
    Cell.Add(AOther.Cell);
    Count += AOther.Count;
  }
};

// Which of a column's comparisons holds for a row, as SQLite evaluates them under the table's
// own declared types and collations: the first that is true (1-based), or 0 when none is.
// SQLite answers once for each distinct stored value, at a row that holds it; the answer
// depends on nothing but that value, so the scan reads plain columns and looks it up. Where
// the table has no row id, the scan carries SQLite's answer for every row instead.
class TValueTests {
 public:
  TValueTests(TQryVaro& AStore, const QStringList& ATests) : FStore(AStore), FTests(ATests) {
    FSmall.fill(0);
    FText1.fill(0);
  }
  TValueTests(const TValueTests&) = delete;
  TValueTests& operator=(const TValueTests&) = delete;

  // The scan's column for these tests: the stored value, or SQLite's answer for the row.
  QString Column(const QString& AValueColumn, bool AByRowId) const {
    if (AByRowId) return AValueColumn;
    QString answer = QStringLiteral("case");
    for (int i = 0; i < FTests.size(); ++i)
      answer += QStringLiteral(" when %1 then %2").arg(FTests[i]).arg(i + 1);
    return answer + QStringLiteral(" else 0 end");
  }
  void Start(bool AByRowId, int AValueColumn) {
    FByRowId = AByRowId;
    FColumn = AValueColumn;
  }

  int Of(const TSqlRow& ARow) {
    if (!FByRowId) return static_cast<int>(ARow.Integer(FColumn));
    std::int8_t* known = nullptr;
    switch (ARow.Type(FColumn)) {
      case SQLITE_INTEGER: {
        const qint64 v = ARow.Integer(FColumn);
        if (v >= kSmallFirst && v < kSmallFirst + static_cast<qint64>(FSmall.size()))
          known = &FSmall[static_cast<size_t>(v - kSmallFirst)];
        break;
      }
      case SQLITE_TEXT: {
        const std::string_view text = ARow.Bytes(FColumn);
        if (text.size() == 1) known = &FText1[static_cast<unsigned char>(text[0])];
        break;
      }
      case SQLITE_NULL:
        return 0;  // a comparison with NULL is never true
      default:
        break;
    }
    if (known) {
      if (*known == 0) *known = static_cast<std::int8_t>(Ask(ARow) + 1);
      return *known - 1;
    }
    const std::string key = KeyOf(ARow);
    const auto found = FOther.find(key);
    if (found != FOther.end()) return found->second;
    return FOther[key] = Ask(ARow);
  }

 private:
  static constexpr qint64 kSmallFirst = -16;

  std::string KeyOf(const TSqlRow& ARow) const {
    const int type = ARow.Type(FColumn);
    std::string key(1, static_cast<char>(type));
    if (type == SQLITE_INTEGER) {
      const qint64 v = ARow.Integer(FColumn);
      key.append(reinterpret_cast<const char*>(&v), sizeof v);
    } else if (type == SQLITE_FLOAT) {
      const double v = ARow.Real(FColumn);
      key.append(reinterpret_cast<const char*>(&v), sizeof v);
    } else {
      key.append(ARow.Bytes(FColumn));
    }
    return key;
  }

  // SQLite's answer at the row the scan stands on (row id in column 0).
  int Ask(const TSqlRow& ARow) {
    if (!FAsk)
      FAsk = std::make_unique<TSqlStatement>(
          FStore.zcConnect(), QStringLiteral("select ") + FTests.join(QStringLiteral(", ")) +
                                  QStringLiteral(" from questionnaire where _rowid_ = ?"));
    FAsk->Bind({ARow.Integer(0)});
    int result = 0;
    FAsk->ForEachRow([&](const TSqlRow& AAnswer) {
      for (int i = 0; i < FTests.size() && result == 0; ++i)
        if (AAnswer.Type(i) == SQLITE_INTEGER && AAnswer.Integer(i) == 1) result = i + 1;
    });
    return result;
  }

  TQryVaro& FStore;
  QStringList FTests;
  bool FByRowId = true;
  int FColumn = 0;
  std::array<std::int8_t, 128> FSmall;   // INTEGER values from kSmallFirst: answer + 1
  std::array<std::int8_t, 256> FText1;   // one-byte texts: answer + 1
  std::unordered_map<std::string, int> FOther;
  std::unique_ptr<TSqlStatement> FAsk;
};

QStringList Tests(const QString& AFormat, int ACount) {
  QStringList tests;
  for (int i = 1; i <= ACount; ++i) tests.append(AFormat.arg(i));
  return tests;
}

// "sex = '1'" and "sex = '2'" as the statements write them: 1, 2, or 0 for neither.
QStringList SexTests() { return Tests(QStringLiteral("sex = '%1'"), 2); }
// "category = 'k'" for k = 1 to 10: the sub-factor, or 0.
QStringList CategoryTests() { return Tests(QStringLiteral("category = '%1'"), 10); }
// "no = k" for k = 1 to 70: the item, or 0.
QStringList ItemTests() { return Tests(QStringLiteral("no = %1"), 70); }

// Scans the table for the columns that AColumns lists (row id or not, see TValueTests); the
// row id is column 0.
bool Scan(TQryVaro& AStore, const std::function<QString(bool AByRowId)>& AColumns,
          const std::function<void(bool AByRowId)>& AStart,
          const std::function<void(const TSqlRow&)>& ARow) {
  AStart(true);
  try {
    return AStore.ScanTable(AColumns(true), ARow);
  } catch (const EDatabaseError& e) {
    // A table without row ids: SQLite answers the tests on every row.
    if (!e.Message().contains(QLatin1String("_rowid_"))) throw;
  }
  AStart(false);
  return AStore.ScanTable(AColumns(false), ARow);
}

QString RowIdColumn(bool AByRowId) {
  return AByRowId ? QStringLiteral("_rowid_") : QStringLiteral("NULL");
}

// The rows of one respondent, found through the ID the scan meets; respondents come in
// ascending ID (byte) order, as SQLite groups them.
class TPupilIndex {
 public:
  // The respondent's position in the order met, and whether it is new.
  size_t Of(const TSqlRow& ARow, int AColumn, bool& ANew) {
    const std::string_view id = ARow.Bytes(AColumn);
    ANew = false;
    // A respondent's rows lie together in the table, so the last one is usually the one.
    if (FLast != FMap.end() && FLast->first == id) return FLast->second;
    auto at = FMap.find(id);
    if (at == FMap.end()) {
      at = FMap.emplace(std::string(id), FMap.size()).first;
      ANew = true;
    }
    FLast = at;
    return at->second;
  }
  // Positions in the order met, in ascending ID order; AIds gets the IDs.
  std::vector<size_t> Sorted(std::vector<QString>* AIds = nullptr) const {
    std::vector<size_t> order;
    order.reserve(FMap.size());
    for (const auto& [id, at] : FMap) {
      order.push_back(at);
      if (AIds) AIds->push_back(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
    }
    return order;
  }

 private:
  using TMap = std::map<std::string, size_t, std::less<>>;
  TMap FMap;
  TMap::iterator FLast = FMap.end();
};

// SQLite's round(x, 2) of each value; nothing stays nothing.
bool RoundInSqlite(TQryVaro& AStore, std::vector<std::optional<double>>& AValues) {
  if (AValues.empty()) return true;
  QStringList items;
  QVariantList params;
  for (const std::optional<double>& v : AValues) {
    items.append(QStringLiteral("round(?, 2)"));
    params.append(v ? QVariant(*v) : QVariant());
  }
  return AStore.ScanRows(QStringLiteral("select ") + items.join(QStringLiteral(", ")), params,
                         [&](const TSqlRow& ARow) {
                           for (size_t i = 0; i < AValues.size(); ++i)
                             if (AValues[i]) AValues[i] = ARow.Real(static_cast<int>(i));
                         });
}

// AVG's value: the sum divided by the count, as SQLite divides; nothing without values.
std::optional<double> Average(const TSum& ASum) {
  if (ASum.Count == 0) return std::nullopt;
  return ASum.Cell.Value() / static_cast<double>(ASum.Count);
}

// Groups of the summary and the chart by sex bucket (0: "1", 1: "2", 2: neither).
constexpr bool kInGroup[3][3] = {{true, false, false}, {false, true, false}, {true, true, true}};

int SexBucket(int ATest) { return ATest == 0 ? 2 : ATest - 1; }

}  // namespace

bool ScanSummary(TQryVaro& AStore, TSummaryFigures& AFigures) {
  // Per respondent and sex bucket: whether it has rows there, its sum and row count of every
  // sub-factor (for the deviations); the group totals are added up directly.
  struct TPupil {
    std::uint8_t Buckets = 0;  // bit b: a row in bucket b
    std::array<std::array<double, 10>, 3> Sums{};
    std::array<std::array<std::int32_t, 10>, 3> Items{};
  };
  std::vector<TPupil> pupils;
  TPupilIndex index;
  std::array<std::array<TSum, 11>, 3> totals;
  bool scanned = false;
  {
    // The tests' statements end with the scan, before the rounding opens the connection anew.
    TValueTests sex(AStore, SexTests()), category(AStore, CategoryTests());
    scanned = Scan(
        AStore,
        [&](bool AByRowId) {
          return QStringLiteral("%1, id, %2, %3, answer")
              .arg(RowIdColumn(AByRowId), sex.Column(QStringLiteral("sex"), AByRowId),
                   category.Column(QStringLiteral("category"), AByRowId));
        },
        [&](bool AByRowId) {
          sex.Start(AByRowId, 2);
          category.Start(AByRowId, 3);
        },
        [&](const TSqlRow& ARow) {
          bool isNew = false;
          const size_t at = index.Of(ARow, 1, isNew);
          if (isNew) pupils.emplace_back();
          TPupil& p = pupils[at];
          const int b = SexBucket(sex.Of(ARow));
          p.Buckets |= static_cast<std::uint8_t>(1 << b);
          if (const int k = category.Of(ARow)) {
            TSum& total = totals[b][k];
            switch (ARow.Type(4)) {
              case SQLITE_NULL:
                break;
              case SQLITE_INTEGER: {
                const qint64 v = ARow.Integer(4);
                total.Cell.AddInteger(v);
                ++total.Count;
                p.Sums[b][k - 1] += static_cast<double>(v);
                break;
              }
              default: {
                const double v = ARow.Real(4);
                total.Cell.AddReal(v);
                ++total.Count;
                p.Sums[b][k - 1] += v;
              }
            }
            // The item count counts the rows of the sub-factor, answered or not.
            ++p.Items[b][k - 1];
          }
        });
  }
  if (!scanned) return false;

  AFigures = TSummaryFigures();
  std::vector<std::optional<double>> averages;
  const std::vector<size_t> order = index.Sorted();
  for (int g = 0; g < 3; ++g) {
    std::array<TSum, 11> groupTotals;
    for (int b = 0; b < 3; ++b)
      if (kInGroup[g][b])
        for (int k = 1; k <= 10; ++k) groupTotals[k].Add(totals[b][k]);
    std::array<std::vector<float>, 11> sums;
    const TPupil* last = nullptr;
    for (size_t at : order) {
      const TPupil& pupil = pupils[at];
      bool member = false;
      for (int b = 0; b < 3; ++b) member = member || (kInGroup[g][b] && (pupil.Buckets >> b & 1));
      if (!member) continue;
      ++AFigures.Counts[g];
      last = &pupil;
      for (int k = 1; k <= 10; ++k) {
        double own = 0;
        for (int b = 0; b < 3; ++b)
          if (kInGroup[g][b]) own += pupil.Sums[b][k - 1];
        // The respondent's sum as the deviation reads it: 0 without rows, held as a float.
        sums[k].push_back(static_cast<float>(own));
      }
    }
    for (int k = 1; k <= 10; ++k) {
      AFigures.Sums[g][k] = groupTotals[k].Cell.Value();
      averages.push_back(Average(groupTotals[k]));
      if (!last) continue;
      qint64 items = 0;
      for (int b = 0; b < 3; ++b)
        if (kInGroup[g][b]) items += last->Items[b][k - 1];
      AFigures.Deviations[g][k] = SubFactorDeviation(sums[k], static_cast<double>(items));
    }
  }
  if (!RoundInSqlite(AStore, averages)) return false;
  for (int g = 0; g < 3; ++g)
    for (int k = 1; k <= 10; ++k) AFigures.Averages[g][k] = averages[g * 10 + k - 1].value_or(0);
  return true;
}

QString TPersonFactorTable::Total(int ARow) const {
  TSumCell total;
  for (const TSumCell& sum : Rows[static_cast<size_t>(ARow)].Sums) total.Add(sum);
  return total.Text();
}

bool ScanPersonFactor(TQryVaro& AStore, TPersonFactorTable& ATable) {
  std::vector<std::array<TSumCell, 10>> sums;
  TPupilIndex index;
  TValueTests category(AStore, CategoryTests());
  const bool scanned = Scan(
      AStore,
      [&](bool AByRowId) {
        return QStringLiteral("%1, id, %2, answer")
            .arg(RowIdColumn(AByRowId), category.Column(QStringLiteral("category"), AByRowId));
      },
      [&](bool AByRowId) { category.Start(AByRowId, 2); },
      [&](const TSqlRow& ARow) {
        bool isNew = false;
        const size_t at = index.Of(ARow, 1, isNew);
        if (isNew) sums.emplace_back();
        if (const int k = category.Of(ARow)) {
          AddTo(sums[at][static_cast<size_t>(k - 1)], ARow, 3);
        }
      });
  if (!scanned) return false;
  std::vector<QString> ids;
  const std::vector<size_t> order = index.Sorted(&ids);
  ATable.Rows.clear();
  ATable.Rows.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    ATable.Rows[i].Id = std::move(ids[i]);
    ATable.Rows[i].Sums = sums[order[i]];
  }
  return true;
}

namespace {

// The order of max(): NULL, then numbers by value, then texts and blobs by their bytes.
int ValueRank(int AType) {
  return AType == SQLITE_NULL ? 0 : AType == SQLITE_TEXT ? 2 : AType == SQLITE_BLOB ? 3 : 1;
}

struct TStoredValue {
  int Type = SQLITE_NULL;
  double Number = 0;
  QByteArray Bytes;
  QString Text;
};

bool Greater(const TStoredValue& A, const TStoredValue& B) {
  const int a = ValueRank(A.Type), b = ValueRank(B.Type);
  if (a != b) return a > b;
  if (a == 1) return A.Number > B.Number;
  return A.Bytes > B.Bytes;
}

TStoredValue StoredValue(const TSqlRow& ARow, int AColumn) {
  TStoredValue v;
  v.Type = ARow.Type(AColumn);
  if (v.Type == SQLITE_INTEGER || v.Type == SQLITE_FLOAT) v.Number = ARow.Real(AColumn);
  if (v.Type == SQLITE_TEXT || v.Type == SQLITE_BLOB) {
    const QByteArray bytes = ARow.Utf8(AColumn);
    v.Bytes = QByteArray(bytes.constData(), bytes.size());
  }
  v.Text = ARow.Text(AColumn);
  return v;
}

}  // namespace

QString TPersonAnswerTable::Answer(int ARow, int AItem) const {
  // The usual answers share one text each instead of one per cell.
  static const QString kDigits[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  const size_t at = static_cast<size_t>(ARow) * 70 + static_cast<size_t>(AItem - 1);
  const std::uint8_t code = FAnswers[at];
  if (code <= 5) return kDigits[code];
  if (code == kOther) return FOthers.at(at);
  return QString();
}

bool ScanPersonAnswers(TQryVaro& AStore, TPersonAnswerTable& ATable) {
  struct TPupil {
    std::uint32_t Sex = 0, Class = 0;
    std::array<std::uint8_t, 70> Answers;
  };
  std::vector<TPupil> pupils;
  std::map<size_t, TStoredValue> others;  // pupil * 70 + item: answers that are not 0 to 5
  std::map<QString, std::uint32_t> codeIndex;
  std::vector<QString> codes;
  auto code = [&](const QString& AText) {
    auto [at, inserted] = codeIndex.try_emplace(AText, static_cast<std::uint32_t>(codes.size()));
    if (inserted) codes.push_back(AText);
    return at->second;
  };
  TPupilIndex index;
  TValueTests item(AStore, ItemTests());
  const bool scanned = Scan(
      AStore,
      [&](bool AByRowId) {
        return QStringLiteral("%1, id, sex, class, %2, answer")
            .arg(RowIdColumn(AByRowId), item.Column(QStringLiteral("no"), AByRowId));
      },
      [&](bool AByRowId) { item.Start(AByRowId, 4); },
      [&](const TSqlRow& ARow) {
        bool isNew = false;
        const size_t at = index.Of(ARow, 1, isNew);
        if (isNew) {
          // Every row of a respondent carries the same codes; any one of them serves.
          TPupil& p = pupils.emplace_back();
          p.Sex = code(ARow.Text(2));
          p.Class = code(ARow.Text(3));
          p.Answers.fill(TPersonAnswerTable::kNone);
        }
        const int k = item.Of(ARow);
        if (k == 0) return;
        std::uint8_t& cell = pupils[at].Answers[static_cast<size_t>(k - 1)];
        const int type = ARow.Type(5);
        if (cell == TPersonAnswerTable::kNone && type == SQLITE_INTEGER && ARow.Integer(5) >= 0 &&
            ARow.Integer(5) <= 5) {
          cell = static_cast<std::uint8_t>(ARow.Integer(5));
          return;
        }
        if (cell == TPersonAnswerTable::kNone && type == SQLITE_NULL) return;
        // The rare cases: another kind of value, or a second row of the same item, where max()
        // keeps the greater.
        TStoredValue value = StoredValue(ARow, 5);
        const size_t key = at * 70 + static_cast<size_t>(k - 1);
        TStoredValue old;
        if (cell <= 5) {
          old.Type = SQLITE_INTEGER;
          old.Number = cell;
          old.Text = QString::number(cell);
        } else if (cell == TPersonAnswerTable::kOther) {
          old = others[key];
        }
        if (cell != TPersonAnswerTable::kNone && !Greater(value, old)) return;
        if (value.Type == SQLITE_NULL) return;
        if (value.Type == SQLITE_INTEGER && value.Number >= 0 && value.Number <= 5) {
          cell = static_cast<std::uint8_t>(value.Number);
          others.erase(key);
        } else {
          cell = TPersonAnswerTable::kOther;
          others[key] = std::move(value);
        }
      });
  if (!scanned) return false;
  ATable = TPersonAnswerTable();
  const std::vector<size_t> order = index.Sorted(&ATable.FIds);
  ATable.FCodes = std::move(codes);
  ATable.FSexes.reserve(order.size());
  ATable.FClasses.reserve(order.size());
  ATable.FAnswers.resize(order.size() * 70);
  for (size_t i = 0; i < order.size(); ++i) {
    const TPupil& p = pupils[order[i]];
    ATable.FSexes.push_back(p.Sex);
    ATable.FClasses.push_back(p.Class);
    std::memcpy(&ATable.FAnswers[i * 70], p.Answers.data(), 70);
    for (size_t a = 0; a < 70; ++a)
      if (p.Answers[a] == TPersonAnswerTable::kOther)
        ATable.FOthers.emplace(i * 70 + a, others[order[i] * 70 + a].Text);
  }
  return true;
}

namespace {

// Averages of the sums per sub-factor, rounded by SQLite.
bool RoundedAverages(TQryVaro& AStore, const std::vector<const std::array<TSum, 11>*>& ASums,
                     const std::vector<TAverages*>& AOut) {
  std::vector<std::optional<double>> values;
  for (const auto* sums : ASums)
    for (int k = 1; k <= 10; ++k) values.push_back(Average((*sums)[k]));
  if (!RoundInSqlite(AStore, values)) return false;
  for (size_t s = 0; s < AOut.size(); ++s)
    for (int k = 1; k <= 10; ++k) (*AOut[s])[k] = values[s * 10 + k - 1];
  return true;
}

}  // namespace

bool ScanChartAverages(TQryVaro& AStore, TChartAverages& AAverages) {
  std::array<std::array<TSum, 11>, 3> buckets;
  {
    TValueTests sex(AStore, SexTests()), category(AStore, CategoryTests());
    const bool scanned = Scan(
        AStore,
        [&](bool AByRowId) {
          return QStringLiteral("%1, %2, %3, answer")
              .arg(RowIdColumn(AByRowId), sex.Column(QStringLiteral("sex"), AByRowId),
                   category.Column(QStringLiteral("category"), AByRowId));
        },
        [&](bool AByRowId) {
          sex.Start(AByRowId, 1);
          category.Start(AByRowId, 2);
        },
        [&](const TSqlRow& ARow) {
          if (const int k = category.Of(ARow)) buckets[SexBucket(sex.Of(ARow))][k].Add(ARow, 3);
        });
    if (!scanned) return false;
  }
  std::array<TSum, 11> all;
  for (int k = 1; k <= 10; ++k)
    for (int b = 0; b < 3; ++b) all[k].Add(buckets[b][k]);
  return RoundedAverages(AStore, {&all, &buckets[0], &buckets[1]},
                         {&AAverages.All, &AAverages.Male, &AAverages.Female});
}

bool ScanRespondentAverages(TQryVaro& AStore, const QString& AId, TAverages& AAverages) {
  std::array<TSum, 11> sums;
  {
    TValueTests category(AStore, CategoryTests());
    category.Start(false, 1);
    // Found through the key: the rows of one respondent, the tests in SQLite on each of them.
    const bool scanned = AStore.ScanRows(
        QStringLiteral("select NULL, ") + category.Column(QStringLiteral("category"), false) +
            QStringLiteral(", answer from questionnaire where id = ?"),
        {AId}, [&](const TSqlRow& ARow) {
          if (const int k = category.Of(ARow)) sums[k].Add(ARow, 2);
        });
    if (!scanned) return false;
  }
  return RoundedAverages(AStore, {&sums}, {&AAverages});
}

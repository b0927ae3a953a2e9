#include "results/ResultScan.h"

#include <sqlite3.h>

#include <QStringList>
#include <map>

#include "results/SummaryStats.h"
#include "store/SqliteDb.h"
#include "store/uQryVaro.h"

namespace {

// A sum as SQLite's SUM keeps it: exact while every value is an integer, a real otherwise.
struct TSum {
  qint64 Integer = 0;
  double Real = 0;
  bool IsReal = false;
  qint64 Count = 0;  // values added (NULLs are not)

  void Add(const TSqlRow& ARow, int AColumn) {
    switch (ARow.Type(AColumn)) {
      case SQLITE_NULL:
        return;
      case SQLITE_INTEGER: {
        const qint64 v = ARow.Integer(AColumn);
        Integer += v;
        Real += static_cast<double>(v);
        break;
      }
      default:
        Real += ARow.Real(AColumn);
        IsReal = true;
    }
    ++Count;
  }
  void Add(const TSum& AOther) {
    Integer += AOther.Integer;
    Real += AOther.Real;
    IsReal = IsReal || AOther.IsReal;
    Count += AOther.Count;
  }
  double Value() const { return IsReal ? Real : static_cast<double>(Integer); }
  // The text the store gives for SUM: empty when nothing was added.
  QString Text() const {
    if (Count == 0) return QString();
    return IsReal ? RealToText(Real) : QString::number(Integer);
  }
};

// The sub-factor a row's category stands for in "category = 'k'": 1 to 10, else 0.
int CategoryOf(const TSqlRow& ARow, int AColumn) {
  double v = 0;
  switch (ARow.Type(AColumn)) {
    case SQLITE_INTEGER: v = static_cast<double>(ARow.Integer(AColumn)); break;
    case SQLITE_FLOAT: v = ARow.Real(AColumn); break;
    default: return 0;  // a text never equals a number here
  }
  const int k = static_cast<int>(v);
  return (k == v && k >= 1 && k <= 10) ? k : 0;
}

// "sex = '1'" and "sex = '2'": bucket 0 and 1; any other value: bucket 2.
int SexBucketOf(const TSqlRow& ARow, int AColumn) {
  if (ARow.Type(AColumn) != SQLITE_TEXT) return 2;
  const QByteArray sex = ARow.Utf8(AColumn);
  return sex == "1" ? 0 : sex == "2" ? 1 : 2;
}

// Groups of the summary and the chart by sex bucket.
constexpr bool kInGroup[3][3] = {{true, false, false}, {false, true, false}, {true, true, true}};

// The rows of one respondent, found through the ID the scan meets; respondents come in
// ascending ID (byte) order, as SQLite groups them.
template <typename TPupil>
class TPupils {
 public:
  TPupil& Of(const TSqlRow& ARow, int AColumn) {
    const QByteArray id = ARow.Utf8(AColumn);
    // A respondent's rows lie together in the table, so the last one is usually the one.
    if (FLast && FLastId == id) return *FLast;
    FLastId = QByteArray(id.constData(), id.size());
    FLast = &FMap[FLastId];
    return *FLast;
  }
  const std::map<QByteArray, TPupil>& All() const { return FMap; }

 private:
  std::map<QByteArray, TPupil> FMap;
  QByteArray FLastId;
  TPupil* FLast = nullptr;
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
  return ASum.Real / static_cast<double>(ASum.Count);
}

}  // namespace

bool ScanSummary(TQryVaro& AStore, TSummaryFigures& AFigures) {
  struct TBucket {
    bool Any = false;
    std::array<TSum, 11> Sums;
    std::array<qint64, 11> Items{};  // rows of the sub-factor
  };
  struct TPupil {
    std::array<TBucket, 3> Buckets;
  };
  TPupils<TPupil> pupils;
  const bool scanned =
      AStore.ScanRows(QStringLiteral("select id, sex, category, answer from questionnaire"), {},
                      [&](const TSqlRow& ARow) {
                        TBucket& b = pupils.Of(ARow, 0).Buckets[SexBucketOf(ARow, 1)];
                        b.Any = true;
                        if (const int k = CategoryOf(ARow, 2)) {
                          b.Sums[k].Add(ARow, 3);
                          ++b.Items[k];
                        }
                      });
  if (!scanned) return false;

  AFigures = TSummaryFigures();
  std::vector<std::optional<double>> averages;
  for (int g = 0; g < 3; ++g) {
    std::array<TSum, 11> totals;
    std::array<std::vector<float>, 11> sums;
    const TPupil* last = nullptr;
    for (const auto& [id, pupil] : pupils.All()) {
      bool member = false;
      std::array<TSum, 11> own;
      for (int b = 0; b < 3; ++b) {
        if (!kInGroup[g][b]) continue;
        member = member || pupil.Buckets[b].Any;
        for (int k = 1; k <= 10; ++k) own[k].Add(pupil.Buckets[b].Sums[k]);
      }
      if (!member) continue;
      ++AFigures.Counts[g];
      last = &pupil;
      for (int k = 1; k <= 10; ++k) {
        totals[k].Add(own[k]);
        // The respondent's sum as the deviation reads it: 0 without rows, held as a float.
        sums[k].push_back(static_cast<float>(own[k].Value()));
      }
    }
    for (int k = 1; k <= 10; ++k) {
      AFigures.Sums[g][k] = totals[k].Value();
      averages.push_back(Average(totals[k]));
      if (!last) continue;
      qint64 items = 0;
      for (int b = 0; b < 3; ++b)
        if (kInGroup[g][b]) items += last->Buckets[b].Items[k];
      AFigures.Deviations[g][k] = SubFactorDeviation(sums[k], static_cast<double>(items));
    }
  }
  if (!RoundInSqlite(AStore, averages)) return false;
  for (int g = 0; g < 3; ++g)
    for (int k = 1; k <= 10; ++k) AFigures.Averages[g][k] = averages[g * 10 + k - 1].value_or(0);
  return true;
}

bool ScanPersonFactor(TQryVaro& AStore, std::vector<TPersonFactorRow>& ARows) {
  struct TPupil {
    std::array<TSum, 11> Sums;
    TSum Total;
  };
  TPupils<TPupil> pupils;
  const bool scanned = AStore.ScanRows(
      QStringLiteral("select id, category, answer from questionnaire"), {},
      [&](const TSqlRow& ARow) {
        TPupil& p = pupils.Of(ARow, 0);
        if (const int k = CategoryOf(ARow, 1)) p.Sums[k].Add(ARow, 2);
        // The total takes every row whose sub-factor lies between 1 and 10.
        const int type = ARow.Type(1);
        if ((type == SQLITE_INTEGER || type == SQLITE_FLOAT) && ARow.Real(1) >= 1 &&
            ARow.Real(1) <= 10)
          p.Total.Add(ARow, 2);
      });
  if (!scanned) return false;
  ARows.clear();
  ARows.reserve(pupils.All().size());
  for (const auto& [id, pupil] : pupils.All()) {
    TPersonFactorRow row;
    row.Id = QString::fromUtf8(id);
    for (int k = 1; k <= 10; ++k) row.Sums[k] = pupil.Sums[k].Text();
    row.Total = pupil.Total.Text();
    ARows.push_back(std::move(row));
  }
  return true;
}

bool ScanPersonAnswers(TQryVaro& AStore, std::vector<TPersonAnswerRow>& ARows) {
  // The usual answers share one text each instead of one per cell.
  static const QString kDigits[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  struct TPupil {
    bool Seen = false;
    QString Sex, Class;
    std::array<QString, 70> Answers;
  };
  TPupils<TPupil> pupils;
  const bool scanned = AStore.ScanRows(
      QStringLiteral("select id, sex, class, no, answer from questionnaire"), {},
      [&](const TSqlRow& ARow) {
        TPupil& p = pupils.Of(ARow, 0);
        if (!p.Seen) {
          // Every row of a respondent carries the same codes; any one of them serves.
          p.Seen = true;
          p.Sex = ARow.Text(1);
          p.Class = ARow.Text(2);
        }
        if (ARow.Type(3) != SQLITE_INTEGER) return;
        const qint64 no = ARow.Integer(3);
        if (no < 1 || no > 70 || ARow.Type(4) == SQLITE_NULL) return;
        QString& cell = p.Answers[static_cast<size_t>(no - 1)];
        if (ARow.Type(4) == SQLITE_INTEGER && ARow.Integer(4) >= 0 && ARow.Integer(4) <= 5)
          cell = kDigits[ARow.Integer(4)];
        else
          cell = ARow.Text(4);
      });
  if (!scanned) return false;
  ARows.clear();
  ARows.reserve(pupils.All().size());
  for (const auto& [id, pupil] : pupils.All())
    ARows.push_back({QString::fromUtf8(id), pupil.Sex, pupil.Class, pupil.Answers});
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
  const bool scanned = AStore.ScanRows(
      QStringLiteral("select sex, category, answer from questionnaire"), {},
      [&](const TSqlRow& ARow) {
        if (const int k = CategoryOf(ARow, 1)) buckets[SexBucketOf(ARow, 0)][k].Add(ARow, 2);
      });
  if (!scanned) return false;
  std::array<TSum, 11> all;
  for (int k = 1; k <= 10; ++k)
    for (int b = 0; b < 3; ++b) all[k].Add(buckets[b][k]);
  return RoundedAverages(AStore, {&all, &buckets[0], &buckets[1]},
                         {&AAverages.All, &AAverages.Male, &AAverages.Female});
}

bool ScanRespondentAverages(TQryVaro& AStore, const QString& AId, TAverages& AAverages) {
  std::array<TSum, 11> sums;
  const bool scanned = AStore.ScanRows(
      QStringLiteral("select category, answer from questionnaire where id = ?"), {AId},
      [&](const TSqlRow& ARow) {
        if (const int k = CategoryOf(ARow, 0)) sums[k].Add(ARow, 1);
      });
  return scanned && RoundedAverages(AStore, {&sums}, {&AAverages});
}

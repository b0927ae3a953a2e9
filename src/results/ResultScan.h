#pragma once
// The result pages' figures from one scan of the table each: the rows are read once and added
// up here, where the plain statements would scan the table once per question. Every figure is
// the one those statements give: sums and counts are exact, an average is the sum divided by
// the count as SQLite's AVG divides, rounded by SQLite's own round(). The comparisons the
// statements make (sex = '1', category = '3', no = 12) are evaluated by SQLite under the
// table's own column types, once for each distinct stored value, so a table made elsewhere with
// other declared types gives the same cells as the statements.
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class TQryVaro;

struct TSummaryFigures {
  // Respondents with a row of sex "1", of sex "2", and all.
  std::array<qint64, 3> Counts{};
  // [group: boys, girls, all][sub-factor 1 to 10] (index 0 unused).
  std::array<std::array<double, 11>, 3> Sums{};
  std::array<std::array<double, 11>, 3> Averages{};  // rounded to two decimals; 0 when none
  std::array<std::array<std::optional<double>, 11>, 3> Deviations{};
};

// False when a file is missing (the store has shown it).
bool ScanSummary(TQryVaro& AStore, TSummaryFigures& AFigures);

// A sum as SQLite's SUM keeps it: exact while every value is an integer, a real otherwise;
// nothing while no value was added.
class TSumCell {
 public:
  double Value() const { return FState == kReal ? FReal : static_cast<double>(FInteger); }
  // The text the store gives for SUM: empty when nothing was added.
  QString Text() const;
  void AddInteger(qint64 AValue);
  void AddReal(double AValue);
  void Add(const TSumCell& AOther);

 private:
  enum : std::uint8_t { kEmpty, kInteger, kReal };
  union {
    qint64 FInteger = 0;
    double FReal;
  };
  std::uint8_t FState = kEmpty;
};

// The person by sub-factor table: one row per respondent in ascending ID order.
struct TPersonFactorTable {
  struct TRow {
    QString Id;
    std::array<TSumCell, 10> Sums;  // sub-factors 1 to 10
  };
  std::vector<TRow> Rows;
  // Sub-factor 1 to 10 as the store writes a sum; empty: no rows of the sub-factor.
  QString Sum(int ARow, int ACategory) const { return Rows[ARow].Sums[ACategory - 1].Text(); }
  // The total of the sums that exist; empty when none exists.
  QString Total(int ARow) const;
};
bool ScanPersonFactor(TQryVaro& AStore, TPersonFactorTable& ATable);

// The raw answer table: one row per respondent in ascending ID order, one byte per answer;
// the texts are made when asked for.
class TPersonAnswerTable {
 public:
  int Count() const { return static_cast<int>(FIds.size()); }
  const QString& Id(int ARow) const { return FIds[static_cast<size_t>(ARow)]; }
  // The sex and grade codes as stored (any one row of the respondent).
  const QString& Sex(int ARow) const { return FCodes[FSexes[static_cast<size_t>(ARow)]]; }
  const QString& Class(int ARow) const { return FCodes[FClasses[static_cast<size_t>(ARow)]]; }
  // Item 1 to 70: the answer as the store writes it; empty without a stored row.
  QString Answer(int ARow, int AItem) const;

 private:
  friend bool ScanPersonAnswers(TQryVaro& AStore, TPersonAnswerTable& ATable);
  static constexpr std::uint8_t kNone = 0xFF, kOther = 0xFE;
  std::vector<QString> FIds;
  std::vector<QString> FCodes;  // the distinct sex and grade texts
  std::vector<std::uint32_t> FSexes, FClasses;
  std::vector<std::uint8_t> FAnswers;  // 0 to 5, kNone, or kOther (text in FOthers)
  std::map<size_t, QString> FOthers;
};
bool ScanPersonAnswers(TQryVaro& AStore, TPersonAnswerTable& ATable);

// The averages of sub-factors 1 to 10 (index 0 unused); nothing for a sub-factor without rows.
using TAverages = std::array<std::optional<double>, 11>;
struct TChartAverages {
  TAverages All, Male, Female;
};
bool ScanChartAverages(TQryVaro& AStore, TChartAverages& AAverages);
// One respondent's averages (found through the key, not a scan).
bool ScanRespondentAverages(TQryVaro& AStore, const QString& AId, TAverages& AAverages);

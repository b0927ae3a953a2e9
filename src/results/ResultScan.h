#pragma once
// The result pages' figures from one scan of the table each: the rows are read once and added
// up here, where the plain statements would scan the table once per question. Every figure is
// the one those statements give: sums and counts are exact, an average is the sum divided by
// the count as SQLite's AVG divides, rounded by SQLite's own round().
#include <QString>
#include <array>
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

struct TPersonFactorRow {
  QString Id;
  std::array<QString, 11> Sums;  // sub-factors 1 to 10 as the store writes a sum; empty: no rows
  QString Total;                 // the total of the sums that exist; empty when none exists
};
// In ascending ID order.
bool ScanPersonFactor(TQryVaro& AStore, std::vector<TPersonFactorRow>& ARows);

struct TPersonAnswerRow {
  QString Id, Sex, Class;
  std::array<QString, 70> Answers;  // empty for an item without a stored row
};
bool ScanPersonAnswers(TQryVaro& AStore, std::vector<TPersonAnswerRow>& ARows);

// The averages of sub-factors 1 to 10 (index 0 unused); nothing for a sub-factor without rows.
using TAverages = std::array<std::optional<double>, 11>;
struct TChartAverages {
  TAverages All, Male, Female;
};
bool ScanChartAverages(TQryVaro& AStore, TChartAverages& AAverages);
// One respondent's averages (found through the key, not a scan).
bool ScanRespondentAverages(TQryVaro& AStore, const QString& AId, TAverages& AAverages);

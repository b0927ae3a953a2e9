#pragma once
// The counselling report: one A4 page per pupil with the pupil's sub-factor totals and averages
// beside the averages of all respondents, of the boys and of the girls, and the trend chart of
// the pupil against all respondents. The figures are the result pages' own (ResultScan), formatted
// as the pages format them; the page is painted as vectors, so it prints and zooms sharply.
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

#include "results/ResultScan.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class TQryVaro;

// What one page shows, as texts and chart values (index 1 to 10: the sub-factors).
struct TPupilReport {
  QString Id, Sex, Grade, Date;    // labels as on the raw answer page; empty for unknown codes
  std::array<QString, 11> Totals;  // the pupil's sums, as on the person by sub-factor page
  QString Total;                   // "#,##0"
  // "#,##0.00": the pupil, all respondents, boys, girls (also the chart's value marks).
  std::array<QString, 11> Averages, AllAverages, MaleAverages, FemaleAverages;
  std::array<double, 11> PupilLine{}, AllBars{};  // chart values; a sub-factor without rows: 0
  int Unanswered = 0;                             // items stored unanswered (answer 0)
};

// The figures of every stored pupil from one reading of each result (the group averages, the
// codes and answers, the sums); a pupil's own averages are found through the key.
class TReportSource {
 public:
  TReportSource(TQryVaro& AStore, const QLocale& ALocale = QLocale(),
                const QDate& ADate = QDate::currentDate());
  // False when a file is missing (the store has shown it).
  bool Open();
  // Stored IDs in ascending order.
  QStringList Ids() const;
  bool Contains(const QString& AId) const { return FIndex.contains(AId); }
  // False for an ID that is not stored or a file that went missing.
  bool Report(const QString& AId, TPupilReport& AReport) const;

 private:
  TQryVaro& FStore;
  QLocale FLocale;
  QDate FDate;
  TChartAverages FGroups;
  TPersonAnswerTable FAnswers;
  TPersonFactorTable FSums;
  QHash<QString, std::pair<int, int>> FIndex;  // ID → its row in FAnswers and in FSums
};

// Paints one page into APage (device coordinates of APainter's device).
void PaintPupilReport(QPainter& APainter, const QRectF& APage, const TPupilReport& AReport);

// A4 portrait with margins of 15 mm.
void SetUpReportPage(QPagedPaintDevice& ADevice);

// Paints the reports of AIds, one page each, on ADevice (a PDF writer or a printer, set to A4
// portrait); false when a pupil's figures cannot be read.
bool PaintPupilReports(QPagedPaintDevice& ADevice, const TReportSource& ASource,
                       const QStringList& AIds);

// Writes the reports of AIds as one PDF into ADevice (open for writing); false as above.
bool WritePupilReportsPdf(QIODevice& ADevice, const TReportSource& ASource,
                          const QStringList& AIds);

// Writes the PDF to APath through a temporary file renamed at the end: an existing file is
// replaced only on success and no partial file remains. Raises EFileError naming the path and
// the cause; false (nothing written) when a pupil's figures cannot be read.
bool SavePupilReportsPdf(const QString& APath, const TReportSource& ASource,
                         const QStringList& AIds);

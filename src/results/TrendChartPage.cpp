// The trend chart: the average answer of each sub-factor as bars for all respondents, with
// lines for boys, girls and one chosen respondent.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "platform/ChartView.h"
#include "results/ResultScan.h"
#include "results/TrendChartStyle.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

// A square point marker in the line's colour.
QImage SquareMarker(const QColor& AColor) {
  QImage image(9, 9, QImage::Format_ARGB32);
  image.fill(AColor);
  QPainter painter(&image);
  painter.setPen(AColor.darker(160));
  painter.drawRect(0, 0, 8, 8);
  return image;
}

}  // namespace

void TfrmMain::SetupTrendChart() {
  chkPersonal->setChecked(false);
  lbIdResult3->setEnabled(false);
  chkSexMale->setChecked(true);
  chkSexFemale->setChecked(false);
  // Emptying and refilling the list is no choice of the user: the page redraws once, after.
  const QSignalBlocker quiet(lbIdResult3);
  lbIdResult3->clearSelection();
  lbIdResult3->setCurrentRow(-1);

  QChart* chart = ChartResult3->chart();
  const QList<QAbstractSeries*> series = chart->series();
  for (QAbstractSeries* s : series) s->setVisible(false);
  Series3->setVisible(true);

  QStringList ids;
  FQryVaro->GetIdList(ids);
  lbIdResult3->clear();
  lbIdResult3->addItems(ids);

  QFont titleFont = chart->titleFont();
  titleFont.setPointSize(16);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->setTitleBrush(QColor(0x44, 0x66, 0xA3));
  chart->setTitle(QStringLiteral("하위요인별 개인 평균 점수/경향성"));
  ChartResult3->ResetView();
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
    if (auto* values = qobject_cast<QValueAxis*>(axis)) values->setRange(0, 5);

  for (QBarSet* set : Series3->barSets())
    for (int i = 0; i < set->count(); ++i) set->replace(i, 0);
  const QColor colours[] = {TrendLineColour(TTrendLine::Male), TrendLineColour(TTrendLine::Female),
                            TrendLineColour(TTrendLine::Personal)};
  QLineSeries* lines[] = {Series1, Series2, Series4};
  for (int i = 0; i < 3; ++i) {
    lines[i]->clear();
    lines[i]->setColor(colours[i]);
    lines[i]->setLightMarker(SquareMarker(colours[i]));
  }
  // The list was refilled without signals: the report button learns that nothing is chosen.
  UpdateReportButton();
}

void TfrmMain::ShowTrendChart() {
  for (QAbstractSeries* s : ChartResult3->chart()->series()) s->setVisible(false);
  Series3->setVisible(true);
  // One reading of the table gives the bars and both lines.
  TChartAverages averages;
  if (!ScanChartAverages(*FQryVaro, averages)) return;
  PlotAverages(Series3, averages.All);
  if (chkSexMale->isChecked()) PlotAverages(Series1, averages.Male);
  if (chkSexFemale->isChecked()) PlotAverages(Series2, averages.Female);
  const QListWidgetItem* chosen = lbIdResult3->currentItem();
  TAverages personal;
  if (chkPersonal->isChecked() && chosen && chosen->isSelected() &&
      ScanRespondentAverages(*FQryVaro, chosen->text(), personal))
    PlotAverages(Series4, personal);
}

void TfrmMain::PlotAverages(QAbstractSeries* ASeries, const TAverages& AAverages) {
  auto* bars = qobject_cast<QStackedBarSeries*>(ASeries);
  auto* line = qobject_cast<QLineSeries*>(ASeries);
  if (line) line->clear();
  ASeries->setVisible(true);
  for (int k = 1; k <= kCategoryCount; ++k) {
    // A sub-factor without answers lies at 0.
    const double y = AAverages[k].value_or(0);
    // The bar of sub-factor k is the k-th set's only non-zero value, so it has its own colour;
    // a line's point sits on the bar's category position (k - 1).
    if (bars) bars->barSets().at(k - 1)->replace(k - 1, y);
    if (line) line->append(k - 1, y);
  }
}

void TfrmMain::chkSexMaleClick(QObject* ASender) {
  if (ASender && ASender->objectName() == QLatin1String("chkPersonal"))
    lbIdResult3->setEnabled(chkPersonal->isChecked());
  ShowTrendChart();
}

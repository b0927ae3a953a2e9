// The trend chart page (page 3).
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "ResultPagesFixture.h"
#include "platform/ChartView.h"

namespace {

class TrendChartTest : public ResultPagesTest {
 protected:
  // The ten y values of a line, in sub-factor order.
  static QList<double> Ys(const QLineSeries* ALine) {
    QList<double> ys;
    for (const QPointF& p : ALine->points()) ys.append(p.y());
    return ys;
  }
  // The bar of each sub-factor, read from its own set.
  QList<double> Bars() const {
    QList<double> ys;
    const QList<QBarSet*> sets = Form->Series3->barSets();
    for (int k = 0; k < sets.size(); ++k) ys.append(sets[k]->at(k));
    return ys;
  }
  static QList<double> Rounded(QList<double> AValues) {
    for (double& v : AValues) v = std::round(v * 100) / 100;
    return AValues;
  }
  void ClickId(int ARow) {
    QListWidget* list = Form->lbIdResult3;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(ARow)).center());
  }
};

TEST_F(TrendChartTest, EveryActivationShowsTheBarsAndTheBoysLine) {
  StoreSheet("E010101", "1", "1", AllAnswers(4));
  StoreSheet("E010102", "1", "1", AllAnswers(2));
  StoreSheet("E010103", "2", "1", AllAnswers(5));
  OpenPage(3);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Form->chkSexMale->isChecked());
    EXPECT_FALSE(Form->chkSexFemale->isChecked());
    EXPECT_FALSE(Form->chkPersonal->isChecked());
    EXPECT_FALSE(Form->lbIdResult3->isEnabled());
    EXPECT_TRUE(Form->lbIdResult3->selectedItems().isEmpty());
    EXPECT_EQ(Form->lbIdResult3->count(), 3);
    EXPECT_TRUE(Form->Series3->isVisible());
    EXPECT_TRUE(Form->Series1->isVisible());
    EXPECT_FALSE(Form->Series2->isVisible());
    EXPECT_FALSE(Form->Series4->isVisible());
    EXPECT_EQ(Rounded(Bars()), QList<double>(10, 3.67));
    EXPECT_EQ(Ys(Form->Series1), QList<double>(10, 3.0));

    // Ticking adds lines without touching the bars; the next activation starts over.
    Click(Form->chkSexFemale);
    EXPECT_TRUE(Form->Series2->isVisible());
    EXPECT_EQ(Ys(Form->Series2), QList<double>(10, 5.0));
    EXPECT_EQ(Rounded(Bars()), QList<double>(10, 3.67));
    Click(Form->chkPersonal);
    EXPECT_TRUE(Form->lbIdResult3->isEnabled());
    ClickId(2);
    EXPECT_TRUE(Form->Series4->isVisible());
    OpenPage(5);
    OpenPage(3);
  }
  EXPECT_EQ(Form->ChartResult3->chart()->title(),
            QStringLiteral("하위요인별 개인 평균 점수/경향성"));
  // A value mark on every bar and on every point of the boys' line.
  QStringList marks;
  for (const TChartView::TValueMark& mark : Form->ChartResult3->ValueMarks())
    marks.append(mark.Text);
  QStringList expected;
  for (int k = 0; k < 10; ++k) expected.append("3.67");
  for (int k = 0; k < 10; ++k) expected.append("3");
  EXPECT_EQ(marks, expected);
}

TEST_F(TrendChartTest, ThePersonalLineAndAFlatLineForNoGirls) {
  std::array<int, kCategoryCount> sums{};
  for (int k = 1; k <= kCategoryCount; ++k) sums[k - 1] = 3 * ItemsOf(k);
  ASSERT_EQ(ItemsOf(4), 6);
  sums[3] = 4 + 4 + 5 + 5 + 5 + 5;
  StoreSheet("E010101", "1", "1", AllAnswers(2));
  StoreSheet("E010102", "1", "1", WithSums(sums));
  OpenPage(3);

  Click(Form->chkSexFemale);
  EXPECT_EQ(Ys(Form->Series2), QList<double>(10, 0.0));
  // Ticked without a chosen ID: no personal line.
  Click(Form->chkPersonal);
  EXPECT_FALSE(Form->Series4->isVisible());
  ClickId(1);
  ASSERT_TRUE(Form->Series4->isVisible());
  QList<double> expected(10, 3.0);
  expected[3] = 4.67;
  EXPECT_EQ(Ys(Form->Series4), expected);
  // Unticking hides the line and keeps the choice; ticking again shows it at once.
  Click(Form->chkPersonal);
  EXPECT_FALSE(Form->Series4->isVisible());
  EXPECT_FALSE(Form->lbIdResult3->isEnabled());
  Click(Form->chkPersonal);
  EXPECT_TRUE(Form->Series4->isVisible());
  EXPECT_EQ(Ys(Form->Series4), expected);
}

TEST_F(TrendChartTest, AxesShowTheShortNamesAndZeroToFive) {
  StoreSheet("E010101", "1", "1", AllAnswers(1));
  OpenPage(3);
  QChart* chart = Form->ChartResult3->chart();
  const QList<QAbstractAxis*> xs = chart->axes(Qt::Horizontal);
  ASSERT_EQ(xs.size(), 1);
  const QStringList labels = qobject_cast<QBarCategoryAxis*>(xs[0])->categories();
  EXPECT_EQ(labels, CategoryShortLabels());
  EXPECT_EQ(labels.value(2), QStringLiteral("배려/소통"));
  EXPECT_EQ(labels.value(3), QStringLiteral("책임"));
  const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->min(), 0);
  EXPECT_EQ(y->max(), 5);
  EXPECT_EQ(Bars(), QList<double>(10, 1.0));
  // Each bar is its own set with its own colour, zero at every other place.
  const QList<QBarSet*> sets = Form->Series3->barSets();
  ASSERT_EQ(sets.size(), 10);
  EXPECT_NE(sets[0]->color(), sets[1]->color());
  EXPECT_EQ(sets[0]->at(1), 0);
  EXPECT_EQ(Form->Series1->color(), QColor(0xFF8C00));
  EXPECT_EQ(Form->Series2->color(), QColor(0x7CFC00));
  EXPECT_EQ(Form->Series4->color(), QColor(0x00BFFF));
}

}  // namespace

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
  // Each in the colour of its bar or line.
  QStringList marks;
  QList<QColor> colours;
  for (const TValueMark& mark : Form->ChartResult3->ValueMarks()) {
    marks.append(mark.Text);
    colours.append(mark.Colour);
  }
  QStringList expected;
  for (int k = 0; k < 10; ++k) expected.append("3.67");
  for (int k = 0; k < 10; ++k) expected.append("3.00");
  EXPECT_EQ(marks, expected);
  ASSERT_EQ(colours.size(), 20);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(colours[k], Form->Series3->barSets()[k]->color()) << k;
    EXPECT_EQ(colours[10 + k], QColor(0xFF8C00)) << k;
  }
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

TEST_F(TrendChartTest, ThePersonalLineFollowsTheChosenIdByKeysTypingAndMouse) {
  const QStringList ids = {"E010101", "E010102", "M030101", "M030102", "H060101"};
  for (int i = 0; i < ids.size(); ++i)
    StoreSheet(ids[i], i % 2 ? "2" : "1", "1", [i](int ANo) { return (ANo * (i + 2)) % 5 + 1; });
  OpenPage(3);
  Click(Form->chkPersonal);
  QListWidget* list = Form->lbIdResult3;
  // The line drawn must be that of the highlighted ID, read from the table on its own.
  auto expectLineOfChosen = [&](const char* AHow) {
    ASSERT_EQ(list->selectedItems().size(), 1) << AHow;
    const QString id = list->selectedItems()[0]->text();
    ASSERT_TRUE(Form->Series4->isVisible()) << AHow;
    QList<double> averages;
    for (int k = 1; k <= kCategoryCount; ++k)
      averages.append(Folder
                          .Scalar(QStringLiteral("select round(avg(answer), 2) from questionnaire "
                                                 "where id = '%1' and category = %2")
                                      .arg(id)
                                      .arg(k))
                          .toDouble());
    EXPECT_EQ(Ys(Form->Series4), averages) << AHow << " " << id.toStdString();
  };
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  expectLineOfChosen("first Down");
  const int first = list->currentRow();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), first + 2);
  expectLineOfChosen("Down");
  QTest::keyClick(list, Qt::Key_Up);
  expectLineOfChosen("Up");
  QTest::keyClick(list, Qt::Key_End);
  expectLineOfChosen("End");
  // Typing the first letter jumps to the first ID that starts with it.
  QTest::keyClick(list, Qt::Key_E);
  EXPECT_EQ(list->selectedItems().value(0)->text(), "E010101");
  expectLineOfChosen("typing");
  ClickId(3);
  expectLineOfChosen("mouse");
  QTest::keyClick(list, Qt::Key_Home);
  expectLineOfChosen("Home");
}

TEST_F(TrendChartTest, NoValueMarkCoversAnother) {
  // All four series within 0.05 of each other at every sub-factor, at heights from 1 to 5: two
  // boys one answer apart in sub-factor 3 (10 items, so 0.05 apart from the girl) and a girl, who
  // is also the chosen respondent.
  std::array<int, kCategoryCount> sums{};
  for (int k = 1; k <= kCategoryCount; ++k) sums[k - 1] = ((k - 1) % 5 + 1) * ItemsOf(k);
  std::array<int, kCategoryCount> other = sums;
  other[2] -= 1;
  StoreSheet("E010101", "1", "1", WithSums(sums));
  StoreSheet("E010102", "2", "1", WithSums(sums));
  StoreSheet("E010103", "1", "1", WithSums(other));
  OpenPage(3);
  Click(Form->chkSexFemale);
  Click(Form->chkPersonal);
  ClickId(1);
  for (int s = 0; s < 4; ++s)
    ASSERT_TRUE(Form->ChartResult3->chart()->series()[s]->isVisible());
  TChartView* view = Form->ChartResult3;
  auto check = [&](const char* AWhen) {
    QCoreApplication::processEvents();
    const QList<TValueMark> marks = view->ValueMarks();
    ASSERT_FALSE(marks.isEmpty()) << AWhen;
    // Inside the plot area, off the axis labels and the title.
    const QRectF plot = view->chart()->mapToScene(view->chart()->plotArea()).boundingRect();
    for (int i = 0; i < marks.size(); ++i) {
      EXPECT_TRUE(plot.contains(marks[i].Box)) << AWhen << " mark " << i << " " << view->width()
                                                << "x" << view->height();
      for (int j = i + 1; j < marks.size(); ++j)
        EXPECT_FALSE(marks[i].Box.intersects(marks[j].Box))
            << AWhen << " marks " << i << " and " << j << ": " << marks[i].Text.toStdString()
            << " " << marks[j].Text.toStdString();
    }
  };
  const QSize sizes[] = {{800, 580}, {800, 360}, {1280, 1024}, {1000, 700}};
  for (const QSize& size : sizes) {
    Form->resize(size);
    check("whole view");
    EXPECT_EQ(view->ValueMarks().size(), 40);
    // Zoomed into the upper middle by a left drag, and back.
    const QRectF plot = view->chart()->plotArea();
    const QPoint from = view->mapFromScene(plot.topLeft() + QPointF(plot.width() * 0.3, 5));
    const QPoint to = view->mapFromScene(plot.center() + QPointF(plot.width() * 0.1, 0));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(view->chart()->isZoomed());
    check("zoomed");
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(view->ValueMarks().size(), 40);
  }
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

#include <gtest/gtest.h>

#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include "platform/ChartView.h"

namespace {

class ChartViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    for (int x = 0; x <= 10; ++x) series->append(x, x % 5);
    chart->addSeries(series);
    chart->createDefaultAxes();
    X = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    Y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    View = std::make_unique<TChartView>(chart);
    View->resize(600, 400);
    View->show();
    QCoreApplication::processEvents();
  }
  void Drag(Qt::MouseButton AButton, QPoint AFrom, QPoint ATo) {
    QWidget* target = View->viewport();
    QTest::mousePress(target, AButton, {}, AFrom);
    QTest::mouseMove(target, (AFrom + ATo) / 2);
    QTest::mouseMove(target, ATo);
    QTest::mouseRelease(target, AButton, {}, ATo);
  }

  std::unique_ptr<TChartView> View;
  QValueAxis* X = nullptr;
  QValueAxis* Y = nullptr;
};

TEST_F(ChartViewTest, LeftDragZoomsIntoTheDraggedArea) {
  const double width = X->max() - X->min(), height = Y->max() - Y->min();
  const QPointF from = View->chart()->mapToPosition(QPointF(2, 1));
  const QPointF to = View->chart()->mapToPosition(QPointF(6, 3));
  Drag(Qt::LeftButton, View->mapFromScene(from), View->mapFromScene(to));
  EXPECT_NEAR(X->min(), 2, 0.2);
  EXPECT_NEAR(X->max(), 6, 0.2);
  EXPECT_LT(X->max() - X->min(), width / 2);
  EXPECT_LT(Y->max() - Y->min(), height);
}

TEST_F(ChartViewTest, RightDragMovesTheAreaWithTheMouse) {
  const double minX = X->min(), maxX = X->max(), minY = Y->min();
  // Dragging to the left and up shows what lay to the right and below.
  Drag(Qt::RightButton, QPoint(400, 200), QPoint(300, 150));
  EXPECT_GT(X->min(), minX);
  EXPECT_NEAR(X->max() - X->min(), maxX - minX, 1e-9);
  EXPECT_LT(Y->min(), minY);
}

TEST_F(ChartViewTest, EveryShownPointHasAValueMark) {
  QStringList texts;
  for (const TChartView::TValueMark& mark : View->ValueMarks()) texts.append(mark.Text);
  EXPECT_EQ(texts, QStringList({"0", "1", "2", "3", "4", "0", "1", "2", "3", "4", "0"}));
  // Zoomed in, only the points left in the plot area keep their marks; hidden series have none.
  View->chart()->zoomIn(
      QRectF(View->chart()->plotArea().topLeft(), View->chart()->plotArea().size() / 2));
  const qsizetype zoomed = View->ValueMarks().size();
  EXPECT_GT(zoomed, 0);
  EXPECT_LT(zoomed, 11);
  View->chart()->series().at(0)->hide();
  EXPECT_TRUE(View->ValueMarks().isEmpty());
}

}  // namespace

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QRegularExpression>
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
    // As the trend chart writes its axis: shortest digits.
    Y->setLabelFormat(QStringLiteral("%g"));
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

TEST_F(ChartViewTest, EveryShownPointHasAValueMarkWithTwoDecimals) {
  QStringList texts;
  for (const TValueMark& mark : View->ValueMarks()) texts.append(mark.Text);
  EXPECT_EQ(texts, QStringList({"0.00", "1.00", "2.00", "3.00", "4.00", "0.00", "1.00", "2.00",
                                "3.00", "4.00", "0.00"}));
  // Zoomed in, only the points left in the plot area keep their marks; hidden series have none.
  View->chart()->zoomIn(
      QRectF(View->chart()->plotArea().topLeft(), View->chart()->plotArea().size() / 2));
  const qsizetype zoomed = View->ValueMarks().size();
  EXPECT_GT(zoomed, 0);
  EXPECT_LT(zoomed, 11);
  View->chart()->series().at(0)->hide();
  EXPECT_TRUE(View->ValueMarks().isEmpty());
}

TEST_F(ChartViewTest, UpAndLeftDragOrDoubleClickRestoresTheWholeView) {
  const double x0 = X->min(), x1 = X->max(), y0 = Y->min(), y1 = Y->max();
  auto whole = [&] {
    return std::abs(X->min() - x0) < 1e-9 && std::abs(X->max() - x1) < 1e-9 &&
           std::abs(Y->min() - y0) < 1e-9 && std::abs(Y->max() - y1) < 1e-9;
  };
  auto at = [&](double AX, double AY) {
    return View->mapFromScene(View->chart()->mapToPosition(QPointF(AX, AY)));
  };
  // Zoomed, then moved: the drag up and to the left brings back the whole view.
  Drag(Qt::LeftButton, at(2, 3), at(6, 1));
  ASSERT_FALSE(whole());
  Drag(Qt::RightButton, QPoint(300, 200), QPoint(250, 180));
  Drag(Qt::LeftButton, at(6, 1), at(4, 3));
  EXPECT_TRUE(whole());
  // Moved only, then zoomed twice: a double click brings it back.
  Drag(Qt::RightButton, QPoint(300, 200), QPoint(200, 150));
  Drag(Qt::LeftButton, at(3, 3), at(7, 1));
  Drag(Qt::LeftButton, at(4, 2.5), at(6, 1.5));
  ASSERT_FALSE(whole());
  QTest::mouseDClick(View->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_TRUE(whole());
  // A drag up and to the right, or down and to the left, still zooms.
  Drag(Qt::LeftButton, at(2, 1), at(6, 3));
  EXPECT_FALSE(whole());
  QTest::mouseDClick(View->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
  Drag(Qt::LeftButton, at(6, 3), at(2, 1));
  EXPECT_FALSE(whole());
}

// The texts of the vertical axis's labels as the scene shows them.
QStringList AxisLabels(QGraphicsScene* AScene, const QRectF& APlot) {
  QStringList labels;
  for (QGraphicsItem* item : AScene->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
    const QRectF box = text->sceneBoundingRect();
    if (box.right() <= APlot.left() + 1) labels.append(text->toPlainText());
  }
  return labels;
}

TEST_F(ChartViewTest, ZoomedAxesShowTidyTickLabels) {
  struct TCase {
    double Span;
    double Interval;
  };
  const TCase cases[] = {{5, 1}, {10, 2}, {0.72527, 0.2}, {2.4, 0.5}, {0.3, 0.1},
                         {0.07, 0.02}, {0.001, 0.01}, {0, 1}};
  for (const TCase& c : cases) EXPECT_DOUBLE_EQ(TidyTickInterval(c.Span), c.Interval) << c.Span;

  // Odd rectangles, one after another: every label reads with at most two decimals.
  const QRegularExpression tidy(QStringLiteral("^-?\\d+(\\.\\d{1,2})?$"));
  const QRectF rects[] = {{137, 71, 211, 157}, {93, 33, 167, 119}, {41, 17, 377, 201}};
  for (const QRectF& r : rects) {
    View->chart()->zoomIn(r);
    QCoreApplication::processEvents();
    View->viewport()->grab();  // lays the labels out
    const QStringList labels = AxisLabels(View->scene(), View->chart()->plotArea());
    ASSERT_GE(labels.size(), 2) << Y->min() << " " << Y->max();
    QList<double> values;
    for (const QString& label : labels) {
      EXPECT_TRUE(tidy.match(label).hasMatch()) << "[" << label.toStdString() << "]";
      values.append(label.toDouble());
    }
    // At multiples of one tidy step.
    std::sort(values.begin(), values.end());
    const double step = values[1] - values[0];
    const double leading = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    EXPECT_TRUE(std::abs(leading - 1) < 1e-6 || std::abs(leading - 2) < 1e-6 ||
                std::abs(leading - 5) < 1e-6)
        << step;
    for (double v : values)
      EXPECT_NEAR(v / step, std::round(v / step), 1e-6) << v << " step " << step;
  }
}

}  // namespace

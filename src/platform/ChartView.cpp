#include "platform/ChartView.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QLocale>
#include <QMouseEvent>
#include <QXYSeries>

TChartView::TChartView(QChart* AChart, QWidget* AParent) : QChartView(AChart, AParent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setRenderHint(QPainter::Antialiasing);
}

void TChartView::mousePressEvent(QMouseEvent* AEvent) {
  // The right button moves the area; the base class would zoom out on it instead.
  if (AEvent->button() == Qt::RightButton) {
    FPanning = true;
    FLastPos = AEvent->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    AEvent->accept();
    return;
  }
  QChartView::mousePressEvent(AEvent);
}

void TChartView::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FPanning) {
    const QPoint pos = AEvent->position().toPoint();
    const QPoint delta = pos - FLastPos;
    FLastPos = pos;
    // The content follows the mouse: scrolling moves the visible area the other way.
    chart()->scroll(-delta.x(), delta.y());
    AEvent->accept();
    return;
  }
  QChartView::mouseMoveEvent(AEvent);
}

void TChartView::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::RightButton) {
    FPanning = false;
    unsetCursor();
    AEvent->accept();
    return;
  }
  QChartView::mouseReleaseEvent(AEvent);
}

namespace {

constexpr int kArrowLength = 12;

}  // namespace

QList<TChartView::TValueMark> TChartView::ValueMarks() const {
  QList<TValueMark> marks;
  QChart* chart = this->chart();
  const QRectF plot = chart->plotArea();
  auto add = [&](const QPointF& AValue, QAbstractSeries* ASeries, double AShown) {
    const QPointF at = chart->mapToPosition(AValue, ASeries);
    if (plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at))
      marks.append(
          {chart->mapToScene(at), locale().toString(AShown, 'f', QLocale::FloatingPointShortest)});
  };
  for (QAbstractSeries* series : chart->series()) {
    if (!series->isVisible()) continue;
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      for (const QPointF& p : xy->points()) add(p, series, p.y());
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      // One mark per bar position, on top of everything stacked there.
      const QList<QBarSet*> sets = bars->barSets();
      int positions = 0;
      for (const QBarSet* set : sets) positions = std::max(positions, int(set->count()));
      for (int i = 0; i < positions; ++i) {
        double total = 0;
        for (const QBarSet* set : sets) total += i < set->count() ? set->at(i) : 0;
        add(QPointF(i, total), series, total);
      }
    }
  }
  return marks;
}

void TChartView::drawForeground(QPainter* APainter, const QRectF& ARect) {
  QChartView::drawForeground(APainter, ARect);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  const QFontMetrics metrics(font);
  APainter->save();
  APainter->setRenderHint(QPainter::Antialiasing);
  APainter->setFont(font);
  for (const TValueMark& mark : ValueMarks()) {
    const QPointF base = mark.Point - QPointF(0, kArrowLength);
    APainter->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    APainter->drawLine(mark.Point, base);
    QRectF box(0, 0, metrics.horizontalAdvance(mark.Text) + 8, metrics.height() + 2);
    box.moveCenter(base - QPointF(0, box.height() / 2));
    APainter->setBrush(QColor(255, 255, 225, 128));
    APainter->drawRoundedRect(box, 3, 3);
    APainter->setPen(Qt::black);
    APainter->drawText(box, Qt::AlignCenter, mark.Text);
  }
  APainter->restore();
}

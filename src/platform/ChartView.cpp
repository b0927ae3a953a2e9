#include "platform/ChartView.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>

double TidyTickInterval(double ASpan, int AMaxTicks) {
  constexpr double kFinest = 0.01;
  if (!(ASpan > 0) || !std::isfinite(ASpan) || AMaxTicks < 2) return 1;
  const double raw = ASpan / (AMaxTicks - 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double ratio = raw / magnitude;
  const double step = (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10) * magnitude;
  return std::max(step, kFinest);
}

void KeepTicksTidy(QValueAxis* AAxis) {
  auto tidy = [AAxis](qreal AMin, qreal AMax) {
    AAxis->setTickInterval(TidyTickInterval(AMax - AMin));
  };
  AAxis->setTickType(QValueAxis::TicksDynamic);
  AAxis->setTickAnchor(0);
  // "%g" writes 4.5 as 4.5 and 4 as 4; the steps keep at most two decimals.
  AAxis->setLabelFormat(QStringLiteral("%g"));
  tidy(AAxis->min(), AAxis->max());
  QObject::connect(AAxis, &QValueAxis::rangeChanged, AAxis, tidy);
}

TChartView::TChartView(QChart* AChart, QWidget* AParent) : QChartView(AChart, AParent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setRenderHint(QPainter::Antialiasing);
  for (QAbstractAxis* axis : AChart->axes())
    if (auto* values = qobject_cast<QValueAxis*>(axis)) KeepTicksTidy(values);
}

void TChartView::RememberWholeView() {
  if (!FWholeView.isEmpty()) return;
  for (QAbstractAxis* axis : chart()->axes()) {
    if (auto* values = qobject_cast<QValueAxis*>(axis)) {
      FWholeView.append({axis, values->min(), values->max()});
    } else if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
      if (categories->count() > 0)
        FWholeView.append({axis, categories->categories().first(), categories->categories().last()});
    }
  }
}

void TChartView::ResetView() {
  chart()->zoomReset();
  for (const TAxisRange& r : FWholeView) {
    if (auto* values = qobject_cast<QValueAxis*>(r.Axis))
      values->setRange(r.Min.toDouble(), r.Max.toDouble());
    else if (auto* categories = qobject_cast<QBarCategoryAxis*>(r.Axis))
      categories->setRange(r.Min.toString(), r.Max.toString());
  }
  FWholeView.clear();
}

void TChartView::mousePressEvent(QMouseEvent* AEvent) {
  // The right button moves the area; the base class would zoom out on it instead.
  if (AEvent->button() == Qt::RightButton) {
    RememberWholeView();
    FPanning = true;
    FLastPos = AEvent->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    AEvent->accept();
    return;
  }
  if (AEvent->button() == Qt::LeftButton) {
    FZooming = true;
    FZoomStart = AEvent->position().toPoint();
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
  if (AEvent->button() == Qt::LeftButton && FZooming) {
    FZooming = false;
    const QPoint end = AEvent->position().toPoint();
    if (end.x() < FZoomStart.x() && end.y() < FZoomStart.y()) {
      // Dragged up and to the left: the whole view again, as chart users know it.
      if (auto* band = findChild<QRubberBand*>()) band->hide();
      ResetView();
      AEvent->accept();
      return;
    }
    RememberWholeView();
  }
  QChartView::mouseReleaseEvent(AEvent);
}

void TChartView::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton) {
    if (auto* band = findChild<QRubberBand*>()) band->hide();
    ResetView();
    AEvent->accept();
    return;
  }
  QChartView::mouseDoubleClickEvent(AEvent);
}

QList<TValueMark> TChartView::ValueMarks() const {
  QList<TValueMark> marks;
  QChart* chart = this->chart();
  const QRectF plot = chart->plotArea();
  auto add = [&](const QPointF& AValue, QAbstractSeries* ASeries, double AShown,
                 const QColor& AColour) {
    const QPointF at = chart->mapToPosition(AValue, ASeries);
    if (plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at))
      marks.append({chart->mapToScene(at), ValueMarkText(AShown, locale()), AColour, {}});
  };
  for (QAbstractSeries* series : chart->series()) {
    if (!series->isVisible()) continue;
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      for (const QPointF& p : xy->points()) add(p, series, p.y(), xy->color());
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      // One mark per bar position, on top of everything stacked there, in the colour of the
      // topmost set that has a value there.
      const QList<QBarSet*> sets = bars->barSets();
      int positions = 0;
      for (const QBarSet* set : sets) positions = std::max(positions, int(set->count()));
      for (int i = 0; i < positions; ++i) {
        double total = 0;
        QColor colour = i < sets.size() ? sets[i]->color() : sets.value(0)->color();
        for (QBarSet* set : sets) {
          const double v = i < set->count() ? set->at(i) : 0;
          total += v;
          if (v != 0) colour = set->color();
        }
        add(QPointF(i, total), series, total, colour);
      }
    }
  }
  // Inside the plot area, clear of the axis labels and the title.
  PlaceValueMarks(marks, chart->mapToScene(plot).boundingRect(), ValueMarkFont());
  return marks;
}

void TChartView::drawForeground(QPainter* APainter, const QRectF& ARect) {
  QChartView::drawForeground(APainter, ARect);
  PaintValueMarks(APainter, ValueMarks(), ValueMarkFont());
}

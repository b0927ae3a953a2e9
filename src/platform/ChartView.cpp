#include "platform/ChartView.h"

#include <QMouseEvent>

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

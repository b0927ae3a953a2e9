#pragma once
// The chart view of the trend page: dragging with the left button zooms into the dragged
// rectangle, dragging with the right button moves the visible area; a left drag up and to the
// left (the end above and left of the start) or a double click restores the whole view. Value
// axes keep tidy ticks at every zoom. Every point of a visible series carries a value mark
// (platform/ValueMarks.h); for bars it sits on the bar's top and shows the bar's total.
#include <QChartView>
#include <QList>
#include <QPoint>
#include <QVariant>

#include "platform/ValueMarks.h"

class QValueAxis;

// A tick step of 1, 2 or 5 times a power of ten giving at most AMaxTicks ticks over ASpan, never
// finer than 0.01, so that tick labels have at most two decimals.
double TidyTickInterval(double ASpan, int AMaxTicks = 6);
// Ticks at multiples of TidyTickInterval of the axis's range, kept so when the range changes.
void KeepTicksTidy(QValueAxis* AAxis);

class TChartView : public QChartView {
  Q_OBJECT

 public:
  explicit TChartView(QChart* AChart, QWidget* AParent = nullptr);

  // The marks of the visible series whose points lie in the plot area, in series order, each
  // with its placed box (scene coordinates).
  QList<TValueMark> ValueMarks() const;
  // Back to the whole view: the axis ranges from before the first zoom or move.
  void ResetView();

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void drawForeground(QPainter* APainter, const QRectF& ARect) override;

 private:
  // Keeps the axis ranges of the whole view before the first zoom or move.
  void RememberWholeView();

  bool FPanning = false;
  QPoint FLastPos;
  QPoint FZoomStart;
  bool FZooming = false;
  struct TAxisRange {
    QAbstractAxis* Axis;
    QVariant Min, Max;
  };
  QList<TAxisRange> FWholeView;
};

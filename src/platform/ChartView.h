#pragma once
// The chart view of the trend page: dragging with the left button zooms into the dragged
// rectangle, dragging with the right button moves the visible area. Every point of a visible
// series carries a value mark: a half-transparent rounded box on a 12-pixel arrow above it
// (for bars, above the bar's top, showing the bar's total).
#include <QChartView>
#include <QColor>
#include <QList>
#include <QPoint>

class TChartView : public QChartView {
  Q_OBJECT

 public:
  explicit TChartView(QChart* AChart, QWidget* AParent = nullptr);

  struct TValueMark {
    QPointF Point;  // scene position of the value
    QString Text;
  };
  // The marks of the visible series whose points lie in the plot area, in series order.
  QList<TValueMark> ValueMarks() const;

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void drawForeground(QPainter* APainter, const QRectF& ARect) override;

 private:
  bool FPanning = false;
  QPoint FLastPos;
};

#pragma once
// The chart view of the trend page: dragging with the left button zooms into the dragged
// rectangle, dragging with the right button moves the visible area.
#include <QChartView>
#include <QPoint>

class TChartView : public QChartView {
  Q_OBJECT

 public:
  explicit TChartView(QChart* AChart, QWidget* AParent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  bool FPanning = false;
  QPoint FLastPos;
};

#pragma once
// Keeps the first rows of a table view in place while the rows below scroll under them: a
// second view over the same model, laid over the top of the first view's viewport, showing
// only those rows with the same delegate, widths, heights and merged cells.
#include <QTableView>

class TFrozenRows : public QTableView {
  Q_OBJECT

 public:
  TFrozenRows(QTableView* AView, int ARows);

  // Takes the view's column widths, row heights and grid setting again; merged cells of the
  // frozen rows are set on both views by the caller.
  void Sync();

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void UpdateGeometry();

  QTableView* FView;
  // Kept apart from FView: the filter still sees the viewport while FView is being destroyed.
  QWidget* FViewport;
  int FRows;
};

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

// Keeps the first columns of a table view in place while the grid scrolls sideways: a view
// over the same model laid over the left of the first view's viewport while it is scrolled,
// showing only those columns and moving up and down with the grid. With ARows > 0 it shows
// only the first ARows rows and never moves: the corner where frozen rows and columns meet,
// made after the TFrozenRows so that it lies above them. Mouse events pass through to the grid.
class TFrozenColumns : public QTableView {
  Q_OBJECT

 public:
  TFrozenColumns(QTableView* AView, int ACols, int ARows = 0);

  // Takes the view's column widths, row heights and grid setting again; merged cells are set
  // on every view by the caller.
  void Sync();
  int Columns() const { return FCols; }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void UpdateGeometry();

  QTableView* FView;
  QWidget* FViewport;
  int FCols;
  int FRows;
};

#pragma once
// Keeps the first rows or the first columns of a table view (or the corner where both meet) in
// place while the rest of the grid scrolls under them: a second view over the same model, laid
// over the viewport of the first, showing only those cells with the same delegate, widths,
// heights and merged cells.
#include <QTableView>

class TFrozenCells : public QTableView {
  Q_OBJECT

 public:
  // The first ARows rows and the first ACols columns; 0 stands for all of them. Frozen rows
  // (ACols = 0) move sideways with the grid and are always shown. Frozen columns (ARows = 0)
  // move up and down with the grid and are shown only while it is scrolled sideways; otherwise
  // the grid shows them itself. The corner (both given) never moves and is shown as the
  // columns are; made after the frozen rows, it lies above them. Mouse events on frozen columns
  // pass through to what lies below.
  TFrozenCells(QTableView* AView, int ARows, int ACols = 0);

  // Takes the view's column widths, row heights, hidden rows and columns and grid setting
  // again; merged cells are set on every view by the caller.
  void Sync();
  int Rows() const { return FRows; }
  int Columns() const { return FCols; }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void UpdateGeometry();

  QTableView* FView;
  // Kept apart from FView: the filter still sees the viewport while FView is being destroyed.
  QWidget* FViewport;
  int FRows;
  int FCols;
};

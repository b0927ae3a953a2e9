#pragma once
// The view of a TStringGridModel as the program's grids behave: grid coordinates with the
// fixed row as row 0, one line per wheel step, key and mouse events handed to the window
// first, a row filter on one column, and the current row.
#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <vector>

#include "platform/StringGridModel.h"

class TGridView : public QTableView {
  Q_OBJECT

 public:
  explicit TGridView(QWidget* AParent = nullptr);

  TStringGridModel* Model() const { return FModel; }

  // Grid rows count the fixed row; -1 when there is no current data row.
  int CurrentRow() const;
  void SetCurrentRow(int ARow);
  // The next data row below ARow that the filter shows; ARow itself when there is none.
  int NextShownRow(int ARow) const;
  // The first data row that the filter shows; -1 when there is none.
  int FirstShownRow() const;
  int ShownRowCount() const;
  // The cell under a point of the viewport; false (and -1, -1) outside the cells.
  bool MouseToCell(const QPoint& APos, int& ACol, int& ARow) const;

  void SetColWidth(int ACol, int AWidth);
  int ColWidth(int ACol) const;
  void SetDefaultRowHeight(int AHeight);
  void SetFixedRowHeight(int AHeight);
  bool HasVerticalScrollBar() const;
  // The width the cells of a column need to be shown whole (0: whatever they get); columns
  // fitted with FitColWidths are never narrower. It reads every row, so its answers are kept
  // until the model's cells change.
  std::function<int(int ACol)> OnContentWidth;
  // Sets the columns to AWidths, each widened to what its cells need; the grid scrolls
  // sideways when they do not fit. Applied again after every refill of the model.
  void FitColWidths(const std::vector<int>& AWidths);
  int ContentWidth(int ACol) const;

  // Shows only the data rows whose text in ACol the condition accepts.
  void SetRowFilter(int ACol, std::function<bool(const QString&)> AAccept);
  void ClearRowFilter();
  bool FilterActive() const { return static_cast<bool>(FFilterAccept); }
  bool IsRowShown(int ARow) const;

  // Called before the view's own handling; the key may be changed or set to NUL.
  std::function<void(QChar& AKey)> OnKeyPress;
  std::function<void(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int X, int Y)>
      OnMouseDown;
  // May refuse a row as the current row.
  std::function<bool(int ACol, int ARow)> OnSelectCell;
  std::function<void()> OnCurrentRowChanged;

  // Scrolls by one line up (-1) or down (+1), as a wheel step does.
  void ScrollLines(int ALines);

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) override;

 private:
  void ApplyRowFilter();

  TStringGridModel* FModel;
  void ApplyFitWidths();

  std::vector<int> FFitWidths;
  mutable std::vector<int> FContentWidths;  // per column; -1 until asked for
  int FFilterCol = -1;
  std::function<bool(const QString&)> FFilterAccept;
};

// Paints a cell's background colour (also on the current row) and its text with the model's
// alignment and font, on one line.
class TGridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
             const QModelIndex& AIndex) const override;
};

// Text widths in one font for many short texts (a column of numbers or IDs): the advances of
// ASCII characters are looked up once; other texts are measured whole.
class TTextWidth {
 public:
  explicit TTextWidth(const QFont& AFont);
  int operator()(const QString& AText) const;

 private:
  QFontMetrics FMetrics;
  int FAscii[128];
};

#pragma once
// Cells painted by the program, as an owner-drawn string grid paints them: one callback gets
// the painter, the grid column and row (the header row is row 0) and the cell's rectangle, for
// the body cells (through the delegate) and for the header row (through the header view).
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>

class TStringGridModel;

using TDrawCellEvent =
    std::function<void(QPainter* ACanvas, int ACol, int ARow, const QRect& ARect)>;

class TDrawCellDelegate : public QStyledItemDelegate {
 public:
  TDrawCellDelegate(const TStringGridModel* AModel, QObject* AParent);
  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
             const QModelIndex& AIndex) const override;
  TDrawCellEvent OnDrawCell;

 private:
  const TStringGridModel* FModel;
};

class TDrawCellHeader : public QHeaderView {
 public:
  explicit TDrawCellHeader(QWidget* AParent = nullptr);
  TDrawCellEvent OnDrawCell;

 protected:
  void paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const override;
};

// The two looks of the owner-drawn grids. The text's rectangle is moved down by half of what
// the cell is higher than one line of text, so a single line sits in the middle and wrapped
// lines start there.
// Header look: button-face colour, bold, centred and wrapped at word boundaries
// (WrapHeaderText).
void PaintHeaderStyleCell(QPainter* ACanvas, const QRect& ARect, const QString& AText,
                          const QFont& AFont, const QPalette& APalette);
// Body look: one line in AAlignment (left, centre or right), ARightMargin pixels kept free at
// the right edge.
void PaintBodyStyleCell(QPainter* ACanvas, const QRect& ARect, const QString& AText,
                        const QFont& AFont, const QColor& AFill, const QColor& ATextColor,
                        Qt::Alignment AAlignment, int ARightMargin);

// The lines of a header text in AWidth pixels: line breaks kept, words (separated by blanks)
// joined while they fit. Only a word wider than AWidth on its own is broken: between its letters
// and a number that ends it when both parts fit ("문항" above "10"), otherwise after as many
// characters as fit.
QStringList WrapHeaderText(const QString& AText, const QFontMetrics& AMetrics, int AWidth);

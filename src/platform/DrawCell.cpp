#include "platform/DrawCell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextOption>

#include "platform/StringGridModel.h"

TDrawCellDelegate::TDrawCellDelegate(const TStringGridModel* AModel, QObject* AParent)
    : QStyledItemDelegate(AParent), FModel(AModel) {}

void TDrawCellDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                              const QModelIndex& AIndex) const {
  if (!OnDrawCell) return QStyledItemDelegate::paint(APainter, AOption, AIndex);
  APainter->save();
  OnDrawCell(APainter, AIndex.column(), FModel->GridRow(AIndex.row()), AOption.rect);
  APainter->restore();
}

TDrawCellHeader::TDrawCellHeader(QWidget* AParent) : QHeaderView(Qt::Horizontal, AParent) {
  setSectionResizeMode(QHeaderView::Fixed);
  setHighlightSections(false);
  setSectionsClickable(false);
  setMinimumSectionSize(0);
}

void TDrawCellHeader::paintSection(QPainter* APainter, const QRect& ARect,
                                   int ALogicalIndex) const {
  if (!OnDrawCell) return QHeaderView::paintSection(APainter, ARect, ALogicalIndex);
  APainter->save();
  OnDrawCell(APainter, ALogicalIndex, 0, ARect);
  // The grid lines of the fixed row: right and bottom edge, as the body's lines.
  APainter->setPen(palette().color(QPalette::Mid));
  APainter->drawLine(ARect.topRight(), ARect.bottomRight());
  APainter->drawLine(ARect.bottomLeft(), ARect.bottomRight());
  APainter->restore();
}

namespace {

QRect MovedDown(const QRect& ARect, const QFontMetrics& AMetrics) {
  // Integer halving toward zero, as the cell is lower than a line only when it is tiny.
  const int offset = (ARect.height() - AMetrics.height()) / 2;
  return ARect.adjusted(0, offset, 0, 0);
}

}  // namespace

void PaintHeaderStyleCell(QPainter* ACanvas, const QRect& ARect, const QString& AText,
                          const QFont& AFont, const QPalette& APalette) {
  QFont bold(AFont);
  bold.setBold(true);
  ACanvas->fillRect(ARect, APalette.color(QPalette::Button));
  ACanvas->setFont(bold);
  ACanvas->setPen(APalette.color(QPalette::WindowText));
  QString text = QString(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Words wrap at their boundaries. A single word that ends in a number ("문항10" in a
  // 30-pixel column) puts the number on a line of its own; anything still too wide breaks
  // where it must.
  if (!text.contains(u' ') && !text.contains(u'\n'))
    text.replace(QRegularExpression(QStringLiteral("^(\\D+)(\\d+)$")), QStringLiteral("\\1\n\\2"));
  QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  ACanvas->drawText(QRectF(MovedDown(ARect, QFontMetrics(bold))), text, option);
}

void PaintBodyStyleCell(QPainter* ACanvas, const QRect& ARect, const QString& AText,
                        const QFont& AFont, const QColor& AFill, const QColor& ATextColor,
                        Qt::Alignment AAlignment, int ARightMargin) {
  ACanvas->fillRect(ARect, AFill);
  ACanvas->setFont(AFont);
  ACanvas->setPen(ATextColor);
  const QRect r = MovedDown(ARect.adjusted(0, 0, -ARightMargin, 0), QFontMetrics(AFont));
  ACanvas->drawText(
      r, int(AAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, AText);
}

#include "platform/DrawCell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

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

QStringList WrapHeaderText(const QString& AText, const QFontMetrics& AMetrics, int AWidth) {
  QStringList lines;
  const QString text = QString(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto fits = [&](const QString& APart) { return AMetrics.horizontalAdvance(APart) <= AWidth; };
  for (const QString& paragraph : text.split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
      if (line.isEmpty() && fits(word)) {
        line = word;
        continue;
      }
      if (!line.isEmpty() && fits(line + u' ' + word)) {
        line += u' ' + word;
        continue;
      }
      if (!line.isEmpty()) lines.append(line);
      line.clear();
      if (fits(word)) {
        line = word;
        continue;
      }
      // A word too wide for the cell on its own.
      static const QRegularExpression numbered(QStringLiteral("^(\\D+)(\\d+)$"));
      const QRegularExpressionMatch m = numbered.match(word);
      if (m.hasMatch() && fits(m.captured(1)) && fits(m.captured(2))) {
        lines.append(m.captured(1));
        line = m.captured(2);
        continue;
      }
      QString piece;
      for (const QChar c : word) {
        if (!piece.isEmpty() && !fits(piece + c)) {
          lines.append(piece);
          piece.clear();
        }
        piece += c;
      }
      line = piece;
    }
    lines.append(line);
  }
  return lines;
}

void PaintHeaderStyleCell(QPainter* ACanvas, const QRect& ARect, const QString& AText,
                          const QFont& AFont, const QPalette& APalette) {
  QFont bold(AFont);
  bold.setBold(true);
  ACanvas->fillRect(ARect, APalette.color(QPalette::Button));
  ACanvas->setFont(bold);
  ACanvas->setPen(APalette.color(QPalette::WindowText));
  const QFontMetrics metrics(bold);
  // One pixel kept free on each side, clear of the grid lines.
  const QRect area = MovedDown(ARect.adjusted(1, 0, -1, 0), metrics);
  ACanvas->save();
  ACanvas->setClipRect(ARect);
  int y = area.top();
  for (const QString& line : WrapHeaderText(AText, metrics, area.width())) {
    ACanvas->drawText(QRect(area.left(), y, area.width(), metrics.height()),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
    y += metrics.lineSpacing();
  }
  ACanvas->restore();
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

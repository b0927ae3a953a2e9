#include "platform/ValueMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/FormatFloat.h"

namespace {

constexpr qreal kMargin = 3;
constexpr qreal kSquare = 7;
constexpr qreal kGap = 3;
// Free space kept between two boxes.
constexpr qreal kSpacing = 1;

// The first box placed before that ABox comes within kSpacing of, or null.
const QRectF* Blocker(const QRectF& ABox, const QList<TValueMark>& AMarks, int APlaced) {
  const QRectF grown = ABox.adjusted(-kSpacing, -kSpacing, kSpacing, kSpacing);
  for (int i = 0; i < APlaced; ++i)
    if (grown.intersects(AMarks[i].Box)) return &AMarks[i].Box;
  return nullptr;
}

}  // namespace

QString ValueMarkText(double AValue, const QLocale& ALocale) {
  return FormatFloat(QStringLiteral("#,##0.00"), AValue, ALocale);
}

QFont ValueMarkFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  return font;
}

QSizeF ValueMarkSize(const QString& AText, const QFont& AFont) {
  const QFontMetricsF metrics(AFont);
  return {kMargin + kSquare + kGap + metrics.horizontalAdvance(AText) + kMargin + 1,
          std::max(metrics.height(), kSquare) + 2};
}

void PlaceValueMarks(QList<TValueMark>& AMarks, const QRectF& ABounds, const QFont& AFont) {
  for (int i = 0; i < AMarks.size(); ++i) {
    TValueMark& mark = AMarks[i];
    QRectF box(QPointF(), ValueMarkSize(mark.Text, AFont));
    // Centred over the point, shifted sideways to stay inside the bounds.
    qreal left = mark.Point.x() - box.width() / 2;
    left = std::min(left, ABounds.right() - box.width());
    left = std::max(left, ABounds.left());
    box.moveLeft(left);

    QRectF up = box;
    up.moveBottom(mark.Point.y() - kValueMarkArrow);
    while (const QRectF* other = Blocker(up, AMarks, i)) up.moveBottom(other->top() - kSpacing - 1);
    if (up.top() >= ABounds.top()) {
      mark.Box = up;
      continue;
    }
    QRectF down = box;
    down.moveTop(mark.Point.y() + kValueMarkArrow);
    while (const QRectF* other = Blocker(down, AMarks, i))
      down.moveTop(other->bottom() + kSpacing + 1);
    // Neither fits: the one that leaves the bounds less.
    mark.Box = down.bottom() - ABounds.bottom() <= ABounds.top() - up.top() ? down : up;
  }
}

void PaintValueMarks(QPainter* APainter, const QList<TValueMark>& AMarks, const QFont& AFont) {
  APainter->save();
  APainter->setRenderHint(QPainter::Antialiasing);
  APainter->setFont(AFont);
  APainter->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  for (const TValueMark& mark : AMarks) {
    // The arrow meets the box's nearer edge, under the point where the box allows.
    const QRectF& box = mark.Box;
    const qreal x = std::clamp(mark.Point.x(), box.left() + 4, box.right() - 4);
    const qreal y = box.center().y() < mark.Point.y() ? box.bottom() : box.top();
    APainter->drawLine(mark.Point, QPointF(x, y));
  }
  for (const TValueMark& mark : AMarks) {
    const QRectF& box = mark.Box;
    APainter->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    APainter->setBrush(QColor(255, 255, 225, 128));
    APainter->drawRoundedRect(box, 3, 3);
    const QRectF square(box.left() + kMargin, box.center().y() - kSquare / 2, kSquare, kSquare);
    APainter->setPen(mark.Colour.darker(150));
    APainter->setBrush(mark.Colour);
    APainter->drawRect(square);
    APainter->setPen(Qt::black);
    APainter->drawText(
        QRectF(square.right() + kGap, box.top(), box.right() - square.right() - kGap, box.height()),
        Qt::AlignLeft | Qt::AlignVCenter, mark.Text);
  }
  APainter->restore();
}

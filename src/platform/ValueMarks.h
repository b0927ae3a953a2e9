#pragma once
// Value marks of a chart, usable on any painter (the chart view, an image, a printed page): each
// value gets a half-transparent rounded box on a short arrow from its point, holding a small
// square in the colour of its series (a bar: the bar's colour) and the value with two decimals.
// The boxes are placed so that none covers another.
#include <QColor>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

struct TValueMark {
  QPointF Point;  // where the value lies; the arrow ends here
  QString Text;
  QColor Colour;
  QRectF Box;  // the box, once placed
};

// The length of the arrow between a point and its box.
constexpr int kValueMarkArrow = 12;

// "3.50": two decimals, halves away from zero, as the summary grid writes averages.
QString ValueMarkText(double AValue, const QLocale& ALocale);
QFont ValueMarkFont();
// The size of a box for AText: margin, square, gap, text, margin.
QSizeF ValueMarkSize(const QString& AText, const QFont& AFont);

// Gives every mark its box, in list order (the series' drawing order). A box sits centred above
// its point at the arrow's length, kept sideways inside ABounds; where it would cover a box
// placed before, it moves up above that box. When the stack would leave ABounds at the top, the
// mark hangs below its point instead (moving down past boxes in the way); when that leaves
// ABounds too, it takes the place that leaves ABounds less. Either way no two boxes intersect.
// Bounds that are the plot area keep the marks off the axis labels and the title.
void PlaceValueMarks(QList<TValueMark>& AMarks, const QRectF& ABounds, const QFont& AFont);

// Draws the arrows first and the boxes over them, so that a box hides no other box's text.
void PaintValueMarks(QPainter* APainter, const QList<TValueMark>& AMarks, const QFont& AFont);

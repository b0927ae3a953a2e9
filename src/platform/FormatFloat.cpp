#include "platform/FormatFloat.h"

#include <cmath>

namespace {

// Adds one unit in the last place of a string of decimal digits; "99" becomes "100".
QString IncrementDigits(QString ADigits) {
  for (qsizetype i = ADigits.size() - 1; i >= 0; --i) {
    if (ADigits[i] != u'9') {
      ADigits[i] = QChar(ADigits[i].unicode() + 1);
      return ADigits;
    }
    ADigits[i] = u'0';
  }
  return QStringLiteral("1") + ADigits;
}

QString Grouped(const QString& AInteger, const QString& ASeparator) {
  QString text;
  const qsizetype n = AInteger.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) text += ASeparator;
    text += AInteger[i];
  }
  return text;
}

}  // namespace

QString FormatFloat(const QString& AFormat, double AValue, const QLocale& ALocale) {
  if (!std::isfinite(AValue)) return ALocale.toString(AValue);
  const qsizetype dot = AFormat.indexOf(u'.');
  const QString integerPart = dot < 0 ? AFormat : AFormat.left(dot);
  const int decimals = dot < 0 ? 0 : int(AFormat.mid(dot + 1).count(u'0'));
  const bool grouping = integerPart.contains(u',');

  const QString shortest = QString::number(std::fabs(AValue), 'f', QLocale::FloatingPointShortest);
  const qsizetype point = shortest.indexOf(u'.');
  QString integer = point < 0 ? shortest : shortest.left(point);
  QString fraction = point < 0 ? QString() : shortest.mid(point + 1);

  bool roundUp = false;
  if (fraction.size() > decimals) {
    roundUp = fraction[decimals] >= u'5';
    fraction.truncate(decimals);
  } else {
    fraction = fraction.leftJustified(decimals, u'0');
  }
  if (roundUp) {
    const QString digits = IncrementDigits(integer + fraction);
    integer = digits.left(digits.size() - decimals);
    fraction = digits.right(decimals);
  }
  bool zero = true;
  for (QChar c : integer + fraction) zero = zero && c == u'0';

  QString text = grouping ? Grouped(integer, ALocale.groupSeparator()) : integer;
  if (decimals > 0) text += ALocale.decimalPoint() + fraction;
  if (AValue < 0 && !zero) text.prepend(u'-');
  return text;
}

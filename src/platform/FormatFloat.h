#pragma once
// The number formats of the result pages: "#,##0" and "#,##0.00".
//
// Rounding is decimal: the value is first written as its shortest decimal text (the digits that
// read back as the same double), and that text is rounded half away from zero. So 1.005 gives
// "1.01" and 2.675 gives "2.68", as a user reading the number expects, although the nearest
// doubles lie just below those halves. A result that rounds to zero carries no minus sign.
// Digit groups of three use the locale's group separator (only when the format has a comma),
// the decimals its decimal separator; the sign is always '-'.
#include <QLocale>
#include <QString>

// AFormat: '#' and '0' digits, an optional ',' for grouping and '.' followed by the decimals
// ("0" places). Not a number or infinite values come back as the locale writes them.
QString FormatFloat(const QString& AFormat, double AValue,
                    const QLocale& ALocale = QLocale::system());

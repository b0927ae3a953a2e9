#pragma once
// The colours of the trend chart, for the chart page and for any other drawing of the same chart:
// one per sub-factor bar, and one per line (boys, girls, one respondent), which the swatches
// beside the page's check boxes show too. Value marks carry the colour of their bar or line
// (platform/ValueMarks.h).
#include <QColor>

enum class TTrendLine { Male, Female, Personal };

// ACategory 1 to 10.
inline QColor TrendBarColour(int ACategory) {
  static const unsigned colours[10] = {0xE74C3C, 0x3CB44B, 0xF1C40F, 0x4363D8, 0xF58231,
                                       0x911EB4, 0x46F0F0, 0xF032E6, 0xBCF60C, 0x9A6324};
  return QColor::fromRgb(colours[(ACategory - 1 + 10) % 10]);
}

inline QColor TrendLineColour(TTrendLine ALine) {
  switch (ALine) {
    case TTrendLine::Male:
      return QColor(0xFF8C00);
    case TTrendLine::Female:
      return QColor(0x7CFC00);
    case TTrendLine::Personal:
      break;
  }
  return QColor(0x00BFFF);
}

#pragma once
// A font asked for by family name and height in pixels (substitutes are the application's).
#include <QFont>

inline QFont PixelFont(const QString& AFamily, int APixels, bool ABold = false) {
  QFont font(AFamily);
  font.setPixelSize(APixels);
  font.setBold(ABold);
  return font;
}

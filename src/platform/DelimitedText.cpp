#include "platform/DelimitedText.h"

namespace {

inline bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

// Reads a quoted value starting at AText[i] == '"'; leaves i after the closing quote.
QString ExtractQuoted(const QString& AText, qsizetype& i) {
  QString value;
  const qsizetype n = AText.size();
  ++i;
  while (i < n) {
    if (AText[i] == u'"') {
      if (i + 1 < n && AText[i + 1] == u'"') {
        value += u'"';
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    value += AText[i++];
  }
  return value;
}

}  // namespace

QStringList SplitDelimitedText(const QString& AText, QChar ADelimiter) {
  QStringList values;
  const qsizetype n = AText.size();
  qsizetype i = 0;
  // A NUL ends the text, as it ends the character buffer the format was made for.
  auto at = [&](qsizetype k) { return k < n ? AText[k] : QChar(u'\0'); };
  while (IsBlank(at(i))) ++i;
  while (i < n && at(i) != u'\0') {
    if (at(i) == u'"') {
      values.append(ExtractQuoted(AText, i));
    } else {
      const qsizetype start = i;
      while (at(i).unicode() > 32 && at(i) != ADelimiter) ++i;
      values.append(AText.mid(start, i - start));
    }
    while (IsBlank(at(i))) ++i;
    if (at(i) == ADelimiter) {
      if (at(i + 1) == u'\0') values.append(QString());
      do ++i;
      while (IsBlank(at(i)));
    }
  }
  return values;
}

#include "platform/DelimitedText.h"

namespace {

inline bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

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
      values.append(ReadQuotedValue(AText, i));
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

QString ReadQuotedValue(const QString& AText, qsizetype& AIndex) {
  QString value;
  const qsizetype n = AText.size();
  ++AIndex;
  while (AIndex < n) {
    if (AText[AIndex] == u'"') {
      if (AIndex + 1 < n && AText[AIndex + 1] == u'"') {
        value += u'"';
        AIndex += 2;
        continue;
      }
      ++AIndex;
      break;
    }
    value += AText[AIndex++];
  }
  return value;
}

QStringList SplitStrictDelimited(const QString& AText, QChar ADelimiter) {
  QStringList values;
  const qsizetype n = AText.size();
  qsizetype i = 0;
  for (;;) {
    QString value;
    if (i < n && AText[i] == u'"') value = ReadQuotedValue(AText, i);
    const qsizetype next = AText.indexOf(ADelimiter, i);
    const qsizetype end = next < 0 ? n : next;
    value += QStringView(AText).mid(i, end - i);
    values.append(value);
    if (next < 0) break;
    i = next + 1;  // a delimiter at the very end leaves i == n: one more, empty value
  }
  return values;
}

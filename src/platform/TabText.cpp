#include "platform/TabText.h"

QStringList SplitTabText(const QString& ALine) {
  QStringList values;
  const qsizetype n = ALine.size();
  if (n == 0) return values;
  qsizetype i = 0;
  while (true) {
    QString value;
    if (i < n && ALine[i] == u'"') {
      // A quoted value may hold TABs; an unclosed quote runs to the end of the line.
      ++i;
      while (i < n) {
        if (ALine[i] == u'"') {
          if (i + 1 < n && ALine[i + 1] == u'"') {
            value += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += ALine[i++];
      }
    }
    const qsizetype tab = ALine.indexOf(u'\t', i);
    const qsizetype end = tab < 0 ? n : tab;
    value += QStringView(ALine).mid(i, end - i);
    values.append(value);
    if (tab < 0) break;
    i = tab + 1;  // a TAB at the very end leaves i == n: one more, empty value
  }
  return values;
}

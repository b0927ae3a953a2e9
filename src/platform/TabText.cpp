#include "platform/TabText.h"

#include "platform/DelimitedText.h"

QStringList SplitTabText(const QString& ALine) {
  // An empty line has no values at all.
  return ALine.isEmpty() ? QStringList() : SplitStrictDelimited(ALine, u'\t');
}

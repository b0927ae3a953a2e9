// The table dump's line reading: code page 949 decoding, line breaks and the TAB splitter.
#include "fuzz/FuzzSupport.h"
#include "platform/CodePage949.h"
#include "platform/TabText.h"
#include "platform/TextFile.h"

namespace {

QString Controls(const QString& AText) {
  QString controls;
  for (QChar c : AText)
    if (c.unicode() < 0x20) controls += c;
  return controls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const QByteArray bytes = FuzzBytes(AData, ASize);
  const QString text = DecodeCp949(bytes);
  // Trail bytes of code page 949 are never control codes: TABs and line breaks survive decoding
  // as they are, whatever garbage surrounds them.
  FUZZ_CHECK(Controls(text) == Controls(QString::fromLatin1(bytes)));
  // What decodes, encodes back to the same text (U+FFFD for bad bytes comes back as '?').
  QString readable = text;
  readable.replace(QChar(0xFFFD), u'?');
  FUZZ_CHECK(DecodeCp949(EncodeCp949(text)) == readable);

  for (const QString& line : SplitTextLines(text)) {
    const QStringList values = SplitTabText(line);
    FUZZ_CHECK(values.isEmpty() == line.isEmpty());
    FUZZ_CHECK(values.size() <= line.count(u'\t') + 1);
    if (!line.isEmpty() && !line.contains(u'"')) FUZZ_CHECK(values == line.split(u'\t'));
    // Values without TABs and not beginning with a quote come back as they were joined.
    QStringList plain;
    for (QString value : values) {
      value.remove(u'\t');
      if (value.startsWith(u'"')) value[0] = u'\'';
      plain.append(value);
    }
    const QString joined = plain.join(u'\t');
    if (!joined.isEmpty()) FUZZ_CHECK(SplitTabText(joined) == plain);
  }
  return 0;
}

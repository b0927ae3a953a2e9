// Reading outside text files line by line: encodings, line breaks across the reader's pieces,
// and the bound per line.
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/CodePage949.h"
#include "platform/TextFile.h"

namespace {

struct TRead {
  TTextLineReader::TEncoding Encoding;
  QStringList Lines;  // a line past the bound reads "<too long>"
};

TRead Read(QByteArray ABytes, qsizetype ABound = TTextLineReader::kDefaultMaxLineBytes) {
  QBuffer device(&ABytes);
  device.open(QIODevice::ReadOnly);
  TTextLineReader reader(device, ABound);
  TRead read{reader.Encoding(), {}};
  QString line;
  bool tooLong = false;
  while (reader.ReadLine(line, tooLong))
    read.Lines.append(tooLong ? QStringLiteral("<too long>") : line);
  EXPECT_FALSE(reader.ReadLine(line, tooLong));
  return read;
}

}  // namespace

TEST(TextLineReader, TheMarkOrTheTextDecidesTheEncoding) {
  using E = TTextLineReader::TEncoding;
  const QString hangul = QStringLiteral("남자,여자\r\n초5");
  // A sequence cut by the reader's piece boundary is still UTF-8.
  QByteArray acrossPieces(64 * 1024 - 1, 'a');
  acrossPieces += QStringLiteral("가").toUtf8();
  // Valid UTF-8 for 100 KB, then a code page 949 byte pair.
  QByteArray lateBreak = QByteArray(100 * 1024, 'a') + QStringLiteral("가").toUtf8() +
                         EncodeCp949(QStringLiteral("남"));
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    E Expected;
  };
  const TCase cases[] = {
      {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + hangul.toUtf8(), E::Utf8},
      {"UTF-16 LE mark", QByteArray("\xFF\xFE"), E::Utf16LE},
      {"UTF-16 BE mark", QByteArray("\xFE\xFF"), E::Utf16BE},
      {"UTF-8 without mark", hangul.toUtf8(), E::Utf8},
      {"code page 949", EncodeCp949(hangul), E::Cp949},
      {"ASCII only", QByteArray("a,b\r\nc"), E::Cp949},
      {"empty", QByteArray(), E::Cp949},
      {"UTF-8 across pieces", acrossPieces, E::Utf8},
      {"invalid late", lateBreak, E::Cp949},
      {"overlong form", QByteArray("\xC0\xAF"), E::Cp949},
      {"surrogate", QByteArray("\xED\xA0\x80"), E::Cp949},
      {"cut at the end", QStringLiteral("가").toUtf8().left(2), E::Cp949},
  };
  for (const TCase& c : cases) EXPECT_EQ(Read(c.Bytes).Encoding, c.Expected) << c.Name;
  EXPECT_EQ(Read(hangul.toUtf8()).Lines, (QStringList{"남자,여자", "초5"}));
  EXPECT_EQ(Read(EncodeCp949(hangul)).Lines, (QStringList{"남자,여자", "초5"}));
}

TEST(TextLineReader, SplitsAtCrLfCrAndLfAcrossPieces) {
  const qsizetype piece = 64 * 1024;
  QByteArray crlfAcross = QByteArray(piece - 1, 'a') + "\r\nb";  // CR ends a piece, LF begins one
  QString utf16Text = QString(piece / 2 - 2, u'x') + QStringLiteral("\r\n가\n");
  QByteArray utf16("\xFF\xFE");
  utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
  utf16.append('\x41');  // an odd last byte is dropped
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"all three", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"break at the end", "a\r\n", {"a"}},
      {"empty lines kept", "\n\r\n\ra", {"", "", "", "a"}},
      {"CR then LF is one break", "a\r\r\nb", {"a", "", "b"}},
      {"CR LF across pieces", crlfAcross, {QString(piece - 1, u'a'), "b"}},
      {"UTF-16 across pieces", utf16, {QString(piece / 2 - 2, u'x'), QStringLiteral("가")}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Read(c.Bytes).Lines, c.Expected) << c.Name;
}

TEST(TextLineReader, ALinePastTheBoundIsToldWithoutItsText) {
  const QByteArray bytes = "12345\r\n123456\r\n" + QByteArray(300 * 1024, 'x') + "\r\nok";
  EXPECT_EQ(Read(bytes, 5).Lines, (QStringList{"12345", "<too long>", "<too long>", "ok"}));
  EXPECT_EQ(Read(QByteArray(200 * 1024, 'x'), 1024).Lines, QStringList{"<too long>"});
}

TEST(TextLineReader, AFileThatCannotBeOpenedRaises) {
  EXPECT_THROW(TTextLineReader(QStringLiteral("/nonexistent/varo.csv")), EFileError);
}

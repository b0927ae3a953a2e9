#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>

#include "platform/CodePage949.h"
#include "platform/SaveFile.h"

EFileError::EFileError(const QString& AMessage) : std::runtime_error(AMessage.toStdString()) {}

namespace {

// Checks UTF-8 strictly (no overlong forms, no surrogates, nothing past U+10FFFF) as the bytes
// come, in pieces of any size.
class TUtf8Check {
 public:
  void Feed(const char* AData, qsizetype ASize) {
    for (qsizetype i = 0; i < ASize && FValid; ++i) {
      const uchar b = static_cast<uchar>(AData[i]);
      if (FNeed > 0) {
        if (b < FLow || b > FHigh) {
          FValid = false;
          return;
        }
        FLow = 0x80;
        FHigh = 0xBF;
        --FNeed;
        continue;
      }
      if (b < 0x80) continue;
      FNonAscii = true;
      if (b >= 0xC2 && b <= 0xDF) {
        Expect(1, 0x80, 0xBF);
      } else if (b == 0xE0) {
        Expect(2, 0xA0, 0xBF);
      } else if (b == 0xED) {
        Expect(2, 0x80, 0x9F);
      } else if (b >= 0xE1 && b <= 0xEF) {
        Expect(2, 0x80, 0xBF);
      } else if (b == 0xF0) {
        Expect(3, 0x90, 0xBF);
      } else if (b >= 0xF1 && b <= 0xF3) {
        Expect(3, 0x80, 0xBF);
      } else if (b == 0xF4) {
        Expect(3, 0x80, 0x8F);
      } else {
        FValid = false;
      }
    }
  }
  bool Valid() const { return FValid && FNeed == 0; }
  // An invalid sequence was met (a sequence cut at the end of a piece is not yet one).
  bool Broken() const { return !FValid; }
  bool NonAscii() const { return FNonAscii; }

 private:
  void Expect(int ANeed, uchar ALow, uchar AHigh) {
    FNeed = ANeed;
    FLow = ALow;
    FHigh = AHigh;
  }
  int FNeed = 0;
  uchar FLow = 0x80, FHigh = 0xBF;
  bool FValid = true;
  bool FNonAscii = false;
};

constexpr qsizetype kReadChunk = 64 * 1024;

QString DecodeUtf16(const QByteArray& ABytes, qsizetype AFrom, bool ABigEndian) {
  const qsizetype units = (ABytes.size() - AFrom) / 2;  // an odd last byte is dropped
  QString text(units, Qt::Uninitialized);
  const auto* p = reinterpret_cast<const uchar*>(ABytes.constData() + AFrom);
  for (qsizetype i = 0; i < units; ++i) {
    const uchar a = p[2 * i], b = p[2 * i + 1];
    text[i] = QChar(ABigEndian ? ushort(a << 8 | b) : ushort(b << 8 | a));
  }
  return text;
}

}  // namespace

QString DecodeTextBytes(const QByteArray& ABytes) {
  if (ABytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(ABytes.constData() + 3,
                                                                   ABytes.size() - 3);
  if (ABytes.startsWith("\xFF\xFE")) return DecodeUtf16(ABytes, 2, false);
  if (ABytes.startsWith("\xFE\xFF")) return DecodeUtf16(ABytes, 2, true);
  return DecodeCp949(ABytes);
}

QStringList SplitTextLines(const QString& AText) {
  QStringList lines;
  const qsizetype n = AText.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = AText[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(AText.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && AText[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(AText.mid(start));
  return lines;
}

QStringList ReadTextFileLines(const QString& APath) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly))
    throw EFileError(QStringLiteral("파일을 열 수 없습니다: %1\r\n%2").arg(APath, file.errorString()));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EFileError(QStringLiteral("파일을 읽을 수 없습니다: %1\r\n%2").arg(APath, file.errorString()));
  return SplitTextLines(DecodeTextBytes(bytes));
}

void WriteFileBytes(const QString& APath, const QByteArray& ABytes) {
  SaveFileWhole(APath, ABytes);
}

TTextLineReader::TTextLineReader(QIODevice& ADevice, qsizetype AMaxLineBytes)
    : FDevice(&ADevice), FMaxLineBytes(AMaxLineBytes) {
  Start();
}

TTextLineReader::TTextLineReader(const QString& APath, qsizetype AMaxLineBytes)
    : FFile(std::make_unique<QFile>(APath)), FName(APath), FMaxLineBytes(AMaxLineBytes) {
  if (!FFile->open(QIODevice::ReadOnly))
    throw EFileError(
        QStringLiteral("파일을 열 수 없습니다: %1\r\n%2").arg(APath, FFile->errorString()));
  FDevice = FFile.get();
  Start();
}

TTextLineReader::~TTextLineReader() = default;

void TTextLineReader::ThrowReadError() const {
  throw EFileError(
      QStringLiteral("파일을 읽을 수 없습니다: %1\r\n%2").arg(FName, FDevice->errorString()));
}

void TTextLineReader::Start() {
  FBuffer.reserve(kReadChunk);
  const QByteArray head = FDevice->peek(3);
  qsizetype skip = 0;
  if (head.startsWith("\xEF\xBB\xBF")) {
    FEncoding = TEncoding::Utf8;
    skip = 3;
  } else if (head.startsWith("\xFF\xFE")) {
    FEncoding = TEncoding::Utf16LE;
    skip = 2;
  } else if (head.startsWith("\xFE\xFF")) {
    FEncoding = TEncoding::Utf16BE;
    skip = 2;
  } else {
    // Without a mark the whole text decides: one pass over it, a piece at a time.
    const qint64 start = FDevice->pos();
    TUtf8Check check;
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    for (;;) {
      const qint64 n = FDevice->read(chunk.data(), chunk.size());
      if (n < 0) ThrowReadError();
      if (n == 0) break;
      check.Feed(chunk.constData(), n);
      if (check.Broken()) break;  // the rest cannot make the text UTF-8
    }
    FEncoding = check.Valid() && check.NonAscii() ? TEncoding::Utf8 : TEncoding::Cp949;
    if (!FDevice->seek(start)) ThrowReadError();
  }
  FUnit = FEncoding == TEncoding::Utf16LE || FEncoding == TEncoding::Utf16BE ? 2 : 1;
  if (skip > 0 && FDevice->skip(skip) != skip) ThrowReadError();
}

bool TTextLineReader::Fill() {
  // Keeps an odd byte of UTF-16 for the next piece; a last odd byte is dropped at the end.
  const QByteArray rest = FBuffer.mid(FPos);
  FBuffer.resize(kReadChunk);
  std::copy(rest.cbegin(), rest.cend(), FBuffer.begin());
  const qint64 n = FDevice->read(FBuffer.data() + rest.size(), kReadChunk - rest.size());
  if (n < 0) ThrowReadError();
  FBuffer.resize(rest.size() + n);
  FPos = 0;
  return n > 0;
}

void TTextLineReader::Append(const char* AData, qsizetype ASize) {
  if (FTooLong || ASize == 0) return;
  if (FLine.size() + ASize > FMaxLineBytes) {
    FTooLong = true;
    FLine = QByteArray();  // the memory goes back at once
    return;
  }
  FLine.append(AData, ASize);
}

QString TTextLineReader::Decode(const QByteArray& ABytes) const {
  switch (FEncoding) {
    case TEncoding::Utf8:
      return QString::fromUtf8(ABytes);
    case TEncoding::Utf16LE:
      return DecodeUtf16(ABytes, 0, false);
    case TEncoding::Utf16BE:
      return DecodeUtf16(ABytes, 0, true);
    case TEncoding::Cp949:
      break;
  }
  return DecodeCp949(ABytes);
}

bool TTextLineReader::ReadLine(QString& ALine, bool& ATooLong) {
  ALine.clear();
  ATooLong = false;
  for (;;) {
    if (FBuffer.size() - FPos < FUnit) {
      if (FAtEnd || !Fill()) {
        FAtEnd = true;
        // A last line without a line break counts.
        if (FLine.isEmpty() && !FTooLong) return false;
        break;
      }
      continue;
    }
    const char* data = FBuffer.constData();
    const qsizetype units = (FBuffer.size() - FPos) / FUnit;
    auto unitAt = [&](qsizetype AIndex) -> ushort {
      const uchar* p = reinterpret_cast<const uchar*>(data + FPos + AIndex * FUnit);
      if (FUnit == 1) return p[0];
      return FEncoding == TEncoding::Utf16LE ? ushort(p[1] << 8 | p[0]) : ushort(p[0] << 8 | p[1]);
    };
    if (FSkipLf) {
      FSkipLf = false;
      if (unitAt(0) == u'\n') {
        FPos += FUnit;
        continue;
      }
    }
    qsizetype i = 0;
    ushort c = 0;
    while (i < units && (c = unitAt(i)) != u'\r' && c != u'\n') ++i;
    Append(data + FPos, i * FUnit);
    if (i == units) {
      FPos += i * FUnit;
      continue;
    }
    FPos += (i + 1) * FUnit;
    FSkipLf = c == u'\r';
    break;
  }
  ATooLong = FTooLong;
  if (!FTooLong) ALine = Decode(FLine);
  FLine.clear();
  FTooLong = false;
  return true;
}

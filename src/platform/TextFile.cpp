#include "platform/TextFile.h"

#include <QFile>

#include "platform/CodePage949.h"
#include "platform/SaveFile.h"

EFileError::EFileError(const QString& AMessage) : std::runtime_error(AMessage.toStdString()) {}

namespace {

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

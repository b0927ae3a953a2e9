#include "platform/CodePage949.h"

#include <QList>
#include <iconv.h>

#include <algorithm>

#include <cerrno>
#include <stdexcept>

namespace {

class TIconv {
 public:
  TIconv(const char* ATo, const char* AFrom) : FHandle(iconv_open(ATo, AFrom)) {
    if (FHandle == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("코드 페이지 949 변환을 사용할 수 없습니다.");
  }
  ~TIconv() { iconv_close(FHandle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  iconv_t Handle() const { return FHandle; }

 private:
  iconv_t FHandle;
};

// Converts AIn; an input sequence the target cannot take is replaced by AReplacement (in the
// target encoding) and skipped by ASkip bytes of input.
QByteArray Convert(const char* ATo, const char* AFrom, const QByteArray& AIn,
                   const QByteArray& AReplacement, size_t ASkip) {
  TIconv cd(ATo, AFrom);
  QByteArray out;
  out.reserve(AIn.size() * 2 + 16);
  char* in = const_cast<char*>(AIn.constData());
  size_t inLeft = static_cast<size_t>(AIn.size());
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd.Handle(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a cut-off sequence at the end): replace and go on.
    out.append(AReplacement);
    const size_t skip = std::min(ASkip, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

QByteArray EncodeCp949(const QString& AText) {
  // Work on UTF-32 so that one unconvertible character is skipped as a whole.
  const QList<uint> ucs4 = AText.toUcs4();
  const QByteArray in(reinterpret_cast<const char*>(ucs4.constData()),
                      static_cast<qsizetype>(ucs4.size() * 4));
  return Convert("CP949", "UTF-32LE", in, QByteArray("?"), 4);
}

QString DecodeCp949(const QByteArray& ABytes) {
  const QByteArray utf16 =
      Convert("UTF-16LE", "CP949", ABytes, QByteArray("\xFD\xFF", 2), 1);
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

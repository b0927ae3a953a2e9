#pragma once
// Plain text files as the program reads them: a byte-order mark selects UTF-8, UTF-16 LE or
// UTF-16 BE; without one the bytes are code page 949. Lines end at CR LF, CR or LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

class QIODevice;
class QFile;

// Raised when a file cannot be opened, read or written.
class EFileError : public std::runtime_error {
 public:
  explicit EFileError(const QString& AMessage);
};

QString DecodeTextBytes(const QByteArray& ABytes);
// Lines of a text; a line break at the very end adds no empty line.
QStringList SplitTextLines(const QString& AText);
// The whole file as lines; raises EFileError when it cannot be read.
QStringList ReadTextFileLines(const QString& APath);
// Writes ABytes to APath whole or not at all (SaveFile.h), replacing the file; raises
// EFileError when it cannot be written.
void WriteFileBytes(const QString& APath, const QByteArray& ABytes);

// Reads text from a device line by line in constant memory: a byte-order mark selects UTF-8,
// UTF-16 LE or UTF-16 BE; without one, text that is valid UTF-8 and holds non-ASCII characters
// is UTF-8 (a spreadsheet's "CSV UTF-8" without a mark), anything else code page 949. Deciding
// that reads the device once in advance, so it must be able to seek. Lines end at CR LF, CR or
// LF; a line break at the very end adds no empty line. A line longer than the bound (in bytes as
// stored) is handed out as too long, without its text, and never held in memory.
class TTextLineReader {
 public:
  enum class TEncoding { Utf8, Utf16LE, Utf16BE, Cp949 };
  static constexpr qsizetype kDefaultMaxLineBytes = 64 * 1024;

  // ADevice is open for reading and positioned at its start; raises EFileError on a read error.
  explicit TTextLineReader(QIODevice& ADevice, qsizetype AMaxLineBytes = kDefaultMaxLineBytes);
  // Opens APath; raises EFileError when it cannot be opened or read.
  explicit TTextLineReader(const QString& APath, qsizetype AMaxLineBytes = kDefaultMaxLineBytes);
  ~TTextLineReader();
  TTextLineReader(const TTextLineReader&) = delete;
  TTextLineReader& operator=(const TTextLineReader&) = delete;

  TEncoding Encoding() const { return FEncoding; }
  // The next line; false at the end. ATooLong tells a line past the bound (ALine is then empty).
  bool ReadLine(QString& ALine, bool& ATooLong);

 private:
  void Start();
  bool Fill();
  void Append(const char* AData, qsizetype ASize);
  QString Decode(const QByteArray& ABytes) const;
  void ThrowReadError() const;

  std::unique_ptr<QFile> FFile;  // set when the reader opened the file itself
  QIODevice* FDevice = nullptr;
  QString FName;
  qsizetype FMaxLineBytes;
  TEncoding FEncoding = TEncoding::Cp949;
  int FUnit = 1;       // bytes per code unit: 2 for UTF-16
  QByteArray FBuffer;  // bytes read and not yet handed out
  qsizetype FPos = 0;
  QByteArray FLine;  // the line being collected
  bool FTooLong = false;
  bool FSkipLf = false;  // the last line ended at CR: an LF right after it belongs to it
  bool FAtEnd = false;
};

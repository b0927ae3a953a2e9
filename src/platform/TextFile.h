#pragma once
// Plain text files as the program reads them: a byte-order mark selects UTF-8, UTF-16 LE or
// UTF-16 BE; without one the bytes are code page 949. Lines end at CR LF, CR or LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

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

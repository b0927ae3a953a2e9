#pragma once
// Reading one respondent from a raw answer file: the file's second line, split into fields and
// checked. Nothing here touches the store or asks the user; the caller decides new or stored.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

constexpr int kImportFieldCount = 73;  // ID, sex label, grade label, 70 answers

enum class TImportError {
  None,
  TooFewLines,   // the file has no second line
  TooFewFields,  // fewer than 73 fields
  BadId,         // not 7 characters, or not beginning with "E", "M" or "H"
  BadAnswer,     // an answer other than "0" (unanswered) to "5"
  UnknownLabel,  // a new respondent whose sex or grade label is not recognised
};

struct TImportLine {
  QString Id;
  std::optional<QString> SexCode;    // "1" or "2"; nothing for an unrecognised label
  std::optional<QString> GradeCode;  // "1" to "8"; nothing for an unrecognised label
  QStringList Answers;               // items 1 to 70, each "0" to "5"
};

struct TImportResult {
  TImportError Error = TImportError::None;
  TImportLine Line;  // filled only when Error is None
  bool Accepted() const { return Error == TImportError::None; }
};

// Splits at every comma. A field that begins with a double quote runs to its closing quote
// (a doubled quote stands for one); text after the closing quote up to the next comma is kept.
// Nothing is trimmed, two commas give an empty field, a comma at the end an empty last field.
QStringList SplitImportLine(const QString& ALine);

// Splits and checks one line; fields after the 73rd are ignored.
TImportResult ParseImportLine(const QString& ALine);
// The same for the second of the file's lines.
TImportResult ParseImportLines(const QStringList& ALines);
// The same for a file's bytes (byte-order mark detection, else code page 949).
TImportResult ParseImportBytes(const QByteArray& ABytes);

// A new respondent needs both labels recognised; a stored one keeps its codes when they are not.
bool LabelsRecognised(const TImportLine& ALine);
// None, or UnknownLabel when ALine cannot make a new respondent.
TImportError CheckNewRespondent(const TImportLine& ALine);

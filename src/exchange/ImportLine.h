#pragma once
// Reading the respondents of a raw answer file: every line after the header, split into fields
// and checked. Nothing here touches the store or asks the user; the caller decides new or stored.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/TextFile.h"

constexpr int kImportFieldCount = 73;  // ID, sex label, grade label, 70 answers

enum class TImportError {
  None,
  TooFewFields,   // fewer than 73 fields
  BadId,          // not an ID the entry page can build (letter, grade code, class, number)
  GradeMismatch,  // the grade label is not recognised or is not the grade of the ID
  BadAnswer,      // an answer other than "0" (unanswered) to "5"
  UnknownLabel,   // a new respondent whose sex label is not recognised
  LineTooLong,    // longer than any respondent line can be
  BlankLine,      // a blank line with respondent lines after it
};

struct TImportLine {
  QString Id;
  std::optional<QString> SexCode;    // "1" or "2"; nothing for an unrecognised label
  std::optional<QString> GradeCode;  // "1" to "8", the grade of the ID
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

// A line of blanks and commas only: an empty row as spreadsheet programs write it.
bool IsBlankImportLine(const QString& ALine);

// The respondent lines of a raw answer file, one at a time, in constant memory: the first line
// (the header) is skipped, every later line is split and checked. Blank lines at the end are not
// respondents; a blank line followed by further lines, and a line longer than the bound, are
// refused lines. Raises EFileError when the file cannot be opened or read.
class TImportReader {
 public:
  // An answer line is a few hundred bytes; the bound leaves room for any spreadsheet's quoting.
  static constexpr qsizetype kMaxLineBytes = 64 * 1024;

  explicit TImportReader(const QString& APath);
  // ADevice is open for reading, at its start, and can seek.
  explicit TImportReader(QIODevice& ADevice);

  // The next respondent line, checked; false when the file holds no more.
  bool Next(TImportResult& AResult);
  // Respondent lines handed out so far, refused ones included.
  int Count() const { return FCount; }

 private:
  TTextLineReader FReader;
  bool FHeaderSkipped = false;
  int FBlankLines = 0;                 // blank lines read and not yet handed out
  std::optional<TImportResult> FHeld;  // the line that followed them
  int FCount = 0;
};

// A new respondent needs both labels recognised; a stored one keeps its sex code when the sex
// label is not.
bool LabelsRecognised(const TImportLine& ALine);
// None, or UnknownLabel when ALine cannot make a new respondent.
TImportError CheckNewRespondent(const TImportLine& ALine);

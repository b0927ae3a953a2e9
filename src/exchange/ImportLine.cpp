#include "exchange/ImportLine.h"

#include "entry/RespondentId.h"
#include "platform/DelimitedText.h"
#include "platform/TextFile.h"
#include "store/uQuestionnaireStr.h"

static_assert(kImportFieldCount == 3 + kItemCount);

namespace {

TImportResult Refused(TImportError AError) {
  TImportResult result;
  result.Error = AError;
  return result;
}

// A label's code as text; nothing for a label not recognised (code 0).
std::optional<QString> CodeOf(int ACode) {
  if (ACode <= 0) return std::nullopt;
  return QString::number(ACode);
}

// "0" is an unanswered item, as the export writes it; anything else must be on the scale.
bool IsValidAnswer(const QString& AText) {
  return AText.size() == 1 && AText[0] >= u'0' && AText[0] <= u'5';
}

}  // namespace

QStringList SplitImportLine(const QString& ALine) { return SplitStrictDelimited(ALine, u','); }

TImportResult ParseImportLine(const QString& ALine) {
  const QStringList fields = SplitImportLine(ALine);
  if (fields.size() < kImportFieldCount) return Refused(TImportError::TooFewFields);
  // Only IDs the entry page can build: any other would be saved under a different ID the next
  // time the respondent is edited, or could not be written in code page 949.
  const int grade = GradeCodeOfRespondentId(fields[0]);
  if (grade == 0) return Refused(TImportError::BadId);
  if (GradeCodeOfLabel(fields[2]) != grade) return Refused(TImportError::GradeMismatch);
  TImportResult result;
  result.Line.Id = fields[0];
  result.Line.SexCode = CodeOf(SexCodeOfLabel(fields[1]));
  result.Line.GradeCode = CodeOf(grade);
  result.Line.Answers = fields.mid(3, kItemCount);
  for (const QString& answer : result.Line.Answers)
    if (!IsValidAnswer(answer)) return Refused(TImportError::BadAnswer);
  return result;
}

bool IsBlankImportLine(const QString& ALine) {
  for (const QChar c : ALine)
    if (c != u',' && !c.isSpace()) return false;
  return true;
}

TImportReader::TImportReader(const QString& APath) : FReader(APath, kMaxLineBytes) {}

TImportReader::TImportReader(QIODevice& ADevice) : FReader(ADevice, kMaxLineBytes) {}

bool TImportReader::Next(TImportResult& AResult) {
  if (!FHeaderSkipped) {
    FHeaderSkipped = true;
    QString header;
    bool tooLong = false;
    if (!FReader.ReadLine(header, tooLong)) return false;
  }
  if (FBlankLines == 0 && !FHeld) {
    // Blank lines are held back until a later line shows that they were not the file's end.
    QString line;
    bool tooLong = false;
    bool more = false;
    while ((more = FReader.ReadLine(line, tooLong)) && !tooLong && IsBlankImportLine(line))
      ++FBlankLines;
    if (!more) {
      FBlankLines = 0;
      return false;
    }
    FHeld = tooLong ? Refused(TImportError::LineTooLong) : ParseImportLine(line);
  }
  if (FBlankLines > 0) {
    --FBlankLines;
    AResult = Refused(TImportError::BlankLine);
  } else {
    AResult = *FHeld;
    FHeld.reset();
  }
  ++FCount;
  return true;
}

bool LabelsRecognised(const TImportLine& ALine) {
  return ALine.SexCode.has_value() && ALine.GradeCode.has_value();
}

TImportError CheckNewRespondent(const TImportLine& ALine) {
  return LabelsRecognised(ALine) ? TImportError::None : TImportError::UnknownLabel;
}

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

bool IsValidId(const QString& AId) {
  if (AId.size() != 7) return false;
  const QChar first = AId[0];
  return first == u'E' || first == u'M' || first == u'H';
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
  if (!IsValidId(fields[0])) return Refused(TImportError::BadId);
  TImportResult result;
  result.Line.Id = fields[0];
  result.Line.SexCode = CodeOf(SexCodeOfLabel(fields[1]));
  result.Line.GradeCode = CodeOf(GradeCodeOfLabel(fields[2]));
  result.Line.Answers = fields.mid(3, kItemCount);
  for (const QString& answer : result.Line.Answers)
    if (!IsValidAnswer(answer)) return Refused(TImportError::BadAnswer);
  return result;
}

TImportResult ParseImportLines(const QStringList& ALines) {
  // Only the first respondent of a file is read: the line after the header.
  if (ALines.size() < 2) return Refused(TImportError::TooFewLines);
  return ParseImportLine(ALines[1]);
}

TImportResult ParseImportBytes(const QByteArray& ABytes) {
  return ParseImportLines(SplitTextLines(DecodeTextBytes(ABytes)));
}

bool LabelsRecognised(const TImportLine& ALine) {
  return ALine.SexCode.has_value() && ALine.GradeCode.has_value();
}

TImportError CheckNewRespondent(const TImportLine& ALine) {
  return LabelsRecognised(ALine) ? TImportError::None : TImportError::UnknownLabel;
}

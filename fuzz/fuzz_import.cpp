// The import of a raw answer file from its bytes: byte-order marks, UTF-8 or code page 949, line
// breaks and the bound per line, every respondent line's fields, the checks, and the sheet built
// from an accepted line.
#include <QBuffer>

#include "entry/RespondentId.h"
#include "exchange/CsvExport.h"
#include "exchange/ImportLine.h"
#include "exchange/ImportSheet.h"
#include "fuzz/FuzzSupport.h"
#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

namespace {

void CheckAccepted(const TImportLine& ALine) {
  FUZZ_CHECK(ALine.Id.size() == 7);
  const int grade = GradeCodeOfRespondentId(ALine.Id);
  FUZZ_CHECK(grade >= 1 && grade <= 8);
  FUZZ_CHECK(ALine.GradeCode == QString::number(grade));
  FUZZ_CHECK(ALine.Answers.size() == kItemCount);
  for (const QString& answer : ALine.Answers)
    FUZZ_CHECK(answer.size() == 1 && answer[0] >= u'0' && answer[0] <= u'5');

  // What the export writes of an accepted line reads back the same.
  QStringList cells{ALine.Id, SexLabel(ALine.SexCode.value_or(QString()).toInt()),
                    GradeLabel(grade)};
  cells += ALine.Answers;
  const TImportResult again = ParseImportLine(CommaTextLine(cells));
  FUZZ_CHECK(again.Accepted() && again.Line.Id == ALine.Id && again.Line.Answers == ALine.Answers);

  TMultiDataContainer sheet;
  if (BuildImportedSheet(ALine, sheet)) {
    FUZZ_CHECK(sheet.Items().Count() == kItemCount);
    FUZZ_CHECK(sheet.ItemName() == ALine.Id);
    for (int i = 0; i < kItemCount; ++i) {
      const TMultiDataContainerItem* record = sheet.Item(i);
      FUZZ_CHECK(record->FieldByValue(QStringLiteral("ANSWER")) == ALine.Answers[i]);
      FUZZ_CHECK(record->FieldByInteger(QStringLiteral("CATEGORY")) == ItemCategory(i + 1));
    }
  }
  TMultiDataContainer stored;
  BuildBlankSheet(stored);
  ApplyImportedLine(ALine, stored);
  FUZZ_CHECK(stored.Items().Count() == kItemCount);
  FUZZ_CHECK(stored.Item(kItemCount - 1)->FieldByValue(QStringLiteral("ANSWER")) ==
             ALine.Answers[kItemCount - 1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  QByteArray bytes = FuzzBytes(AData, ASize);
  QBuffer device(&bytes);
  FUZZ_CHECK(device.open(QIODevice::ReadOnly));
  TImportReader reader(device);
  TImportResult result;
  int lines = 0;
  while (reader.Next(result)) {
    ++lines;
    // No line is longer than the file, and none is handed out twice.
    FUZZ_CHECK(lines <= static_cast<int>(ASize));
    if (result.Accepted()) CheckAccepted(result.Line);
  }
  FUZZ_CHECK(reader.Count() == lines);
  FUZZ_CHECK(!reader.Next(result));
  return 0;
}

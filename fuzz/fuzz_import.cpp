// The import of a raw answer file from its bytes: byte-order marks or code page 949, line
// breaks, the second line's fields, the checks, and the sheet built from an accepted line.
#include "exchange/CsvExport.h"
#include "exchange/ImportLine.h"
#include "exchange/ImportSheet.h"
#include "fuzz/FuzzSupport.h"
#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const TImportResult result = ParseImportBytes(FuzzBytes(AData, ASize));
  if (!result.Accepted()) return 0;
  const TImportLine& line = result.Line;
  FUZZ_CHECK(line.Id.size() == 7);
  FUZZ_CHECK(line.Id[0] == u'E' || line.Id[0] == u'M' || line.Id[0] == u'H');
  FUZZ_CHECK(line.Answers.size() == kItemCount);
  for (const QString& answer : line.Answers)
    FUZZ_CHECK(answer.size() == 1 && answer[0] >= u'0' && answer[0] <= u'5');

  // What the export writes of an accepted line reads back the same.
  QStringList cells{line.Id, QString(), QString()};
  cells += line.Answers;
  const TImportResult again = ParseImportLines({QString(), CommaTextLine(cells)});
  FUZZ_CHECK(again.Accepted() && again.Line.Id == line.Id && again.Line.Answers == line.Answers);

  TMultiDataContainer sheet;
  if (BuildImportedSheet(line, sheet)) {
    FUZZ_CHECK(sheet.Items().Count() == kItemCount);
    FUZZ_CHECK(sheet.ItemName() == line.Id);
    for (int i = 0; i < kItemCount; ++i) {
      const TMultiDataContainerItem* record = sheet.Item(i);
      FUZZ_CHECK(record->FieldByValue(QStringLiteral("ANSWER")) == line.Answers[i]);
      FUZZ_CHECK(record->FieldByInteger(QStringLiteral("CATEGORY")) == ItemCategory(i + 1));
    }
  }
  TMultiDataContainer stored;
  BuildBlankSheet(stored);
  ApplyImportedLine(line, stored);
  FUZZ_CHECK(stored.Items().Count() == kItemCount);
  FUZZ_CHECK(stored.Item(kItemCount - 1)->FieldByValue(QStringLiteral("ANSWER")) ==
             line.Answers[kItemCount - 1]);
  return 0;
}

#include "exchange/ImportSheet.h"

#include <algorithm>

#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

namespace {

// Sets the first field named AName (ASCII case ignored) and adds none.
void SetExistingField(TMultiDataContainerItem& ARecord, const QString& AName,
                      const QString& AValue) {
  for (int f = 0; f < ARecord.FieldCount(); ++f) {
    TDataField* field = ARecord.GetField(f);
    if (SameTextAscii(field->Name, AName)) {
      field->Value = AValue;
      return;
    }
  }
}

// The values every record of item AItemNo gets from ALine; the codes only when recognised.
void WriteItemValues(const TImportLine& ALine, int AItemNo, TMultiDataContainerItem& ARecord) {
  SetExistingField(ARecord, QStringLiteral("ID"), ALine.Id);
  if (ALine.SexCode) SetExistingField(ARecord, QStringLiteral("SEX"), *ALine.SexCode);
  if (ALine.GradeCode) SetExistingField(ARecord, QStringLiteral("CLASS"), *ALine.GradeCode);
  SetExistingField(ARecord, QStringLiteral("NO"), QString::number(AItemNo));
  SetExistingField(ARecord, QStringLiteral("QUESTION"), QuestionnaireStr()[AItemNo - 1]);
  for (int a = 1; a <= 5; ++a)
    SetExistingField(ARecord, QStringLiteral("ANSWER") + QString::number(a), QString::number(a));
  SetExistingField(ARecord, QStringLiteral("ANSWER"), ALine.Answers.value(AItemNo - 1));
  SetExistingField(ARecord, QStringLiteral("CATEGORY"), QString::number(ItemCategory(AItemNo)));
}

}  // namespace

bool BuildImportedSheet(const TImportLine& ALine, TMultiDataContainer& AContainer) {
  if (!LabelsRecognised(ALine)) return false;
  // The blank sheet has the field layout of a sheet entered by hand; the file fills it in.
  BuildBlankSheet(AContainer);
  AContainer.SetItemName(ALine.Id);
  for (int k = 0; k < kItemCount; ++k) {
    TMultiDataContainerItem& record = *AContainer.GetItem(k);
    record.SetName(ALine.Id);
    WriteItemValues(ALine, k + 1, record);
  }
  return true;
}

void ApplyImportedLine(const TImportLine& ALine, TMultiDataContainer& AContainer) {
  const int count = std::min(AContainer.Items().Count(), kItemCount);
  for (int k = 0; k < count; ++k) WriteItemValues(ALine, k + 1, *AContainer.GetItem(k));
}

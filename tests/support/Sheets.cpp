#include "support/Sheets.h"

#include "store/uQryVaro.h"
#include "store/uQuestionnaireStr.h"

void FillSheet(TQryVaro& AStore, const QString& AId, const QString& ASex, const QString& AGrade,
               const std::function<QString(int AItemNo)>& AAnswer) {
  BuildBlankSheet(AStore.DataLists());
  AStore.DataLists().SetItemName(AId);
  for (int i = 0; i < AStore.Count(); ++i) {
    TMultiDataContainerItem* record = AStore.DataList(i);
    record->SetName(AId);
    record->AddField(0, AId);
    record->AddField(1, ASex);
    record->AddField(2, AGrade);
    record->AddField(10, AAnswer(i + 1));
  }
}

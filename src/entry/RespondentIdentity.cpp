// The respondent's sex, grade, class and number, the ID built from them, and the ID list.
#include <QLineEdit>
#include <QListWidget>

#include "entry/RespondentId.h"
#include "platform/RadioGroup.h"
#include "shell/Main.h"

void TfrmMain::rdSexClick(TRadioGroup* ASender) {
  TMultiDataContainer& sheet = FQryVaro->DataLists();
  QString field, code;
  if (ASender == rdSex) {
    field = QStringLiteral("SEX");
    code = QString::number(rdSex->ItemIndex() + 1);
  } else {
    const int group = ASender == rdClass1 ? 1 : ASender == rdClass2 ? 2 : 3;
    for (TRadioGroup* other : {rdClass1, rdClass2, rdClass3})
      if (other != ASender) other->SetItemIndex(-1);
    field = QStringLiteral("CLASS");
    const int grade = GradeCodeOf(group, ASender->ItemIndex());
    if (grade > 0) code = QString::number(grade);
  }
  if (!code.isEmpty())
    for (int i = 0; i < sheet.Items().Count(); ++i) sheet.SetValue(i, field, code);
  if (SheetGuarded()) {
    FIsChanged = true;
    SetWorkState(wsChanged);
  }
}

void TfrmMain::edtClassNameExit() { edtClassName->setText(FormatTwoDigits(edtClassName->text())); }

void TfrmMain::edtMemberNoExit() { edtMemberNo->setText(FormatTwoDigits(edtMemberNo->text())); }

QString TfrmMain::MakeRespondentId() const {
  int grade = 0;
  if (rdClass1->ItemIndex() >= 0)
    grade = GradeCodeOf(1, rdClass1->ItemIndex());
  else if (rdClass2->ItemIndex() >= 0)
    grade = GradeCodeOf(2, rdClass2->ItemIndex());
  else if (rdClass3->ItemIndex() >= 0)
    grade = GradeCodeOf(3, rdClass3->ItemIndex());
  return BuildRespondentId(grade, edtClassName->text(), edtMemberNo->text());
}

void TfrmMain::RefreshIdList() {
  QStringList ids;
  lbId->clear();
  FShownId.clear();
  FQryVaro->GetIdList(ids);
  lbId->addItems(ids);
  SelectListLine(QString());
}

void TfrmMain::ClearRespondentInputs() {
  rdSex->SetItemIndex(0);
  rdClass1->SetItemIndex(0);
  rdClass2->SetItemIndex(-1);
  rdClass3->SetItemIndex(-1);
  edtClassName->clear();
  edtMemberNo->clear();
  // Cleared last: the radio groups' handler above still sees the old selection.
  SelectListLine(QString());
}

bool TfrmMain::SelectListLine(const QString& AId) {
  FShownId = AId;
  const QList<QListWidgetItem*> lines =
      AId.isEmpty() ? QList<QListWidgetItem*>()
                    : lbId->findItems(AId, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (lines.isEmpty()) {
    lbId->setCurrentRow(-1);
    lbId->clearSelection();
    return false;
  }
  lbId->setCurrentItem(lines.first());
  return true;
}

bool TfrmMain::ListHasSelection() const {
  return lbId->currentRow() >= 0 && lbId->currentItem() && lbId->currentItem()->isSelected();
}

bool TfrmMain::SheetGuarded() const {
  // A stored respondent is selected in the list, or the sheet is a new one never saved: both
  // hold answers that closing or leaving the page would lose.
  return ListHasSelection() ||
         (FQryVaro->Count() > 0 && FQryVaro->DataLists().ItemName().isEmpty());
}

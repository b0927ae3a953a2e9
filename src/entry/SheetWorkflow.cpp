// New, Save, Load and Delete of a sheet, and the work states that enable the entry controls.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/GridView.h"
#include "platform/Hourglass.h"
#include "platform/RadioGroup.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

void TfrmMain::SetWorkState(TWorkState AState) {
  FWorkState = AState;
  enum { Off, On, Keep };
  struct TRow {
    int New, Save, Delete, Category, Sex, Class, Numbers, List;
  };
  static const TRow kTable[] = {
      /* wsNone    */ {On, Off, Off, Off, Off, Off, Off, On},
      /* wsNew     */ {Off, Off, On, On, Off, Off, Off, Off},
      /* wsSave    */ {On, Off, Off, On, Off, Off, Off, On},
      /* wsDelete  */ {On, Off, On, Keep, Keep, Keep, Keep, Keep},
      /* wsEdit    */ {Off, On, Off, On, On, On, On, Off},
      /* wsLoad    */ {On, Off, On, On, Off, Off, Off, On},
      /* wsChanged */ {Off, On, On, Keep, Keep, Keep, Keep, Keep},
  };
  const TRow& row = kTable[AState];
  auto apply = [](int AValue, std::initializer_list<QWidget*> AWidgets) {
    if (AValue == Keep) return;
    for (QWidget* w : AWidgets) w->setEnabled(AValue == On);
  };
  apply(row.New, {btnNew});
  apply(row.Save, {btnSave});
  apply(row.Delete, {btnDelete});
  // Disabling a group box disables the boxes and radio groups inside it.
  apply(row.Category, {gbCategory});
  apply(row.Sex, {rdSex});
  apply(row.Class, {gbClass});
  apply(row.Numbers, {edtClassName, edtMemberNo});
  apply(row.List, {lbId});
}

void TfrmMain::btnNewClick() {
  ClearRespondentInputs();
  if (NewBlankSheet()) {
    SetWorkState(wsEdit);
    lbId->setCurrentRow(-1);
    lbId->clearSelection();
    edtClassName->setFocus();
  } else {
    FDialogs.MessageBox(TMsgKind::Error, QStringLiteral("새로운 설문을 생성 하실 수 없습니다."),
                        TMsgButtons::Ok);
  }
}

bool TfrmMain::NewBlankSheet() {
  FIsChanged = false;
  {
    THourglass hourglass;
    BuildBlankSheet(FQryVaro->DataLists());
    ShowSheet();
  }
  AdvStringGrid1->SetCurrentRow(1);
  SetWorkState(wsNew);
  return true;
}

void TfrmMain::btnSaveClick() {
  THourglass hourglass;
  SaveSheet();
}

bool TfrmMain::SaveSheet() {
  // The change flag is cleared only once the sheet is stored: a save stopped at a message or
  // at the overwrite question leaves the edits guarded.
  if (edtClassName->text().isEmpty()) {
    FDialogs.MessageBox(TMsgKind::Warning, QStringLiteral("반을 입력 해주시기 바랍니다."),
                        TMsgButtons::Ok);
    edtClassName->setFocus();
    return false;
  }
  if (edtMemberNo->text().isEmpty()) {
    FDialogs.MessageBox(TMsgKind::Warning, QStringLiteral("번호를 입력 해주시기 바랍니다."),
                        TMsgButtons::Ok);
    edtMemberNo->setFocus();
    return false;
  }
  const QString id = MakeRespondentId();
  const QList<QListWidgetItem*> found = lbId->findItems(id, Qt::MatchExactly | Qt::MatchCaseSensitive);
  int p = found.isEmpty() ? -1 : lbId->row(found.first());
  if (p >= 0 &&
      FDialogs.MessageBox(TMsgKind::Warning,
                          QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?"),
                          TMsgButtons::YesNo) != TMsgResult::Yes)
    return false;
  TMultiDataContainer& sheet = FQryVaro->DataLists();
  sheet.SetItemName(id);
  for (int i = 0; i < sheet.Items().Count(); ++i) {
    TMultiDataContainerItem* record = sheet.Item(i);
    record->SetName(id);
    record->AddField(0, id);
  }
  const bool saved = FQryVaro->SaveData();
  if (saved) {
    // Only a stored ID joins the list.
    if (p < 0) {
      lbId->addItem(id);
      p = lbId->count() - 1;
    }
    lbId->setCurrentRow(p);
  }
  FIsChanged = false;
  SetWorkState(wsSave);
  return true;
}

TMsgResult TfrmMain::AskToSaveChanges() {
  return FDialogs.MessageBox(TMsgKind::Confirmation,
                             QStringLiteral("변경된 내용이 있습니다.\r\n저장 하시겠습니까?"),
                             TMsgButtons::YesNoCancel);
}

void TfrmMain::lbIdClick() {
  if (lbId->count() == 0) return;
  if (FIsChanged) {
    switch (AskToSaveChanges()) {
      case TMsgResult::Yes:
        SaveSheet();
        break;
      case TMsgResult::No:
        break;
      default:
        return;
    }
  }
  THourglass hourglass;
  const int index = lbId->currentRow();
  ClearRespondentInputs();
  lbId->setCurrentRow(index);
  LoadSheet();
  UpdateStatusBar(0);
}

bool TfrmMain::LoadSheet() {
  if (!ListHasSelection()) return false;
  const QString id = lbId->currentItem()->text();
  if (id.size() != 7) return false;
  if (!FQryVaro->LoadData(id)) return false;
  if (FQryVaro->Count() == 0) return false;
  const TMultiDataContainerItem* first = FQryVaro->DataList(0);
  rdSex->SetItemIndex(first->FieldByInteger(QStringLiteral("SEX")) - 1);
  const int grade = first->FieldByInteger(QStringLiteral("CLASS"));
  for (TRadioGroup* group : {rdClass1, rdClass2, rdClass3}) group->SetItemIndex(-1);
  if (grade >= 1 && grade <= 2)
    rdClass1->SetItemIndex(grade - 1);
  else if (grade >= 3 && grade <= 5)
    rdClass2->SetItemIndex(grade - 3);
  else if (grade >= 6 && grade <= 8)
    rdClass3->SetItemIndex(grade - 6);
  edtClassName->setText(id.mid(3, 2));
  edtMemberNo->setText(id.mid(5, 2));
  FIsChanged = false;
  SetWorkState(wsLoad);
  ShowSheet();
  AdvStringGrid1->SetCurrentRow(1);
  return true;
}

void TfrmMain::btnDeleteClick() {
  if (FWorkState == wsNew)
    RefreshIdList();
  else
    DeleteSheet();
}

void TfrmMain::DeleteSheet() {
  if (FDialogs.MessageBox(TMsgKind::Warning,
                          QStringLiteral("삭제 하시겠습니까?\r\n(삭제시 복구가 불가능 합니다.)"),
                          TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  if (lbId->count() == 0) {
    FDialogs.MessageBox(TMsgKind::Warning, QStringLiteral("삭제 할 아이디가 없습니다."),
                        TMsgButtons::Ok);
    lbId->setFocus();
    return;
  }
  if (!ListHasSelection()) {
    FDialogs.MessageBox(TMsgKind::Warning, QStringLiteral("삭제 할 아이디를 선택 하시기 바랍니다."),
                        TMsgButtons::Ok);
    lbId->setFocus();
    return;
  }
  if (!FQryVaro->DeleteData()) return;
  delete lbId->takeItem(lbId->currentRow());
  ClearRespondentInputs();
  SetupAnswerGrid();
  SetWorkState(wsDelete);
}

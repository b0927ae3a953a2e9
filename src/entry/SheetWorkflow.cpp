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
    SelectListLine(QString());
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
  // The first item the sub-factor filter shows: a key never answers a hidden item.
  AdvStringGrid1->SetCurrentRow(AdvStringGrid1->FirstShownRow());
  SetWorkState(wsNew);
  return true;
}

void TfrmMain::btnSaveClick() {
  THourglass hourglass;
  // The next pupil starts from here with Enter or Space.
  if (SaveSheet()) btnNew->setFocus();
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
  const auto mayOverwrite = [this] {
    return FDialogs.MessageBox(TMsgKind::Warning,
                               QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?"),
                               TMsgButtons::YesNo) == TMsgResult::Yes;
  };
  // The database, not the list, knows what is stored: another program, or a list that could not
  // be read at start, may hold an ID the list does not show.
  bool overwrite = FQryVaro->IdExists(id);
  if (overwrite && !mayOverwrite()) return false;
  TMultiDataContainer& sheet = FQryVaro->DataLists();
  sheet.SetItemName(id);
  for (int i = 0; i < sheet.Items().Count(); ++i) {
    TMultiDataContainerItem* record = sheet.Item(i);
    record->SetName(id);
    record->AddField(0, id);
  }
  // The save checks again under the write lock; another program may have stored the ID since.
  while (!FQryVaro->SaveData(overwrite)) {
    if (!mayOverwrite()) return false;
    overwrite = true;
  }
  // The list holds the stored ID once, selected as the shown respondent (one search through a
  // list that may hold a whole district).
  if (!SelectListLine(id)) {
    lbId->addItem(id);
    lbId->setCurrentRow(lbId->count() - 1);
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

void TfrmMain::lbIdUserSelect(bool AClicked) {
  const QList<QListWidgetItem*> selected = lbId->selectedItems();
  const QString id = selected.isEmpty() ? QString() : selected.first()->text();
  if (id.isEmpty() || (id == FShownId && !AClicked)) {
    // The selection was taken away (Ctrl with a click or Space) or only the cursor moved: the
    // shown respondent's line is selected again.
    SelectListLine(FShownId);
    return;
  }
  lbId->setCurrentItem(selected.first());
  lbIdClick();
}

void TfrmMain::lbIdClick() {
  if (lbId->count() == 0) return;
  // A load that does not happen gives the selection back to the respondent still shown.
  const QString shown = FShownId;
  bool loaded = false;
  try {
    if (FIsChanged) {
      switch (AskToSaveChanges()) {
        case TMsgResult::Yes:
          // A successful save selects the saved respondent, who is then loaded again.
          SaveSheet();
          break;
        case TMsgResult::No:
          break;
        default:
          SelectListLine(shown);
          return;
      }
    }
    THourglass hourglass;
    loaded = LoadSheet();
  } catch (...) {
    SelectListLine(shown);
    throw;
  }
  if (!loaded) {
    // A line whose rows another program removed emptied the container: the line leaves the
    // list, which then agrees with the table, and the shown respondent is read again.
    const QListWidgetItem* line = lbId->currentItem();
    const bool gone = FQryVaro->Count() == 0 && line && line->text().size() == 7 &&
                      line->text() != shown;
    if (gone) delete line;
    SelectListLine(shown);
    if (!shown.isEmpty() && FQryVaro->Count() == 0) LoadSheet();
  }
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
  SelectListLine(id);
  FIsChanged = false;
  SetWorkState(wsLoad);
  ShowSheet();
  AdvStringGrid1->SetCurrentRow(AdvStringGrid1->FirstShownRow());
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
  if (FShownId.isEmpty() || !ListHasSelection()) {
    FDialogs.MessageBox(TMsgKind::Warning, QStringLiteral("삭제 할 아이디를 선택 하시기 바랍니다."),
                        TMsgButtons::Ok);
    lbId->setFocus();
    return;
  }
  // The shown respondent is deleted, whatever the container was last used for.
  const QString id = FShownId;
  FQryVaro->DataLists().SetItemName(id);
  if (!FQryVaro->DeleteData()) return;
  for (QListWidgetItem* line : lbId->findItems(id, Qt::MatchExactly | Qt::MatchCaseSensitive))
    delete line;
  // Nothing is shown afterwards: no line selected, an empty sheet, nothing to save.
  SelectListLine(QString());
  FQryVaro->DataLists().Clear();
  ClearRespondentInputs();
  SetupAnswerGrid();
  FIsChanged = false;
  SetWorkState(wsDelete);
  UpdateStatusBar(0);
}

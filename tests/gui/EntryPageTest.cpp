#include <QLabel>
#include <QStatusBar>

#include "MainWindowFixture.h"
#include "store/uQuestionnaireStr.h"

namespace {

QString Cycle(int ACount) {
  QString digits;
  for (int i = 0; i < ACount; ++i) digits += QChar(u'1' + i % 5);
  return digits;
}

}  // namespace

TEST_F(MainWindowTest, StartsOnTheEntryPageReadyForANewSheet) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("VARO 인성검사 활용 프로그램"));
  EXPECT_EQ(Form->PageControl1->currentIndex(), 0);
  EXPECT_EQ(Form->PageControl1->count(), 6);
  EXPECT_EQ(Form->PageControl1->tabText(2), QStringLiteral("개인/하위요인별 결과"));
  EXPECT_EQ(Form->rdSex->ItemIndex(), 0);
  EXPECT_EQ(Form->rdClass1->ItemIndex(), 0);
  EXPECT_EQ(Form->rdClass2->ItemIndex(), -1);
  EXPECT_EQ(Form->rdClass3->ItemIndex(), -1);
  EXPECT_EQ(Cells()->RowCount(), 1);
  EXPECT_EQ(Cells()->Cells(4, 0), QStringLiteral("보통\r\n이다"));
  EXPECT_EQ(Form->WorkState(), wsNone);
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:0/0"));
  EXPECT_EQ(Find<QAbstractButton>("btnSave")->text(), QStringLiteral("설문 저장       "));
  EXPECT_EQ(Find<QAbstractButton>("btnImport")->text(), QStringLiteral("설문 가져오기   "));
  // The import's hint is where the user learns which file it takes.
  EXPECT_EQ(Form->btnImport->toolTip(),
            QStringLiteral("다른 PC에서 작업한 파일을 불러 올 수 있습니다.\n"
                           "파일은 \"개인별 상세결과\"에서 저장한 엑셀파일만 가능합니다."));
  EXPECT_EQ(Form->btnImport->toolTipDuration(), 5000);
  for (int k = 1; k <= 10; ++k)
    EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("chkCategory%1").arg(k).toLatin1())->isChecked());

  Form->resize(800, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid()->ColWidth(1), 466);
  EXPECT_EQ(Grid()->ColWidth(0), 48);
  EXPECT_EQ(Grid()->ColWidth(6), 48);
  EXPECT_EQ(Grid()->ColWidth(7), 0);
  EXPECT_EQ(Grid()->ColWidth(8), 0);
  Form->resize(1000, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid()->ColWidth(1), 666);
}

TEST_F(MainWindowTest, NewTypeAndSaveStoresTheSheet) {
  EnterSheet(1, 2, 1, "3", "7", Cycle(70));
  EXPECT_EQ(Form->edtClassName->text(), "03");  // formatted when the focus left it
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:70/70"));
  EXPECT_EQ(Grid()->CurrentRow(), 70);  // the last row stays current
  Click(Form->btnSave);

  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(Rows("id = 'M040307' and sex = '2' and class = '4'"), 70);
  for (int no : {1, 2, 5, 6, 70})
    EXPECT_EQ(Folder.Scalar(QStringLiteral("select answer from questionnaire where no = %1").arg(no)),
              QString::number((no - 1) % 5 + 1));
  EXPECT_EQ(Folder.Scalar("select category from questionnaire where no = 59"), "10");
  EXPECT_EQ(Form->WorkState(), wsSave);
  EXPECT_TRUE(Form->btnNew->isEnabled());
  EXPECT_FALSE(Form->btnSave->isEnabled());
  EXPECT_FALSE(Form->btnDelete->isEnabled());
  EXPECT_EQ(ListLines(), QStringList{"M040307"});
  EXPECT_EQ(Form->lbId->currentRow(), 0);
  EXPECT_FALSE(Form->IsChanged());
}

TEST_F(MainWindowTest, WorkStatesEnableTheEntryControls) {
  // New, Save, Delete, sub-factors, sex, grades, class and number, list; -1: left as it was.
  struct TCase {
    TWorkState State;
    int Enabled[8];
  };
  const TCase cases[] = {
      {wsNone, {1, 0, 0, 0, 0, 0, 0, 1}},     {wsNew, {0, 0, 1, 1, 0, 0, 0, 0}},
      {wsSave, {1, 0, 0, 1, 0, 0, 0, 1}},     {wsDelete, {1, 0, 1, -1, -1, -1, -1, -1}},
      {wsEdit, {0, 1, 0, 1, 1, 1, 1, 0}},     {wsLoad, {1, 0, 1, 1, 0, 0, 0, 1}},
      {wsChanged, {0, 1, 1, -1, -1, -1, -1, -1}},
  };
  QWidget* controls[] = {Form->btnNew,  Form->btnSave,      Form->btnDelete,
                         Form->chkCategory[4], Form->rdSex, Form->rdClass2,
                         Form->edtMemberNo, Form->lbId};
  for (bool before : {false, true}) {
    for (const TCase& t : cases) {
      const std::vector<QWidget*> all = {Form->btnNew,       Form->btnSave,     Form->btnDelete,
                                         Form->gbCategory,   Form->rdSex,       Form->gbClass,
                                         Form->edtClassName, Form->edtMemberNo, Form->lbId};
      for (QWidget* c : all)
        c->setEnabled(before);
      Form->SetWorkState(t.State);
      EXPECT_EQ(Form->WorkState(), t.State);
      for (int i = 0; i < 8; ++i) {
        const bool expected = t.Enabled[i] < 0 ? before : t.Enabled[i] == 1;
        EXPECT_EQ(controls[i]->isEnabled(), expected) << "state " << t.State << " control " << i;
      }
    }
  }
}

TEST_F(MainWindowTest, FilterShowsTheTickedSubFactorsAndKeysAdvanceThroughThem) {
  Click(Form->btnNew);
  for (int k = 1; k <= 10; ++k)
    if (k != 2) Click(Form->chkCategory[k - 1]);
  for (int row = 1; row <= 70; ++row)
    EXPECT_EQ(Grid()->IsRowShown(row), ItemCategory(row) == 2) << row;
  EXPECT_EQ(Grid()->ShownRowCount(), 8);

  // The last ticked box cannot be unticked.
  Dialogs.Expect(TMsgKind::Information, QStringLiteral("최소 하나 이상은 선택해야 합니다."),
                 TMsgButtons::Ok);
  Click(Form->chkCategory[1]);
  EXPECT_TRUE(Form->chkCategory[1]->isChecked());
  EXPECT_EQ(Grid()->ShownRowCount(), 8);

  Grid()->SetCurrentRow(2);
  Answer("45");
  EXPECT_EQ(Form->QryVaro()->DataList(1)->FieldByValue("ANSWER"), "4");   // item 2
  EXPECT_EQ(Form->QryVaro()->DataList(11)->FieldByValue("ANSWER"), "5");  // item 12
  EXPECT_EQ(Form->QryVaro()->DataList(2)->FieldByValue("ANSWER"), "0");
  EXPECT_EQ(Grid()->CurrentRow(), 22);

  // Other keys change nothing.
  Answer("60a");
  EXPECT_EQ(Form->QryVaro()->DataList(21)->FieldByValue("ANSWER"), "0");
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:2/70"));

  Click(Form->chkCategory[0]);
  EXPECT_EQ(Grid()->ShownRowCount(), 15);
}

TEST_F(MainWindowTest, AClickOnAnAnswerCellSetsItAndColoursOnlyThatCell) {
  Click(Form->btnNew);
  ClickCell(4, 5);
  EXPECT_EQ(Form->QryVaro()->DataList(4)->FieldByValue("ANSWER"), "3");
  EXPECT_EQ(Cells()->Cells(7, 5), "3");
  const QColor hot = Form->palette().color(QPalette::Link);
  const QColor window = Form->palette().color(QPalette::Base);
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Cells()->Colors(c, 5), c == 4 ? hot : window) << c;
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:1/70"));

  ClickCell(6, 5);
  EXPECT_EQ(Cells()->Colors(4, 5), window);
  EXPECT_EQ(Cells()->Colors(6, 5), hot);

  for (int c : {0, 1}) ClickCell(c, 9);
  EXPECT_EQ(Form->QryVaro()->DataList(8)->FieldByValue("ANSWER"), "0");
}

TEST_F(MainWindowTest, LoadingASheetSetsTheInputsBack) {
  EnterSheet(1, 3, 1, "10", "25", "5");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "1", "");
  Click(Form->btnSave);
  ASSERT_EQ(ListLines(), (QStringList{"H071025", "E010101"}));

  ClickListLine(0);
  EXPECT_EQ(Form->WorkState(), wsLoad);
  EXPECT_EQ(Form->rdSex->ItemIndex(), 1);
  EXPECT_EQ(Form->rdClass1->ItemIndex(), -1);
  EXPECT_EQ(Form->rdClass3->ItemIndex(), 1);
  EXPECT_EQ(Form->edtClassName->text(), "10");
  EXPECT_EQ(Form->edtMemberNo->text(), "25");
  EXPECT_EQ(Cells()->Cells(7, 1), "5");
  EXPECT_EQ(Grid()->CurrentRow(), 1);
  EXPECT_FALSE(Form->rdSex->isEnabled());
  EXPECT_FALSE(Form->IsChanged());
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:1/70"));

  // An answer on a loaded sheet: Save and Delete on, New off.
  Answer("2");
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_TRUE(Form->btnSave->isEnabled());
  EXPECT_TRUE(Form->btnDelete->isEnabled());
  EXPECT_FALSE(Form->btnNew->isEnabled());
}

TEST_F(MainWindowTest, OverwriteQuestion) {
  EnterSheet(0, 1, 0, "1", "1", "11111");
  Click(Form->btnSave);
  ClickListLine(0);
  Answer("4");
  const QString question = QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?");

  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::No);
  Click(Form->btnSave);
  EXPECT_EQ(Rows("no = 1 and answer = 1"), 1);
  EXPECT_EQ(Form->WorkState(), wsChanged);
  EXPECT_TRUE(Form->IsChanged());  // not saved: still guarded

  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnSave);
  EXPECT_EQ(Rows("no = 1 and answer = 4"), 1);
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(Form->WorkState(), wsSave);
  EXPECT_FALSE(Form->IsChanged());
}

TEST_F(MainWindowTest, PageChangeGuard) {
  const QString question = QStringLiteral("변경된 내용이 있습니다.\r\n저장 하시겠습니까?");
  EnterSheet(0, 1, 0, "", "", "123");
  EXPECT_TRUE(Form->IsChanged());  // a new sheet's answers are guarded

  for (TMsgResult answer : {TMsgResult::No, TMsgResult::Cancel}) {
    Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, answer);
    ClickPage(5);
    EXPECT_EQ(Form->PageControl1->currentIndex(), 0);
  }
  // Yes with the class missing: the save stops at its message, the page changes, and the
  // activation warns instead of dropping the sheet.
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("반을 입력 해주시기 바랍니다."), TMsgButtons::Ok);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("변경된 내용이 있습니다.\r\n저장하시기 바랍니다."),
                 TMsgButtons::Ok);
  ClickPage(5);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 5);
  EXPECT_EQ(Form->QryVaro()->Count(), 70);
  EXPECT_EQ(Rows(), 0);

  // Leaving another page never asks; the entry page is not rebuilt while edits are flagged.
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("변경된 내용이 있습니다.\r\n저장하시기 바랍니다."),
                 TMsgButtons::Ok);
  ClickPage(0);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 0);
  EXPECT_EQ(Cells()->Cells(7, 3), "3");

  Type(Form->edtClassName, "2");
  Type(Form->edtMemberNo, "4");
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  ClickPage(5);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 5);
  EXPECT_EQ(Rows("id = 'E010204'"), 70);
  EXPECT_EQ(Form->QryVaro()->Count(), 0);  // the page activation emptied the container
  EXPECT_EQ(Form->StatusPanel0->text(), "");

  // Back on the entry page the selected respondent is loaded again.
  ClickPage(0);
  EXPECT_EQ(Form->QryVaro()->Count(), 70);
  EXPECT_EQ(Cells()->Cells(7, 3), "3");
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:3/70"));
}

TEST_F(MainWindowTest, CloseGuard) {
  const QString question = QStringLiteral("저장 하시겠습니까?");
  EXPECT_TRUE(Form->close());  // nothing to ask
  Open();

  EnterSheet(0, 1, 0, "", "", "5");
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Cancel);
  EXPECT_FALSE(Form->close());
  // Yes, but the save stops at the class message: the window stays open with the sheet.
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("반을 입력 해주시기 바랍니다."), TMsgButtons::Ok);
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Form->QryVaro()->Count(), 70);

  Type(Form->edtClassName, "1");
  Type(Form->edtMemberNo, "2");
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Rows("id = 'E010102'"), 70);
  EXPECT_EQ(Cells()->RowCount(), 1);  // the grid is cleared on closing
  EXPECT_EQ(Cells()->Cells(1, 0), "");

  Open();
  EnterSheet(0, 1, 0, "1", "3", "5");
  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::No);
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Rows("id = 'E010103'"), 0);
}

TEST_F(MainWindowTest, SaveMessagesAndAFailedSaveLeaveTheListAsStored) {
  Click(Form->btnNew);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("반을 입력 해주시기 바랍니다."), TMsgButtons::Ok);
  Click(Form->btnSave);
  EXPECT_TRUE(Form->edtClassName->hasFocus());
  Type(Form->edtClassName, "1");
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("번호를 입력 해주시기 바랍니다."), TMsgButtons::Ok);
  Click(Form->btnSave);
  EXPECT_EQ(Form->WorkState(), wsEdit);

  Type(Form->edtMemberNo, "9");
  Folder.Exec("CREATE TRIGGER refuse BEFORE INSERT ON questionnaire "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Dialogs.Expect(TMsgKind::Error,
                 QStringLiteral("데이터베이스 작업 중 오류가 발생했습니다.\r\n\r\ndisk full"),
                 TMsgButtons::Ok);
  Click(Form->btnSave);
  EXPECT_EQ(ListLines(), QStringList());
  EXPECT_EQ(Rows(), 0);
}

TEST_F(MainWindowTest, Delete) {
  const QString question = QStringLiteral("삭제 하시겠습니까?\r\n(삭제시 복구가 불가능 합니다.)");
  Form->SetWorkState(wsDelete);
  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("삭제 할 아이디가 없습니다."), TMsgButtons::Ok);
  Click(Form->btnDelete);

  EnterSheet(0, 1, 0, "1", "1", "1");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "2", "1");
  Click(Form->btnSave);
  Form->lbId->setCurrentRow(-1);
  Form->SetWorkState(wsDelete);
  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("삭제 할 아이디를 선택 하시기 바랍니다."),
                 TMsgButtons::Ok);
  Click(Form->btnDelete);

  ClickListLine(0);
  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::No);
  Click(Form->btnDelete);
  EXPECT_EQ(Rows(), 140);

  Dialogs.Expect(TMsgKind::Warning, question, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnDelete);
  EXPECT_EQ(Rows("id = 'E010101'"), 0);
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010102"});
  EXPECT_EQ(Cells()->RowCount(), 1);
  EXPECT_EQ(Form->WorkState(), wsDelete);
  EXPECT_TRUE(Form->btnNew->isEnabled());
  EXPECT_TRUE(Form->btnDelete->isEnabled());
  EXPECT_FALSE(Form->btnSave->isEnabled());
}

TEST_F(MainWindowTest, ListClickWithUnsavedEditsAsksFirst) {
  EnterSheet(0, 1, 0, "1", "1", "1");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "2", "2");
  Click(Form->btnSave);
  ClickListLine(0);
  Answer("5");
  const QString question = QStringLiteral("변경된 내용이 있습니다.\r\n저장 하시겠습니까?");

  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Cancel);
  ClickListLine(1);
  EXPECT_EQ(Form->QryVaro()->DataLists().ItemName(), "E010101");
  EXPECT_EQ(Cells()->Cells(7, 1), "5");

  Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::No);
  ClickListLine(1);
  EXPECT_EQ(Form->QryVaro()->DataLists().ItemName(), "E010102");
  EXPECT_EQ(Rows("id = 'E010101' and no = 1 and answer = 1"), 1);
  EXPECT_EQ(Form->edtMemberNo->text(), "02");
}

TEST_F(MainWindowTest, WheelScrollsOneLinePerStep) {
  Click(Form->btnNew);
  QScrollBar* bar = Grid()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 3);
  const QPoint centre = Grid()->viewport()->rect().center();
  for (int steps : {1, 2}) {
    bar->setValue(0);
    QWheelEvent wheel(centre, Grid()->viewport()->mapToGlobal(centre), QPoint(),
                      QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(Grid()->viewport(), &wheel);
    EXPECT_EQ(bar->value(), steps * bar->singleStep());
  }
}

TEST_F(MainWindowTest, GradeChoicesClearTheOtherSchoolsAndWriteEveryRecord) {
  Click(Form->btnNew);
  EXPECT_TRUE(Form->edtClassName->hasFocus());
  ClickRadio(Form->rdClass3, 1);
  EXPECT_EQ(Form->rdClass1->ItemIndex(), -1);
  EXPECT_EQ(Form->rdClass2->ItemIndex(), -1);
  ClickRadio(Form->rdSex, 1);
  for (int i = 0; i < 70; ++i) {
    EXPECT_EQ(Form->QryVaro()->DataList(i)->FieldByValue("CLASS"), "7");
    EXPECT_EQ(Form->QryVaro()->DataList(i)->FieldByValue("SEX"), "2");
  }
  EXPECT_EQ(Form->MakeRespondentId(), "H070000");  // empty class and number read as 0
  Type(Form->edtClassName, "a1b23");  // two digits at most, digits only
  EXPECT_EQ(Form->edtClassName->text(), "12");
  Type(Form->edtMemberNo, "5");
  Form->edtClassName->setFocus();
  EXPECT_EQ(Form->edtMemberNo->text(), "05");
  EXPECT_EQ(Form->MakeRespondentId(), "H071205");
}

TEST_F(MainWindowTest, DeleteRightAfterANewSheetOnlyReloadsTheList) {
  Folder.Exec("INSERT INTO questionnaire VALUES ('E010101','1','1',1,'q',1,2,3,4,5,3,1)");
  Form->SetWorkState(wsNew);
  Click(Form->btnDelete);  // no question
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
  EXPECT_EQ(Rows(), 1);
}

TEST(MainWindowStart, AMissingDatabaseIsReportedAndEndsTheProgram) {
  TTempProgramFolder folder(TTempProgramFolder::TContent::WithoutDatabase);
  TScriptedDialogs dialogs;
  dialogs.Expect(TMsgKind::Plain, QStringLiteral("DB 파일이 없습니다."), TMsgButtons::Ok);
  TfrmMain form(dialogs, folder.Path());
  EXPECT_TRUE(dialogs.TerminateRequested());
}

TEST(MainWindowStart, StandardButtonsSpeakKorean) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("예(&Y)"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("취소"));
}

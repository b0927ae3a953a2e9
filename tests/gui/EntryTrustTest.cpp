// The entry page's list, the sheet it shows and the database agree on every path a teacher
// takes with the mouse or the keys, also while another program holds or replaces varo.db3.
#include <QApplication>

#include "MainWindowFixture.h"
#include "store/SqliteDb.h"
#include "store/uQuestionnaireStr.h"
#include "support/Sheets.h"

namespace {

const QString kSaveQuestion = QStringLiteral("저장 하시겠습니까?");
const QString kChangedQuestion = QStringLiteral("변경된 내용이 있습니다.\r\n저장 하시겠습니까?");
const QString kOverwrite = QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?");
const QString kDeleteQuestion = QStringLiteral("삭제 하시겠습니까?\r\n(삭제시 복구가 불가능 합니다.)");
const QString kBusy = QStringLiteral("다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고 있어");

QString Digits(int ACount, int AFirst = 0) {
  QString digits;
  for (int i = 0; i < ACount; ++i) digits += QChar(u'1' + (AFirst + i) % 5);
  return digits;
}

class EntryTrustTest : public MainWindowTest {
 protected:
  // Stores respondents as another program would (every answer AAnswer), beside the open window.
  void StoreElsewhere(const QString& AFolder, const QStringList& AIds, const QString& ASex,
                      const QString& AGrade, const QString& AAnswer) {
    TScriptedDialogs dialogs;
    TQryVaro store(dialogs, AFolder);
    for (const QString& id : AIds) {
      FillSheet(store, id, ASex, AGrade, [&](int) { return AAnswer; });
      ASSERT_TRUE(store.SaveData());
    }
  }
  // The same, then the program starts anew and lists them.
  void StoreAndStart(const QStringList& AIds, const QString& ASex = "1", const QString& AGrade = "1") {
    StoreElsewhere(Folder.Path(), AIds, ASex, AGrade, "3");
    Form.reset();
    Open();
  }
  // A key to the widget that has the focus, as the keyboard sends it.
  void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : Form.get(), Qt::Key(AKey), AModifiers);
    QCoreApplication::processEvents();
  }
  void Keys(const QString& ADigits) {
    for (QChar c : ADigits) Key(Qt::Key_0 + (c.unicode() - u'0'));
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  QString Shown() const { return Form->QryVaro()->DataLists().ItemName(); }
  int Selected() const {
    const QList<QListWidgetItem*> items = Form->lbId->selectedItems();
    return items.size() == 1 ? Form->lbId->row(items.first()) : -items.size() - 1;
  }
};

}  // namespace

TEST_F(EntryTrustTest, ASaveThatFailsUnderALockKeepsTheWindowAndThePage) {
  EnterSheet(1, 2, 1, "3", "7", Digits(70));
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");

  Dialogs.Expect(TMsgKind::Confirmation, kSaveQuestion, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  Dialogs.ExpectStartingWith(TMsgKind::Error, kBusy, TMsgButtons::Ok);
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_EQ(Form->QryVaro()->Count(), 70);
  EXPECT_EQ(Cells()->Cells(7, 70), "5");

  Dialogs.Expect(TMsgKind::Confirmation, kChangedQuestion, TMsgButtons::YesNoCancel,
                 TMsgResult::Yes);
  Dialogs.ExpectStartingWith(TMsgKind::Error, kBusy, TMsgButtons::Ok);
  ClickPage(1);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 0);
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_EQ(Cells()->Cells(7, 70), "5");
  EXPECT_TRUE(Dialogs.AllShown());

  other.Rollback();
  EXPECT_EQ(Rows(), 0);
  Dialogs.Expect(TMsgKind::Confirmation, kSaveQuestion, TMsgButtons::YesNoCancel, TMsgResult::Yes);
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Rows("id = 'M040307' and answer = 5"), 14);
}

TEST_F(EntryTrustTest, EverySelectionChangeInTheListIsALoadRequest) {
  StoreAndStart({"E010101", "E010102", "E010103"});
  ClickListLine(0);
  ASSERT_EQ(Shown(), "E010101");
  Answer("5");
  Form->lbId->setFocus();

  // Cancel: the arrowed-to line gives the selection back to the shown respondent.
  Dialogs.Expect(TMsgKind::Confirmation, kChangedQuestion, TMsgButtons::YesNoCancel,
                 TMsgResult::Cancel);
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown(), "E010101");
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Form->lbId->currentRow(), 0);
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_EQ(Cells()->Cells(7, 1), "5");

  // No: the line arrowed to is loaded.
  Dialogs.Expect(TMsgKind::Confirmation, kChangedQuestion, TMsgButtons::YesNoCancel,
                 TMsgResult::No);
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown(), "E010102");
  EXPECT_EQ(Form->edtMemberNo->text(), "02");
  EXPECT_EQ(Selected(), 1);
  EXPECT_FALSE(Form->IsChanged());
  EXPECT_EQ(Rows("id = 'E010101' and answer = 3"), 70);

  // Without edits End, Home and typing load at once.
  const struct {
    int Key;
    const char* Id;
  } moves[] = {{Qt::Key_End, "E010103"}, {Qt::Key_Home, "E010101"}, {Qt::Key_E, "E010102"}};
  for (const auto& m : moves) {
    Key(m.Key);
    EXPECT_EQ(Shown(), m.Id);
    EXPECT_EQ(Form->edtMemberNo->text(), QString(m.Id).right(2));
    EXPECT_EQ(Form->lbId->currentItem()->text(), m.Id);
    EXPECT_EQ(Form->WorkState(), wsLoad);
  }

  // A load that another program's lock refuses gives the selection back as well.
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");
  Dialogs.ExpectStartingWith(TMsgKind::Error, kBusy, TMsgButtons::Ok);
  Key(Qt::Key_Down);
  other.Rollback();
  EXPECT_EQ(Shown(), "E010102");
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Form->lbId->currentRow(), 1);
  EXPECT_EQ(Form->edtMemberNo->text(), "02");
  EXPECT_EQ(Cells()->Cells(7, 1), "3");
}

TEST_F(EntryTrustTest, DeleteAfterACancelledClickDeletesTheShownRespondentAndItsLine) {
  StoreAndStart({"E010101", "E010102", "E010103"});
  ClickListLine(0);
  Answer("5");
  Dialogs.Expect(TMsgKind::Confirmation, kChangedQuestion, TMsgButtons::YesNoCancel,
                 TMsgResult::Cancel);
  ClickListLine(1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Shown(), "E010101");

  Dialogs.Expect(TMsgKind::Warning, kDeleteQuestion, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnDelete);
  EXPECT_EQ(Rows("id = 'E010101'"), 0);
  EXPECT_EQ(Rows(), 140);
  EXPECT_EQ(ListLines(), (QStringList{"E010102", "E010103"}));
}

TEST_F(EntryTrustTest, AfterADeleteNothingIsSelectedAndNothingAsksToBeSaved) {
  StoreAndStart({"M040301", "M040302"}, "2", "4");
  ClickListLine(0);
  Dialogs.Expect(TMsgKind::Warning, kDeleteQuestion, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnDelete);
  EXPECT_EQ(ListLines(), QStringList{"M040302"});
  EXPECT_EQ(Selected(), -1);
  EXPECT_FALSE(Form->IsChanged());
  EXPECT_EQ(Form->WorkState(), wsDelete);
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:0/0"));
  EXPECT_EQ(Cells()->RowCount(), 1);

  // Nothing is selected to delete again, and leaving the page asks nothing.
  Dialogs.Expect(TMsgKind::Warning, kDeleteQuestion, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("삭제 할 아이디를 선택 하시기 바랍니다."),
                 TMsgButtons::Ok);
  Click(Form->btnDelete);
  EXPECT_EQ(Rows(), 70);
  ClickPage(1);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 1);
}

TEST_F(EntryTrustTest, TheCurrentRowIsAlwaysAShownRow) {
  StoreAndStart({"E010101"});
  const auto answer = [this](int AItem) {
    return Form->QryVaro()->DataList(AItem - 1)->FieldByValue("ANSWER");
  };
  Click(Form->btnNew);
  Click(Form->chkCategory[0]);  // item 1 belongs to sub-factor 1 and is hidden now
  ASSERT_FALSE(Grid()->IsRowShown(1));
  EXPECT_EQ(Grid()->CurrentRow(), 2);
  Answer("4");
  EXPECT_EQ(answer(1), "0");
  EXPECT_EQ(answer(2), "4");
  Type(Form->edtClassName, "1");
  Type(Form->edtMemberNo, "9");
  Click(Form->btnSave);

  // New and Load start on the first shown row.
  Click(Form->btnNew);
  EXPECT_EQ(Grid()->CurrentRow(), 2);
  Answer("5");
  EXPECT_EQ(answer(1), "0");
  EXPECT_EQ(answer(2), "5");
  Type(Form->edtClassName, "1");
  Type(Form->edtMemberNo, "8");
  Click(Form->btnSave);
  ClickListLine(0);
  ASSERT_EQ(Form->QryVaro()->DataLists().ItemName(), "E010101");
  EXPECT_EQ(Grid()->CurrentRow(), 2);
  Answer("5");
  EXPECT_EQ(answer(1), "3");
  EXPECT_EQ(answer(2), "5");

  // Hiding the current row moves it to the first shown row.
  Grid()->SetCurrentRow(4);
  Click(Form->chkCategory[3]);
  EXPECT_EQ(Grid()->CurrentRow(), 2);
}

TEST_F(EntryTrustTest, TheOverwriteQuestionAsksWheneverTheDatabaseHoldsTheId) {
  // A second program stores E010101 after this window has listed the IDs.
  StoreElsewhere(Folder.Path(), {"E010101"}, "1", "1", "1");
  EnterSheet(0, 1, 0, "1", "1", "55555");
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::No);
  Click(Form->btnSave);
  EXPECT_EQ(Rows("answer = 1"), 70);
  EXPECT_TRUE(Form->IsChanged());

  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnSave);
  EXPECT_EQ(Rows("answer = 5"), 5);
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});

  // The list holds an ID whose rows another program removed: no question, one line.
  Folder.Exec("DELETE FROM questionnaire");
  EnterSheet(0, 1, 0, "1", "1", "2");
  Click(Form->btnSave);
  EXPECT_EQ(Rows("answer = 2"), 1);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});

  // A stored respondent missing an item cannot be overwritten in full: a failure, not a save.
  Folder.Exec("DELETE FROM questionnaire WHERE no = 70");
  EnterSheet(0, 1, 0, "1", "1", "4");
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("데이터베이스에 저장된 E010101의 응답은 69개 문항뿐이어서"),
                             TMsgButtons::Ok);
  Click(Form->btnSave);
  EXPECT_EQ(Rows("answer = 2"), 1);
  EXPECT_EQ(Rows("answer = 4"), 0);
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_TRUE(Form->btnSave->isEnabled());
}

TEST_F(EntryTrustTest, AReplacedDatabaseIsOpenedAgainForTheNextSave) {
  EnterSheet(0, 1, 0, "1", "1", "1");
  Click(Form->btnSave);
  // A backup holding another respondent is restored while the program runs.
  TTempProgramFolder backup;
  StoreElsewhere(backup.Path(), {"H081025"}, "2", "8", "2");
  ASSERT_TRUE(Folder.ReplaceDatabase(backup.DbPath()));

  EnterSheet(0, 1, 0, "1", "2", "3");
  Click(Form->btnSave);
  EXPECT_EQ(Rows("id = 'E010102'"), 70);
  EXPECT_EQ(Rows(), 140);
  EXPECT_FALSE(Form->IsChanged());
  ClickPage(1);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 1);
}

TEST_F(EntryTrustTest, TwoPupilsEnteredWithTheKeysOnly) {
  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Form->WorkState(), wsEdit);
  EXPECT_EQ(Focus(), Form->edtClassName);

  // Back to the grade (one stop for the three schools), down to 중 2학년; back to sex, 여자.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Form->rdClass1->Button(0));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(Form->rdClass1->ItemIndex(), -1);
  EXPECT_EQ(Form->rdClass2->ItemIndex(), 1);
  EXPECT_EQ(Focus(), Form->rdClass2->Button(1));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Form->rdSex->Button(0));
  Key(Qt::Key_Down);
  EXPECT_EQ(Form->rdSex->ItemIndex(), 1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), Form->rdClass2->Button(1));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), Form->edtClassName);
  Keys("3");
  Key(Qt::Key_Tab);
  Keys("7");
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Tab);  // Save, Delete (on after a choice), Import, grid
  ASSERT_EQ(Focus(), Grid());
  Keys(Digits(70));
  Key(Qt::Key_Tab);  // Tab leaves the grid
  EXPECT_NE(Focus(), Grid());
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Grid());
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Rows("id = 'M040307' and sex = '2' and class = '4'"), 70);
  EXPECT_EQ(Rows("id = 'M040307' and no = 70 and answer = 5"), 1);
  EXPECT_EQ(Form->WorkState(), wsSave);
  EXPECT_EQ(Focus(), Form->btnNew);
  Key(Qt::Key_S, Qt::ControlModifier);  // Save is off now: nothing happens
  EXPECT_EQ(Form->WorkState(), wsSave);

  // Enter on "설문자 추가 생성" starts the next pupil; Space on Save stores it.
  Key(Qt::Key_Return);
  ASSERT_EQ(Form->WorkState(), wsEdit);
  EXPECT_EQ(Focus(), Form->edtClassName);
  Keys("3");
  Key(Qt::Key_Tab);
  Keys("8");
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);  // Save, Import, grid
  ASSERT_EQ(Focus(), Grid());
  Keys(Digits(70, 2));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Backtab, Qt::ShiftModifier);  // Import, Delete, Save
  EXPECT_EQ(Focus(), Form->btnSave);
  Key(Qt::Key_Space);
  EXPECT_EQ(Rows("id = 'E010308' and sex = '1' and class = '1'"), 70);
  EXPECT_EQ(Rows("id = 'E010308' and no = 1 and answer = 3"), 1);
  EXPECT_EQ(ListLines(), (QStringList{"M040307", "E010308"}));
  EXPECT_EQ(Focus(), Form->btnNew);
  EXPECT_FALSE(Form->IsChanged());
}

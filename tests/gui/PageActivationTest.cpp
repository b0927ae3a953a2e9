// Bringing a result page to the front rebuilds it, unless the entry page has unsaved edits.
#include <QAbstractItemModelTester>

#include "ResultPagesFixture.h"
#include "store/SqliteDb.h"

namespace {

TEST_F(ResultPagesTest, UnsavedEditsWarnAndRebuildNothing) {
  const QString question = QStringLiteral("변경된 내용이 있습니다.\r\n저장 하시겠습니까?");
  // A mark in what each page showed; it must survive the warned activation.
  struct TCase {
    int Page;
    std::function<void(TfrmMain&)> Mark;
    std::function<bool(const TfrmMain&)> Marked;
  };
  const TCase cases[] = {
      {1, [](TfrmMain& F) { F.AdvStringGrid2->Model()->SetCells(1, 2, "mark"); },
       [](const TfrmMain& F) { return F.AdvStringGrid2->Model()->Cells(1, 2) == "mark"; }},
      {2, [](TfrmMain& F) { F.sgResult2->Model()->SetCells(0, 1, "mark"); },
       [](const TfrmMain& F) { return F.sgResult2->Model()->Cells(0, 1) == "mark"; }},
      {3, [](TfrmMain& F) { F.chkSexFemale->setChecked(true); },
       [](const TfrmMain& F) { return F.chkSexFemale->isChecked(); }},
      {4, [](TfrmMain& F) { F.sgResult4->Model()->SetCells(0, 1, "mark"); },
       [](const TfrmMain& F) { return F.sgResult4->Model()->Cells(0, 1) == "mark"; }},
  };
  StoreSheet("E010101", "1", "1", AllAnswers(3));
  for (const TCase& c : cases) {
    Open();
    OpenPage(c.Page);
    OpenPage(0);
    c.Mark(*Form);
    EnterSheet(0, 1, 0, "", "", "123");
    Dialogs.Expect(TMsgKind::Confirmation, question, TMsgButtons::YesNoCancel, TMsgResult::Yes);
    Dialogs.Expect(TMsgKind::Warning, QStringLiteral("반을 입력 해주시기 바랍니다."),
                   TMsgButtons::Ok);
    Dialogs.Expect(TMsgKind::Warning,
                   QStringLiteral("변경된 내용이 있습니다.\r\n저장하시기 바랍니다."),
                   TMsgButtons::Ok);
    OpenPage(c.Page);
    EXPECT_TRUE(Dialogs.AllShown());
    EXPECT_TRUE(c.Marked(*Form)) << c.Page;
    EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:3/70")) << c.Page;
    EXPECT_EQ(Form->QryVaro()->Count(), 70);  // the sheet with the edits is kept
  }
}

TEST_F(ResultPagesTest, ADatabaseErrorShowsAnErrorBoxAndSkipsTheRestOfThePage) {
  StoreSheet("E010101", "1", "1", AllAnswers(3));
  OpenPage(1);
  ASSERT_EQ(Form->StatusPanel0->text(), QStringLiteral("* 평균점수는 5점 만점임."));
  Folder.Exec("drop table questionnaire");
  Dialogs.ExpectStartingWith(TMsgKind::Error, QString(), TMsgButtons::Ok);  // SQLite's words
  OpenPage(2);
  EXPECT_TRUE(Dialogs.AllShown());
  // The set-up ran, the query failed, and the status bar was not updated.
  EXPECT_EQ(Form->sgResult2->Model()->Cells(11, 0), QStringLiteral("총점"));
  EXPECT_EQ(Form->sgResult2->Model()->Cells(0, 1), QString());
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("* 평균점수는 5점 만점임."));
}

TEST_F(ResultPagesTest, TheResultModelsKeepQtsModelRules) {
  // A broken rule ends the test program at once.
  using TMode = QAbstractItemModelTester::FailureReportingMode;
  QAbstractItemModelTester summary(Form->AdvStringGrid2->Model(), TMode::Fatal);
  QAbstractItemModelTester factors(Form->sgResult2->Model(), TMode::Fatal);
  QAbstractItemModelTester answers(Form->sgResult4->Model(), TMode::Fatal);
  for (int round = 0; round < 2; ++round) {
    StoreSheet(QStringLiteral("E01010%1").arg(round + 1), "1", "1", AllAnswers(round + 2));
    for (int page : {1, 2, 4, 0}) OpenPage(page);
  }
  EXPECT_EQ(Form->sgResult4->Model()->rowCount(), 2);
  EXPECT_EQ(Form->AdvStringGrid2->Model()->Cells(3, 2), "2");
}

TEST_F(ResultPagesTest, ResizingFitsTheGridOfTheActivePage) {
  OpenPage(1);
  Form->resize(1000, 600);
  QCoreApplication::processEvents();
  TGridView* summary = Form->AdvStringGrid2;
  const int k = summary->HasVerticalScrollBar() ? 0 : 1;
  EXPECT_EQ(summary->ColWidth(5), (summary->width() - 140) / 12 - k);
  OpenPage(2);
  Form->resize(900, 600);
  QCoreApplication::processEvents();
  TGridView* factors = Form->sgResult2;
  const int k2 = factors->HasVerticalScrollBar() ? 5 : 1;
  EXPECT_EQ(factors->ColWidth(0), 100);
  EXPECT_EQ(factors->ColWidth(11), (factors->width() - 100) / 11 - k2);
  OpenPage(4);
  Form->resize(1100, 600);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form->sgResult4->ColWidth(3), 30);
}

}  // namespace

TEST_F(ResultPagesTest, ALockHeldByAnotherProgramGivesTheBusyMessageOnEveryResultPage) {
  StoreSheet("E010101", "1", "1", AllAnswers(3));
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");
  for (int page : {1, 2, 3, 4}) {
    OpenPage(0);
    Dialogs.ExpectStartingWith(
        TMsgKind::Error, QStringLiteral("다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고 있어"),
        TMsgButtons::Ok);
    OpenPage(page);
    EXPECT_TRUE(Dialogs.AllShown()) << page;
    EXPECT_TRUE(Form->isVisible());
  }
  other.Rollback();
  OpenPage(0);
  OpenPage(4);
  EXPECT_EQ(Form->sgResult4->Model()->Cells(0, 1), "E010101");
  EXPECT_EQ(Form->sgResult4->Model()->Cells(72, 1), "3");
  EXPECT_EQ(Rows("id = 'E010101' and answer = 3"), 70);
}

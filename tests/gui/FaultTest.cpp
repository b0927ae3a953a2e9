// Failures a school PC can meet end in a clear Korean message, lose nothing that was stored,
// and leave the program running.
#include <QFile>
#include <QProcess>

#include "MainWindowFixture.h"
#include "store/SqliteDb.h"

namespace {

const QString kBusy = QStringLiteral("다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고 있어");

// Makes a file unchangeable even for root, as a locked-down school PC's file would be.
bool SetImmutable(const QString& APath, bool AOn) {
  return QProcess::execute("chattr", {AOn ? "+i" : "-i", APath}) == 0;
}

}  // namespace

TEST_F(MainWindowTest, ALockedDatabaseDuringASaveLosesNothing) {
  EnterSheet(0, 1, 0, "1", "1", "54321");
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");
  Dialogs.ExpectStartingWith(TMsgKind::Error, kBusy, TMsgButtons::Ok);
  Click(Form->btnSave);
  other.Rollback();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(ListLines(), QStringList());
  EXPECT_EQ(Form->QryVaro()->Count(), 70);  // the sheet is still there to save again

  Click(Form->btnSave);
  EXPECT_EQ(Rows("id = 'E010101'"), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
}

TEST_F(MainWindowTest, AReadOnlyDatabaseIsReportedAndKeepsItsAnswers) {
  EnterSheet(0, 1, 0, "1", "1", "1");
  Click(Form->btnSave);
  if (!SetImmutable(Folder.DbPath(), true)) GTEST_SKIP() << "chattr is not available here";
  Form.reset();
  Open();  // the program starts on a file it cannot write
  ClickListLine(0);
  Answer("5");
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?"),
                 TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("데이터베이스 파일(varo.db3)에 쓸 수 없습니다."),
                             TMsgButtons::Ok);
  Click(Form->btnSave);
  SetImmutable(Folder.DbPath(), false);
  EXPECT_EQ(Rows("no = 1 and answer = 1"), 1);
  EXPECT_TRUE(Form->IsChanged());  // the edit is still guarded
}

TEST(MainWindowFaults, AFileThatIsNotADatabaseIsReportedAndLeftAlone) {
  TTempProgramFolder folder;
  QFile file(folder.DbPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const QByteArray junk(4096, 'x');
  file.write(junk);
  file.close();
  TScriptedDialogs dialogs;
  dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("데이터베이스 파일(varo.db3)이 올바른 데이터베이스가 아닙니다."),
                             TMsgButtons::Ok);
  TfrmMain form(dialogs, folder.Path());
  form.show();
  EXPECT_EQ(form.lbId->count(), 0);
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), junk);
}

TEST(MainWindowFaults, ADatabaseWithoutTheTableCanBeRepairedByTheReset) {
  TTempProgramFolder folder;
  folder.Exec("DROP TABLE questionnaire");
  TScriptedDialogs dialogs;
  dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("데이터베이스 파일(varo.db3)에 설문 테이블이 없습니다."),
                             TMsgButtons::Ok);
  TfrmMain form(dialogs, folder.Path());
  form.show();
  form.PageControl1->SelectPage(5);
  dialogs.Expect(TMsgKind::Warning,
                 QStringLiteral("현재까지 작업한 내용이 전부 삭제 됩니다.\r\n실행 하시겠습니까?"),
                 TMsgButtons::YesNo, TMsgResult::Yes);
  QTest::mouseClick(form.btnEnvTableInit, Qt::LeftButton);
  EXPECT_EQ(folder.Scalar("select count(*) from questionnaire"), "0");
}

TEST_F(MainWindowTest, ErrorsReachTheWindowLeftAfterASecondOneCloses) {
  {
    TTempProgramFolder otherFolder;
    TScriptedDialogs otherDialogs;
    TfrmMain second(otherDialogs, otherFolder.Path());
  }
  EnterSheet(0, 1, 0, "1", "1", "1");
  Folder.Exec("CREATE TRIGGER refuse BEFORE INSERT ON questionnaire "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Dialogs.ExpectStartingWith(TMsgKind::Error, QStringLiteral("데이터베이스 작업 중 오류가 발생했습니다."),
                             TMsgButtons::Ok);
  Click(Form->btnSave);
  EXPECT_EQ(Rows(), 0);
}

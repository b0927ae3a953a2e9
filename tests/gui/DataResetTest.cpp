#include <QDir>

#include "MainWindowFixture.h"
#include "store/SqliteDb.h"

namespace {

const char* const kQuestion = "현재까지 작업한 내용이 전부 삭제 됩니다.\r\n실행 하시겠습니까?";

}  // namespace

class DataResetTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    EnterSheet(0, 1, 0, "1", "1", "12345");
    Click(Form->btnSave);
    Form->PageControl1->SelectPage(5);
  }
  QStringList Backups() const {
    return QDir(Folder.Path()).entryList({"varo-backup-*.db3"}, QDir::Files);
  }
  void AskAndAnswer(TMsgResult AAnswer) {
    Dialogs.Expect(TMsgKind::Warning, QString::fromUtf8(kQuestion), TMsgButtons::YesNo, AAnswer);
    Click(Form->btnEnvTableInit);
  }
};

TEST_F(DataResetTest, NoChangesNothing) {
  AskAndAnswer(TMsgResult::No);
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
  EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(DataResetTest, YesBacksUpThenEmptiesTheTable) {
  AskAndAnswer(TMsgResult::Yes);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Folder.Scalar("select count(*) from sqlite_master where name = 'questionnaire_Index01'"),
            "1");
  EXPECT_EQ(ListLines(), QStringList());
  EXPECT_EQ(Form->edtClassName->text(), "");
  EXPECT_EQ(Form->edtMemberNo->text(), "");
  EXPECT_EQ(Form->QryVaro()->Count(), 0);
  EXPECT_EQ(Form->PageControl1->currentIndex(), 5);

  // The backup holds every answer that was stored before the reset.
  const QStringList backups = Backups();
  ASSERT_EQ(backups.size(), 1);
  TSqlConnection copy;
  copy.SetDatabase(QDir(Folder.Path()).filePath(backups[0]));
  copy.Open();
  TSqlQuery q;
  q.Open(copy, "select count(*), sum(answer) from questionnaire where id = 'E010101'");
  EXPECT_EQ(q.AsText(0), "70");
  EXPECT_EQ(q.AsText(1), "15");

  // Again on an empty table, the same way and without a message; a second backup name.
  AskAndAnswer(TMsgResult::Yes);
  EXPECT_EQ(Backups().size(), 2);

  // A new respondent can be saved at once.
  Form->PageControl1->SelectPage(0);
  EnterSheet(1, 2, 0, "2", "3", "5");
  Click(Form->btnSave);
  EXPECT_EQ(ListLines(), QStringList{"M030203"});
}

TEST_F(DataResetTest, ALockedDatabaseResetsNothingAndSaysSo) {
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN IMMEDIATE");  // another program is writing
  Dialogs.Expect(TMsgKind::Warning, QString::fromUtf8(kQuestion), TMsgButtons::YesNo,
                 TMsgResult::Yes);
  Dialogs.ExpectStartingWith(
      TMsgKind::Error, QStringLiteral("데이터를 초기화하지 못했습니다. 아무것도 삭제되지 않았습니다.\r\n\r\n"
                                      "다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고"),
      TMsgButtons::Ok);
  Click(Form->btnEnvTableInit);
  other.Rollback();
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
}

TEST_F(DataResetTest, WithoutABackupNothingIsReset) {
  // Another program holds the file exclusively: not even a copy can be read.
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");
  Dialogs.Expect(TMsgKind::Warning, QString::fromUtf8(kQuestion), TMsgButtons::YesNo,
                 TMsgResult::Yes);
  Dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("백업 파일을 만들 수 없어 초기화하지 않았습니다."),
                             TMsgButtons::Ok);
  Click(Form->btnEnvTableInit);
  other.Rollback();
  EXPECT_EQ(Rows(), 70);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
}

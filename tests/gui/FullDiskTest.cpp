// Files written on a full disk through the real buttons: the old file of that name stays as it
// was, no partial file is left, and the error box names the path and the cause.
#include <QDir>
#include <QFile>

#include "MainWindowFixture.h"
#include "support/TmpfsMount.h"

namespace {

const char* const kFullDisk =
    "\r\n디스크에 남은 공간이 부족합니다. 원래 있던 파일은 바뀌지 않았습니다.\r\n\r\n";

}  // namespace

class FullDiskTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    EnterSheet(0, 1, 0, "1", "1", "12345");
    Click(Form->btnSave);
  }
};

TEST_F(FullDiskTest, ExportsKeepTheOldFileAndNameThePathAndTheCause) {
  TTmpfsMount disk(512);
  SKIP_UNLESS_MOUNTED(disk);
  const struct {
    int Page;
    QPushButton* TfrmMain::*Button;
    const char* File;
    const char* Filter;
    const char* Title;
  } kCases[] = {
      {1, &TfrmMain::BitBtn1, "summary.csv", "CSV-분리 구분 (*.csv)|*.CSV",
       "엑셀파일을 저장할 수 없습니다."},
      {2, &TfrmMain::BitBtn2, "person.csv", "CSV-분리 구분 (*.csv)|*.CSV",
       "엑셀파일을 저장할 수 없습니다."},
      {4, &TfrmMain::btnResult3, "old.csv", "CSV-분리 구분 (*.csv)|*.CSV",
       "엑셀파일을 저장할 수 없습니다."},
      {3, &TfrmMain::btnSaveChart, "chart.bmp", "BMP-비트맵 파일 (*.bmp)|*.BMP",
       "그래프 그림 파일을 저장할 수 없습니다."},
  };
  QStringList names;
  for (const auto& c : kCases) {
    Put(disk.FilePath(c.File), "old " + QByteArray(c.File));
    names.append(c.File);
  }
  names.sort();
  disk.Fill();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.File);
    const QString path = disk.FilePath(c.File);
    ClickPage(c.Page);
    Dialogs.ExpectSaveFile(QString::fromUtf8(c.Filter), path);
    if (c.Page == 3)
      Dialogs.Expect(TMsgKind::Confirmation,
                     QStringLiteral("파일이 존재 합니다.\r\n덮어 쓰시겠습니까?"),
                     TMsgButtons::YesNo, TMsgResult::Yes);
    Dialogs.ExpectStartingWith(
        TMsgKind::Error, QString::fromUtf8(c.Title) + "\r\n" + path + QString::fromUtf8(kFullDisk),
        TMsgButtons::Ok);
    Click((*Form).*c.Button);
    EXPECT_TRUE(Dialogs.AllShown());
    EXPECT_EQ(ReadAll(path), "old " + QByteArray(c.File));
    EXPECT_EQ(disk.Files(), names) << "a partial file was left";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(FullDiskTest, AResetWhoseBackupCannotBeWrittenResetsNothing) {
  // The program's folder on the full disk: varo.db3 can be read, a copy cannot be written.
  TTmpfsMount disk(1024);
  SKIP_UNLESS_MOUNTED(disk);
  Form.reset();
  ASSERT_TRUE(QFile::copy(Folder.DbPath(), disk.FilePath("varo.db3")));
  ASSERT_TRUE(
      QFile::copy(Folder.LibraryPath(), disk.FilePath(QFileInfo(Folder.LibraryPath()).fileName())));
  Form = std::make_unique<TfrmMain>(Dialogs, disk.Path());
  Form->show();
  const QStringList before = disk.Files();
  disk.Fill();
  ClickPage(5);
  Dialogs.Expect(TMsgKind::Warning,
                 QStringLiteral("현재까지 작업한 내용이 전부 삭제 됩니다.\r\n실행 하시겠습니까?"),
                 TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.ExpectStartingWith(
      TMsgKind::Error,
      QStringLiteral("백업 파일을 만들 수 없어 초기화하지 않았습니다. 저장된 자료는 그대로 "
                     "있습니다.\r\n") +
          disk.FilePath("varo-backup-"),
      TMsgButtons::Ok);
  Click(Form->btnEnvTableInit);
  ASSERT_TRUE(Dialogs.AllShown());
  const QString message = Dialogs.Shown().back().Text;
  EXPECT_TRUE(message.contains(QStringLiteral(".db3\r\n디스크에 남은 공간이 부족합니다.")))
      << message.toStdString();
  EXPECT_FALSE(message.contains("varo.db3")) << message.toStdString();
  EXPECT_EQ(disk.Files(), before) << "a partial backup was left";
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
  TSqlConnection db;
  db.SetDatabase(disk.FilePath("varo.db3"));
  db.Open();
  TSqlQuery q;
  q.Open(db, "SELECT count(*) FROM questionnaire");
  EXPECT_EQ(q.AsText(0, 0), "70");
}

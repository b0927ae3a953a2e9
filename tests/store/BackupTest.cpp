// The copy of varo.db3 made before a reset: complete under its own name, or not there at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include <sys/resource.h>

#include "platform/TextFile.h"
#include "store/uQryVaro.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TmpfsMount.h"

namespace {

// In a child process: the system kills it when a file it writes grows past ALimit bytes.
void CopyWithFileSizeLimit(TQryVaro& AStore, const QString& APath, rlim_t ALimit) {
  rlimit limit;
  limit.rlim_cur = limit.rlim_max = ALimit;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_DFL);
  AStore.BackupDatabase(APath);
  std::_Exit(0);
}

class BackupTest : public ::testing::Test {
 protected:
  TTempProgramFolder Folder;
  TScriptedDialogs Dialogs;
  std::unique_ptr<TQryVaro> Store;

  void SetUp() override {
    // About 400 KB, so that a copy takes many pages.
    Folder.Exec(
        "CREATE TABLE filler (b blob);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO filler SELECT randomblob(1000) FROM n;"
        "INSERT INTO questionnaire (id, sex, class, no, answer1, answer2, answer3, answer4, "
        "answer5, answer, category) VALUES ('E010101', '1', '1', 1, 1, 2, 3, 4, 5, 3, 1)");
    Store = std::make_unique<TQryVaro>(Dialogs, Folder.Path());
  }
  QString InFolder(const QString& AName) const { return QDir(Folder.Path()).filePath(AName); }
  // The finished backups as the program names them.
  QStringList Backups() const {
    return QDir(Folder.Path()).entryList({"varo-backup-*.db3"}, QDir::Files);
  }
  // Rows of the filler and the one answer, read from a copy; empty when it is no database.
  static QString Content(const QString& APath) {
    try {
      TSqlConnection copy;
      copy.SetDatabase(APath);
      copy.Open();
      TSqlQuery q;
      q.Open(copy,
             "SELECT (SELECT count(*) FROM filler) || '|' || (SELECT answer FROM questionnaire)");
      return q.AsText(0, 0);
    } catch (const EDatabaseError&) {
      return QString();
    }
  }
};

}  // namespace

TEST_F(BackupTest, ACompleteCopyUnderItsNameAndNothingElse) {
  const QString path = InFolder("varo-backup-20260101-120000.db3");
  Store->BackupDatabase(path);
  EXPECT_EQ(Content(path), "400|3");
  EXPECT_EQ(Backups(), QStringList{"varo-backup-20260101-120000.db3"});
  EXPECT_FALSE(QFile::exists(TQryControl::BackupTemporaryName(path)));
}

// A database only its owner may read (the per-user data file) gives a backup only its owner may
// read, not one that the umask opens to everybody.
TEST_F(BackupTest, TheCopyHasThePermissionsOfTheDatabase) {
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  ASSERT_TRUE(QFile::setPermissions(InFolder("varo.db3"), ownerOnly));
  const QString path = InFolder("varo-backup-20260101-120000.db3");
  Store->BackupDatabase(path);
  EXPECT_EQ(Content(path), "400|3");
  EXPECT_EQ(QFile::permissions(path), ownerOnly);
}

TEST_F(BackupTest, ACopyKilledMidwayNeverLooksLikeABackup) {
  const QString path = InFolder("varo-backup-20260101-120000.db3");
  const QString temporary = TQryControl::BackupTemporaryName(path);
  // The copying process is killed by the system once it has written 64 KB of the copy.
  EXPECT_EXIT(CopyWithFileSizeLimit(*Store, path, 64 * 1024), ::testing::KilledBySignal(SIGXFSZ),
              "");
  EXPECT_TRUE(QFile::exists(temporary)) << "the kill did not come during the copy";
  EXPECT_GT(QFileInfo(temporary).size(), 0);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_FALSE(QFile::exists(path));

  // The next backup of that name is whole; what the killed one left is gone.
  Store->BackupDatabase(path);
  EXPECT_EQ(Content(path), "400|3");
  EXPECT_FALSE(QFile::exists(temporary));
  EXPECT_FALSE(QFile::exists(temporary + "-journal"));
}

TEST_F(BackupTest, ALeftoverTemporaryAndItsJournalDoNotGetIntoTheCopy) {
  const QString path = InFolder("varo-backup-20260101-120000.db3");
  const QString temporary = TQryControl::BackupTemporaryName(path);
  // A half copy and a journal as a crash leaves them: the journal must not be rolled back into
  // the new copy.
  QFile::copy(Folder.DbPath(), temporary);
  QFile half(temporary);
  ASSERT_TRUE(half.resize(half.size() / 2));
  QFile journal(temporary + "-journal");
  ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
  journal.write(QByteArray(4096, 'j'));
  journal.close();
  Store->BackupDatabase(path);
  EXPECT_EQ(Content(path), "400|3");
  EXPECT_FALSE(QFile::exists(temporary));
  EXPECT_FALSE(QFile::exists(temporary + "-journal"));
}

TEST_F(BackupTest, ACopyThatCannotBeMadeNamesTheBackupFileAndItsCause) {
  TTmpfsMount disk(256);
  std::vector<std::pair<QString, QString>> cases = {
      {InFolder("없는 폴더/varo-backup-1.db3"), "저장할 폴더가 없습니다."}};
  if (disk.Mounted()) {
    disk.Fill();
    cases.push_back({disk.FilePath("varo-backup-2.db3"), "디스크에 남은 공간이 부족합니다."});
  } else {
    std::cout << "[  NOTE    ] full-disk case left out: " << disk.Reason().toStdString() << "\n";
  }
  for (const auto& [path, cause] : cases) {
    SCOPED_TRACE(path.toStdString());
    try {
      Store->BackupDatabase(path, "제목");
      ADD_FAILURE() << "no error raised";
    } catch (const EFileError& e) {
      const QString message = QString::fromUtf8(e.what());
      EXPECT_TRUE(message.startsWith("제목\r\n" + path + "\r\n" + cause)) << e.what();
      EXPECT_FALSE(message.contains("varo.db3")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(TQryControl::BackupTemporaryName(path)));
    EXPECT_FALSE(QFile::exists(TQryControl::BackupTemporaryName(path) + "-journal"));
  }
  if (disk.Mounted()) {
    EXPECT_EQ(disk.Files(), QStringList());
  }
}

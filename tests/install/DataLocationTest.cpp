// Where varo.db3 lives. These tests need a program folder the test cannot write, so they run as
// an ordinary user: ctest starts this program through run-unprivileged.sh, which drops root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "gui/MainWindowFixture.h"
#include "store/SqliteDb.h"
#include "store/uQryVaro.h"
#include "support/ScriptedDialogs.h"
#include "support/Sheets.h"
#include "support/TempProgramFolder.h"

namespace {

constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner;

// The user's data home of a fresh account: XDG_DATA_HOME points at a temporary folder for the
// life of the object, so QStandardPaths finds the application's data folder below it.
class TUserDataHome {
 public:
  TUserDataHome()
      : FOld(qgetenv("XDG_DATA_HOME")), FHadOld(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", FDir.path().toLocal8Bit());
  }
  ~TUserDataHome() {
    if (FHadOld)
      qputenv("XDG_DATA_HOME", FOld);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  QString Path() const { return FDir.path(); }
  // The application's folder below the data home, as the program names it.
  QString AppFolder() const { return FDir.filePath(QCoreApplication::applicationName()); }
  QString DbPath() const { return AppFolder() + QStringLiteral("/varo.db3"); }

 private:
  QTemporaryDir FDir;
  QByteArray FOld;
  bool FHadOld;
};

// Makes a folder read-only for the test's life; stops the test when the process can still write
// there (root ignores permissions: run through run-unprivileged.sh).
class TReadOnlyFolder {
 public:
  explicit TReadOnlyFolder(const QString& APath) : FPath(APath) {
    QFile::setPermissions(FPath, kReadOnly);
  }
  ~TReadOnlyFolder() { QFile::setPermissions(FPath, kWritable); }
  bool Holds() const { return !QFileInfo(FPath).isWritable(); }

 private:
  QString FPath;
};

#define ASSERT_READ_ONLY(folder) \
  ASSERT_TRUE((folder).Holds()) << "needs an unprivileged user; ctest runs this through setpriv"

QString Scalar(const QString& ADbPath, const QString& ASql) {
  TSqlConnection connection;
  connection.SetDatabase(ADbPath);
  connection.Open();
  TSqlQuery query;
  query.Open(connection, ASql);
  return query.RowCount() > 0 ? query.AsText(0, 0) : QString();
}

}  // namespace

TEST(DataLocation, AReadOnlyProgramFolderWithoutDatabaseUsesTheUserFolder) {
  TUserDataHome home;
  TTempProgramFolder folder(TTempProgramFolder::TContent::Empty);
  TReadOnlyFolder readOnly(folder.Path());
  ASSERT_READ_ONLY(readOnly);

  {
    TScriptedDialogs dialogs;  // no box is expected
    TQryVaro store(dialogs, folder.Path());
    EXPECT_FALSE(dialogs.TerminateRequested());
    EXPECT_TRUE(store.UsesUserDataFolder());
    EXPECT_EQ(store.DbPath(), home.DbPath());
    EXPECT_TRUE(store.zcConnect().Connected());
    // The library check looks at the SQLite library the process has loaded.
    EXPECT_EQ(store.DriverPath(), TQryControl::LoadedLibraryPath());
    EXPECT_TRUE(QFileInfo(store.DriverPath()).isFile()) << store.DriverPath().toStdString();
    EXPECT_TRUE(store.DriverPath().contains(QStringLiteral("sqlite3")))
        << store.DriverPath().toStdString();

    // The first start made the empty table and its index, and nothing else in the folder.
    EXPECT_EQ(Scalar(home.DbPath(), "select count(*) from questionnaire"), "0");
    EXPECT_EQ(Scalar(home.DbPath(),
                     "select count(*) from sqlite_master where name = 'questionnaire_Index01'"),
              "1");
    EXPECT_EQ(QDir(home.AppFolder()).entryList(QDir::Files), QStringList{"varo.db3"});
    QStringList ids{"kept"};
    EXPECT_FALSE(store.GetIdList(ids));

    FillSheet(store, "E010101", "1", "1", [](int AItem) { return QString::number(AItem % 5 + 1); });
    EXPECT_TRUE(store.SaveData());
  }
  EXPECT_FALSE(QFileInfo::exists(folder.DbPath()));

  // The next start finds the file the first one made, with the sheet saved there.
  TScriptedDialogs dialogs;
  TQryVaro store(dialogs, folder.Path());
  EXPECT_FALSE(dialogs.TerminateRequested());
  ASSERT_TRUE(store.LoadData("E010101"));
  EXPECT_EQ(store.Count(), 70);
  EXPECT_EQ(store.DataList(69)->FieldByValue("ANSWER"), "1");
}

TEST(DataLocation, ADatabaseBesideTheProgramIsUsedWhereverTheFolderIs) {
  struct TCase {
    bool ReadOnly;
  };
  for (const TCase t : {TCase{false}, TCase{true}}) {
    SCOPED_TRACE(t.ReadOnly ? "read-only folder" : "writable folder");
    TUserDataHome home;
    TTempProgramFolder folder;
    std::optional<TReadOnlyFolder> readOnly;
    if (t.ReadOnly) {
      readOnly.emplace(folder.Path());
      ASSERT_READ_ONLY(*readOnly);
    }
    TScriptedDialogs dialogs;
    TQryVaro store(dialogs, folder.Path());
    EXPECT_FALSE(dialogs.TerminateRequested());
    EXPECT_FALSE(store.UsesUserDataFolder());
    EXPECT_EQ(store.DbPath(), QFileInfo(folder.DbPath()).absoluteFilePath());
    EXPECT_EQ(store.DriverPath(), QFileInfo(folder.LibraryPath()).absoluteFilePath());
    EXPECT_TRUE(store.zcConnect().Connected());
    EXPECT_FALSE(QFileInfo::exists(home.AppFolder()));
  }
}

TEST(DataLocation, AWritableProgramFolderWithoutDatabaseEndsWithTheMessageAsBefore) {
  TUserDataHome home;
  TTempProgramFolder folder(TTempProgramFolder::TContent::WithoutDatabase);
  TScriptedDialogs dialogs;
  dialogs.Expect(TMsgKind::Plain, QStringLiteral("DB 파일이 없습니다."), TMsgButtons::Ok);
  TQryVaro store(dialogs, folder.Path());
  EXPECT_TRUE(dialogs.TerminateRequested());
  EXPECT_FALSE(store.UsesUserDataFolder());
  EXPECT_FALSE(QFileInfo::exists(folder.DbPath()));
  EXPECT_FALSE(QFileInfo::exists(home.AppFolder()));
}

TEST(DataLocation, AUserFolderThatCannotBeMadeIsNamedAndTheProgramEnds) {
  TUserDataHome home;
  TReadOnlyFolder lockedHome(home.Path());
  ASSERT_READ_ONLY(lockedHome);
  TTempProgramFolder folder(TTempProgramFolder::TContent::Empty);
  TReadOnlyFolder readOnly(folder.Path());
  ASSERT_READ_ONLY(readOnly);

  TScriptedDialogs dialogs;
  dialogs.ExpectStartingWith(
      TMsgKind::Error,
      QStringLiteral("사용자 데이터 폴더에 DB 파일을 만들 수 없습니다.\r\n") + home.DbPath() +
          QStringLiteral("\r\n\r\n"),
      TMsgButtons::Ok);
  TQryVaro store(dialogs, folder.Path());
  EXPECT_TRUE(dialogs.AllShown());
  EXPECT_TRUE(dialogs.TerminateRequested());
  EXPECT_FALSE(store.zcConnect().Connected());
  EXPECT_TRUE(QDir(home.Path()).isEmpty());
}

// The whole window of an installed program in a fresh account: it starts with an empty list,
// saves into the user's folder, and the data reset leaves its backup beside that file.
class UserFolderWindowTest : public MainWindowTest {
 protected:
  std::optional<TUserDataHome> Home;
  std::optional<TReadOnlyFolder> ReadOnly;

  void SetUp() override {
    Home.emplace();
    QFile::remove(Folder.DbPath());
    ReadOnly.emplace(Folder.Path());
    ASSERT_READ_ONLY(*ReadOnly);
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    Form.reset();
    ReadOnly.reset();
    Home.reset();
  }
};

TEST_F(UserFolderWindowTest, SavesThereAndTheResetBacksUpThere) {
  ASSERT_TRUE(Form->QryVaro()->UsesUserDataFolder());
  EXPECT_EQ(ListLines(), QStringList());
  EnterSheet(0, 1, 0, "1", "1", "12345");
  Click(Form->btnSave);
  EXPECT_EQ(ListLines(), QStringList{"E010101"});
  EXPECT_EQ(Scalar(Home->DbPath(), "select count(*) from questionnaire"), "70");

  // After a restart the respondent is still listed.
  Form.reset();
  Open();
  EXPECT_EQ(ListLines(), QStringList{"E010101"});

  Form->PageControl1->SelectPage(5);
  Dialogs.Expect(TMsgKind::Warning,
                 QStringLiteral("현재까지 작업한 내용이 전부 삭제 됩니다.\r\n실행 하시겠습니까?"),
                 TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnEnvTableInit);
  EXPECT_EQ(Scalar(Home->DbPath(), "select count(*) from questionnaire"), "0");
  const QStringList backups = QDir(Home->AppFolder()).entryList({"varo-backup-*.db3"}, QDir::Files);
  ASSERT_EQ(backups.size(), 1);
  EXPECT_EQ(Scalar(QDir(Home->AppFolder()).filePath(backups[0]),
                   "select count(*) from questionnaire where id = 'E010101'"),
            "70");
  EXPECT_EQ(QDir(Folder.Path()).entryList(QDir::Files),
            QStringList{QFileInfo(Folder.LibraryPath()).fileName()});
}

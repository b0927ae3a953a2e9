#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "store/uQryVaro.h"
#include "store/uQuestionnaireStr.h"
#include "support/ScriptedDialogs.h"
#include "support/Sheets.h"
#include "support/TempProgramFolder.h"

namespace {

// Gives the blank sheet in the store's container an ID, as the save of the entry page does.
void PrepareSheet(TQryVaro& AStore, const QString& AId, const QString& AAnswer = "3") {
  FillSheet(AStore, AId, "1", "1", [&](int) { return AAnswer; });
}

class QryVaroTest : public ::testing::Test {
 protected:
  TTempProgramFolder Folder;
  TScriptedDialogs Dialogs;
  TQryVaro Store{Dialogs, Folder.Path()};

  int Rows(const QString& AWhere = "1") {
    return Folder.Scalar("select count(*) from questionnaire where " + AWhere).toInt();
  }
};

}  // namespace

TEST(QryControlStart, MissingFilesGiveTheirMessageInOrderAndCreateNothing) {
  struct TCase {
    TTempProgramFolder::TContent Content;
    const char* Message;
  };
  const TCase cases[] = {
      {TTempProgramFolder::TContent::Empty, "DB 파일이 없습니다."},
      {TTempProgramFolder::TContent::WithoutDatabase, "DB 파일이 없습니다."},
      {TTempProgramFolder::TContent::WithoutLibrary, "SQLITE3 라이브러리가 없습니다."},
  };
  for (const TCase& t : cases) {
    TTempProgramFolder folder(t.Content);
    const bool hadDatabase = QFileInfo::exists(folder.DbPath());
    TScriptedDialogs dialogs;
    dialogs.Expect(TMsgKind::Plain, QString::fromUtf8(t.Message), TMsgButtons::Ok);
    TQryVaro store(dialogs, folder.Path());
    EXPECT_TRUE(dialogs.TerminateRequested());
    EXPECT_EQ(store.ErrMessage(), QString::fromUtf8(t.Message));
    EXPECT_FALSE(store.zcConnect().Connected());
    EXPECT_EQ(QFileInfo::exists(folder.DbPath()), hadDatabase);

    // A later query finds the same file missing: the message again, and no rows.
    dialogs.Expect(TMsgKind::Plain, QString::fromUtf8(t.Message), TMsgButtons::Ok);
    EXPECT_FALSE(store.CustomData("select 1"));
    EXPECT_EQ(QFileInfo::exists(folder.DbPath()), hadDatabase);
  }
}

TEST_F(QryVaroTest, OpensTheDatabaseOfItsFolder) {
  EXPECT_TRUE(Store.zcConnect().Connected());
  EXPECT_EQ(Store.DbPath(), Folder.DbPath());
  EXPECT_EQ(Store.DriverPath(), Folder.LibraryPath());
  EXPECT_EQ(Store.ErrMessage(), "");
  EXPECT_EQ(Store.ErrCode(), 0);
  EXPECT_FALSE(Dialogs.TerminateRequested());
}

TEST_F(QryVaroTest, SaveInsertsThenUpdatesInPlace) {
  PrepareSheet(Store, "E010101", "3");
  ASSERT_TRUE(Store.SaveData());
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(Folder.Scalar("select typeof(answer) from questionnaire limit 1"), "integer");
  EXPECT_EQ(Folder.Scalar("select typeof(sex) from questionnaire limit 1"), "text");
  EXPECT_EQ(Folder.Scalar("select question from questionnaire where no = 2"),
            QuestionnaireStr()[1]);

  PrepareSheet(Store, "E010101", "5");
  Store.DataList(0)->AddField(1, "2");
  ASSERT_TRUE(Store.SaveData());
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(Rows("answer = 5"), 70);
  EXPECT_EQ(Rows("sex = '2'"), 1);
}

TEST_F(QryVaroTest, AFailingStatementOfASaveChangesNoRow) {
  Folder.Exec("CREATE TRIGGER stop_insert BEFORE INSERT ON questionnaire WHEN NEW.no = 40 "
              "BEGIN SELECT RAISE(ABORT, 'item 40 refused'); END");
  PrepareSheet(Store, "E010101");
  try {
    Store.SaveData();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().indexOf("item 40 refused"), -1);
  }
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Store.Count(), 70);  // the container is left as it was

  Folder.Exec("DROP TRIGGER stop_insert");
  ASSERT_TRUE(Store.SaveData());
  Folder.Exec("CREATE TRIGGER stop_update BEFORE UPDATE ON questionnaire WHEN NEW.no = 40 "
              "BEGIN SELECT RAISE(ABORT, 'item 40 refused'); END");
  PrepareSheet(Store, "E010101", "1");
  EXPECT_THROW(Store.SaveData(), EDatabaseError);
  EXPECT_EQ(Rows("answer = 3"), 70);
  // The connection is usable after the rollback.
  EXPECT_TRUE(Store.LoadData("E010101"));
}

TEST_F(QryVaroTest, LoadGivesSeventyRecordsInItemOrderWithTheSheetFields) {
  PrepareSheet(Store, "M040307", "4");
  Store.DataList(9)->AddField(10, "1");
  ASSERT_TRUE(Store.SaveData());
  Store.DataLists().Clear();

  ASSERT_TRUE(Store.LoadData("M040307"));
  ASSERT_EQ(Store.Count(), 70);
  EXPECT_EQ(Store.DataLists().ItemName(), "M040307");
  const TMultiDataContainerItem* r = Store.DataList(9);
  EXPECT_EQ(r->Name(), "M040307");
  EXPECT_EQ(r->FieldList(),
            "ID\r\nSEX\r\nCLASS\r\nNO\r\nQUESTION\r\nANSWER1\r\nANSWER2\r\nANSWER3\r\n"
            "ANSWER4\r\nANSWER5\r\nANSWER\r\nCATEGORY\r\n");
  EXPECT_EQ(r->ValueList(), "M040307\r\n1\r\n1\r\n10\r\n" + QuestionnaireStr()[9] +
                                "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n1\r\n10\r\n");
  for (int i = 0; i < 70; ++i) EXPECT_EQ(Store.DataList(i)->FieldByInteger("NO"), i + 1);

  EXPECT_FALSE(Store.LoadData("H081025"));
  EXPECT_EQ(Store.Count(), 0);
  EXPECT_EQ(Store.DataLists().ItemName(), "M040307");
}

TEST_F(QryVaroTest, ValuesAreStoredAsTheyStandAndNeverChangeAStatement) {
  const QString ids[] = {"E\"0101", "E'; --", "E\"; DROP TABLE questionnaire; --"};
  for (const QString& id : ids) {
    PrepareSheet(Store, id);
    ASSERT_TRUE(Store.SaveData()) << id.toStdString();
    ASSERT_TRUE(Store.LoadData(id)) << id.toStdString();
    EXPECT_EQ(Store.Count(), 70);
    EXPECT_EQ(Store.DataList(69)->FieldByValue("ID"), id);
  }
  EXPECT_EQ(Rows(), 210);
  QStringList list;
  ASSERT_TRUE(Store.GetIdList(list));
  EXPECT_EQ(list.size(), 3);

  Store.DataLists().SetItemName(ids[2]);
  ASSERT_TRUE(Store.DeleteData());
  EXPECT_EQ(Rows(), 140);
}

TEST_F(QryVaroTest, NonNumericNumbersBecomeMinusOne) {
  PrepareSheet(Store, "E010101");
  Store.DataList(0)->AddField(3, "abc");
  ASSERT_TRUE(Store.SaveData());
  EXPECT_EQ(Rows("no = -1"), 1);
}

TEST_F(QryVaroTest, DeleteAndIdList) {
  QStringList list{"keep"};
  EXPECT_FALSE(Store.GetIdList(list));
  EXPECT_EQ(list, QStringList{"keep"});

  for (const char* id : {"M030101", "E010102", "E010101"}) {
    PrepareSheet(Store, id);
    Store.SaveData();
  }
  ASSERT_TRUE(Store.GetIdList(list));
  EXPECT_EQ(list, (QStringList{"E010101", "E010102", "M030101"}));

  Store.DataLists().SetItemName("E010102");
  ASSERT_TRUE(Store.DeleteData());
  Store.GetIdList(list);
  EXPECT_EQ(list, (QStringList{"E010101", "M030101"}));
  EXPECT_EQ(Rows(), 140);
}

TEST_F(QryVaroTest, CustomDataKeepsRowsAsTextRecords) {
  PrepareSheet(Store, "E010101");
  Store.SaveData();

  ASSERT_TRUE(Store.CustomData("select count(*) as cnt from questionnaire"));
  ASSERT_EQ(Store.Count(), 1);
  EXPECT_EQ(Store.DataList(0)->Name(), "Item0");
  EXPECT_EQ(Store.DataList(0)->FieldList(), "CNT\r\n");
  EXPECT_EQ(Store.DataList(0)->FieldByValue("cnt"), "70");

  ASSERT_TRUE(Store.CustomData(
      "select NULL as n, 25.0/7 as r, 3.0 as whole, -2 as i, 'x' as Mixed, id from questionnaire "
      "where id = ? and no <= 2",
      {"E010101"}));
  ASSERT_EQ(Store.Count(), 2);
  EXPECT_EQ(Store.DataLists().ItemName(), "");
  EXPECT_EQ(Store.DataList(1)->Name(), "Item1");
  EXPECT_EQ(Store.DataList(1)->FieldList(), "N\r\nR\r\nWHOLE\r\nI\r\nMIXED\r\nID\r\n");
  EXPECT_EQ(Store.DataList(1)->ValueList(), "\r\n3.57142857142857\r\n3\r\n-2\r\nx\r\nE010101\r\n");

  // No rows: false, and the container keeps the previous rows.
  EXPECT_FALSE(Store.CustomData("select id from questionnaire where id = ?", {"nobody"}));
  EXPECT_EQ(Store.Count(), 2);

  // A misspelt column in double quotes fails instead of becoming a string.
  EXPECT_THROW(Store.CustomData("select \"idd\" from questionnaire"), EDatabaseError);

  // Reals are decimal with up to 15 significant digits, never with an exponent.
  ASSERT_TRUE(Store.CustomData("select 1e20 as big, -1.5e-7 as small, 1e15 / 3 as third"));
  EXPECT_EQ(Store.DataList(0)->ValueList(),
            "100000000000000000000\r\n-0.00000015\r\n333333333333333\r\n");
}

TEST_F(QryVaroTest, EveryQueryReopensTheConnectionAndSeesWhatWasCommitted) {
  TSqlQuery* q = Store.QryExcute("CREATE TABLE extra (v int)");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->RowCount(), 0);
  EXPECT_EQ(q->ColumnCount(), 0);
  Store.QryExcute("INSERT INTO extra VALUES (?)", {41});
  q = Store.QryExcute("select v + 1 from extra");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->AsText(0), "42");
  EXPECT_EQ(Folder.Scalar("select v from extra"), "41");
}

TEST_F(QryVaroTest, DropAndCreateLeaveAnEmptyTableWithItsIndex) {
  PrepareSheet(Store, "E010101");
  Store.SaveData();
  EXPECT_TRUE(Store.DropTable());
  EXPECT_EQ(Folder.Scalar("select count(*) from sqlite_master where name = 'questionnaire'"), "0");
  EXPECT_TRUE(Store.DropTable());  // no table: no error
  EXPECT_TRUE(Store.CreateTable());
  EXPECT_TRUE(Store.CreateTable());  // already there: no error
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Folder.Scalar("select tbl_name from sqlite_master where type = 'index' and "
                          "name = 'questionnaire_Index01'"),
            "questionnaire");
  PrepareSheet(Store, "E010101");
  EXPECT_TRUE(Store.SaveData());
  EXPECT_EQ(Rows(), 70);
}

TEST_F(QryVaroTest, NewDataInsertsWithoutAnExistenceCheck) {
  PrepareSheet(Store, "E010101");
  ASSERT_TRUE(Store.NewData());
  EXPECT_EQ(Rows(), 70);
  EXPECT_THROW(Store.NewData(), EDatabaseError);  // the key is taken
  EXPECT_EQ(Rows(), 70);
}

TEST_F(QryVaroTest, SaveOverwritesOnlyWhenAllowedAndNeverReportsAPartialUpdate) {
  PrepareSheet(Store, "E010101", "3");
  EXPECT_FALSE(Store.IdExists("E010101"));
  ASSERT_TRUE(Store.SaveData(false));
  EXPECT_TRUE(Store.IdExists("E010101"));

  PrepareSheet(Store, "E010101", "5");
  EXPECT_FALSE(Store.SaveData(false));  // stored: left alone
  EXPECT_EQ(Rows("answer = 3"), 70);
  EXPECT_TRUE(Store.SaveData(true));
  EXPECT_EQ(Rows("answer = 5"), 70);

  // Another program removed an item of the stored respondent: an update cannot write the sheet.
  Folder.Exec("DELETE FROM questionnaire WHERE no = 40");
  PrepareSheet(Store, "E010101", "1");
  try {
    Store.SaveData();
    FAIL() << "a partial update was reported as saved";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("데이터베이스에 저장된 E010101의 응답은 69개 문항뿐이어서")))
        << e.Message().toStdString();
  }
  EXPECT_EQ(Rows("answer = 5"), 69);
  EXPECT_EQ(Rows("answer = 1"), 0);
}

TEST_F(QryVaroTest, AReplacedDatabaseFileIsOpenedAgain) {
  PrepareSheet(Store, "E010101");
  ASSERT_TRUE(Store.SaveData());
  // A backup holding another respondent is restored while the store is open.
  TTempProgramFolder backup;
  {
    TScriptedDialogs dialogs;
    TQryVaro other(dialogs, backup.Path());
    PrepareSheet(other, "H081025");
    ASSERT_TRUE(other.SaveData());
  }
  ASSERT_TRUE(Folder.ReplaceDatabase(backup.DbPath()));

  QStringList ids;
  ASSERT_TRUE(Store.GetIdList(ids));
  EXPECT_EQ(ids, QStringList{"H081025"});  // reads see the restored file, not the deleted one
  PrepareSheet(Store, "M040307");
  ASSERT_TRUE(Store.SaveData());
  EXPECT_EQ(Rows("id = 'M040307'"), 70);
  EXPECT_EQ(Rows(), 140);

  // Between the deletion and the copy the file is missing: raised, and not created.
  ASSERT_TRUE(QFile::remove(Folder.DbPath()));
  EXPECT_THROW(Store.IdExists("M040307"), EDatabaseError);
  EXPECT_FALSE(QFileInfo::exists(Folder.DbPath()));
  ASSERT_TRUE(QFile::copy(backup.DbPath(), Folder.DbPath()));
  EXPECT_TRUE(Store.IdExists("H081025"));
  EXPECT_FALSE(Store.IdExists("M040307"));
}

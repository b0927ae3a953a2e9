// Statements on other database files through temporary connections.
#include <QFileInfo>

#include "store/TableDumpFixture.h"

namespace {

QStringList Schema(const QString& ADb) {
  TSqlConnection connection;
  connection.SetDatabase(ADb);
  connection.Open();
  TSqlQuery query;
  query.Open(connection, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
  QStringList rows;
  for (int r = 0; r < query.RowCount(); ++r)
    rows.append(query.AsText(r, 0) + "|" + query.AsText(r, 1) + "|" + query.AsText(r, 2));
  return rows;
}

}  // namespace

TEST_F(TTableDumpTest, CreateDataBaseMakesTheFileAndRunsTheStatement) {
  const QString db = Path("new.db3");
  ASSERT_FALSE(QFileInfo::exists(db));
  EXPECT_TRUE(FControl.CreateDataBase(db, "CREATE TABLE x (a int)"));
  EXPECT_EQ(Schema(db), QStringList{"table|x|CREATE TABLE x (a int)"});
  EXPECT_FALSE(FControl.zcConnect().Connected());
}

TEST_F(TTableDumpTest, CreateDataBaseRaisesAFailingStatement) {
  const QString db = Path("new.db3");
  EXPECT_THROW(FControl.CreateDataBase(db, "CREATE TABLE x (a int"), EDatabaseError);
  EXPECT_TRUE(QFileInfo::exists(db));
  EXPECT_TRUE(Schema(db).isEmpty());
}

TEST_F(TTableDumpTest, CreateDataBaseWithoutAFileReturnsFalse) {
  EXPECT_FALSE(FControl.CreateDataBase(":memory:", "CREATE TABLE x (a int"));
}

TEST_F(TTableDumpTest, CreateTableAndAddDataReturnFalseForAFailingStatement) {
  Exec(Db(), "CREATE TABLE t (id int PRIMARY KEY, name text)");
  Exec(Db(), "INSERT INTO t VALUES (1, ?)", {QStringLiteral("a")});
  const QStringList schema = Schema(Db());
  const char* kBad[] = {"CREATE TABLE (", "CREATE TABLE t (b int)", "DROP TABLE nothing",
                        "CREATE TABLE y (a int); DROP TABLE t"};
  for (const char* sql : kBad) EXPECT_FALSE(FControl.CreateTable(Db(), sql)) << sql;
  EXPECT_EQ(Schema(Db()), schema);

  EXPECT_FALSE(FControl.AddData(Db(), "INSERT INTO t VALUES (?, ?)", {1, QStringLiteral("dup")}));
  EXPECT_TRUE(FControl.AddData(Db(), "INSERT INTO t VALUES (?, ?)", {2, QStringLiteral("b")}));
  EXPECT_EQ(Rows(Db(), "SELECT id, name FROM t ORDER BY id"), (QStringList{"1|a", "2|b"}));

  EXPECT_TRUE(FControl.CreateTable(Db(), "CREATE TABLE y (a int)"));
  EXPECT_EQ(Schema(Db()).size(), schema.size() + 1);
}

TEST_F(TTableDumpTest, AnUnopenableDatabaseIsRaised) {
  const QString db = Path("missing/x.db3");
  EXPECT_THROW(FControl.CreateTable(db, "CREATE TABLE y (a int)"), EDatabaseError);
  WriteDump(Path("t.txt"), "a\r\nftInteger\r\n");
  EXPECT_THROW(FControl.LoadToCsv(db, "y", Path("t.txt")), EDatabaseError);
}

// Reading the TAB-separated table dump into a table.
#include "store/TableDumpFixture.h"

namespace {

const char* kHeader = "id\tname\r\nftInteger\tftString\r\n";

}  // namespace

TEST_F(TTableDumpTest, LoadStopsWhereTheFileStopsMakingSense) {
  const struct {
    const char* What;
    const char* Content;  // nullptr: no file at all
    bool Result;
    const char* Rows;
  } kCases[] = {
      {"missing file", nullptr, false, ""},
      {"zero-byte file", "", true, ""},
      {"header lines only", kHeader, true, ""},
      {"no line break at the end", "id\tname\r\nftInteger\tftString\r\n1\ta", true, "1|a"},
      {"headers of different lengths", "id\tname\r\nftInteger\r\n1\ta\r\n", false, ""},
      {"one value too many", "id\tname\r\nftInteger\tftString\r\n1\ta\r\n2\tb\tc\r\n3\td\r\n",
       false, "1|a"},
      {"one value too few", "id\tname\r\nftInteger\tftString\r\n1\ta\r\n2\r\n", false, "1|a"},
      {"empty line", "id\tname\r\nftInteger\tftString\r\n1\ta\r\n\r\n3\tc\r\n", false, "1|a"},
      {"failing insert ends the load", "id\tname\r\nftInteger\tftString\r\n1\ta\r\n1\tb\r\n3\tc",
       false, "1|a"},
      {"unknown column", "id\tnope\r\nftInteger\tftString\r\n1\ta\r\n", false, ""},
      {"unknown column, no rows", "id\tnope\r\nftInteger\tftString\r\n", false, ""},
      {"quoted values", "id\tname\r\nftInteger\tftString\r\n\"7\"\t\"a\"\"b\tc\"\r\n", true,
       "7|a\"b\tc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.What);
    const QString db = Path(QStringLiteral("%1.db3").arg(c.What));
    Exec(db, "CREATE TABLE t (id int PRIMARY KEY, name text)");
    const QString file = Path(QStringLiteral("%1.txt").arg(c.What));
    if (c.Content) WriteDump(file, QString::fromUtf8(c.Content));
    EXPECT_EQ(FControl.LoadToCsv(db, "t", file), c.Result);
    EXPECT_EQ(Rows(db, "SELECT id, name FROM t ORDER BY rowid").join(u';'),
              QString::fromUtf8(c.Rows));
  }
}

TEST_F(TTableDumpTest, ValuesAreBoundByTheirTypeName) {
  const struct {
    const char* Type;
    const char* Text;
    const char* Stored;  // typeof and value
  } kCases[] = {
      {"ftInteger", "42", "integer|42"},
      {"ftInteger", " -7 ", "integer|-7"},
      {"ftFloat", "4.5", "real|4.5"},
      {"ftFloat", "+1e3", "real|1000"},
      {"ftLargeint", "12345678901234567890", "real|12345678901234600000"},
      {"ftBlob", "", "text|"},
      {"ftUnknown", "abc", "text|abc"},
      {"ftFixedChar", "007", "integer|7"},
      {"ftGuid", "1.2.3", "text|1.2.3"},
      {"ftString", "42", "text|42"},
      {"ftWideString", "a'b", "text|a'b"},
      {"ftMemo", " 5", "text| 5"},
      {"ftDateTime", "2024-03-05 10:20:30.000", "text|2024-03-05 10:20:30"},
      {"ftDate", "2024-03-05", "text|2024-03-05 00:00:00"},
      {"ftTime", "nonsense", "null|"},
  };
  QStringList names, types, values, columns;
  for (int i = 0; i < int(std::size(kCases)); ++i) {
    names.append(QStringLiteral("c%1").arg(i));
    types.append(kCases[i].Type);
    values.append(kCases[i].Text);
  }
  Exec(Db(), QStringLiteral("CREATE TABLE u (%1)").arg(names.join(u',')));  // no affinity
  WriteDump(Path("u.txt"),
            names.join(u'\t') + "\r\n" + types.join(u'\t') + "\r\n" + values.join(u'\t') + "\r\n");
  ASSERT_TRUE(FControl.LoadToCsv(Db(), "u", Path("u.txt")));
  for (int i = 0; i < int(std::size(kCases)); ++i) {
    const QStringList stored = Rows(Db(), QStringLiteral("SELECT typeof(c%1), c%1 FROM u").arg(i));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toStdString(), kCases[i].Stored) << kCases[i].Type << " " << kCases[i].Text;
  }
}

TEST_F(TTableDumpTest, SqlInValuesAndNamesIsNeverRun) {
  Exec(Db(), "CREATE TABLE t (id int, name text, born datetime)");
  const QString evil = QStringLiteral("x'); DROP TABLE t; --");
  WriteDump(Path("t.txt"), "id\tname\tborn\r\nftInteger\tftString\tftDate\r\n" + evil + "\t" +
                               evil + "\t" + evil + "\r\n");
  EXPECT_TRUE(FControl.LoadToCsv(Db(), "t", Path("t.txt")));
  EXPECT_EQ(Rows(Db(), "SELECT id, name, typeof(born) FROM t"),
            QStringList{evil + "|" + evil + "|null"});

  // A table or column name is an identifier, quoted as one: no such table, nothing runs.
  WriteDump(Path("n.txt"), "id\"); DROP TABLE t; --\r\nftInteger\r\n1\r\n");
  EXPECT_FALSE(FControl.LoadToCsv(Db(), "t", Path("n.txt")));
  EXPECT_FALSE(FControl.LoadToCsv(Db(), "t\"; DROP TABLE t; --", Path("t.txt")));
  EXPECT_EQ(Rows(Db(), "SELECT count(*) FROM t"), QStringList{"1"});
}

TEST_F(TTableDumpTest, DumpAndLoadGiveEqualRowsInASecondDatabase) {
  const char* create =
      "CREATE TABLE t (id int PRIMARY KEY, name varchar(20), score real, born date, memo text,"
      " flag boolean)";
  Exec(Db(), create);
  const QVariantList rows[] = {
      {1, QStringLiteral("홍길동"), 3.25, QStringLiteral("2010-05-06 00:00:00"),
       QStringLiteral("a'b \"c\""), 1},
      {2, QStringLiteral("김 철수 "), -0.5, QStringLiteral("2011-12-31 23:59:59"),
       QStringLiteral("설문응답 입력"), 0},
  };
  for (const QVariantList& row : rows) Exec(Db(), "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", row);
  const QString copy = Path(QStringLiteral("copy.db3"));
  Exec(copy, create);

  ASSERT_TRUE(FControl.SaveToCsv(Db(), "t", "SELECT * FROM t ORDER BY id", Path("t.txt")));
  // Hangul is stored in code page 949: 홍 C8AB, 길 B1E6, 동 B5BF.
  EXPECT_TRUE(ReadBytes(Path("t.txt")).contains("\t\xC8\xAB\xB1\xE6\xB5\xBF\t"));
  ASSERT_TRUE(FControl.LoadToCsv(copy, "t", Path("t.txt")));

  const char* all =
      "SELECT id, typeof(id), name, score, typeof(score), born, memo, flag FROM t"
      " ORDER BY id";
  EXPECT_EQ(Rows(copy, all), Rows(Db(), all));
  EXPECT_EQ(Rows(copy, all).size(), 2);
  EXPECT_FALSE(FControl.zcConnect().Connected());  // the main connection was never opened
}

TEST_F(TTableDumpTest, ATableThatCannotBeWrittenReturnsFalse) {
  Exec(Db(), "CREATE TABLE t (id int, name text)");
  Exec(Db(), "CREATE VIEW v AS SELECT id, name FROM t");
  WriteDump(Path("t.txt"), QString::fromUtf8(kHeader) + "1\ta\r\n");
  WriteDump(Path("h.txt"), QString::fromUtf8(kHeader));
  const char* kTables[] = {"main.t", "nothing", "v", "sqlite_master"};
  for (const char* table : kTables) {
    EXPECT_FALSE(FControl.LoadToCsv(Db(), table, Path("t.txt"))) << table;
    EXPECT_FALSE(FControl.LoadToCsv(Db(), table, Path("h.txt"))) << table << ", no rows";
  }
  EXPECT_EQ(Rows(Db(), "SELECT count(*) FROM t"), QStringList{"0"});
  EXPECT_TRUE(FControl.LoadToCsv(Db(), "t", Path("t.txt")));
  EXPECT_EQ(Rows(Db(), "SELECT id, name FROM t"), QStringList{"1|a"});
}

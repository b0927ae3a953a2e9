// Writing the TAB-separated table dump.
#include <sqlite3.h>

#include <QDir>
#include <QSet>

#include "store/TableDumpFixture.h"
#include "support/TmpfsMount.h"

namespace {

const char* kCreate =
    "CREATE TABLE t (id int, name char(36), born datetime, note text, score real, pic blob)";
const char* kSelect = "SELECT id, name, born, note, score, pic FROM t";

}  // namespace

TEST_F(TTableDumpTest, NoRowsWritesExactlyTheTwoHeaderLines) {
  Exec(Db(), kCreate);
  ASSERT_TRUE(FControl.SaveToCsv(Db(), "t", kSelect, Path("t.txt")));
  EXPECT_EQ(ReadBytes(Path("t.txt")),
            QByteArray("id\tname\tborn\tnote\tscore\tpic\r\n"
                       "ftInteger\tftString\tftDateTime\tftMemo\tftFloat\tftBlob\r\n"));
}

TEST_F(TTableDumpTest, NullsAreWrittenByTheColumnsType) {
  Exec(Db(), kCreate);
  Exec(Db(), "INSERT INTO t VALUES (NULL, NULL, NULL, NULL, NULL, NULL)");
  ASSERT_TRUE(FControl.SaveToCsv(Db(), "t", kSelect, Path("t.txt")));
  const QList<QByteArray> lines = ReadBytes(Path("t.txt")).split('\n');
  ASSERT_EQ(lines.size(), 4);  // three lines and the empty rest after the last LF
  EXPECT_EQ(lines[2], QByteArray("0\t\t1900-01-01 00:00:00.000\t\t0\t\r"));
}

TEST_F(TTableDumpTest, ValuesAreWrittenInTheirTextForms) {
  Exec(Db(), kCreate);
  const QVariantList row = {qlonglong(-12),
                            QStringLiteral("홍길동 a'b"),
                            QStringLiteral("2024-03-05 10:20:30.456"),
                            QStringLiteral(" x "),
                            0.1 + 0.2,
                            QStringLiteral("raw")};
  Exec(Db(), "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", row);
  Exec(Db(), "INSERT INTO t (born) VALUES (?)", {QStringLiteral("2024-03-05")});
  Exec(Db(), "INSERT INTO t (born) VALUES (?)", {QStringLiteral("no date")});
  ASSERT_TRUE(
      FControl.SaveToCsv(Db(), "t", kSelect + QStringLiteral(" ORDER BY rowid"), Path("t.txt")));
  const QStringList lines = DecodeCp949(ReadBytes(Path("t.txt"))).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[2], QStringLiteral("-12\t홍길동 a'b\t2024-03-05 10:20:30.000\t x \t0.3\traw"));
  EXPECT_EQ(lines[3], QStringLiteral("0\t\t2024-03-05 00:00:00.000\t\t0\t"));
  // A text no date function reads is kept as it is.
  EXPECT_EQ(lines[4], QStringLiteral("0\t\tno date\t\t0\t"));
  EXPECT_EQ(lines[5], QString());
}

TEST_F(TTableDumpTest, ExpressionColumnsAreTypedByTheirFirstValue) {
  Exec(Db(), kCreate);
  ASSERT_TRUE(FControl.SaveToCsv(
      Db(), "", "SELECT count(*) AS n, 2.5 AS r, ? AS s, NULL AS z, max(id) AS m FROM t",
      Path("e.txt"), {QStringLiteral("가")}));
  EXPECT_EQ(DecodeCp949(ReadBytes(Path("e.txt"))),
            QStringLiteral("n\tr\ts\tz\tm\r\n"
                           "ftLargeint\tftFloat\tftWideString\tftUnknown\tftUnknown\r\n"
                           "0\t2.5\t가\t\t\r\n"));
}

TEST_F(TTableDumpTest, AFailingQueryReturnsFalseAndKeepsTheOldDump) {
  Exec(Db(), kCreate);
  WriteDump(Path("t.txt"), "old content");
  EXPECT_FALSE(FControl.SaveToCsv(Db(), "t", "SELECT nothing FROM t", Path("t.txt")));
  EXPECT_EQ(ReadBytes(Path("t.txt")), "old content");
  EXPECT_FALSE(FControl.SaveToCsv(Db(), "t", "SELECT nothing FROM t", Path("new.txt")));
  EXPECT_FALSE(QFile::exists(Path("new.txt")));
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), (QStringList{"source.db3", "t.txt"}));
}

TEST_F(TTableDumpTest, RealsAreWrittenAsDecimals) {
  Exec(Db(), "CREATE TABLE r (v real)");
  const struct {
    double Value;
    const char* Text;
  } kCases[] = {{1e20, "100000000000000000000"},
                {-2.5e15, "-2500000000000000"},
                {1.5e-7, "0.00000015"},
                {0.1 + 0.2, "0.3"},
                {123456789.123456789, "123456789.123457"},
                {1.0 / 3.0, "0.333333333333333"},
                {12345678901234567890.0, "12345678901234600000"},
                {-0.000012345, "-0.000012345"}};
  QByteArray expected = "v\r\nftFloat\r\n";
  for (const auto& c : kCases) {
    Exec(Db(), "INSERT INTO r VALUES (?)", {c.Value});
    expected += QByteArray(c.Text) + "\r\n";
  }
  ASSERT_TRUE(FControl.SaveToCsv(Db(), "r", "SELECT v FROM r ORDER BY rowid", Path("r.txt")));
  EXPECT_EQ(ReadBytes(Path("r.txt")), expected);
  // And they load back as the same numbers.
  const QString copy = Path("copy.db3");
  Exec(copy, "CREATE TABLE r (v real)");
  ASSERT_TRUE(FControl.LoadToCsv(copy, "r", Path("r.txt")));
  EXPECT_EQ(Rows(copy, "SELECT v FROM r ORDER BY rowid"),
            Rows(Db(), "SELECT v FROM r ORDER BY rowid"));
}

TEST_F(TTableDumpTest, AFullDiskRaisesAndKeepsTheOldDump) {
  TTmpfsMount disk(256);
  SKIP_UNLESS_MOUNTED(disk);
  Exec(Db(), "CREATE TABLE big (b text)");
  Exec(Db(),
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
       "INSERT INTO big SELECT hex(randomblob(500)) FROM n");
  const QString dump = disk.FilePath("big.txt");
  WriteDump(dump, "old dump");
  disk.Fill();
  try {
    FControl.SaveToCsv(Db(), "big", "SELECT b FROM big", dump);
    ADD_FAILURE() << "no error raised";
  } catch (const EFileError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
        QStringLiteral("덤프 파일을 저장할 수 없습니다.\r\n") + dump +
        QStringLiteral("\r\n디스크에 남은 공간이 부족합니다.")))
        << e.what();
  }
  EXPECT_EQ(ReadBytes(dump), "old dump");
  EXPECT_EQ(disk.Files(), QStringList{"big.txt"});
}

TEST_F(TTableDumpTest, DumpPathInAMissingFolderRaisesFileError) {
  Exec(Db(), kCreate);
  EXPECT_THROW(FControl.SaveToCsv(Db(), "t", kSelect, Path("missing/t.txt")), EFileError);
  EXPECT_FALSE(QFile::exists(Path("missing")));
  // A folder of that name cannot become the dump either.
  ASSERT_TRUE(QDir(Path("")).mkdir("folder.txt"));
  EXPECT_THROW(FControl.SaveToCsv(Db(), "t", kSelect, Path("folder.txt")), EFileError);
  EXPECT_TRUE(QFileInfo(Path("folder.txt")).isDir());
}

TEST(TableDumpTypes, TheTypeListHasItsFiftyTwoNamesInOrder) {
  const QStringList& names = TQryControl::FieldTypeNames();
  ASSERT_EQ(names.size(), 52);
  EXPECT_EQ(names.first(), "ftUnknown");
  EXPECT_EQ(names[11], "ftDateTime");
  EXPECT_EQ(names[24], "ftWideString");
  EXPECT_EQ(names[36], "ftTimeStamp");
  EXPECT_EQ(names[49], "ftTimeStampOffset");
  EXPECT_EQ(names.last(), "ftSingle");
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 52);
}

TEST(TableDumpTypes, DeclaredTypeDecidesAndStorageClassStandsIn) {
  const struct {
    const char* Decl;
    int Storage;
    const char* Type;
  } kCases[] = {
      {"char(36)", SQLITE_INTEGER, "ftString"},
      {"VARCHAR (20)", 0, "ftString"},
      {"nvarchar(10)", 0, "ftWideString"},
      {"int", SQLITE_TEXT, "ftInteger"},
      {"INTEGER", 0, "ftInteger"},
      {"bigint", 0, "ftLargeint"},
      {"smallint", 0, "ftSmallint"},
      {"tinyint", 0, "ftShortint"},
      {"boolean", 0, "ftBoolean"},
      {"real", 0, "ftFloat"},
      {"double precision", 0, "ftFloat"},
      {"decimal(10,2)", 0, "ftFloat"},
      {"money", 0, "ftCurrency"},
      {"date", 0, "ftDate"},
      {"time", 0, "ftTime"},
      {"datetime", 0, "ftDateTime"},
      {"timestamp", 0, "ftTimeStamp"},
      {"text", 0, "ftMemo"},
      {"clob", 0, "ftMemo"},
      {"blob", 0, "ftBlob"},
      {"unsigned int", 0, "ftInteger"},
      {"longtext", 0, "ftMemo"},
      {"floating", 0, "ftFloat"},
      {"json", SQLITE_TEXT, "ftWideString"},
      {"", SQLITE_INTEGER, "ftLargeint"},
      {"", SQLITE_FLOAT, "ftFloat"},
      {"", SQLITE_TEXT, "ftWideString"},
      {"", SQLITE_BLOB, "ftBlob"},
      {"", 0, "ftUnknown"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(TQryControl::FieldTypeName(c.Decl, c.Storage), c.Type) << c.Decl;
}

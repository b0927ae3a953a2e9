// Whole files as bytes: the summary file, the person by sub-factor file, the raw answer file.
#include <gtest/gtest.h>

#include <QBuffer>
#include "platform/StringGridModel.h"

#include "exchange/CsvExport.h"
#include "platform/CodePage949.h"
#include "platform/TextFile.h"

namespace {

QString U(const char* AText) {
  return QString::fromUtf8(AText);
}

// The code page 949 bytes the files must carry, written out here so the expectation does not
// depend on the encoder under test.
const QByteArray kPersonHeader949(
    "\xb0\xb3\xc0\xce\xba\xb0(\xc0\xda\xb5\xbf \xb1\xb8\xba\xd0\xc0\xda)");  // 개인별(자동 구분자)
const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kMale949("\xb3\xb2\xc0\xda");  // 남자
const QByteArray kGradeE5_949("\xc3\xca\x35");  // 초5
const QByteArray kGradeM2_949("\xc1\xdf\x32");  // 중2
const QByteArray kItem949("\xb9\xae\xc7\xd7");  // 문항

QByteArray WrittenBy(void (*AWriter)(QIODevice&, const TCellTable&), const TCellTable& ATable) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  AWriter(buffer, ATable);
  return buffer.data();
}

}  // namespace

TEST(SummaryCsv, RepeatsMergedHeadersAndStartsWithTheByteOrderMark) {
  // Two header rows as the summary page lays them out; the covered cell (1, 0) holds a stale
  // text that the file must not show.
  const TCellTable table = CellTableOf({
      {U("하위요인별"), U("인원수"), "", U("총점")},
      {U("stale"), U("남"), U("여"), U("남")},
      {U("1. 자기존중"), "3", "", "1,234"},
  });
  const QList<TCellRange> merged = {{0, 0, 1, 2}, {1, 0, 2, 1}};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  WriteAdvGridCsv(buffer, table, merged);
  const QByteArray expected = kBom + U("하위요인별,인원수,인원수,총점\r\n"
                                       "하위요인별,남,여,남\r\n"
                                       "1. 자기존중,3,\"\",\"1,234\"\r\n")
                                         .toUtf8();
  EXPECT_EQ(buffer.data(), expected);
}

TEST(SummaryCsv, RangesReachingPastTheTableAreClipped) {
  const TCellTable table = CellTableOf({{"a", "b"}, {"c", "d"}});
  EXPECT_EQ(AdvGridCsvBytes(table, {{1, 1, 5, 5}, {-1, 0, 2, 2}}), kBom + "a,b\r\nc,d\r\n");
  EXPECT_EQ(AdvGridCsvBytes(table, {{1, 0, 3, 9}}), kBom + "a,b\r\nc,b\r\n");
}

TEST(PersonFactorCsv, IsCodePage949WithoutByteOrderMarkAndKeepsBlankRows) {
  const TCellTable table = CellTableOf({
      {U("개인별(자동 구분자)"), U("1. 자기존중"), U("총점")},
      {"E010101", "1,234", ""},
      {"", "", ""},
  });
  const QByteArray expected = "\"" + kPersonHeader949 +
                              "\",\"1. \xc0\xda\xb1\xe2\xc1\xb8\xc1\xdf\",\xc3\xd1\xc1\xa1\r\n"
                              "E010101,\"1,234\",\r\n"
                              ",,\r\n";
  EXPECT_EQ(WrittenBy(WriteCommaTextCsv, table), expected);
}

TEST(RawAnswerCsv, SeventyThreeFieldsPerLineAndEmptyLabelsGiveEmptyFields) {
  QList<QStringList> rows;
  QStringList header = {U("개인별(자동 구분자)"), U("성별"), U("학년")};
  for (int k = 1; k <= 70; ++k) header.append(U("문항") + QString::number(k));
  rows.append(header);
  QStringList first = {"E010101", U("남자"), U("초5")};
  QStringList second = {"M040307", "", U("중2")};  // sex code neither 1 nor 2
  for (int k = 1; k <= 70; ++k) {
    first.append(QString::number(k % 6));
    second.append(QString::number(5 - k % 6));
  }
  rows.append(first);
  rows.append(second);

  QByteArray expected = "\"" + kPersonHeader949 + "\",\xbc\xba\xba\xb0,\xc7\xd0\xb3\xe2";
  for (int k = 1; k <= 70; ++k) expected += "," + kItem949 + QByteArray::number(k);
  expected += "\r\nE010101," + kMale949 + "," + kGradeE5_949;
  for (int k = 1; k <= 70; ++k) expected += "," + QByteArray::number(k % 6);
  expected += "\r\nM040307,," + kGradeM2_949;
  for (int k = 1; k <= 70; ++k) expected += "," + QByteArray::number(5 - k % 6);
  expected += "\r\n";

  const QByteArray written = WrittenBy(WriteCommaTextCsv, CellTableOf(rows));
  EXPECT_EQ(written, expected);
  const QList<QByteArray> lines = written.split('\n');
  ASSERT_EQ(lines.size(), 4);  // three lines, each ended by CR LF
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[i].count(',') + 1, 73) << i;  // no field of this table is quoted with a comma
  }
}

TEST(CsvWriters, ReadAGridFromItsHeaderRowOn) {
  TStringGridModel model;  // the header is the fixed row 0
  model.SetColCount(2);
  model.SetRowCount(2);
  model.SetCells(0, 0, U("개인별(자동 구분자)"));
  model.SetCells(1, 0, U("총점"));
  model.SetCells(0, 1, "E010101");
  const TCellTable table = CellTableOf(model);
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ColCount, 2);
  EXPECT_EQ(CommaTextCsvBytes(table),
            "\"" + kPersonHeader949 + "\",\xc3\xd1\xc1\xa1\r\nE010101,\r\n");
  EXPECT_EQ(AdvGridCsvBytes(table),
            kBom + U("개인별(자동 구분자),총점\r\nE010101,\"\"\r\n").toUtf8());
}

TEST(CsvWriters, ATableWithoutRowsWritesNothingButTheByteOrderMark) {
  const TCellTable table = CellTableOf(QList<QStringList>{});
  EXPECT_EQ(AdvGridCsvBytes(table), kBom);
  EXPECT_EQ(CommaTextCsvBytes(table), QByteArray());
}

TEST(CsvWriters, RaiseFileErrorWhenTheDeviceRefusesTheBytes) {
  const TCellTable table = CellTableOf({{"a"}});
  QBuffer closed;  // never opened, so every write fails
  EXPECT_THROW(WriteCommaTextCsv(closed, table), EFileError);
  EXPECT_THROW(WriteAdvGridCsv(closed, table), EFileError);
}

TEST(CodePage949, EncodesTheHeaderAndReplacesWhatItCannotHold) {
  EXPECT_EQ(EncodeCp949(U("개인별(자동 구분자)")), kPersonHeader949);
  EXPECT_EQ(DecodeCp949(kPersonHeader949), U("개인별(자동 구분자)"));
  // A Thai letter and a character beyond the 16-bit range each become one '?'.
  EXPECT_EQ(EncodeCp949(U("a\u0e01b")), QByteArray("a?b"));
  EXPECT_EQ(EncodeCp949(U("x\U0001F600") + U("남자")), "x?" + kMale949);
  // The same happens inside a written file.
  EXPECT_EQ(CommaTextCsvBytes(CellTableOf({{U("\u0e01"), U("초5")}})),
            "?," + kGradeE5_949 + "\r\n");
}

// Quoting of single cells by the two writers.
#include <gtest/gtest.h>

#include "exchange/CsvExport.h"

namespace {

struct TFieldCase {
  const char* Text;
  const char* Expected;
};

}  // namespace

TEST(AdvGridCsvField, QuotesAsTheSummaryFileNeeds) {
  const TFieldCase cases[] = {
      {"", "\"\""},
      {"1,234", "\"1,234\""},
      {"1. 자기존중", "1. 자기존중"},
      {"4. (사회적) 책임", "4. (사회적) 책임"},
      {"3.52", "3.52"},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"a\"b,c", "\"a\"\"b,c\""},
      // a line break inside a comma-quoted text becomes code 11 (\v)
      {"전혀\r\n아니다", "\"전혀\v아니다\""},
      {"a,\r\nb\r\nc", "\"a,\vb\vc\""},
      // in a text quoted for its quote the break becomes LF
      {"q\"\r\nx", "\"q\"\"\nx\""},
      {"a\"\r\n", "\"a\"\"\n\""},
      // a break at the very end, or a lone LF, causes nothing
      {"a\r\n", "a\r\n"},
      {"a\nb", "a\nb"},
  };
  for (const TFieldCase& t : cases)
    EXPECT_EQ(AdvGridCsvField(QString::fromUtf8(t.Text)), QString::fromUtf8(t.Expected)) << t.Text;
}

TEST(CommaTextField, QuotesForQuotesCommasAndControlCharacters) {
  const TFieldCase cases[] = {
      {"", ""},
      {"개인별(자동 구분자)", "\"개인별(자동 구분자)\""},
      {"1. 자기존중", "\"1. 자기존중\""},
      {"성별", "성별"},
      {"문항70", "문항70"},
      {"E010101", "E010101"},
      {"1,234", "\"1,234\""},
      {"a\"b", "\"a\"\"b\""},
      {"E\" OR \"", "\"E\"\" OR \"\"\""},
      {"a\tb", "\"a\tb\""},
      {"a\r\nb", "\"a\r\nb\""},
      {"\x01", "\"\x01\""},
      {"~!", "~!"},
      {"é", "é"},  // code 233: only codes 1 to 32 count
  };
  for (const TFieldCase& t : cases)
    EXPECT_EQ(CommaTextField(QString::fromUtf8(t.Text)), QString::fromUtf8(t.Expected)) << t.Text;
}

TEST(CommaTextLine, KeepsEveryFieldEmptyOnesIncluded) {
  EXPECT_EQ(CommaTextLine({"E010101", "", "중2", ""}), QString::fromUtf8("E010101,,중2,"));
  EXPECT_EQ(CommaTextLine({"", ""}), ",");
  EXPECT_EQ(CommaTextLine({}), "");
}

#include <gtest/gtest.h>

#include "platform/TabText.h"

TEST(TabText, SplitsAtEveryTab) {
  const struct {
    const char* Line;
    QStringList Values;
  } kCases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\tb", {"a", "b"}},
      {" a \t b ", {" a ", " b "}},
      {"a\t\tb", {"a", "", "b"}},
      {"a\t", {"a", ""}},
      {"\t", {"", ""}},
      {" ", {" "}},
      {"\"a\"\"b\"\tc", {"a\"b", "c"}},
      {"\"a\tb\"\tc", {"a\tb", "c"}},
      {"\"ab\"cd\te", {"abcd", "e"}},
      {"\"\"", {""}},
      {"\"open\tend", {"open\tend"}},
      {"x\"y\tz", {"x\"y", "z"}},
      {" \"a\"", {" \"a\""}},
      {"홍길동\t가", {"홍길동", "가"}},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(SplitTabText(QString::fromUtf8(c.Line)), c.Values) << c.Line;
}

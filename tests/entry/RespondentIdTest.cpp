#include <gtest/gtest.h>

#include "entry/RespondentId.h"

TEST(RespondentId, TwoDigitFields) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "05"}, {"0", "00"}, {"12", "12"}, {"", ""}, {"x", "x"}, {"07", "07"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(FormatTwoDigits(in), out) << in;
}

TEST(RespondentId, BuildsSevenCharacters) {
  struct TCase {
    int Group, Item;
    const char *Class, *Number, *Id;
  };
  const TCase cases[] = {
      {1, 0, "1", "1", "E010101"},   {2, 1, "3", "12", "M040312"}, {3, 2, "10", "25", "H081025"},
      {2, 1, "7", "3", "M040703"},   {1, 1, "05", "09", "E020509"}, {0, 0, "7", "3", "0703"},
      {3, 0, "", "x", "H060000"},
  };
  for (const TCase& t : cases)
    EXPECT_EQ(BuildRespondentId(GradeCodeOf(t.Group, t.Item), t.Class, t.Number), t.Id) << t.Id;
  EXPECT_EQ(GradeCodeOf(1, 2), 0);
  EXPECT_EQ(GradeCodeOf(4, 0), 0);
}

TEST(RespondentId, Labels) {
  EXPECT_EQ(SexLabel(2), QStringLiteral("여자"));
  EXPECT_EQ(SexLabel(3), "");
  EXPECT_EQ(GradeLabel(4), QStringLiteral("중2"));
  EXPECT_EQ(GradeLabel(0), "");
  EXPECT_EQ(GradeLabel(9), "");
  for (int code = 1; code <= 8; ++code) EXPECT_EQ(GradeCodeOfLabel(GradeLabel(code)), code);
  EXPECT_EQ(SexCodeOfLabel(QStringLiteral("남")), 0);
}

TEST(RespondentId, GradeCodeOnlyOfIdsTheEntryPageBuilds) {
  // Every grade with a few classes and numbers: the ID gives its grade back.
  for (int group = 1; group <= 3; ++group)
    for (int item = 0; item < 3; ++item) {
      const int grade = GradeCodeOf(group, item);
      if (grade == 0) continue;
      for (const char* number : {"0", "7", "99"}) {
        const QString id = BuildRespondentId(grade, "12", number);
        EXPECT_EQ(GradeCodeOfRespondentId(id), grade) << id.toStdString();
      }
    }
  const char* const refused[] = {"H010101", "M020101", "E030101",  "E000101", "E090101",
                                 "EABCDEF", "E01010",  "E0101010", "e010101", "E01 101",
                                 "E01-101", "0101",    ""};
  for (const char* id : refused) EXPECT_EQ(GradeCodeOfRespondentId(id), 0) << id;
  // Digits of other scripts and characters outside the basic plane are not ID digits.
  EXPECT_EQ(GradeCodeOfRespondentId(QStringLiteral("E０１０１０１")), 0);
  EXPECT_EQ(GradeCodeOfRespondentId(QStringLiteral("E0101😀")), 0);
  EXPECT_EQ(GradeCodeOfRespondentId(QStringLiteral("E0101٠١")), 0);
}

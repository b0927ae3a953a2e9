#include <gtest/gtest.h>

#include <QSet>

#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

TEST(Questionnaire, ItemTextsFollowTheirRules) {
  const QStringList& items = QuestionnaireStr();
  ASSERT_EQ(items.size(), 70);
  EXPECT_EQ(items[0], QStringLiteral("나는 나를 자랑스럽게 생각한다."));
  EXPECT_EQ(items[1], QStringLiteral("나는 오늘 해야 할 일을 다음으로 미루지 않는다."));
  const QSet<int> withComma = {9, 10, 22, 29, 33, 39, 42, 50, 65, 68};
  for (int n = 1; n <= 70; ++n) {
    const QString& text = items[n - 1];
    EXPECT_GE(text.size(), 15) << n;
    EXPECT_LE(text.size(), 59) << n;
    EXPECT_EQ(text.contains(u','), withComma.contains(n)) << n;
    for (QChar bad : {u'"', u'\'', u'\t', u'\r', u'\n'}) EXPECT_FALSE(text.contains(bad)) << n;
  }
  EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), 70);
}

TEST(Questionnaire, BlankSheet) {
  TMultiDataContainer c;
  c.SetItemName("old");
  c.AddData();
  BuildBlankSheet(c);
  ASSERT_EQ(c.Items().Count(), 70);
  EXPECT_EQ(c.ItemName(), "");
  int perCategory[11] = {};
  for (int i = 0; i < 70; ++i) {
    const TMultiDataContainerItem* r = c.Item(i);
    EXPECT_EQ(r->Name(), "");
    EXPECT_EQ(r->FieldList(),
              "ID\r\nSEX\r\nCLASS\r\nNO\r\nQUESTION\r\nANSWER1\r\nANSWER2\r\nANSWER3\r\n"
              "ANSWER4\r\nANSWER5\r\nANSWER\r\nCATEGORY\r\n");
    EXPECT_EQ(r->ValueList(), "\r\n1\r\n1\r\n" + QString::number(i + 1) + "\r\n" +
                                  QuestionnaireStr()[i] + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n" +
                                  QString::number(ItemCategory(i + 1)) + "\r\n");
    const int category = r->FieldByInteger("CATEGORY");
    ASSERT_GE(category, 1);
    ASSERT_LE(category, 10);
    ++perCategory[category];
  }
  const int expected[11] = {0, 7, 8, 10, 6, 7, 6, 7, 6, 5, 8};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(perCategory[k], expected[k]) << k;
  EXPECT_EQ(c.Item(58)->FieldByValue("CATEGORY"), "10");
  EXPECT_EQ(c.Item(59)->FieldByValue("CATEGORY"), "1");
  EXPECT_EQ(c.Item(68)->FieldByValue("CATEGORY"), "3");
  EXPECT_EQ(c.Item(69)->FieldByValue("CATEGORY"), "3");
}

TEST(Questionnaire, CategoryTableByItem) {
  const int bySubFactor[10][10] = {
      {1, 11, 21, 31, 41, 51, 60},          {2, 12, 22, 32, 42, 52, 61, 66},
      {3, 13, 23, 33, 43, 53, 62, 67, 69, 70}, {4, 14, 24, 34, 44, 54},
      {5, 15, 25, 35, 45, 55, 63},          {6, 16, 26, 36, 46, 56},
      {7, 17, 27, 37, 47, 57, 64},          {8, 18, 28, 38, 48, 58},
      {9, 19, 29, 39, 49},                  {10, 20, 30, 40, 50, 59, 65, 68}};
  for (int k = 0; k < 10; ++k)
    for (int item : bySubFactor[k]) {
      if (item) EXPECT_EQ(ItemCategory(item), k + 1) << item;
    }
  EXPECT_EQ(ItemCategory(0), 0);
  EXPECT_EQ(ItemCategory(71), 0);
  EXPECT_EQ(CategoryCaptions()[3], QStringLiteral("4. (사회적) 책임"));
  EXPECT_EQ(CategoryShortLabels()[2], QStringLiteral("배려/소통"));
  EXPECT_EQ(ScaleLabels()[4], QStringLiteral("매우\r\n그렇다"));
}

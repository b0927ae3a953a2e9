#include <gtest/gtest.h>

#include "exchange/ImportSheet.h"
#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

namespace {

const char* const kSheetFields[] = {"ID",       "SEX",     "CLASS",   "NO",
                                    "QUESTION", "ANSWER1", "ANSWER2", "ANSWER3",
                                    "ANSWER4",  "ANSWER5", "ANSWER",  "CATEGORY"};

TImportLine MakeLine(const QString& AId, std::optional<QString> ASex,
                     std::optional<QString> AGrade) {
  TImportLine line;
  line.Id = AId;
  line.SexCode = ASex;
  line.GradeCode = AGrade;
  for (int k = 1; k <= 70; ++k) line.Answers.append(QString::number((k * 7) % 6));
  return line;
}

// A stored respondent's sheet as the store loads it: upper-case names, its own codes, answers.
void LoadStoredSheet(TMultiDataContainer& AContainer, const QString& AId) {
  BuildBlankSheet(AContainer);
  AContainer.SetItemName(AId);
  for (int k = 0; k < AContainer.Items().Count(); ++k) {
    TMultiDataContainerItem* record = AContainer.GetItem(k);
    record->SetName(AId);
    record->AddField(0, AId);
    record->AddField(1, "2");
    record->AddField(2, "4");
    record->AddField(10, "1");
  }
}

}  // namespace

TEST(BuildImportedSheet, BuildsTheSeventyRecordsOfASheetEnteredByHand) {
  TMultiDataContainer c;
  c.AddData()->AddField("OLD", "row of an earlier query");
  const TImportLine line = MakeLine("M040307", "2", "4");
  ASSERT_TRUE(BuildImportedSheet(line, c));
  EXPECT_EQ(c.ItemName(), "M040307");
  ASSERT_EQ(c.Items().Count(), 70);
  for (int k = 1; k <= 70; ++k) {
    const TMultiDataContainerItem& r = *c.GetItem(k - 1);
    EXPECT_EQ(r.Name(), "M040307");
    ASSERT_EQ(r.FieldCount(), 12);
    for (int f = 0; f < 12; ++f) EXPECT_EQ(r.IndexByField(f), kSheetFields[f]) << k;
    const QString values[] = {
        "M040307", "2", "4", QString::number(k),  QuestionnaireStr()[k - 1],       "1", "2",
        "3",       "4", "5", line.Answers[k - 1], QString::number(ItemCategory(k))};
    for (int f = 0; f < 12; ++f) EXPECT_EQ(r.IndexByValue(f), values[f]) << k << kSheetFields[f];
  }
  // The sub-factors of the last items are not the repeating ones.
  EXPECT_EQ(c.GetItem(58)->FieldByValue("CATEGORY"), "10");
  EXPECT_EQ(c.GetItem(69)->FieldByValue("CATEGORY"), "3");
}

TEST(BuildImportedSheet, RefusesANewRespondentWithoutBothCodes) {
  const TImportLine lines[] = {MakeLine("E010101", std::nullopt, "1"),
                               MakeLine("E010101", "1", std::nullopt)};
  for (const TImportLine& line : lines) {
    TMultiDataContainer c;
    LoadStoredSheet(c, "H081025");
    EXPECT_FALSE(BuildImportedSheet(line, c));
    EXPECT_EQ(c.ItemName(), "H081025");  // untouched
    EXPECT_EQ(c.GetItem(0)->FieldByValue("ID"), "H081025");
    EXPECT_EQ(c.GetItem(0)->FieldByValue("ANSWER"), "1");
  }
}

TEST(ApplyImportedLine, WritesTheFileOverTheStoredSheet) {
  TMultiDataContainer c;
  LoadStoredSheet(c, "M040307");
  const TImportLine line = MakeLine("M040307", "1", "5");
  ApplyImportedLine(line, c);
  ASSERT_EQ(c.Items().Count(), 70);
  for (int k = 0; k < 70; ++k) {
    const TMultiDataContainerItem& r = *c.GetItem(k);
    EXPECT_EQ(r.FieldCount(), 12);
    EXPECT_EQ(r.FieldByValue("SEX"), "1");
    EXPECT_EQ(r.FieldByValue("CLASS"), "5");
    EXPECT_EQ(r.FieldByValue("NO"), QString::number(k + 1));
    EXPECT_EQ(r.FieldByValue("ANSWER"), line.Answers[k]) << k;
  }
}

TEST(ApplyImportedLine, KeepsStoredCodesForUnknownLabelsAndAddsNoField) {
  TMultiDataContainer c;
  LoadStoredSheet(c, "M040307");
  c.GetItem(3)->Delete(11);                // a record without CATEGORY
  c.GetItem(5)->GetField(3)->Name = "no";  // names compare ignoring ASCII case
  c.GetItem(5)->GetField(3)->Value = "99";
  ApplyImportedLine(MakeLine("M040307", std::nullopt, "3"), c);
  for (int k = 0; k < 70; ++k) {
    EXPECT_EQ(c.GetItem(k)->FieldByValue("SEX"), "2") << k;    // stored code kept
    EXPECT_EQ(c.GetItem(k)->FieldByValue("CLASS"), "3") << k;  // recognised label applied
  }
  EXPECT_EQ(c.GetItem(3)->FieldCount(), 11);
  EXPECT_EQ(c.GetItem(3)->IndexOfField("CATEGORY"), -1);
  EXPECT_EQ(c.GetItem(5)->FieldByValue("NO"), "6");
}

TEST(ApplyImportedLine, AddsNoRecordAndLeavesRecordsAfterTheSeventieth) {
  TMultiDataContainer shortSheet;
  TMultiDataContainerItem* only = shortSheet.AddData();
  only->AddField("ID", "E010101");
  only->AddField("ANSWER", "0");
  const TImportLine line = MakeLine("E010101", "1", "1");
  ApplyImportedLine(line, shortSheet);
  EXPECT_EQ(shortSheet.Items().Count(), 1);
  EXPECT_EQ(only->FieldByValue("ANSWER"), line.Answers[0]);

  TMultiDataContainer longSheet;
  LoadStoredSheet(longSheet, "E010101");
  TMultiDataContainerItem* surplus = longSheet.AddData();
  surplus->AddField("ID", "other");
  surplus->AddField("ANSWER", "9");
  ApplyImportedLine(line, longSheet);
  EXPECT_EQ(surplus->FieldByValue("ID"), "other");
  EXPECT_EQ(surplus->FieldByValue("ANSWER"), "9");
  EXPECT_EQ(longSheet.GetItem(69)->FieldByValue("ANSWER"), line.Answers[69]);
}

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "store/uMultiDataContainer.h"

namespace {

TMultiDataContainerItem* AddRecord(TMultiDataContainer& AContainer,
                                   std::initializer_list<std::pair<const char*, const char*>> AFields) {
  TMultiDataContainerItem* record = AContainer.AddData();
  for (const auto& [name, value] : AFields)
    record->AddField(QString::fromUtf8(name), QString::fromUtf8(value));
  return record;
}

}  // namespace

TEST(MultiDataContainer, FieldLookupIgnoresAsciiCaseAndTakesTheFirstMatch) {
  TMultiDataContainer c;
  TMultiDataContainerItem* r = AddRecord(c, {{"ID", "E010101"}, {"id", "other"}, {"ANSWER", "3"}});
  EXPECT_EQ(r->FieldByValue("id"), "E010101");
  EXPECT_EQ(r->IndexOfField("id"), 1);  // exact comparison
  EXPECT_EQ(r->IndexOfField("Id"), -1);
  r->AddField("ANSWER", "5");
  EXPECT_EQ(r->FieldCount(), 4);
  EXPECT_EQ(r->FieldByValue("answer"), "3");
  EXPECT_EQ(r->GetField(3)->Index, 3);
  EXPECT_EQ(r->FieldByValue("missing"), "");
  // Only 'a' to 'z' fold: a non-ASCII letter must match exactly.
  r->AddField(QStringLiteral("ß"), "x");
  EXPECT_EQ(r->FieldByValue(QStringLiteral("SS")), "");
}

TEST(MultiDataContainer, NumberConversions) {
  struct TCase {
    const char* Value;
    int AsInteger;
    double AsFloat;  // with default -99
  };
  const TCase cases[] = {
      {"7", 7, 7},          {"7a", -1, -99},        {"", -1, -99},       {"3.25", -1, 3.25},
      {"  -12", -12, -12},  {"+4", 4, 4},           {"1e2", -1, 100},    {"-0.5", -1, -0.5},
      {"2147483647", 2147483647, 2147483647.0},     {"2147483648", -1, 2147483648.0},
      {"0x10", -1, -99},    {"1,5", -1, -99},       {"nan", -1, -99},    {"4 ", -1, 4},
  };
  for (const TCase& t : cases) {
    TMultiDataContainer c;
    TMultiDataContainerItem* r = AddRecord(c, {{"V", t.Value}});
    EXPECT_EQ(r->FieldByInteger("v"), t.AsInteger) << t.Value;
    EXPECT_DOUBLE_EQ(r->FieldByFloat("v", -99), t.AsFloat) << t.Value;
  }
  TMultiDataContainer c;
  TMultiDataContainerItem* r = AddRecord(c, {});
  EXPECT_EQ(r->FieldByInteger("missing"), -1);
  EXPECT_EQ(r->FieldByFloat("missing", 0), 0);
}

TEST(MultiDataContainer, IdsAndNamesSurviveADelete) {
  TMultiDataContainer c;
  TMultiDataContainerItem* first = c.Items().Add();
  EXPECT_EQ(first->Id(), 0);
  EXPECT_EQ(first->Name(), "Item0");
  c.Items().Add();
  c.Items().Add();
  c.Delete(0);
  ASSERT_EQ(c.Items().Count(), 2);
  EXPECT_EQ(c.Item(0)->Id(), 1);
  EXPECT_EQ(c.Item(0)->Name(), "Item1");
  EXPECT_EQ(c.Item(1)->Id(), 2);
  EXPECT_EQ(c.Item(1)->Name(), "Item2");
  EXPECT_EQ(c.IndexOf(2), 1);
  EXPECT_EQ(c.ItemOf("Item2"), c.Item(1));
}

TEST(MultiDataContainer, BadPositionsRaiseTheListErrorAndGuardedOnesDoNot) {
  TMultiDataContainer c;
  for (int i = 0; i < 70; ++i) AddRecord(c, {{"ANSWER", "1"}, {"NO", "2"}});
  try {
    c.Item(70);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (70)");
  }
  EXPECT_THROW(c.Delete(-1), EListError);
  EXPECT_THROW(c.FieldCount(70), EListError);
  EXPECT_THROW(c.Item(0)->GetField(2), EListError);
  EXPECT_THROW(c.Item(0)->Delete(2), EListError);
  EXPECT_THROW(c.Item(0)->IndexByValue(5), EListError);
  EXPECT_THROW(c.Item(0)->IndexByField(-1), EListError);

  QString v = "untouched";
  EXPECT_FALSE(c.GetValue(70, "ANSWER", v));
  EXPECT_EQ(v, "untouched");
  EXPECT_EQ(c.GetValue(70, "ANSWER"), "");
  EXPECT_EQ(c.GetValues(-1), "");
  EXPECT_TRUE(c.GetValue(3, 1, v));
  EXPECT_EQ(v, "2");
  EXPECT_TRUE(c.GetField(3, 1, v));
  EXPECT_EQ(v, "NO");
  EXPECT_THROW(c.GetValue(3, 2, v), EListError);

  c.Item(0)->AddField(2, "x");  // beyond the last field: nothing happens
  EXPECT_EQ(c.Item(0)->FieldCount(), 2);
  c.Item(0)->AddField(1, "9");
  EXPECT_EQ(c.Item(0)->FieldByValue("NO"), "9");
  EXPECT_EQ(c.Item(0)->GetField(1)->Name, "NO");

  EXPECT_EQ(c.Items().IndexOf("nobody"), 70);
  EXPECT_EQ(c.ItemOf("nobody"), nullptr);
  EXPECT_EQ(c.Items().IndexOf(999), 70);
}

TEST(MultiDataContainer, ListsClearAndSetters) {
  TMultiDataContainer c;
  c.SetItemName("E010101");
  TMultiDataContainerItem* r = AddRecord(c, {{"A", "1"}, {"B", "2"}});
  EXPECT_EQ(r->FieldList(), "A\r\nB\r\n");
  EXPECT_EQ(r->ValueList(), "1\r\n2\r\n");
  EXPECT_EQ(c.GetValues(0), "1\r\n2\r\n");
  EXPECT_EQ(TMultiDataContainer().Items().Count(), 0);

  c.SetField(0, 1, "C");
  c.SetValue(0, 0, "10");
  c.SetValue(0, "c", "20");
  c.SetValue(0, "D", "30");  // not there: added
  EXPECT_EQ(r->FieldList(), "A\r\nC\r\nD\r\n");
  EXPECT_EQ(r->ValueList(), "10\r\n20\r\n30\r\n");
  c.SetValues(0, "x\r\ny\r\n");
  EXPECT_EQ(r->ValueList(), "x\r\ny\r\n30\r\n");
  c.SetValue(5, "A", "ignored");  // a record that does not exist

  TDataField f{7, "Z", "z"};
  r->SetField(0, f);
  EXPECT_EQ(r->GetField(0)->Index, 7);
  EXPECT_EQ(r->GetField(0)->Name, "Z");

  r->Clear();
  EXPECT_EQ(r->FieldList(), "");
  c.Clear();
  EXPECT_EQ(c.Items().Count(), 0);
  EXPECT_EQ(c.ItemName(), "E010101");
}

TEST(MultiDataContainer, TwoLevelListingAndCheckedConvention) {
  TMultiDataContainer c;
  TMultiDataContainerItem* a = AddRecord(c, {{"CHECKED", "FALSE"}});
  TMultiDataContainerItem* a1 = a->Items().Add();
  a1->AddField("checked", "TRUE");
  TMultiDataContainerItem* a2 = a->Items().Add();
  a2->AddField("CHECKED", "true");  // case-sensitive value: not ticked, not unticked
  TMultiDataContainerItem* b = AddRecord(c, {});
  TMultiDataContainerItem* b1 = b->Items().Add();
  b1->AddField("CHECKED", "TRUE");
  b1->Items().Add();  // a third level is not listed

  EXPECT_EQ(a1->Level(), 1);
  EXPECT_EQ(a1->OwnerItem(), a);
  EXPECT_EQ(a->OwnerItem(), nullptr);
  EXPECT_EQ(b1->Items().Item(0)->Level(), 2);

  EXPECT_EQ(c.ItemCount(), 5);
  const TMultiDataContainerItem* order[] = {a, a1, a2, b, b1};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(c.FindItem(row), order[row]) << row;
  EXPECT_EQ(c.FindItem(5), nullptr);
  EXPECT_EQ(c.FindItem(-1), nullptr);

  EXPECT_FALSE(c.IsChecked(0));
  EXPECT_TRUE(c.IsChecked(1));
  EXPECT_TRUE(c.IsChecked(2));
  EXPECT_TRUE(c.IsChecked(3));  // no field: ticked
  EXPECT_FALSE(c.IsChecked(9));
  EXPECT_EQ(a->CheckedCount(), 1);
  EXPECT_EQ(c.CheckedCount(), 2);  // top-level records are not counted
}

TEST(MultiDataContainer, AssignCopiesIdentityAppendsFieldsAndReplacesNested) {
  TMultiDataContainer c;
  TMultiDataContainerItem* source = AddRecord(c, {{"A", "1"}, {"B", "2"}});
  source->SetTag(5);
  source->SetName("src");
  source->Items().Add()->AddField("N", "nested");
  TMultiDataContainerItem* target = AddRecord(c, {{"OLD", "0"}});
  target->Items().Add();
  target->Items().Add();

  c.SetItem(1, *source);
  EXPECT_EQ(target->Id(), 0);
  EXPECT_EQ(target->Name(), "src");
  EXPECT_EQ(target->Tag(), 5);
  EXPECT_EQ(target->FieldList(), "OLD\r\nA\r\nB\r\n");
  ASSERT_EQ(target->Items().Count(), 1);
  EXPECT_EQ(target->Items().Item(0)->FieldByValue("N"), "nested");
  EXPECT_EQ(target->Items().Item(0)->Level(), 1);
}

TEST(MultiDataContainer, LoadParamsReadsDelimitedLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath("params.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // UTF-8 with a byte-order mark; blanks split values too, quotes keep them together.
  file.write("\xEF\xBB\xBF  a,\"b c\",\"say \"\"hi\"\"\",d e,\r\n"
             "\xED\x95\x9C,,x\n");
  file.close();

  TMultiDataContainer c;
  AddRecord(c, {{"OLD", "1"}});
  ASSERT_TRUE(c.LoadParams(path, u',', "F1\r\nF2\r\nF3"));
  ASSERT_EQ(c.Items().Count(), 2);
  const TMultiDataContainerItem* r0 = c.Item(0);
  EXPECT_EQ(r0->ValueList(), "a\r\nb c\r\nsay \"hi\"\r\nd\r\ne\r\n\r\n");
  EXPECT_EQ(r0->FieldList(), "F1\r\nF2\r\nF3\r\n\r\n\r\n\r\n");
  EXPECT_EQ(r0->Id(), 2);
  EXPECT_EQ(c.Item(1)->Id(), 2);
  EXPECT_EQ(c.Item(1)->ValueList(), QStringLiteral("한\r\n\r\nx\r\n"));

  EXPECT_FALSE(c.LoadParams(dir.filePath("missing.txt"), u',', "F1"));
  EXPECT_EQ(c.Items().Count(), 0);

  AddRecord(c, {});
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  EXPECT_FALSE(c.LoadParams(empty.fileName(), u';', "F1"));
  EXPECT_EQ(c.Items().Count(), 0);
}

// varo_row(...): the whole-table scans read their rows as the arguments of this function,
// inside SQLite's own loop.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "store/SqliteDb.h"

namespace {

class RowFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Db.SetDatabase(Dir.filePath("t.db3"));
    Db.Open();
    Db.ExecuteDirect(
        "create table t (n int, s text);"
        "insert into t values (1, 'a'), (2, NULL), (3, 'c'), (4.5, 'd');");
  }

  QTemporaryDir Dir;
  TSqlConnection Db;
};

}  // namespace

TEST_F(RowFunctionTest, EveryRowReachesTheReaderWithItsStoredValues) {
  TSqlStatement scan(Db, "select count(*) from t where varo_row(_rowid_, n, s)");
  QStringList seen;
  scan.ForEachCall([&](const TSqlRow& ARow) {
    ASSERT_NE(ARow.Values(), nullptr);
    seen.append(QStringLiteral("%1:%2:%3:%4")
                    .arg(ARow.Integer(0))
                    .arg(ARow.Text(1), ARow.Text(2))
                    .arg(ARow.Type(2)));
  });
  EXPECT_EQ(seen, (QStringList{"1:1:a:3", "2:2::5", "3:3:c:3", "4:4.5:d:3"}));

  // The same statement runs again, and a stepped statement on the connection still works.
  int again = 0;
  scan.ForEachCall([&](const TSqlRow&) { ++again; });
  EXPECT_EQ(again, 4);
  TSqlStatement count(Db, "select count(*) from t");
  count.ForEachRow([](const TSqlRow& ARow) { EXPECT_EQ(ARow.Integer(0), 4); });
}

TEST_F(RowFunctionTest, WhatTheReaderThrowsStopsTheScanAndIsThrownAgain) {
  TSqlStatement scan(Db, "select count(*) from t where varo_row(n)");
  int rows = 0;
  // The reader's own error comes back as it was thrown, the store's included.
  EXPECT_THROW(scan.ForEachCall([&](const TSqlRow&) {
    if (++rows == 2) throw std::out_of_range("second row");
  }),
               std::out_of_range);
  EXPECT_EQ(rows, 2);
  rows = 0;
  EXPECT_THROW(scan.ForEachCall([&](const TSqlRow&) {
    ++rows;
    TSqlStatement(Db, "select nothing from t");
  }),
               EDatabaseError);
  EXPECT_EQ(rows, 1);

  // A statement run from the reader works (a scan asks SQLite about a value at a row), and
  // the connection scans again afterwards.
  QStringList texts;
  scan.ForEachCall([&](const TSqlRow& ARow) {
    TSqlStatement inner(Db, "select s from t where n = ?");
    inner.Bind({ARow.Real(0)});
    inner.ForEachRow([&](const TSqlRow& AInner) { texts.append(AInner.Text(0)); });
  });
  EXPECT_EQ(texts, (QStringList{"a", "", "c", "d"}));
}

TEST_F(RowFunctionTest, OnlyTheProgramsOwnScansCanCallIt) {
  // Outside a scan it is an error, not a silent result.
  TSqlStatement plain(Db, "select varo_row(1)");
  try {
    plain.ForEachRow([](const TSqlRow&) {});
    FAIL() << "varo_row ran outside a scan";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("only by the program's scans")) << e.Message().toStdString();
  }
  // A view or trigger of a file made elsewhere cannot reach the program's reader.
  Db.ExecuteDirect("create view v as select varo_row(n) as r from t");
  EXPECT_THROW(
      {
        TSqlStatement viaView(Db, "select count(*) from v where varo_row(1)");
        viaView.ForEachCall([](const TSqlRow&) {});
      },
      EDatabaseError);
}

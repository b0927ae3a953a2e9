// A grid whose body rows come from a page's compact values: the cells read as if they were
// held as texts, through every operation the pages and the CSV export use.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "platform/StringGridModel.h"

namespace {

// Cell (c, r) of the body reads "c:r".
class TCountingBody : public TGridBody {
 public:
  explicit TCountingBody(int ARows) : FRows(ARows) {}
  int RowCount() const override { return FRows; }
  QString Cell(int ACol, int ARow) const override {
    return QStringLiteral("%1:%2").arg(ACol).arg(ARow);
  }

 private:
  int FRows;
};

QStringList Column(const TStringGridModel& AModel, int ACol) {
  QStringList texts;
  for (int r = 0; r < AModel.RowCount(); ++r) texts.append(AModel.Cells(ACol, r));
  return texts;
}

}  // namespace

TEST(StringGridModelTest, BodyRowsReadAsCellsThroughEveryChange) {
  TStringGridModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  model.SetColCount(2);
  model.SetRowCount(1);
  model.SetCells(0, 0, QStringLiteral("head"));
  model.SetBody(std::make_shared<TCountingBody>(3));
  EXPECT_EQ(model.RowCount(), 4);
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Column(model, 0), QStringList({"head", "0:0", "0:1", "0:2"}));
  EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("1:2"));

  // Writing one body cell keeps every other one.
  model.SetCells(1, 2, QStringLiteral("x"));
  EXPECT_EQ(Column(model, 1), QStringList({"", "1:0", "x", "1:2"}));

  // A new body; clearing columns empties their body cells, the rows stay as blank rows.
  model.SetBody(std::make_shared<TCountingBody>(2));
  EXPECT_EQ(Column(model, 1), QStringList({"", "1:0", "1:1"}));
  model.ClearColumn(0);
  EXPECT_EQ(Column(model, 0), QStringList({"", "", ""}));
  EXPECT_EQ(Column(model, 1), QStringList({"", "1:0", "1:1"}));
  model.ClearColumn(1);
  EXPECT_EQ(model.RowCount(), 3);
  EXPECT_EQ(Column(model, 1), QStringList({"", "", ""}));
  model.SetCells(1, 2, QStringLiteral("y"));
  EXPECT_EQ(Column(model, 1), QStringList({"", "", "y"}));

  // A row count set over a body keeps the texts of the rows that stay.
  model.SetBody(std::make_shared<TCountingBody>(5));
  model.SetRowCount(3);
  EXPECT_EQ(Column(model, 0), QStringList({"", "0:0", "0:1"}));
  model.SetColors(0, 1, Qt::red);
  EXPECT_EQ(model.Colors(0, 1), QColor(Qt::red));
  EXPECT_EQ(model.Colors(1, 1), QColor());
}

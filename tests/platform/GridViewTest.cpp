#include <gtest/gtest.h>

#include "platform/GridView.h"

// Fitting reads every row of a column through OnContentWidth; a grid of a whole school is
// fitted on every resize, so the widths are asked for once and again only after the cells change.
TEST(GridViewTest, ContentWidthsAreAskedForAgainOnlyAfterTheCellsChange) {
  TGridView grid;
  TStringGridModel* model = grid.Model();
  model->SetColCount(2);
  model->SetRowCount(3);
  int asked = 0;
  grid.OnContentWidth = [&](int ACol) {
    ++asked;
    int widest = 0;
    for (int r = 0; r < model->RowCount(); ++r)
      widest = std::max(widest, static_cast<int>(model->Cells(ACol, r).size()) * 10);
    return widest;
  };
  model->SetCells(1, 2, "12345");
  grid.FitColWidths({5, 5});
  EXPECT_EQ(grid.ColWidth(1), 50);
  const int first = asked;
  grid.FitColWidths({5, 5});
  grid.FitColWidths({60, 60});
  EXPECT_EQ(asked, first);
  EXPECT_EQ(grid.ColWidth(1), 60);

  // A changed cell, a changed header cell and a refill are each measured again.
  model->SetCells(1, 2, "1234567");
  grid.FitColWidths({5, 5});
  EXPECT_EQ(grid.ColWidth(1), 70);
  model->SetCells(1, 0, "123456789");
  grid.FitColWidths({5, 5});
  EXPECT_EQ(grid.ColWidth(1), 90);
  model->SetRowCount(2);
  grid.FitColWidths({5, 5});
  EXPECT_EQ(grid.ColWidth(1), 90);
  model->ClearColumn(1);
  grid.FitColWidths({5, 5});
  EXPECT_EQ(grid.ColWidth(1), 5);
}

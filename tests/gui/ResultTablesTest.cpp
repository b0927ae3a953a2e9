// The person by sub-factor table (page 2) and the raw answer table (page 4).
#include <QHeaderView>

#include "ResultPagesFixture.h"

namespace {

class ResultTablesTest : public ResultPagesTest {
 protected:
  TStringGridModel* Factors() const { return Form->sgResult2->Model(); }
  TStringGridModel* Answers() const { return Form->sgResult4->Model(); }

  // The colour painted at the top-left corner of a body cell (away from text and grid lines).
  static QColor CellFill(TGridView* AGrid, int ACol, int ARow) {
    const QModelIndex index = AGrid->Model()->index(AGrid->Model()->ViewRow(ARow), ACol);
    AGrid->scrollTo(index);
    const QImage image = AGrid->viewport()->grab().toImage();
    return image.pixelColor(AGrid->visualRect(index).topLeft() + QPoint(2, 2));
  }
  static QColor HeaderFill(TGridView* AGrid, int ACol) {
    QHeaderView* header = AGrid->horizontalHeader();
    const QImage image = header->grab().toImage();
    return image.pixelColor(header->sectionViewportPosition(ACol) + 2, 2);
  }
  void ClickBodyCell(TGridView* AGrid, int ACol, int ARow) {
    const QModelIndex index = AGrid->Model()->index(AGrid->Model()->ViewRow(ARow), ACol);
    AGrid->scrollTo(index);
    QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, AGrid->visualRect(index).center());
  }
};

TEST_F(ResultTablesTest, BothTablesListRespondentsInIdOrder) {
  StoreSheet("M030101", "1", "5", AllAnswers(3));
  StoreSheet("E010102", "2", "1", AllAnswers(3));
  StoreSheet("E010101", "1", "1", AllAnswers(3));
  struct TCase {
    int Page;
    TGridView* TfrmMain::*Grid;
    int Cols;
  };
  const TCase cases[] = {{2, &TfrmMain::sgResult2, 12}, {4, &TfrmMain::sgResult4, 73}};
  for (const TCase& c : cases) {
    OpenPage(c.Page);
    TStringGridModel* model = (Form.get()->*c.Grid)->Model();
    ASSERT_EQ(model->RowCount(), 4) << c.Page;
    EXPECT_EQ(model->ColCount(), c.Cols);
    EXPECT_EQ(model->Cells(0, 0), QStringLiteral("개인별(자동 구분자)"));
    const QStringList ids = {"E010101", "E010102", "M030101"};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(model->Cells(0, r), ids[r - 1]) << c.Page;
    EXPECT_EQ(Form->StatusPanel0->text(), "");
  }
}

TEST_F(ResultTablesTest, PersonTableSumsEachSubFactorAndTheTotal) {
  StoreSheet("E010101", "1", "1", AllAnswers(5));
  StoreSheet("E010102", "1", "1", AllAnswers(5));
  StoreSheet("E010103", "1", "1", AllAnswers(5));
  // Mended cases: one respondent lacks the rows of sub-factor 3, another has no sub-factor rows.
  Folder.Exec("delete from questionnaire where id = 'E010102' and category = 3");
  Folder.Exec("update questionnaire set category = 11 where id = 'E010103'");
  OpenPage(2);
  ASSERT_EQ(Factors()->RowCount(), 4);
  EXPECT_EQ(Factors()->Cells(3, 0), QStringLiteral("3. 배려.소통"));
  EXPECT_EQ(Factors()->Cells(11, 0), QStringLiteral("총점"));
  for (int k = 1; k <= kCategoryCount; ++k) {
    const QString sum = QString::number(5 * ItemsOf(k));
    EXPECT_EQ(Factors()->Cells(k, 1), sum) << k;
    EXPECT_EQ(Factors()->Cells(k, 2), k == 3 ? QString() : sum) << k;
    EXPECT_EQ(Factors()->Cells(k, 3), QString()) << k;
  }
  EXPECT_EQ(Factors()->Cells(11, 1), "350");
  EXPECT_EQ(Factors()->Cells(11, 2), QString::number(350 - 5 * ItemsOf(3)));
  EXPECT_EQ(Factors()->Cells(11, 3), QString());

  TGridView* grid = Form->sgResult2;
  EXPECT_EQ(grid->horizontalHeader()->height(), 82);
  EXPECT_EQ(grid->rowHeight(0), 40);
  EXPECT_EQ(grid->ColWidth(0), 100);
  // The ID column and the header row look fixed; the sums are plain body cells.
  const QPalette palette = grid->palette();
  EXPECT_EQ(CellFill(grid, 0, 1), palette.color(QPalette::Button));
  EXPECT_EQ(CellFill(grid, 5, 1), palette.color(QPalette::Base));
  EXPECT_EQ(HeaderFill(grid, 4), palette.color(QPalette::Button));
  ClickBodyCell(grid, 5, 1);
  EXPECT_EQ(CellFill(grid, 5, 1), palette.color(QPalette::Base));  // selection is not shown
}

TEST_F(ResultTablesTest, RawAnswersWithLabelsAndOddCodesLeftEmpty) {
  StoreSheet("E010101", "2", "4", [](int ANo) { return ANo == 70 ? 5 : ANo == 1 ? 0 : 2; });
  // Mended: codes that are no whole number, or no known code, leave their label empty and the
  // rest of the table is filled.
  StoreSheet("E010102", "x", "9", AllAnswers(3));
  StoreSheet("E010103", "3", "", AllAnswers(4));
  StoreSheet("E010104", "1", "8", AllAnswers(1));
  OpenPage(4);
  ASSERT_EQ(Answers()->RowCount(), 5);
  EXPECT_EQ(Answers()->Cells(1, 0), QStringLiteral("성별"));
  EXPECT_EQ(Answers()->Cells(2, 0), QStringLiteral("학년"));
  EXPECT_EQ(Answers()->Cells(3, 0), QStringLiteral("문항1"));
  EXPECT_EQ(Answers()->Cells(72, 0), QStringLiteral("문항70"));
  const QStringList labels[] = {{QStringLiteral("여자"), QStringLiteral("중2"), "0", "2", "5"},
                                {"", "", "3", "3", "3"},
                                {"", "", "4", "4", "4"},
                                {QStringLiteral("남자"), QStringLiteral("고3"), "1", "1", "1"}};
  for (int r = 1; r <= 4; ++r) {
    const QStringList& row = labels[r - 1];
    EXPECT_EQ(Answers()->Cells(1, r), row[0]) << r;
    EXPECT_EQ(Answers()->Cells(2, r), row[1]) << r;
    EXPECT_EQ(Answers()->Cells(3, r), row[2]) << r;
    EXPECT_EQ(Answers()->Cells(40, r), row[3]) << r;
    EXPECT_EQ(Answers()->Cells(72, r), row[4]) << r;
  }
  TGridView* grid = Form->sgResult4;
  const int widths[][2] = {{0, 100}, {1, 70}, {2, 60}, {3, 30}, {72, 30}};
  for (const auto& w : widths) EXPECT_EQ(grid->ColWidth(w[0]), w[1]) << w[0];
  EXPECT_EQ(grid->horizontalHeader()->height(), 82);
}

TEST_F(ResultTablesTest, RawAnswersHighlightTheCurrentRowOnly) {
  for (const char* id : {"E010101", "E010102", "E010103"}) StoreSheet(id, "1", "1", AllAnswers(3));
  OpenPage(4);
  TGridView* grid = Form->sgResult4;
  const QColor highlight(102, 102, 204), base = grid->palette().color(QPalette::Base);
  ClickBodyCell(grid, 10, 2);
  EXPECT_EQ(grid->CurrentRow(), 2);
  for (int c : {0, 1, 10, 72}) EXPECT_EQ(CellFill(grid, c, 2), highlight) << c;
  EXPECT_EQ(CellFill(grid, 10, 1), base);
  ClickBodyCell(grid, 0, 3);
  EXPECT_EQ(CellFill(grid, 10, 2), base);
  EXPECT_EQ(CellFill(grid, 10, 3), highlight);
  // The header row is never a row to select.
  QHeaderView* header = grid->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(5) + 5, 10));
  EXPECT_EQ(grid->CurrentRow(), 3);
  EXPECT_FALSE(Form->sgResult4SelectCell(4, 0));
  EXPECT_TRUE(Form->sgResult4SelectCell(4, 1));
  EXPECT_EQ(HeaderFill(grid, 5), grid->palette().color(QPalette::Button));
}

}  // namespace

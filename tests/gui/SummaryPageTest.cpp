#include <QHeaderView>

#include "ResultPagesFixture.h"

namespace {

class SummaryPageTest : public ResultPagesTest {
 protected:
  TStringGridModel* Summary() const { return Form->AdvStringGrid2->Model(); }
  QString Cell(int ACol, int ARow) const { return Summary()->Cells(ACol, ARow); }

  // Sub-factor 1 sums to AFirst; every other item is answered 3.
  static std::function<int(int)> FirstSum(int AFirst) {
    std::array<int, kCategoryCount> sums{};
    for (int k = 1; k <= kCategoryCount; ++k) sums[k - 1] = 3 * ItemsOf(k);
    sums[0] = AFirst;
    return WithSums(sums);
  }
};

TEST_F(SummaryPageTest, EmptyDatabaseShowsTheLayoutWithZeros) {
  OpenPage(1);
  TGridView* grid = Form->AdvStringGrid2;
  ASSERT_EQ(Summary()->RowCount(), 12);
  ASSERT_EQ(Summary()->ColCount(), 13);
  EXPECT_EQ(Summary()->rowCount(), 12);  // both header rows are rows of the table
  EXPECT_TRUE(grid->horizontalHeader()->isHidden());
  EXPECT_EQ(Cell(0, 0), QStringLiteral("하위요인별"));
  EXPECT_EQ(Cell(10, 0), QStringLiteral("표준편차"));
  EXPECT_EQ(Cell(12, 1), QStringLiteral("전체"));
  EXPECT_EQ(Cell(0, 11), QStringLiteral("10. 시민성"));
  for (int r = 2; r < 12; ++r)
    for (int c = 1; c < 13; ++c) EXPECT_EQ(Cell(c, r), c <= 6 ? "0" : "0.00") << c << "," << r;

  // Merged header ranges: column, row, columns, rows.
  const int spans[][4] = {{0, 0, 1, 2}, {1, 0, 3, 1}, {4, 0, 3, 1}, {7, 0, 3, 1}, {10, 0, 3, 1}};
  for (const auto& s : spans) {
    EXPECT_EQ(grid->columnSpan(s[1], s[0]), s[2]) << s[0];
    EXPECT_EQ(grid->rowSpan(s[1], s[0]), s[3]) << s[0];
  }
  EXPECT_EQ(grid->columnSpan(1, 1), 1);

  struct TColour {
    int Col, Row;
    unsigned Rgb;
  };
  const TColour colours[] = {
      {0, 5, 0x4AB4FF}, {1, 0, 0xFFFF66},  {2, 0, 0xFFFFCC},   {2, 7, 0xFFFFCC}, {3, 0, 0xFFFF99},
      {4, 0, 0xCCFF99}, {5, 1, 0xCCFFCC},  {6, 9, 0xCCFF99},   {7, 0, 0xFFCECE}, {8, 4, 0xFFCEFF},
      {9, 2, 0xFFCECE}, {10, 0, 0xB4E6FF}, {11, 11, 0xCDE6FF}, {12, 3, 0xB4E6FF}};
  for (const TColour& c : colours)
    EXPECT_EQ(Summary()->Colors(c.Col, c.Row), QColor::fromRgb(c.Rgb)) << c.Col << "," << c.Row;

  struct TAlign {
    int Col, Row;
    Qt::Alignment Align;
  };
  const TAlign aligns[] = {{0, 0, Qt::AlignCenter},
                           {5, 1, Qt::AlignCenter},
                           {0, 2, Qt::AlignLeft | Qt::AlignVCenter},
                           {1, 2, Qt::AlignRight | Qt::AlignVCenter},
                           {12, 11, Qt::AlignRight | Qt::AlignVCenter}};
  for (const TAlign& a : aligns)
    EXPECT_EQ(Summary()->data(Summary()->index(a.Row, a.Col), Qt::TextAlignmentRole).toInt(),
              int(a.Align))
        << a.Col << "," << a.Row;
  EXPECT_EQ(grid->rowHeight(0), 30);
  EXPECT_EQ(grid->rowHeight(11), 30);
  EXPECT_EQ(grid->ColWidth(0), 140);
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("* 평균점수는 5점 만점임."));
}

TEST_F(SummaryPageTest, HeaderRowsStayInPlaceWhileTheRowsScroll) {
  Form->resize(800, 360);
  QCoreApplication::processEvents();
  OpenPage(1);
  TGridView* grid = Form->AdvStringGrid2;
  ASSERT_TRUE(grid->HasVerticalScrollBar());
  grid->ScrollLines(3);
  QCoreApplication::processEvents();
  ASSERT_GT(grid->rowAt(0), 0);
  // The top line of the viewport still shows row 0: "인원수" in its stronger yellow.
  const QImage image = grid->grab().toImage();
  const QPoint port = grid->viewport()->geometry().topLeft();
  EXPECT_EQ(image.pixelColor(port + QPoint(grid->columnViewportPosition(1) + 3, 3)),
            QColor::fromRgb(0xFFFF66));
  const auto* frozen = grid->findChild<QTableView*>("AdvStringGrid2FrozenRows");
  ASSERT_NE(frozen, nullptr);
  EXPECT_EQ(frozen->height(), 60);
  EXPECT_EQ(frozen->indexAt(QPoint(frozen->columnViewportPosition(1) + 5, 45)).row(), 1);
  EXPECT_EQ(frozen->columnSpan(0, 1), 3);
}

TEST_F(SummaryPageTest, TwoBoysAndTwoGirlsOfTheWorkedExample) {
  StoreSheet("E010101", "1", "1", FirstSum(20));
  StoreSheet("E010102", "1", "1", FirstSum(30));
  StoreSheet("E010103", "2", "1", FirstSum(25));
  StoreSheet("E010104", "2", "1", FirstSum(35));
  OpenPage(1);
  const QStringList first = {"2",    "2",    "4",    "50",   "60",   "110",
                             "3.57", "4.29", "3.93", "1.01", "1.01", "0.92"};
  for (int c = 1; c < 13; ++c) EXPECT_EQ(Cell(c, 2), first[c - 1]) << c;
  // Everyone answered 3 elsewhere: no spread, and the counts are the same in every row.
  for (int r = 3; r < 12; ++r) {
    const int items = ItemsOf(r - 1);
    const QStringList row = {"2",
                             "2",
                             "4",
                             QString::number(6 * items),
                             QString::number(6 * items),
                             QString::number(12 * items),
                             "3.00",
                             "3.00",
                             "3.00",
                             "0.00",
                             "0.00",
                             "0.00"};
    for (int c = 1; c < 13; ++c) EXPECT_EQ(Cell(c, r), row[c - 1]) << c << "," << r;
  }
}

TEST_F(SummaryPageTest, GroupsWithoutOrWithOneRespondentKeepZeros) {
  // Boys only: the girls' columns stay at zero and "전체" repeats the boys.
  StoreSheet("E010101", "1", "1", FirstSum(20));
  StoreSheet("E010102", "1", "1", FirstSum(30));
  OpenPage(1);
  for (int r = 2; r < 12; ++r) {
    EXPECT_EQ(Cell(2, r), "0");
    EXPECT_EQ(Cell(5, r), "0");
    EXPECT_EQ(Cell(8, r), "0.00");
    EXPECT_EQ(Cell(11, r), "0.00");
    for (int c : {1, 4, 7, 10}) EXPECT_EQ(Cell(c + 2, r), Cell(c, r)) << c << "," << r;
  }
  EXPECT_EQ(Cell(10, 2), "1.01");

  // One girl: no standard deviation for her group, nothing divided by zero.
  StoreSheet("E010103", "2", "1", FirstSum(25));
  OpenPage(0);
  OpenPage(1);
  EXPECT_EQ(Cell(2, 2), "1");
  EXPECT_EQ(Cell(5, 2), "25");
  EXPECT_EQ(Cell(8, 2), "3.57");
  EXPECT_EQ(Cell(11, 2), "0.00");
  EXPECT_EQ(Cell(10, 2), "1.01");
  EXPECT_EQ(Cell(12, 2), "0.71");  // sqrt(25) / 7
}

TEST_F(SummaryPageTest, LargeSumsUseTheLocaleSeparators) {
  // 30 pupils answering 5 to all ten items of sub-factor 3: 1500.
  ASSERT_EQ(ItemsOf(3), 10);
  for (int i = 1; i <= 30; ++i)
    StoreSheet(QStringLiteral("E0101%1").arg(i, 2, 10, QLatin1Char('0')), "1", "1", AllAnswers(5));
  struct TCase {
    QLocale Locale;
    const char* Sum;
    const char* Average;
  };
  const TCase cases[] = {{QLocale(QLocale::Korean, QLocale::SouthKorea), "1,500", "5.00"},
                         {QLocale(QLocale::German, QLocale::Germany), "1.500", "5,00"}};
  for (const TCase& c : cases) {
    Form->setLocale(c.Locale);
    OpenPage(0);
    OpenPage(1);
    EXPECT_EQ(Cell(4, 4), c.Sum);
    EXPECT_EQ(Cell(6, 4), c.Sum);
    EXPECT_EQ(Cell(7, 4), c.Average);
    EXPECT_EQ(Cell(1, 4), "30");
  }
}

}  // namespace

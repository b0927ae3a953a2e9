// What the result tables show can be read whole: IDs on one line, long numbers in columns wide
// enough for them, and every column within reach of the scroll bar.
#include <QHeaderView>
#include <QScrollBar>

#include "ResultPagesFixture.h"

namespace {

class ResultReadabilityTest : public ResultPagesTest {
 protected:
  // The height of the inked part of a rectangle of a grabbed widget (text pixels are dark).
  static int InkHeight(QWidget* AWidget, const QRect& ARect) {
    const QImage image = AWidget->grab().toImage();
    int top = -1, bottom = -1;
    for (int y = ARect.top() + 2; y < ARect.bottom() - 1; ++y)
      for (int x = ARect.left() + 2; x < ARect.right() - 1; ++x)
        if (qGray(image.pixel(x, y)) < 100) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }
  // Copies of one stored sheet under AMore new IDs, written straight into the table.
  void CopySheet(const QString& AId, int AMore) {
    Folder.Exec(
        QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
            "insert into questionnaire select printf('X%06d', i), sex, class, no, question, "
            "answer1, answer2, answer3, answer4, answer5, answer, category "
            "from questionnaire, n where id = '%2'")
            .arg(AMore)
            .arg(AId));
  }
};

TEST_F(ResultReadabilityTest, IdsStayOnOneLineAndOnlyTooWideHeaderWordsBreak) {
  StoreSheet("E010101", "1", "1", AllAnswers(3));
  StoreSheet("M030707", "2", "4", AllAnswers(4));
  OpenPage(2);
  TGridView* grid = Form->sgResult2;
  const int line = QFontMetrics(grid->font()).height();
  for (int row = 1; row <= 2; ++row) {
    const QRect cell = grid->visualRect(grid->Model()->index(grid->Model()->ViewRow(row), 0));
    const int ink = InkHeight(grid->viewport(), cell);
    EXPECT_GT(ink, 0) << row;
    EXPECT_LE(ink, line) << row;
  }
  // "문항10" does not fit 30 pixels: its number goes on a second line; "성별" stays whole.
  OpenPage(4);
  QHeaderView* header = Form->sgResult4->horizontalHeader();
  auto section = [&](int ACol) {
    return QRect(header->sectionViewportPosition(ACol), 0, header->sectionSize(ACol),
                 header->height());
  };
  EXPECT_GT(InkHeight(header->viewport(), section(12)), line);
  EXPECT_LE(InkHeight(header->viewport(), section(1)), line);
}

TEST_F(ResultReadabilityTest, LongNumbersWidenTheirColumnsAndTheGridScrolls) {
  StoreSheet("E010101", "1", "1", AllAnswers(5));
  StoreSheet("E010102", "2", "1", AllAnswers(5));
  // 3,002 pupils: the totals of a ten-item sub-factor run to six digits ("150,100").
  CopySheet("E010101", 3000);
  Form->resize(800, 580);
  OpenPage(1);
  TGridView* grid = Form->AdvStringGrid2;
  ASSERT_EQ(grid->Model()->Cells(6, 4), "150,100");
  const QFontMetrics cells(grid->Model()->CellFont);
  for (const QSize& size : {QSize(800, 580), QSize(800, 360), QSize(1280, 1024)}) {
    Form->resize(size);
    QCoreApplication::processEvents();
    int total = 0;
    for (int c = 0; c < 13; ++c) {
      total += grid->ColWidth(c);
      // Every value is shown whole inside the cell's 3-pixel margins.
      for (int r = 2; r < 12; ++r)
        EXPECT_LE(cells.horizontalAdvance(grid->Model()->Cells(c, r)) + 6, grid->ColWidth(c))
            << size.width() << "x" << size.height() << " col " << c << " row " << r;
    }
    // The last column can be scrolled into view.
    QScrollBar* bar = grid->horizontalScrollBar();
    EXPECT_GE(grid->viewport()->width() + bar->maximum(), total) << size.width();
    // The captions (and the corner above them) stay in place while the grid scrolls sideways.
    const QRect captions(grid->viewport()->geometry().topLeft(),
                         QSize(grid->ColWidth(0), grid->viewport()->height()));
    const QImage before = grid->grab(captions).toImage();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const QRect last = grid->visualRect(grid->Model()->index(5, 12));
    EXPECT_LE(last.right(), grid->viewport()->width()) << size.width() << "x" << size.height();
    EXPECT_EQ(grid->grab(captions).toImage(), before) << size.width() << "x" << size.height();
    // Rows scrolled up meanwhile: the captions follow them.
    grid->ScrollLines(3);
    QCoreApplication::processEvents();
    const QImage scrolled = grid->grab(captions).toImage();
    bar->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->grab(captions).toImage(), scrolled) << size.width() << "x" << size.height();
    grid->ScrollLines(-3);
  }
}

}  // namespace

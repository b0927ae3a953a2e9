// The person by sub-factor table: every respondent's sum of each sub-factor and the total.
#include <QPainter>

#include "platform/DrawCell.h"
#include "platform/FormatFloat.h"
#include "platform/GridView.h"
#include "results/ResultScan.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

constexpr int kPersonFactorCols = 12;

// The body's texts from the scan's sums: columns 1 to 10 as the store writes a sum, the total
// formatted as a whole number with the locale's separators.
class TPersonFactorBody : public TGridBody {
 public:
  TPersonFactorBody(TPersonFactorTable ATable, const QLocale& ANumbers)
      : FTable(std::move(ATable)), FNumbers(ANumbers) {}
  int RowCount() const override { return static_cast<int>(FTable.Rows.size()); }
  QString Cell(int ACol, int ARow) const override {
    if (ACol == 0) return FTable.Rows[static_cast<size_t>(ARow)].Id;
    if (ACol <= kCategoryCount) return FTable.Sum(ARow, ACol);
    double total = 0;
    if (ACol == 11 && TryStrToFloat(FTable.Total(ARow), total))
      return FormatFloat("#,##0", total, FNumbers);
    return QString();
  }

 private:
  TPersonFactorTable FTable;
  QLocale FNumbers;
};

}  // namespace

void TfrmMain::SetupPersonFactorGrid() {
  TGridView* grid = sgResult2;
  TStringGridModel* model = grid->Model();
  model->BeginFill();
  model->SetFixedRows(1);
  model->SetColCount(kPersonFactorCols);
  if (model->RowCount() < 1) model->SetRowCount(1);
  for (int c = 0; c < kPersonFactorCols; ++c) model->ClearColumn(c);
  model->SetCells(0, 0, QStringLiteral("개인별(자동 구분자)"));
  for (int k = 1; k <= kCategoryCount; ++k) model->SetCells(k, 0, CategoryCaptions()[k - 1]);
  model->SetCells(11, 0, QStringLiteral("총점"));
  model->EndFill();
  grid->SetColWidth(0, 100);
  grid->SetFixedRowHeight(82);
  grid->SetDefaultRowHeight(40);
}

void TfrmMain::ShowPersonFactorTable() {
  TPersonFactorTable table;
  // No respondent: the grid keeps its rows, all blank.
  if (!ScanPersonFactor(*FQryVaro, table) || table.Rows.empty()) return;
  sgResult2->Model()->SetBody(std::make_shared<TPersonFactorBody>(std::move(table), locale()));
}

void TfrmMain::DrawPersonFactorCell(QPainter* ACanvas, int ACol, int ARow, const QRect& ARect) {
  const QString text = sgResult2->Model()->Cells(ACol, ARow);
  const QFont font = sgResult2->font();
  // The header row and the ID column are painted as fixed cells; selection is not shown.
  if (ARow == 0 || ACol == 0)
    PaintHeaderStyleCell(ACanvas, ARect, text, font, sgResult2->palette());
  else
    PaintBodyStyleCell(ACanvas, ARect, text, font, sgResult2->palette().color(QPalette::Base),
                       Qt::black, Qt::AlignRight, 10);
}

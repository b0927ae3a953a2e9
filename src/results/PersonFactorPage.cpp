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
  std::vector<TPersonFactorRow> rows;
  // No respondent: the grid keeps its rows, all blank.
  if (!ScanPersonFactor(*FQryVaro, rows) || rows.empty()) return;
  TStringGridModel* model = sgResult2->Model();
  const QLocale numbers = locale();
  const int n = static_cast<int>(rows.size());
  model->BeginFill();
  model->SetRowCount(n + 1);
  for (int i = 0; i < n; ++i) {
    const TPersonFactorRow& row = rows[static_cast<size_t>(i)];
    model->SetCells(0, i + 1, row.Id);
    for (int k = 1; k <= kCategoryCount; ++k) model->SetCells(k, i + 1, row.Sums[k]);
    double total = 0;
    if (TryStrToFloat(row.Total, total))
      model->SetCells(11, i + 1, FormatFloat("#,##0", total, numbers));
  }
  model->EndFill();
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

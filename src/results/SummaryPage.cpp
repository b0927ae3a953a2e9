// The sub-factor summary: respondents, answer totals, averages and standard deviations of each
// sub-factor for boys, girls and all.
#include "platform/FormatFloat.h"
#include "platform/FrozenRows.h"
#include "platform/GridView.h"
#include "results/ResultScan.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

constexpr int kSummaryCols = 13;
constexpr int kSummaryRows = 12;

// Merged header cells: column, row, columns spanned, rows spanned.
struct TSpan {
  int Col, Row, ColSpan, RowSpan;
};
constexpr TSpan kSpans[] = {{0, 0, 1, 2}, {1, 0, 3, 1}, {4, 0, 3, 1}, {7, 0, 3, 1}, {10, 0, 3, 1}};

QColor Rgb(unsigned AValue) {
  return QColor::fromRgb(AValue);
}

}  // namespace

void TfrmMain::SetupSummaryGrid() {
  TGridView* grid = AdvStringGrid2;
  TStringGridModel* model = grid->Model();
  model->BeginFill();
  // Both header rows are ordinary rows of the table, so that they can be merged.
  model->SetFixedRows(0);
  model->SetColCount(kSummaryCols);
  model->SetRowCount(kSummaryRows);
  model->ClearAll();
  const QStringList headers = {QStringLiteral("하위요인별"),
                               QStringLiteral("인원수"),
                               {},
                               {},
                               QStringLiteral("총점"),
                               {},
                               {},
                               QStringLiteral("평균"),
                               {},
                               {},
                               QStringLiteral("표준편차"),
                               {},
                               {}};
  for (int c = 0; c < kSummaryCols; ++c) model->SetCells(c, 0, headers[c]);
  const QString sexes[] = {QStringLiteral("남"), QStringLiteral("여"), QStringLiteral("전체")};
  for (int c = 1; c < kSummaryCols; ++c) model->SetCells(c, 1, sexes[(c - 1) % 3]);
  for (int k = 1; k <= kCategoryCount; ++k) {
    model->SetCells(0, k + 1, CategoryCaptions()[k - 1]);
    for (int c = 1; c <= 6; ++c) model->SetCells(c, k + 1, FormatFloat("#,##0", 0, locale()));
    for (int c = 7; c <= 12; ++c) model->SetCells(c, k + 1, FormatFloat("#,##0.00", 0, locale()));
  }
  const QColor columnColors[kSummaryCols] = {
      Rgb(0x4AB4FF), Rgb(0xFFFFCC), Rgb(0xFFFFCC), Rgb(0xFFFF99), Rgb(0xCCFFCC),
      Rgb(0xCCFFCC), Rgb(0xCCFF99), Rgb(0xFFCEFF), Rgb(0xFFCEFF), Rgb(0xFFCECE),
      Rgb(0xCDE6FF), Rgb(0xCDE6FF), Rgb(0xB4E6FF)};
  for (int r = 0; r < kSummaryRows; ++r)
    for (int c = 0; c < kSummaryCols; ++c) model->SetColors(c, r, columnColors[c]);
  // The merged group headers take the stronger colour of their group.
  model->SetColors(1, 0, Rgb(0xFFFF66));
  model->SetColors(4, 0, Rgb(0xCCFF99));
  model->SetColors(7, 0, Rgb(0xFFCECE));
  model->SetColors(10, 0, Rgb(0xB4E6FF));
  model->EndFill();

  grid->SetDefaultRowHeight(30);
  // The merged header cells, on the grid and on the rows and columns kept in place above it.
  QList<QTableView*> views = grid->findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
  views.prepend(grid);
  for (QTableView* view : views) {
    view->clearSpans();
    // A view of the caption column holds only the merges that start in it.
    const auto* frozen = qobject_cast<TFrozenCells*>(view);
    const int columns = frozen ? frozen->Columns() : 0;
    for (const TSpan& s : kSpans)
      if (columns == 0 || s.Col < columns) view->setSpan(s.Row, s.Col, s.RowSpan, s.ColSpan);
  }
  for (TFrozenCells* frozen : grid->findChildren<TFrozenCells*>()) frozen->Sync();
}

Qt::Alignment TfrmMain::AdvStringGrid2GetAlignment(int ARow, int ACol) const {
  if (ARow <= 1) return Qt::AlignCenter;
  return (ACol == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

void TfrmMain::ShowSummary() {
  TSummaryFigures figures;
  if (!ScanSummary(*FQryVaro, figures)) return;
  TStringGridModel* model = AdvStringGrid2->Model();
  const QLocale numbers = locale();
  model->BeginFill();
  for (int k = 1; k <= kCategoryCount; ++k) {
    for (int g = 0; g < 3; ++g) {
      model->SetCells(1 + g, k + 1,
                      FormatFloat("#,##0", static_cast<double>(figures.Counts[g]), numbers));
      model->SetCells(4 + g, k + 1, FormatFloat("#,##0", figures.Sums[g][k], numbers));
      model->SetCells(7 + g, k + 1, FormatFloat("#,##0.00", figures.Averages[g][k], numbers));
      // A group of one respondent, or no items, keeps its "0.00".
      if (const std::optional<double>& s = figures.Deviations[g][k])
        model->SetCells(10 + g, k + 1, FormatFloat("#,##0.00", *s, numbers));
    }
  }
  model->EndFill();
}

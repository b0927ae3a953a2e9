// The "엑셀로 저장" buttons of the three result tables.
#include <QSet>

#include "exchange/CsvExport.h"
#include "platform/GridView.h"
#include "shell/Main.h"

namespace {

// The view's merged ranges in grid coordinates. Cells are visited row by row, so the first cell
// met of a range is its top-left one; the cells it covers are skipped.
QList<TCellRange> GridSpans(const TGridView& AGrid) {
  const TStringGridModel& model = *AGrid.Model();
  QList<TCellRange> spans;
  QSet<QPair<int, int>> covered;
  for (int r = model.FixedRows(); r < model.RowCount(); ++r)
    for (int c = 0; c < model.ColCount(); ++c) {
      if (covered.contains({r, c})) continue;
      const int viewRow = model.ViewRow(r);
      const int rowSpan = AGrid.rowSpan(viewRow, c), colSpan = AGrid.columnSpan(viewRow, c);
      if (rowSpan <= 1 && colSpan <= 1) continue;
      spans.append({c, r, colSpan, rowSpan});
      for (int rr = r; rr < r + rowSpan; ++rr)
        for (int cc = c; cc < c + colSpan; ++cc) covered.insert({rr, cc});
    }
  return spans;
}

}  // namespace

void TfrmMain::BitBtn1Click() {
  ExportSummaryCsv();
}

void TfrmMain::BitBtn2Click() {
  ExportPersonFactorCsv();
}

void TfrmMain::btnResult3Click() {
  ExportPersonAnswerCsv();
}

void TfrmMain::ExportSummaryCsv() {
  ShowExportResult(ExportAdvGridCsv(AdvStringGrid2, GridSpans(*AdvStringGrid2)));
}

void TfrmMain::ExportPersonFactorCsv() {
  ShowExportResult(ExportStringGridCsv(sgResult2));
}

void TfrmMain::ExportPersonAnswerCsv() {
  ShowExportResult(ExportStringGridCsv(sgResult4));
}

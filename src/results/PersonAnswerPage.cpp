// The raw answer table: every respondent's ID, sex and grade labels and the 70 answers as
// stored. Its CSV file is the answer file that the import reads, so the layout is a format.
#include <QHeaderView>
#include <QPainter>

#include "entry/RespondentId.h"
#include "platform/DrawCell.h"
#include "platform/GridView.h"
#include "results/ResultScan.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

constexpr int kPersonAnswerCols = 3 + kItemCount;

// The body's texts from the scan's compact table: the ID, the labels of the codes, the answers.
class TPersonAnswerBody : public TGridBody {
 public:
  explicit TPersonAnswerBody(TPersonAnswerTable ATable) : FTable(std::move(ATable)) {}
  int RowCount() const override { return FTable.Count(); }
  QString Cell(int ACol, int ARow) const override {
    switch (ACol) {
      case 0:
        return FTable.Id(ARow);
      case 1:
        return SexLabelOfStored(FTable.Sex(ARow));
      case 2:
        return GradeLabelOfStored(FTable.Class(ARow));
      default:
        return FTable.Answer(ARow, ACol - 2);
    }
  }

 private:
  TPersonAnswerTable FTable;
};

}  // namespace

void TfrmMain::SetupPersonAnswerGrid() {
  TGridView* grid = sgResult4;
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setShowGrid(true);
  TStringGridModel* model = grid->Model();
  model->BeginFill();
  model->SetFixedRows(1);
  model->SetColCount(kPersonAnswerCols);
  if (model->RowCount() < 1) model->SetRowCount(1);
  for (int c = 0; c < kPersonAnswerCols; ++c) {
    model->ClearColumn(c);
    QString header;
    switch (c) {
      case 0:
        header = QStringLiteral("개인별(자동 구분자)");
        break;
      case 1:
        header = QStringLiteral("성별");
        break;
      case 2:
        header = QStringLiteral("학년");
        break;
      default:
        header = QStringLiteral("문항") + QString::number(c - 2);
    }
    model->SetCells(c, 0, header);
  }
  model->EndFill();
  grid->horizontalHeader()->setDefaultSectionSize(30);
  for (int c = 0; c < kPersonAnswerCols; ++c)
    grid->SetColWidth(c, c == 0 ? 100 : c == 1 ? 70 : c == 2 ? 60 : 30);
  grid->SetFixedRowHeight(82);
  grid->SetDefaultRowHeight(40);
}

void TfrmMain::ShowPersonAnswerTable() {
  TPersonAnswerTable table;
  // No respondent: the grid keeps its rows, all blank.
  if (!ScanPersonAnswers(*FQryVaro, table) || table.Count() == 0) return;
  sgResult4->Model()->SetBody(std::make_shared<TPersonAnswerBody>(std::move(table)));
}

bool TfrmMain::sgResult4SelectCell(int, int ARow) {
  return ARow != 0;
}

void TfrmMain::DrawPersonAnswerCell(QPainter* ACanvas, int ACol, int ARow, const QRect& ARect) {
  const QString text = sgResult4->Model()->Cells(ACol, ARow);
  const QFont font = sgResult4->font();
  if (ARow == 0) {
    PaintHeaderStyleCell(ACanvas, ARect, text, font, sgResult4->palette());
    return;
  }
  // The current row stands out in white on blue-violet; the selection itself is not shown.
  const bool current = ARow == sgResult4->CurrentRow();
  const QColor fill = current ? QColor(102, 102, 204) : sgResult4->palette().color(QPalette::Base);
  const QColor ink = current ? QColor(Qt::white) : QColor(Qt::black);
  if (ACol == 1 || ACol == 2)
    PaintBodyStyleCell(ACanvas, ARect, text, font, fill, ink, Qt::AlignHCenter, 0);
  else
    PaintBodyStyleCell(ACanvas, ARect, text, font, fill, ink, Qt::AlignRight, 10);
}

// The answer grid: the sheet's 70 items with five answer cells, digit keys and clicks, the
// sub-factor filter and the status bar.
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>

#include "platform/GridView.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

constexpr int kAnswerCol = 7;
constexpr int kCategoryCol = 8;

}  // namespace

void TfrmMain::SetupAnswerGrid() {
  ApplyCategoryFilter(false);
  TGridView* grid = AdvStringGrid1;
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setShowGrid(true);
  TStringGridModel* model = grid->Model();
  model->BeginFill();
  model->SetColCount(9);
  model->SetFixedRows(1);
  model->SetRowCount(1);
  const QStringList& scale = ScaleLabels();
  const QStringList captions = {QStringLiteral("번호"), QStringLiteral("문 항"), scale[0], scale[1],
                                scale[2], scale[3], scale[4], QStringLiteral("답변"),
                                QStringLiteral("하위\r\n항목")};
  for (int c = 0; c < captions.size(); ++c) model->SetCells(c, 0, captions[c]);
  model->EndFill();
  grid->SetDefaultRowHeight(36);
  grid->SetFixedRowHeight(36);
}

void TfrmMain::ShowSheet() {
  ApplyCategoryFilter(false);
  const TMultiDataContainer& sheet = FQryVaro->DataLists();
  TStringGridModel* model = AdvStringGrid1->Model();
  static const char* const kFields[] = {"NO",      "QUESTION", "ANSWER1", "ANSWER2", "ANSWER3",
                                        "ANSWER4", "ANSWER5",  "ANSWER",  "CATEGORY"};
  model->BeginFill();
  model->SetRowCount(sheet.Items().Count() + 1);
  for (int i = 0; i < sheet.Items().Count(); ++i) {
    const TMultiDataContainerItem* record = sheet.Item(i);
    for (int c = 0; c < 9; ++c)
      model->SetCells(c, i + 1, record->FieldByValue(QString::fromLatin1(kFields[c])));
    MarkAnswerCells(i + 1, model->Cells(kAnswerCol, i + 1));
  }
  model->EndFill();
  ApplyCategoryFilter(true);
}

void TfrmMain::MarkAnswerCells(int ARow, const QString& AAnswer) {
  if (ARow == 0) return;
  TStringGridModel* model = AdvStringGrid1->Model();
  for (int c = 2; c <= 6; ++c) model->SetColors(c, ARow, palette().color(QPalette::Base));
  int value = 0;
  if (TryStrToInt(AAnswer, value) && value >= 1 && value <= 5)
    model->SetColors(value + 1, ARow, palette().color(QPalette::Link));
}

Qt::Alignment TfrmMain::AdvStringGrid1GetAlignment(int ARow, int ACol) const {
  if (ARow >= 1 && (ACol == 0 || ACol == 1)) return Qt::AlignLeft | Qt::AlignVCenter;
  return Qt::AlignHCenter | Qt::AlignVCenter;
}

namespace {

// The sheet record of a grid row, found through the item number in column 0.
int RecordOfRow(const TStringGridModel& AModel, int ARow, int ACount) {
  int number = 0;
  if (!TryStrToInt(AModel.Cells(0, ARow), number) || number < 0) return -1;
  const int index = number - 1;
  return index >= 0 && index < ACount ? index : -1;
}

}  // namespace

void TfrmMain::AdvStringGrid1KeyPress(QChar& AKey) {
  if (AKey < u'1' || AKey > u'5') return;
  TStringGridModel* model = AdvStringGrid1->Model();
  const int row = AdvStringGrid1->CurrentRow();
  // A hidden item is never answered unseen.
  if (!AdvStringGrid1->IsRowShown(row)) return;
  const int index = RecordOfRow(*model, row, FQryVaro->Count());
  if (index < 0) return;
  const QString answer(AKey);
  FQryVaro->DataLists().SetValue(index, QStringLiteral("ANSWER"), answer);
  model->SetCells(kAnswerCol, row, answer);
  MarkAnswerCells(row, answer);
  if (row < model->RowCount() - 1) AdvStringGrid1->SetCurrentRow(AdvStringGrid1->NextShownRow(row));
  UpdateStatusBar(0);
  if (SheetGuarded()) FIsChanged = true;
  SetWorkState(wsChanged);
}

void TfrmMain::AdvStringGrid1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  int col = -1, row = -1;
  AdvStringGrid1->MouseToCell(QPoint(X, Y), col, row);
  if (col < 0 || row < 1) return;
  TStringGridModel* model = AdvStringGrid1->Model();
  const int index = RecordOfRow(*model, row, FQryVaro->Count());
  if (index < 0 || col < 2 || col > 6) return;
  try {
    const QString answer = QString::number(col - 1);
    FQryVaro->DataLists().SetValue(index, QStringLiteral("ANSWER"), answer);
    model->SetCells(kAnswerCol, row, answer);
    MarkAnswerCells(row, answer);
    UpdateStatusBar(0);
    if (SheetGuarded()) FIsChanged = true;
    SetWorkState(wsChanged);
  } catch (...) {
    // A click that cannot record its answer simply ends.
  }
}

void TfrmMain::ApplyCategoryFilter(bool AOn) {
  AdvStringGrid1->ClearRowFilter();
  if (!AOn) return;
  QList<int> ticked;
  for (int k = 1; k <= kCategoryCount; ++k)
    if (chkCategory[k - 1]->isChecked()) ticked.append(k);
  if (ticked.isEmpty()) return;
  // A row shows when its sub-factor value v lies in (k - 1, k + 1) for a ticked k.
  AdvStringGrid1->SetRowFilter(kCategoryCol, [ticked](const QString& AText) {
    double v = 0;
    if (!TryStrToFloat(AText, v)) return false;
    for (int k : ticked)
      if (v > k - 1 && v < k + 1) return true;
    return false;
  });
}

void TfrmMain::chkCategory1Click(QCheckBox* ASender) {
  bool any = false;
  for (QCheckBox* box : chkCategory) any = any || box->isChecked();
  if (!any) {
    FDialogs.MessageBox(TMsgKind::Information, QStringLiteral("최소 하나 이상은 선택해야 합니다."),
                        TMsgButtons::Ok);
    ASender->setChecked(true);  // runs this handler again, which applies the filter
  }
  ApplyCategoryFilter(true);
  // The keys go on from the first item shown, never into a hidden one.
  AdvStringGrid1->SetCurrentRow(AdvStringGrid1->FirstShownRow());
}

void TfrmMain::UpdateStatusBar(int APage) {
  const int barWidth = StatusBar1->width();
  switch (APage) {
    case 0: {
      const TMultiDataContainer& sheet = FQryVaro->DataLists();
      int answered = 0;
      for (int i = 0; i < sheet.Items().Count(); ++i)
        if (sheet.Item(i)->FieldByValue(QStringLiteral("ANSWER")) != QLatin1String("0")) ++answered;
      StatusPanel0->setFixedWidth(150);
      StatusPanel1->setFixedWidth(std::max(0, barWidth - 150));
      StatusPanel0->setText(
          QStringLiteral("응답갯수:%1/%2").arg(answered).arg(sheet.Items().Count()));
      break;
    }
    case 1:
      StatusPanel0->setFixedWidth(250);
      StatusPanel1->setFixedWidth(std::max(0, barWidth - 250));
      StatusPanel0->setText(QStringLiteral("* 평균점수는 5점 만점임."));
      break;
    default:
      StatusPanel0->setText(QString());
  }
}

// Bringing a page to the front rebuilds it from the database: nothing is cached.
#include "platform/GridView.h"
#include "platform/Hourglass.h"
#include "platform/PageControl.h"
#include "shell/Main.h"

void TfrmMain::PageControl1Change() {
  if (FIsChanged) {
    FDialogs.MessageBox(TMsgKind::Warning,
                        QStringLiteral("변경된 내용이 있습니다.\r\n저장하시기 바랍니다."),
                        TMsgButtons::Ok);
    return;
  }
  // Reading a large table takes a moment: the busy cursor shows that the page is being built.
  THourglass hourglass;
  FQryVaro->DataLists().Clear();
  const int page = PageControl1->currentIndex();
  switch (page) {
    case 0:
      SetupAnswerGrid();
      FitAdvGridColumns(AdvStringGrid1);
      LoadSheet();
      break;
    case 1:
      SetupSummaryGrid();
      FitAdvGridColumns(AdvStringGrid2);
      ShowSummary();
      break;
    case 2:
      SetupPersonFactorGrid();
      FitResultGridColumns(sgResult2);
      ShowPersonFactorTable();
      break;
    case 3:
      SetupTrendChart();
      ShowTrendChart();
      break;
    case 4:
      SetupPersonAnswerGrid();
      FitResultGridColumns(sgResult4);
      ShowPersonAnswerTable();
      break;
    default:
      break;
  }
  UpdateStatusBar(page);
}

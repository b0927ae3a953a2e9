#include "exchange/ReportCommand.h"
#include "platform/Application.h"
#include "platform/QtDialogs.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
  if (IsReportCommand(argc, argv)) return RunReportCommand(argc, argv);
  TVaroApplication app(argc, argv);
  TQtDialogs dialogs;
  TfrmMain frmMain(dialogs);
  dialogs.SetParent(&frmMain);
  // A missing database or SQLite library has been reported; the program ends here.
  if (dialogs.TerminateRequested()) return 1;
  frmMain.show();
  return app.exec();
}

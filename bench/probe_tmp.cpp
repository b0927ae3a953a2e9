#include <QApplication>
#include <QFile>
#include <cstdio>
#include <unistd.h>
#include "BenchSupport.h"
#include "platform/Application.h"
#include "platform/GridView.h"
#include "platform/PageControl.h"
#include "shell/Main.h"
#include "results/ResultScan.h"
#include "store/uQryVaro.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TVaroApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const int pupils = QString::fromLocal8Bit(argv[2]).toInt();
  if (!QFile::exists(dir + "/varo.db3.done")) {
    TBenchFolder folder;
    FillPupils(folder.Path(), pupils);
    QFile::copy(folder.DbPath(), dir + "/varo.db3");
    QFile::copy(folder.Path() + "/" + TQryControl::LibraryFileName(), dir + "/" + TQryControl::LibraryFileName());
    QFile(dir + "/varo.db3.done").open(QIODevice::WriteOnly);
  }
  TBenchDialogs dialogs;
  TfrmMain form(dialogs, dir);
  form.show();
  QCoreApplication::processEvents();
  const int page = argc > 3 ? atoi(argv[3]) : 4;
  if (getenv("PROBE_PRE")) for (int pg : {1, 2, 3}) { form.PageControl1->SelectPage(pg); QCoreApplication::processEvents(); }
  std::fprintf(stderr, "READY %d\n", getpid());
  if (getenv("PROBE_WAIT")) sleep(atoi(getenv("PROBE_WAIT")));
  for (int i = 0; i < (getenv("PROBE_N") ? atoi(getenv("PROBE_N")) : 5); ++i) {
    form.PageControl1->SelectPage(0);
    QCoreApplication::processEvents();
    const double ms = TimeMs([&] { form.PageControl1->SelectPage(page); });
    QCoreApplication::processEvents();
    const double s = TimeMs([&] { form.SetupPersonAnswerGrid(); });
    const double sh = TimeMs([&] { form.ShowPersonAnswerTable(); });
    TPersonAnswerTable t; const double sc = TimeMs([&] { ScanPersonAnswers(*form.QryVaro(), t); });
    std::printf("scan %.1f ", sc);
    std::printf("activation %.1f  setup-again %.1f show-again %.1f\n", ms, s, sh);
  }
  return 0;
}

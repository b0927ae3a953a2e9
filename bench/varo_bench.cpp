// School-scale benchmark: program folders with 100, 1,000 and 10,000 pupils (or the sizes
// given, such as a district's 80000); every result page opened through the real window
// (offscreen) against the plain statements in the sqlite3 shell and against the floor (one
// C API step loop over the page's columns); sheets saved through the store and through the
// window, one loaded; 1,000 answer files imported; the raw answer file exported; the process's
// peak memory. Usage: varo_bench [PUPILS...]   (default 100 1000 10000)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "ReferenceSql.h"
#include "exchange/CsvExport.h"
#include "platform/Application.h"
#include "platform/GridView.h"
#include "platform/PageControl.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

struct TPage {
  int Index;
  const char* Name;
  std::function<void(TfrmMain&)> Setup, Fit, Show;
  std::function<QString(const TfrmMain&)> ShellSql;
  // The columns the page reads, for the floor.
  const char* FloorSql;
};

QString Statements(std::initializer_list<QString> AStatements) {
  QString sql;
  for (const QString& s : AStatements) sql += s + QStringLiteral(";\n");
  return sql;
}

const QChar kDq(u'"');

std::vector<TPage> Pages() {
  using namespace ReferenceSql;
  return {
      {1, "summary", [](TfrmMain& f) { f.SetupSummaryGrid(); },
       [](TfrmMain& f) { f.FitAdvGridColumns(f.AdvStringGrid2); },
       [](TfrmMain& f) { f.ShowSummary(); },
       [](const TfrmMain&) {
         return Statements({Summary(kDq), PerRespondent(kDq, SexCondition(kDq, 1)),
                            PerRespondent(kDq, SexCondition(kDq, 2)), PerRespondent(kDq, {})});
       },
       "select id, sex, category, answer from questionnaire"},
      {2, "person table", [](TfrmMain& f) { f.SetupPersonFactorGrid(); },
       [](TfrmMain& f) { f.FitResultGridColumns(f.sgResult2); },
       [](TfrmMain& f) { f.ShowPersonFactorTable(); },
       [](const TfrmMain&) { return Statements({PersonFactor(kDq)}); },
       "select id, category, answer from questionnaire"},
      {3, "chart", [](TfrmMain& f) { f.SetupTrendChart(); }, [](TfrmMain&) {},
       [](TfrmMain& f) { f.ShowTrendChart(); },
       [](const TfrmMain&) {
         // Bars and the boys' line, as the page opens.
         return Statements({Averages(kDq, {}), Averages(kDq, SexCondition(kDq, 1))});
       },
       "select sex, category, answer from questionnaire"},
      {4, "raw answers", [](TfrmMain& f) { f.SetupPersonAnswerGrid(); },
       [](TfrmMain& f) { f.FitResultGridColumns(f.sgResult4); },
       [](TfrmMain& f) { f.ShowPersonAnswerTable(); },
       [](const TfrmMain&) { return Statements({PersonAnswer()}); },
       "select id, sex, class, no, answer from questionnaire"},
  };
}

QByteArray RawAnswerFile(const QString& AId, int ASeed) {
  QStringList header{QStringLiteral("개인별(자동 구분자)"), QStringLiteral("성별"),
                     QStringLiteral("학년")};
  QStringList row{AId, QStringLiteral("여자"), QStringLiteral("중2")};
  for (int k = 1; k <= kItemCount; ++k) {
    header.append(QStringLiteral("문항%1").arg(k));
    row.append(QString::number((k * 7 + ASeed) % 5 + 1));
  }
  return CommaTextCsvBytes(CellTableOf(QList<QStringList>{header, row}));
}

void RunSize(int APupils) {
  std::printf("\n== %d pupils (%d answer rows)\n", APupils, APupils * kItemCount);
  TBenchFolder folder;
  const double fillMs = TimeMs([&] { FillPupils(folder.Path(), APupils); });
  std::printf("made through the store in %.0f ms\n", fillMs);

  TBenchDialogs dialogs;
  TfrmMain form(dialogs, folder.Path());
  form.show();
  QCoreApplication::processEvents();

  std::printf("%-13s %8s %8s %10s %10s %9s %8s %7s %7s\n", "page", "set-up", "fitting",
              "query+fill", "activation", "sqlite3", "floor", "/shell", "/floor");
  for (const TPage& page : Pages()) {
    TQryVaro& store = *form.QryVaro();
    store.DataLists().Clear();
    const double setup = TimeMs([&] { page.Setup(form); });
    const double fit = TimeMs([&] { page.Fit(form); });
    const double show = TimeMs([&] { page.Show(form); });
    // The whole activation as the user meets it: the page change itself, the best of three as
    // for the floor.
    double activation = -1;
    for (int i = 0; i < 3; ++i) {
      form.PageControl1->SelectPage(0);
      QCoreApplication::processEvents();
      const double ms = TimeMs([&] { form.PageControl1->SelectPage(page.Index); });
      QCoreApplication::processEvents();
      if (activation < 0 || ms < activation) activation = ms;
    }
    const double shell = TimeSqliteShellMs(folder.DbPath(), page.ShellSql(form));
    const double floor = FloorMs(folder.DbPath(), QString::fromLatin1(page.FloorSql));
    std::printf("%-13s %8.1f %8.1f %10.1f %10.1f %9.1f %8.1f %7.2f %7.2f\n", page.Name, setup,
                fit, show, activation, shell, floor, activation / shell, activation / floor);
  }
  const double peakAfterPages = PeakMemoryMb();

  // One sheet of a new respondent at a time (median of nine), through the store alone and
  // through the window as the user saves it (the ID list included); then loaded back.
  TQryVaro& store = *form.QryVaro();
  form.PageControl1->SelectPage(0);
  std::vector<double> storeSaves, windowSaves;
  for (int i = 1; i <= 9; ++i) {
    const QString id = QStringLiteral("H08%1").arg(i * 100, 4, 10, QChar(u'0'));
    BuildBlankSheet(store.DataLists());
    store.DataLists().SetItemName(id);
    for (int r = 0; r < store.Count(); ++r) {
      store.DataList(r)->SetName(id);
      store.DataList(r)->AddField(0, id);
    }
    storeSaves.push_back(TimeMs([&] { store.SaveData(); }));
  }
  for (int i = 1; i <= 9; ++i) {
    form.btnNewClick();
    form.edtClassName->setText(QString::number(10 + i));
    form.edtMemberNo->setText(QStringLiteral("00"));
    windowSaves.push_back(TimeMs([&] { form.btnSaveClick(); }));
  }
  const double loadMs = TimeMs([&] { store.LoadData(QStringLiteral("H080100")); }, 3);

  // 1,000 answer files from another computer, new pupils all.
  QTemporaryDir files;
  dialogs.OpenFiles.clear();
  for (int i = 0; i < 1000; ++i) {
    const QString path = files.filePath(QStringLiteral("%1.csv").arg(i));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(RawAnswerFile(QStringLiteral("M04%1").arg(9000 + i, 4, 10, QChar(u'0')), i));
    dialogs.OpenFiles.append(path);
  }
  form.PageControl1->SelectPage(0);
  const double importMs = TimeMs([&] { form.btnImportClick(); });

  // The raw answer file of everybody.
  form.PageControl1->SelectPage(4);
  dialogs.SaveFile = files.filePath(QStringLiteral("raw.csv"));
  const double exportMs = TimeMs([&] { form.ExportStringGridCsv(form.sgResult4); });

  std::printf("save one sheet %.1f ms through the store, %.1f ms through the window; load one "
              "sheet %.1f ms\n",
              MedianMs(storeSaves), MedianMs(windowSaves), loadMs);
  std::printf("import 1,000 answer files %.0f ms (%.2f ms a file)\n", importMs, importMs / 1000);
  std::printf("export the raw answer file %.0f ms (%lld bytes)\n", exportMs,
              static_cast<long long>(QFileInfo(dialogs.SaveFile).size()));
  std::printf("peak memory after the pages %.0f MB, at the end %.0f MB\n", peakAfterPages,
              PeakMemoryMb());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TVaroApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as soon as it is measured
  QList<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
  if (sizes.isEmpty()) sizes = {100, 1000, 10000};
  std::printf("VARO benchmark: times in ms; /shell = activation / the sqlite3 shell running the "
              "plain statements of the same page on the same file; /floor = activation / one "
              "step loop over the page's columns with the SQLite C API\n");
  for (int pupils : sizes) RunSize(pupils);
  return 0;
}

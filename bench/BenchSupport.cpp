#include "BenchSupport.h"

#include <sys/resource.h>

#include <QFile>
#include <QProcess>
#include <random>
#include <stdexcept>

#include "store/uQryVaro.h"
#include "store/uQuestionnaireStr.h"

TBenchFolder::TBenchFolder() {
  TSqlConnection connection;
  connection.SetDatabase(DbPath());
  connection.Open();
  TSqlStatement(connection, TQryVaro::CreateTableSql()).Execute();
  TSqlStatement(connection, TQryVaro::CreateIndexSql()).Execute();
  QFile library(FDir.filePath(TQryControl::LibraryFileName()));
  library.open(QIODevice::WriteOnly);
}

QString TBenchFolder::DbPath() const { return FDir.filePath(TQryControl::DatabaseFileName()); }

void FillPupils(const QString& AFolder, int APupils, unsigned ASeed) {
  TBenchDialogs dialogs;
  TQryVaro store(dialogs, AFolder);
  // Making the data is not what is measured: no waiting for the disk between sheets.
  store.zcConnect().ExecuteDirect("PRAGMA synchronous=OFF");
  std::mt19937 random(ASeed);
  std::uniform_int_distribution<int> answer(1, 5), percent(0, 99), sex(1, 2);
  for (int p = 0; p < APupils; ++p) {
    // Unique IDs: grade 1 to 8, class 1 to 99, number 1 to 99 (78,408 places).
    const int grade = p % 8 + 1;
    const int classNo = (p / 8) % 99 + 1;
    const int number = (p / (8 * 99)) % 99 + 1;
    const QString id = QString(grade <= 2 ? u'E' : grade <= 5 ? u'M' : u'H') +
                       QString::asprintf("%.2d%.2d%.2d", grade, classNo, number);
    BuildBlankSheet(store.DataLists());
    store.DataLists().SetItemName(id);
    const QString sexCode = QString::number(sex(random));
    for (int i = 0; i < store.Count(); ++i) {
      TMultiDataContainerItem* r = store.DataList(i);
      r->SetName(id);
      r->AddField(0, id);
      r->AddField(1, sexCode);
      r->AddField(2, QString::number(grade));
      r->AddField(10, percent(random) < 3 ? QStringLiteral("0") : QString::number(answer(random)));
    }
    store.SaveData();
  }
}

double TimeMs(const std::function<void()>& AWork, int ARepeats) {
  double best = -1;
  for (int i = 0; i < ARepeats; ++i) {
    QElapsedTimer timer;
    timer.start();
    AWork();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (best < 0 || ms < best) best = ms;
  }
  return best;
}

double TimeSqliteShellMs(const QString& ADbPath, const QString& ASql) {
  QProcess shell;
  shell.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  shell.start(QStringLiteral("sqlite3"), {ADbPath});
  if (!shell.waitForStarted()) throw std::runtime_error("sqlite3 shell not found");
  shell.write(ASql.toUtf8());
  shell.closeWriteChannel();
  shell.waitForFinished(-1);
  const double ms = timer.nsecsElapsed() / 1e6;
  if (shell.exitCode() != 0)
    throw std::runtime_error(("sqlite3 shell failed: " + shell.readAllStandardError()).toStdString());
  return ms;
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

#include "BenchSupport.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <algorithm>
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
    // Unique IDs: grade 1 to 8, class 1 to 99, number 1 to 99 (78,408 places); a district's
    // second round of the same places has lower-case school letters. Number 00 stays free for
    // the sheets the benchmark saves.
    const int grade = p % 8 + 1;
    const int classNo = (p / 8) % 99 + 1;
    const int number = (p / (8 * 99)) % 99 + 1;
    const bool second = p >= 8 * 99 * 99;
    const char16_t letter = grade <= 2 ? u'E' : grade <= 5 ? u'M' : u'H';
    const QString id = QString(second ? QChar(letter).toLower() : QChar(letter)) +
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
  store.CloseDatabase();
  // What was written without waiting goes to the disk now, not during the first measured save.
  QFile file(store.DbPath());
  if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
    throw std::runtime_error("cannot flush the benchmark database");
}

double FloorMs(const QString& ADbPath, const QString& ASql, int ARepeats) {
  double best = -1;
  for (int i = 0; i < ARepeats; ++i) {
    sqlite3* db = nullptr;
    // A new connection each time, as every page opens one; the same flags as the program's.
    if (sqlite3_open_v2(ADbPath.toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open the benchmark database");
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ASql.toUtf8().constData(), -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    volatile qint64 sink = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        // Every value read once, a text's bytes included.
        if (sqlite3_column_type(st, c) == SQLITE_TEXT)
          sink = sink + sqlite3_column_bytes(st, c) + *sqlite3_column_text(st, c);
        else
          sink = sink + sqlite3_column_int64(st, c);
      }
    sqlite3_finalize(st);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    if (best < 0 || ms < best) best = ms;
  }
  return best;
}

double MedianMs(std::vector<double> ATimes) {
  std::sort(ATimes.begin(), ATimes.end());
  return ATimes.empty() ? 0 : ATimes[ATimes.size() / 2];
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

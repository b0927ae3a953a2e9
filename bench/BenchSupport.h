#pragma once
// What the benchmark programs share: a program folder filled with pupils through the store,
// dialogs that answer by themselves, timing and the process's peak memory.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

// Answers every question with Yes (or OK) and every open dialog with the files it was given.
class TBenchDialogs : public TDialogs {
 public:
  QStringList OpenFiles;
  QString SaveFile;
  QStringList Shown;
  TMsgResult MessageBox(TMsgKind, const QString& AText, TMsgButtons AButtons) override {
    Shown.append(AText);
    return AButtons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
  }
  QString SaveFileName(const QString&) override { return SaveFile; }
  QStringList OpenFileNames(const QString&) override { return OpenFiles; }
  void Terminate() override { FTerminate = true; }
  bool TerminateRequested() const override { return FTerminate; }

 private:
  bool FTerminate = false;
};

// A temporary program folder: varo.db3 with the empty table and a stand-in library file.
class TBenchFolder {
 public:
  TBenchFolder();
  QString Path() const { return FDir.path(); }
  QString DbPath() const;

 private:
  QTemporaryDir FDir;
};

// Saves APupils respondents through the store: both sexes, every grade, deterministic random
// answers with a few items left unanswered. The IDs are unique and never end in 00. The file is
// flushed to the disk at the end.
void FillPupils(const QString& AFolder, int APupils, unsigned ASeed = 20261212);

// Milliseconds that AWork takes (best of ARepeats runs).
double TimeMs(const std::function<void()>& AWork, int ARepeats = 1);
// Runs the sqlite3 command-line shell on ADbPath with ASql as its input; milliseconds.
double TimeSqliteShellMs(const QString& ADbPath, const QString& ASql);
// The floor of a page that reads the table once: ASql stepped with the SQLite C API on a new
// connection, every column of every row read, nothing else (best of ARepeats runs).
double FloorMs(const QString& ADbPath, const QString& ASql, int ARepeats = 3);
double MedianMs(std::vector<double> ATimes);
// The process's peak resident memory so far, in MB.
double PeakMemoryMb();

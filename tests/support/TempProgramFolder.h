#pragma once
// A temporary program folder as the build lays it out: varo.db3 holding the empty table and
// its index, and a file standing for the SQLite library.
#include <QString>
#include <QTemporaryDir>

class TTempProgramFolder {
 public:
  enum class TContent { Full, WithoutDatabase, WithoutLibrary, Empty };
  explicit TTempProgramFolder(TContent AContent = TContent::Full);

  QString Path() const { return FDir.path(); }
  QString DbPath() const;
  QString LibraryPath() const;
  // Runs statements on varo.db3 through a connection of its own (fixtures and checks).
  void Exec(const QString& ASql) const;
  // The first column of the first row of ASql, as text; empty when there is no row.
  QString Scalar(const QString& ASql) const;
  // Puts a copy of AFile in place of varo.db3 as restoring a backup does: the old file is
  // deleted and the copy is a new file. False when the copy could not be made.
  bool ReplaceDatabase(const QString& AFile) const;

 private:
  QTemporaryDir FDir;
};

#pragma once
// Files written whole or not at all. The bytes go to a temporary file beside the target
// (QSaveFile); only when every byte has reached the disk does the temporary replace the target.
// On any failure the old file stays as it was, no temporary is left, and EFileError is raised
// with a message for the user: what failed, the path, the cause in Korean (disk full, no
// permission, folder missing, a folder of that name), then the system's own words.
//
//   SaveFileWhole(path, bytes);                        // all bytes at once
//   SaveFileWhole(path, [&](QIODevice& d) { ... });     // a writer that streams to the device
//   TWholeFile file(path);                              // several steps, e.g. a QPdfWriter on
//   QPdfWriter pdf(&file.Device()); ... file.Commit();  // file.Device(); Commit() at the end
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>

#include "platform/TextFile.h"

// Why a file could not be written, as far as the program can tell.
enum class TFileFault { DiskFull, NoPermission, FolderMissing, FolderInTheWay, Other };

// The cause of a failed write to APath: the folder and the target are looked at first, then the
// system's error number (errno on POSIX, 0 when unknown), then the free space of the folder.
TFileFault FileWriteFault(const QString& APath, int ASystemError = 0);
// The cause in Korean, one sentence.
QString FileFaultText(TFileFault AFault);
// "ATitle\r\nAPath\r\n<cause>[ The file that was there is unchanged.]\r\n\r\nASystemWords";
// AOldFileKept adds the sentence that the file of that name was not touched.
QString FileWriteMessage(const QString& ATitle, const QString& APath, TFileFault AFault,
                         const QString& ASystemWords, bool AOldFileKept = false);

// The default first line of the message.
QString DefaultSaveTitle();

class TWholeFile {
 public:
  // Opens the temporary beside APath; raises EFileError when it cannot be made. ATitle is the
  // first line of every error message raised for this file.
  explicit TWholeFile(const QString& APath, const QString& ATitle = DefaultSaveTitle());
  // Without Commit the temporary is removed and the target left as it was.
  ~TWholeFile();
  TWholeFile(const TWholeFile&) = delete;
  TWholeFile& operator=(const TWholeFile&) = delete;

  // The open device: for writers that take a QIODevice. Its failures are found by Commit.
  QIODevice& Device() { return FFile; }
  // Writes all of ABytes; raises EFileError on a short write.
  void Write(const QByteArray& ABytes);
  // Flushes, syncs to the disk and renames the temporary to the target; raises EFileError
  // (the temporary removed, the target untouched) when any of it fails.
  void Commit();
  // Gives up: the temporary is removed, the target untouched.
  void Cancel();
  // Gives up and raises the error for this file (for a writer that reported a failure of its
  // own); ASystemError is the system's error number when known.
  [[noreturn]] void Raise(int ASystemError = 0);

  const QString& Path() const { return FPath; }

 private:
  QString FPath;
  QString FTitle;
  bool FTargetExisted = false;
  QSaveFile FFile;
};

// Writes ABytes, or whatever AWrite puts on the device, to APath whole or not at all. An
// exception from AWrite leaves the target untouched and is passed on.
void SaveFileWhole(const QString& APath, const QByteArray& ABytes,
                   const QString& ATitle = DefaultSaveTitle());
void SaveFileWhole(const QString& APath, const std::function<void(QIODevice&)>& AWrite,
                   const QString& ATitle = DefaultSaveTitle());

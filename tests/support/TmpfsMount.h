#pragma once
// A small tmpfs mounted for one test, to try writes on a full disk or a read-only one. Mounting
// needs root (or CAP_SYS_ADMIN); when it cannot be done, Mounted() is false and Reason() says
// why, and the test skips itself with that message.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TTmpfsMount {
 public:
  enum class TAccess { ReadWrite, ReadOnly };
  explicit TTmpfsMount(int ASizeKb = 1024, TAccess AAccess = TAccess::ReadWrite);
  ~TTmpfsMount();  // unmounts
  TTmpfsMount(const TTmpfsMount&) = delete;
  TTmpfsMount& operator=(const TTmpfsMount&) = delete;

  bool Mounted() const { return FMounted; }
  QString Reason() const { return FReason; }
  QString Path() const { return FDir.path(); }
  QString FilePath(const QString& AName) const { return FDir.filePath(AName); }
  // Takes up every free byte with a filler file; the next write of any size finds no room.
  void Fill();
  // The files of the mount's root, the filler left out, sorted.
  QStringList Files() const;

 private:
  QTemporaryDir FDir;
  bool FMounted = false;
  QString FReason;
};

// Skips the current test when AMount could not be mounted.
#define SKIP_UNLESS_MOUNTED(AMount) \
  if (!(AMount).Mounted())          \
  GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root): " << (AMount).Reason().toStdString()

// A file's bytes, or "<missing>" when it cannot be read: for checking that an old file was kept.
inline QByteArray ReadAll(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the old file that a failed write must leave as it was.
inline void Put(const QString& APath, const QByteArray& ABytes) {
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(ABytes), ABytes.size());
}

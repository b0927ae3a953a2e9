#include "platform/SaveFile.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Below this much free space a write that failed for no other reason found the disk full.
constexpr qint64 kNearlyFull = 1024 * 1024;

}  // namespace

QString DefaultSaveTitle() {
  return QStringLiteral("파일을 저장할 수 없습니다.");
}

TFileFault FileWriteFault(const QString& APath, int ASystemError) {
  const QFileInfo target(APath);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return TFileFault::FolderMissing;
  if (target.isDir()) return TFileFault::FolderInTheWay;
#ifdef Q_OS_UNIX
  switch (ASystemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return TFileFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return TFileFault::NoPermission;
    case ENOENT:
    case ENOTDIR:
      return TFileFault::FolderMissing;
    case EISDIR:
      return TFileFault::FolderInTheWay;
    default:
      break;
  }
#endif
  if (!folder.isWritable() || (target.exists() && !target.isWritable()))
    return TFileFault::NoPermission;
  const QStorageInfo storage(folder.absoluteFilePath());
  if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < kNearlyFull)
    return TFileFault::DiskFull;
  return TFileFault::Other;
}

QString FileFaultText(TFileFault AFault) {
  switch (AFault) {
    case TFileFault::DiskFull:
      return QStringLiteral("디스크에 남은 공간이 부족합니다.");
    case TFileFault::NoPermission:
      return QStringLiteral("이 폴더나 파일에 쓸 권한이 없습니다.");
    case TFileFault::FolderMissing:
      return QStringLiteral("저장할 폴더가 없습니다.");
    case TFileFault::FolderInTheWay:
      return QStringLiteral("같은 이름의 폴더가 있습니다.");
    case TFileFault::Other:
      break;
  }
  return QStringLiteral("파일을 쓰는 중 오류가 났습니다.");
}

QString FileWriteMessage(const QString& ATitle, const QString& APath, TFileFault AFault,
                         const QString& ASystemWords, bool AOldFileKept) {
  QString text =
      ATitle + QStringLiteral("\r\n") + APath + QStringLiteral("\r\n") + FileFaultText(AFault);
  if (AOldFileKept) text += QStringLiteral(" 원래 있던 파일은 바뀌지 않았습니다.");
  if (!ASystemWords.isEmpty()) text += QStringLiteral("\r\n\r\n") + ASystemWords;
  return text;
}

TWholeFile::TWholeFile(const QString& APath, const QString& ATitle)
    : FPath(APath), FTitle(ATitle), FFile(APath) {
  FTargetExisted = QFileInfo(APath).isFile();
  errno = 0;
  if (!FFile.open(QIODevice::WriteOnly)) Raise(errno);
}

TWholeFile::~TWholeFile() {
  Cancel();
}

void TWholeFile::Write(const QByteArray& ABytes) {
  errno = 0;
  if (FFile.write(ABytes) != ABytes.size()) Raise(errno);
}

void TWholeFile::Commit() {
  // Each step on its own, so that the system's error number belongs to the step that failed.
  errno = 0;
  if (!FFile.flush() || FFile.error() != QFileDevice::NoError) Raise(errno);
#ifdef Q_OS_UNIX
  // A file system that allocates late reports a full disk only here; QSaveFile ignores it.
  errno = 0;
  if (::fsync(FFile.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) Raise(errno);
#endif
  errno = 0;
  if (!FFile.commit()) Raise(errno);
}

void TWholeFile::Cancel() {
  if (!FFile.isOpen()) return;
  // A cancelled QSaveFile removes its temporary on commit and leaves the target alone.
  FFile.cancelWriting();
  (void)FFile.commit();
}

void TWholeFile::Raise(int ASystemError) {
  // The system's own words for the error number when there is one: QFileDevice reports a
  // failed flush as an unknown error.
  const QString words =
      ASystemError != 0 ? QString::fromLocal8Bit(std::strerror(ASystemError)) : FFile.errorString();
  Cancel();
  const TFileFault fault = FileWriteFault(FPath, ASystemError);
  throw EFileError(FileWriteMessage(FTitle, FPath, fault, words, FTargetExisted));
}

void SaveFileWhole(const QString& APath, const QByteArray& ABytes, const QString& ATitle) {
  TWholeFile file(APath, ATitle);
  file.Write(ABytes);
  file.Commit();
}

void SaveFileWhole(const QString& APath, const std::function<void(QIODevice&)>& AWrite,
                   const QString& ATitle) {
  TWholeFile file(APath, ATitle);
  AWrite(file.Device());
  file.Commit();
}

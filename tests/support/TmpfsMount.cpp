#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

const QString kFiller = QStringLiteral(".filler");

}  // namespace

TTmpfsMount::TTmpfsMount(int ASizeKb, TAccess AAccess) {
#ifdef Q_OS_LINUX
  if (!FDir.isValid()) {
    FReason = QStringLiteral("no temporary folder");
    return;
  }
  if (geteuid() != 0) {
    FReason = QStringLiteral("not running as root");
    return;
  }
  const QByteArray target = QFile::encodeName(FDir.path());
  const QByteArray options = QStringLiteral("size=%1k,mode=0777").arg(ASizeKb).toLatin1();
  const unsigned long flags = AAccess == TAccess::ReadOnly ? MS_RDONLY : 0;
  if (::mount("tmpfs", target.constData(), "tmpfs", flags, options.constData()) != 0) {
    FReason = QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  FMounted = true;
#else
  Q_UNUSED(ASizeKb);
  Q_UNUSED(AAccess);
  FReason = QStringLiteral("tmpfs exists on Linux only");
#endif
}

TTmpfsMount::~TTmpfsMount() {
#ifdef Q_OS_LINUX
  if (FMounted) ::umount2(QFile::encodeName(FDir.path()).constData(), MNT_DETACH);
#endif
}

void TTmpfsMount::Fill() {
  QFile filler(FilePath(kFiller));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
  // Big pieces first, then single bytes for the rest of the last page.
  for (const qsizetype piece : {qsizetype(64 * 1024), qsizetype(4096), qsizetype(1)}) {
    const QByteArray bytes(piece, 'f');
    while (filler.write(bytes) == piece) {
    }
  }
}

QStringList TTmpfsMount::Files() const {
  QStringList files =
      QDir(Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  files.removeAll(kFiller);
  return files;
}

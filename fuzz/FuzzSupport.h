#pragma once
// Helpers shared by the fuzz targets.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken expectation is a finding: report it and abort so that libFuzzer keeps the input.
#define FUZZ_CHECK(ACondition)                                                            \
  do {                                                                                    \
    if (!(ACondition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #ACondition); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

inline QByteArray FuzzBytes(const uint8_t* AData, size_t ASize) {
  return QByteArray(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
}

// A folder of this process's own for input files, in memory when the system offers it; removed
// when the run ends normally.
class TFuzzFolder {
 public:
  TFuzzFolder() {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    FPath = base + QStringLiteral("/varo-fuzz-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(FPath);
  }
  ~TFuzzFolder() { QDir(FPath).removeRecursively(); }
  QString FPath;
};

inline QString FuzzFolder() {
  static TFuzzFolder folder;
  return folder.FPath;
}

inline void FuzzWriteFile(const QString& APath, const QByteArray& ABytes) {
  QFile file(APath);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(ABytes) == ABytes.size());
}

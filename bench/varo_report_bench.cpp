// Counselling reports at school scale: N pupils stored, all N reports written as one PDF.
// Prints the time to read the figures, the pages per second of the whole run, the file size,
// and the resident memory while the pages are painted (it should not grow with the pages).
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <ctime>

#include "BenchSupport.h"
#include "exchange/PupilReport.h"
#include "platform/Application.h"
#include "store/uQryVaro.h"

namespace {

// Processor time of this process so far, in ms (the machine may be shared with other work).
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Resident memory now, in MB.
double ResidentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

void RunSize(int APupils) {
  TBenchFolder folder;
  FillPupils(folder.Path(), APupils);
  TBenchDialogs dialogs;
  TQryVaro store(dialogs, folder.Path());
  TReportSource source(store);
  const double openMs = TimeMs([&] { source.Open(); });
  const QStringList ids = source.Ids();
  // Each pupil's own figures (the averages are found through the key).
  TPupilReport one;
  const double figuresMs = TimeMs([&] {
    for (const QString& id : ids) source.Report(id, one);
  });
  const QString path = folder.Path() + QStringLiteral("/reports.pdf");

  // The whole run as the command does it: figures, painting, PDF through a temporary file.
  QElapsedTimer timer;
  timer.start();
  const double cpuStart = CpuMs();
  TReportSource fresh(store);
  fresh.Open();
  SavePupilReportsPdf(path, fresh, ids);
  const double wholeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  const double wholeCpuMs = CpuMs() - cpuStart;
  const qint64 bytes = QFileInfo(path).size();

  // Memory while painting: sampled after a tenth, half and all of the pages.
  QFile out(folder.Path() + QStringLiteral("/memory.pdf"));
  out.open(QIODevice::WriteOnly);
  QPdfWriter writer(&out);
  writer.setResolution(300);
  SetUpReportPage(writer);
  QPainter painter(&writer);
  const QRectF page(0, 0, writer.width(), writer.height());
  TPupilReport report;
  double samples[3] = {};
  const qsizetype marks[3] = {ids.size() / 10, ids.size() / 2, ids.size()};
  for (qsizetype i = 0; i < ids.size(); ++i) {
    if (i > 0) writer.newPage();
    source.Report(ids[i], report);
    PaintPupilReport(painter, page, report);
    for (int m = 0; m < 3; ++m)
      if (i + 1 == marks[m]) samples[m] = ResidentMb();
  }
  painter.end();

  std::printf(
      "%7d | %9.0f | %9.0f | %9.0f | %9.0f | %8.1f | %9.2f | %6.3f | %7.1f %7.1f %7.1f | %6.1f\n",
      APupils, openMs, figuresMs, wholeMs, wholeCpuMs, ids.size() / (wholeMs / 1000),
      bytes / 1048576.0, bytes / 1024.0 / ids.size(), samples[0], samples[1], samples[2],
      PeakMemoryMb());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TVaroApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QList<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
  if (sizes.isEmpty()) sizes = {1000};
  std::printf("VARO report benchmark: N pupils stored, N reports in one PDF\n");
  std::printf(
      " pupils | scans ms | pupils' figures ms | whole run ms | its CPU ms | pages/s | file MB | "
      "KB/page | RSS MB at 10%% 50%% 100%% of the pages | peak MB\n");
  for (int pupils : sizes) RunSize(pupils);
  return 0;
}

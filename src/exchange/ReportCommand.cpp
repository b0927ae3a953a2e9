#include "exchange/ReportCommand.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "exchange/PupilReport.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "store/uQryVaro.h"

namespace {

void PrintTo(FILE* AStream, const QString& AText) {
  std::fputs(QString(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8(),
             AStream);
  std::fputc('\n', AStream);
}

// The store's messages go to standard error; there is nobody to answer a question.
class TConsoleDialogs : public TDialogs {
 public:
  TMsgResult MessageBox(TMsgKind, const QString& AText, TMsgButtons AButtons) override {
    PrintTo(stderr, AText);
    return AButtons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  }
  QString SaveFileName(const QString&) override { return QString(); }
  QStringList OpenFileNames(const QString&) override { return {}; }
  void Terminate() override { FTerminate = true; }
  bool TerminateRequested() const override { return FTerminate; }

 private:
  bool FTerminate = false;
};

int Run(const QString& AOut, QStringList AIds) {
  TConsoleDialogs dialogs;
  // The database the window would open: varo.db3 beside the program.
  TQryVaro store(dialogs);
  if (dialogs.TerminateRequested()) return 1;
  TReportSource source(store);
  if (!source.Open()) return 1;

  if (AIds.isEmpty()) {
    AIds = source.Ids();
    if (AIds.isEmpty()) {
      PrintTo(stderr, QStringLiteral("저장된 응답자가 없습니다. 보고서를 만들지 않았습니다."));
      return 1;
    }
  } else {
    QStringList unknown;
    for (const QString& id : AIds)
      if (!source.Contains(id)) unknown.append(id);
    if (!unknown.isEmpty()) {
      PrintTo(stderr,
              QStringLiteral("저장되지 않은 응답자 ID입니다: %1\n보고서를 만들지 않았습니다.")
                  .arg(unknown.join(QStringLiteral(", "))));
      return 1;
    }
    // One page per respondent, in ID order as the result pages list them.
    std::sort(AIds.begin(), AIds.end(),
              [](const QString& A, const QString& B) { return A.toUtf8() < B.toUtf8(); });
    AIds.erase(std::unique(AIds.begin(), AIds.end()), AIds.end());
  }
  if (!SavePupilReportsPdf(AOut, source, AIds)) {
    PrintTo(stderr, QStringLiteral("응답자 자료를 읽을 수 없어 보고서를 만들지 않았습니다."));
    return 1;
  }
  PrintTo(stdout, QStringLiteral("%1명의 보고서를 저장했습니다: %2").arg(AIds.size()).arg(AOut));
  return 0;
}

}  // namespace

bool IsReportCommand(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], "--report") == 0;
}

int RunReportCommand(int argc, char** argv) {
  // No window is shown, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3 || args[2].isEmpty()) {
    PrintTo(stderr, QStringLiteral("사용법: varo --report 파일.pdf [응답자ID ...]"));
    return 2;
  }
  try {
    return Run(args[2], args.mid(3));
  } catch (const std::exception& e) {
    PrintTo(stderr, QString::fromUtf8(e.what()));
    return 1;
  }
}

// Writes the person by sub-factor file and the raw answer file of a small database through the
// window's own export buttons, for scripts/check-csv-libreoffice to read with a spreadsheet.
// Usage: varo_csv_sample OUTPUT_FOLDER (writes person-factor.csv and person-answer.csv).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "platform/PageControl.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"
#include "support/Sheets.h"
#include "support/TempProgramFolder.h"

namespace {

// Answers every box with its first button and the save dialog with the next queued name.
class TSampleDialogs : public TDialogs {
 public:
  QStringList Names;
  TMsgResult MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons) override {
    if (AKind == TMsgKind::Error) std::fprintf(stderr, "%s\n", qPrintable(AText));
    Failed = Failed || AKind == TMsgKind::Error;
    return TMsgResult::Ok;
  }
  QString SaveFileName(const QString&) override {
    return Names.isEmpty() ? QString() : Names.takeFirst();
  }
  QStringList OpenFileNames(const QString&) override { return {}; }
  void Terminate() override { Failed = true; }
  bool TerminateRequested() const override { return Failed; }
  bool Failed = false;
};

void Store(TQryVaro& AStore, const QString& AId, const QString& ASex, const QString& AGrade,
           int ASeed) {
  // Answers 0 (unanswered) to 5.
  FillSheet(AStore, AId, ASex, AGrade,
            [&](int AItemNo) { return QString::number((AItemNo * ASeed) % 6); });
  AStore.SaveData();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: varo_csv_sample OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  TTempProgramFolder folder;
  TSampleDialogs dialogs;
  TfrmMain form(dialogs, folder.Path());
  form.show();
  QCoreApplication::processEvents();
  Store(*form.QryVaro(), QStringLiteral("M040307"), QStringLiteral("2"), QStringLiteral("4"), 1);
  Store(*form.QryVaro(), QStringLiteral("E010101"), QStringLiteral("1"), QStringLiteral("1"), 2);
  Store(*form.QryVaro(), QStringLiteral("H081025"), QStringLiteral("2"), QStringLiteral("8"), 5);
  dialogs.Names = {out.filePath(QStringLiteral("person-factor")),
                   out.filePath(QStringLiteral("person-answer"))};
  form.PageControl1->SelectPage(2);
  form.BitBtn2Click();
  form.PageControl1->SelectPage(4);
  form.btnResult3Click();
  return dialogs.Failed || !dialogs.Names.isEmpty() ? 1 : 0;
}

// Import of raw answer files saved on other computers: every respondent line of each file.
// The import builds and saves each sheet in a container of its own: the entry page's sheet, its
// inputs, work state and change flag stay as they are.
#include <QListWidget>

#include "exchange/ImportLine.h"
#include "exchange/ImportSheet.h"
#include "platform/Hourglass.h"
#include "shell/Main.h"

void TfrmMain::btnImportClick() {
  // The respondent the page shows stays selected once the list is read again.
  const QString shown = FShownId;
  ImportFiles();
  RefreshIdList();
  SelectListLine(shown);
}

void TfrmMain::ImportFiles() {
  THourglass hourglass;
  const QStringList files = FDialogs.OpenFileNames(QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV"));
  if (files.isEmpty()) return;
  // The listed IDs, read once, so that the work per file does not grow with the number of stored
  // respondents; whether an ID is stored is asked of the database (another program may have
  // stored or deleted it since the list was read).
  QSet<QString> listed;
  listed.reserve(lbId->count());
  for (int i = 0; i < lbId->count(); ++i) listed.insert(lbId->item(i)->text());
  QStringList added;          // new respondents stored in this run, in order
  QSet<QString> overwritten;  // stored respondents written over
  TMultiDataContainer sheet;
  QStringList failed;
  // Also after an error: what was saved is listed, and the page shows the stored answers.
  auto finish = [&](bool AAfterError) {
    lbId->addItems(added);
    try {
      ShowOverwrittenSheet(overwritten);
    } catch (...) {
      if (!AAfterError) throw;  // the first error is the one to report
    }
  };
  try {
    for (const QString& path : files) {
      // A file that cannot be read stops the run; the respondents saved before stay saved.
      TImportReader reader(path);
      bool fileFailed = false;
      TImportResult line;
      while (reader.Next(line)) {
        bool stored = false;
        switch (ImportFile(line, sheet, stored)) {
          case -1:
            fileFailed = true;
            break;
          case 1:
            break;  // the user kept the stored answers: skipped, not failed
          default: {
            // Each respondent is its own unit of work: one saved stays saved.
            const QString id = line.Line.Id;
            // A respondent that another program stored after the check is not written over
            // without the question: the line fails instead.
            if (!FQryVaro->SaveDataFrom(sheet, stored)) {
              fileFailed = true;
            } else {
              if (stored) overwritten.insert(id);
              if (!listed.contains(id)) {
                listed.insert(id);
                added.append(id);
              }
            }
          }
        }
      }
      // A file without a single respondent line has nothing to add.
      if (fileFailed || reader.Count() == 0) failed.append(path);
    }
  } catch (...) {
    finish(true);
    throw;
  }
  finish(false);
  QString text;
  if (failed.isEmpty()) {
    text = QStringLiteral("요청하신 %1개의 파일을 전부 추가 하였습니다.").arg(files.size());
  } else {
    QString paths;
    for (const QString& path : failed) paths += path + QStringLiteral("\r\n");
    text = QStringLiteral(
               "요청하신 %1개의 파일중 %2개가 작업 실패 하였습니다.\r\n\r\n"
               "다음의 파일(들)에 문제가 있습니다.\r\n")
               .arg(files.size())
               .arg(failed.size()) +
           paths;
  }
  FDialogs.MessageBox(TMsgKind::Warning, text, TMsgButtons::Ok);
}

int TfrmMain::ImportFile(const TImportResult& ALine, TMultiDataContainer& ASheet, bool& AStored) {
  // A short line, an ID the entry page cannot build, a grade label not of the ID and answers
  // outside "0" to "5" are refused here.
  if (!ALine.Accepted()) return -1;
  const TImportLine& line = ALine.Line;
  AStored = FQryVaro->IdExists(line.Id);
  if (!AStored) {
    // A new respondent without its sex code would be stored with an empty code that the result
    // pages cannot show.
    if (CheckNewRespondent(line) != TImportError::None) return -1;
    BuildImportedSheet(line, ASheet);
    return 0;
  }
  switch (FDialogs.MessageBox(TMsgKind::Warning,
                              QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?"),
                              TMsgButtons::YesNo)) {
    case TMsgResult::Yes:
      break;
    case TMsgResult::No:
      return 1;
    default:
      return -1;  // the box was closed without an answer
  }
  // A stored ID whose rows are gone meanwhile has no sheet to write over.
  if (!FQryVaro->LoadDataInto(line.Id, ASheet)) return -1;
  // The stored sex code stays when the file's label is not recognised.
  ApplyImportedLine(line, ASheet);
  return 0;
}

void TfrmMain::ShowOverwrittenSheet(const QSet<QString>& AOverwritten) {
  // Unsaved edits stay on the page: the user decides with the next save whether they win.
  if (FIsChanged || FShownId.isEmpty() || !AOverwritten.contains(FShownId)) return;
  LoadSheet();
  UpdateStatusBar(0);
}

// Import of raw answer files saved on other computers: one respondent from each file.
#include <QListWidget>

#include "exchange/ImportLine.h"
#include "exchange/ImportSheet.h"
#include "platform/Hourglass.h"
#include "platform/TextFile.h"
#include "shell/Main.h"

void TfrmMain::btnImportClick() {
  ImportFiles();
  RefreshIdList();
}

void TfrmMain::ImportFiles() {
  THourglass hourglass;
  const QStringList files = FDialogs.OpenFileNames(QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV"));
  if (files.isEmpty()) return;
  QStringList failed;
  try {
    for (const QString& path : files) {
      // A file that cannot be read stops the run; the files saved before it stay saved.
      const QStringList lines = ReadTextFileLines(path);
      if (lines.size() < 2) {
        failed.append(path);
        continue;
      }
      const int listed = lbId->count();
      switch (ImportFile(lines)) {
        case -1:
          failed.append(path);
          break;
        case 1:
          break;  // the user kept the stored answers: skipped, not failed
        default:
          try {
            if (!FQryVaro->SaveData()) failed.append(path);
          } catch (...) {
            // The list holds only stored IDs: a new one whose save failed leaves it again.
            while (lbId->count() > listed) delete lbId->takeItem(lbId->count() - 1);
            throw;
          }
      }
    }
  } catch (...) {
    ResetEntryPageAfterImport();
    throw;
  }
  ResetEntryPageAfterImport();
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

int TfrmMain::ImportFile(const QStringList& ALines) {
  // Answers outside "0" to "5", a short line and a malformed ID are refused here.
  const TImportResult parsed = ParseImportLines(ALines);
  if (!parsed.Accepted()) return -1;
  const TImportLine& line = parsed.Line;
  TMultiDataContainer& sheet = FQryVaro->DataLists();
  // Stored means listed: an ID imported earlier in the same run counts as stored.
  int listed = -1;
  for (int i = 0; i < lbId->count() && listed < 0; ++i)
    if (lbId->item(i)->text() == line.Id) listed = i;
  if (listed < 0) {
    // A new respondent without both codes would be stored with empty codes that the result
    // pages cannot show.
    if (CheckNewRespondent(line) != TImportError::None) return -1;
    lbId->addItem(line.Id);
    lbId->setCurrentRow(lbId->count() - 1);
    BuildImportedSheet(line, sheet);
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
  // A listed ID whose rows are gone has no sheet to write over.
  if (!FQryVaro->LoadData(line.Id)) return -1;
  lbId->setCurrentRow(listed);
  // Stored sex and grade codes stay when the file's labels are not recognised.
  ApplyImportedLine(line, sheet);
  return 0;
}

void TfrmMain::ResetEntryPageAfterImport() {
  // The store's container may now hold an imported sheet instead of the one the page shows;
  // an answer click or Save would write it under the shown respondent, so the page starts over.
  TMultiDataContainer& sheet = FQryVaro->DataLists();
  sheet.Clear();
  sheet.SetItemName(QString());
  SetupAnswerGrid();
  ClearRespondentInputs();
  FIsChanged = false;
  SetWorkState(wsNone);
  UpdateStatusBar(0);
}

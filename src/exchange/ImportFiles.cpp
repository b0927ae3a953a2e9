// Import of raw answer files saved on other computers: one respondent from each file.
#include "shell/Main.h"

void TfrmMain::btnImportClick() {
  ImportFiles();
  RefreshIdList();
}

void TfrmMain::ImportFiles() {}

int TfrmMain::ImportFile(const QStringList&) { return -1; }

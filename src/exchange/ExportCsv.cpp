// Saving a result grid as a CSV file: the file name from the save dialog, the bytes from the
// writers of CsvExport.h.
#include "exchange/CsvExport.h"
#include "exchange/FileExtension.h"
#include "platform/GridView.h"
#include "platform/Hourglass.h"
#include "platform/SaveFile.h"
#include "shell/Main.h"

namespace {

const QString kCsvFilter = QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV");

// The chosen name with ".csv" completed; empty when the dialog was cancelled.
QString AskCsvFileName(TDialogs& ADialogs) {
  const QString name = ADialogs.SaveFileName(kCsvFilter);
  if (name.isEmpty()) return QString();
  return CompleteFileExtension(name, QStringLiteral(".csv"));
}

// Replaces APath without asking, whole or not at all: a file that cannot be made or written
// raises EFileError naming the path and the cause, and leaves any old file as it was.
void WriteCsvFile(const QString& APath, const QByteArray& ABytes) {
  SaveFileWhole(APath, ABytes, QStringLiteral("엑셀파일을 저장할 수 없습니다."));
}

}  // namespace

bool TfrmMain::ExportAdvGridCsv(TGridView* AGrid, const QList<TCellRange>& ASpans) {
  const QString path = AskCsvFileName(FDialogs);
  if (path.isEmpty()) return false;
  THourglass hourglass;
  WriteCsvFile(path, AdvGridCsvBytes(CellTableOf(*AGrid->Model()), ASpans));
  return true;
}

bool TfrmMain::ExportStringGridCsv(TGridView* AGrid) {
  const QString path = AskCsvFileName(FDialogs);
  if (path.isEmpty()) return false;
  THourglass hourglass;
  WriteCsvFile(path, CommaTextCsvBytes(CellTableOf(*AGrid->Model())));
  return true;
}

void TfrmMain::ShowExportResult(bool AWritten) {
  FDialogs.MessageBox(TMsgKind::Information,
                      AWritten ? QStringLiteral("엑셀파일 생성이 완료 되었습니다.")
                               : QStringLiteral("엑셀파일 생성이 취소 되었습니다."),
                      TMsgButtons::Ok);
}

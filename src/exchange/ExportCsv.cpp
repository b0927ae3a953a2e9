// Saving a result grid as a CSV file: the file name from the save dialog, the bytes from the
// writers of CsvExport.h.
#include <QFile>

#include <functional>

#include "exchange/CsvExport.h"
#include "exchange/FileExtension.h"
#include "platform/GridView.h"
#include "platform/Hourglass.h"
#include "platform/TextFile.h"
#include "shell/Main.h"

namespace {

const QString kCsvFilter = QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV");

// The chosen name with ".csv" completed; empty when the dialog was cancelled.
QString AskCsvFileName(TDialogs& ADialogs) {
  const QString name = ADialogs.SaveFileName(kCsvFilter);
  if (name.isEmpty()) return QString();
  return CompleteFileExtension(name, QStringLiteral(".csv"));
}

// Replaces APath without asking; a file that cannot be made or written raises EFileError.
void WriteCsvFile(const QString& APath, const std::function<void(QIODevice&)>& AWrite) {
  QFile file(APath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EFileError(
        QStringLiteral("파일을 만들 수 없습니다: %1\r\n%2").arg(APath, file.errorString()));
  AWrite(file);
  if (!file.flush())
    throw EFileError(
        QStringLiteral("파일을 저장할 수 없습니다: %1\r\n%2").arg(APath, file.errorString()));
  file.close();
}

}  // namespace

bool TfrmMain::ExportAdvGridCsv(TGridView* AGrid, const QList<TCellRange>& ASpans) {
  const QString path = AskCsvFileName(FDialogs);
  if (path.isEmpty()) return false;
  THourglass hourglass;
  WriteCsvFile(
      path, [&](QIODevice& AFile) { WriteAdvGridCsv(AFile, CellTableOf(*AGrid->Model()), ASpans); });
  return true;
}

bool TfrmMain::ExportStringGridCsv(TGridView* AGrid) {
  const QString path = AskCsvFileName(FDialogs);
  if (path.isEmpty()) return false;
  THourglass hourglass;
  WriteCsvFile(path,
               [&](QIODevice& AFile) { WriteCommaTextCsv(AFile, CellTableOf(*AGrid->Model())); });
  return true;
}

void TfrmMain::ShowExportResult(bool AWritten) {
  FDialogs.MessageBox(TMsgKind::Information,
                      AWritten ? QStringLiteral("엑셀파일 생성이 완료 되었습니다.")
                               : QStringLiteral("엑셀파일 생성이 취소 되었습니다."),
                      TMsgButtons::Ok);
}

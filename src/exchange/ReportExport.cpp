// The counselling report of one respondent from the chart page: a PDF file or the printer.
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "exchange/FileExtension.h"
#include "exchange/PupilReport.h"
#include "platform/Guarded.h"
#include "platform/Hourglass.h"
#include "platform/PrintDialogs.h"
#include "shell/Main.h"

namespace {

const char* const kNoRespondent = "선택한 응답자의 자료가 없습니다.";

// The ID selected in the chart page's list; empty when none is.
QString SelectedId(const QListWidget* AList) {
  const QListWidgetItem* item = AList->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

}  // namespace

void TfrmMain::CreateReportButton() {
  // Left of "그래프 저장" in the chart page's header bar; the title stays centred.
  auto* bar = btnSaveChart->parentWidget();
  auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
  btnReport = new QToolButton(bar);
  btnReport->setObjectName(QStringLiteral("btnReport"));
  btnReport->setText(QStringLiteral("개인 보고서"));
  btnReport->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnReport->setPopupMode(QToolButton::MenuButtonPopup);
  btnReport->setFixedSize(111, 25);
  auto* menu = new QMenu(btnReport);
  menu->setObjectName(QStringLiteral("mnuReport"));
  QAction* pdf = menu->addAction(QStringLiteral("PDF 파일로 저장"));
  pdf->setObjectName(QStringLiteral("actReportPdf"));
  QAction* print = menu->addAction(QStringLiteral("인쇄"));
  print->setObjectName(QStringLiteral("actReportPrint"));
  btnReport->setMenu(menu);
  SetHint(btnReport, QStringLiteral("선택한 응답자의 개인 결과 보고서 (A4)"));
  layout->insertWidget(layout->indexOf(btnSaveChart), btnReport, 0,
                       Qt::AlignRight | Qt::AlignVCenter);
  layout->insertSpacing(0, 111 + layout->spacing());

  connect(btnReport, &QToolButton::clicked, this,
          [this] { Guarded([this] { btnReportClick(); }); });
  connect(pdf, &QAction::triggered, this, [this] { Guarded([this] { SavePupilReport(); }); });
  connect(print, &QAction::triggered, this, [this] { Guarded([this] { PrintPupilReport(); }); });
  connect(lbIdResult3, &QListWidget::itemSelectionChanged, this, [this] { UpdateReportButton(); });
  connect(lbIdResult3, &QListWidget::currentItemChanged, this, [this] { UpdateReportButton(); });
  UpdateReportButton();
}

void TfrmMain::UpdateReportButton() {
  if (btnReport) btnReport->setEnabled(!SelectedId(lbIdResult3).isEmpty());
}

void TfrmMain::btnReportClick() {
  SavePupilReport();
}

void TfrmMain::SavePupilReport() {
  const QString id = SelectedId(lbIdResult3);
  if (id.isEmpty()) return;
  const QString name =
      AskFileToReplace(FDialogs, QStringLiteral("PDF 파일 (*.pdf)|*.PDF"), QStringLiteral(".pdf"));
  if (name.isEmpty()) return;
  THourglass hourglass;
  TReportSource source(*FQryVaro, locale());
  if (!source.Open()) return;
  // The respondent may have been deleted since the list was read.
  if (!source.Contains(id) || !SavePupilReportsPdf(name, source, {id}))
    FDialogs.MessageBox(TMsgKind::Warning, QString::fromUtf8(kNoRespondent), TMsgButtons::Ok);
}

void TfrmMain::PrintPupilReport() {
  const QString id = SelectedId(lbIdResult3);
  if (id.isEmpty()) return;
  TReportSource source(*FQryVaro, locale());
  {
    THourglass hourglass;
    if (!source.Open()) return;
  }
  if (!source.Contains(id)) {
    FDialogs.MessageBox(TMsgKind::Warning, QString::fromUtf8(kNoRespondent), TMsgButtons::Ok);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpReportPage(printer);
  printer.setDocName(QStringLiteral("인성검사 개인 결과 ") + id);
  TQtPrintDialogs platform(this);
  TPrintDialogs& dialogs = FPrintDialogs ? *FPrintDialogs : platform;
  if (!dialogs.ChoosePrinter(printer)) return;
  THourglass hourglass;
  if (!PaintPupilReports(printer, source, {id}))
    FDialogs.MessageBox(
        TMsgKind::Error,
        QStringLiteral("보고서를 인쇄할 수 없습니다.\r\n%1").arg(printer.printerName()),
        TMsgButtons::Ok);
}

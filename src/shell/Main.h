#pragma once
// The main window. One class; its members are defined in the folder of their subsystem:
// shell/ (creation, layout, guards, fitting), entry/ (answer entry), results/ (result pages and
// page activation), exchange/ (export, import, chart image, reset).
#include <QMainWindow>
#include <QSet>
#include <array>
#include <memory>
#include <optional>

#include "platform/Dialogs.h"
#include "store/uQryVaro.h"

class QAbstractSeries;
class QCheckBox;
class QLineSeries;
class QPainter;
class QRect;
class QStackedBarSeries;
class TChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolButton;
class TPrintDialogs;
class QWidget;
class TGridView;
class TPageControl;
class TRadioGroup;
struct TCellRange;
struct TImportResult;

enum TWorkState { wsNone, wsNew, wsSave, wsDelete, wsEdit, wsLoad, wsChanged };

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  // AFolder holds varo.db3 and the SQLite library (default: the executable's folder).
  explicit TfrmMain(TDialogs& ADialogs, const QString& AFolder = QString(),
                    QWidget* AParent = nullptr);
  ~TfrmMain() override;

  TQryVaro* QryVaro() const { return FQryVaro.get(); }
  bool IsChanged() const { return FIsChanged; }
  TWorkState WorkState() const { return FWorkState; }
  TDialogs& Dialogs() const { return FDialogs; }

  // shell
  void InitForm(const QString& AFolder);
  void FormShow();
  void FormResize();
  void PageControl1Changing(bool& AAllowChange);
  void FormCloseQuery(bool& ACanClose);
  void FormClose();
  void FreeForm();
  void FitAdvGridColumns(TGridView* AGrid);
  void FitResultGridColumns(TGridView* AGrid);

  // entry: respondent identity
  void rdSexClick(TRadioGroup* ASender);
  void edtClassNameExit();
  void edtMemberNoExit();
  QString MakeRespondentId() const;
  void RefreshIdList();
  void ClearRespondentInputs();
  // entry: answer grid
  void SetupAnswerGrid();
  void ShowSheet();
  void MarkAnswerCells(int ARow, const QString& AAnswer);
  Qt::Alignment AdvStringGrid1GetAlignment(int ARow, int ACol) const;
  void AdvStringGrid1KeyPress(QChar& AKey);
  void AdvStringGrid1MouseDown(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int X,
                               int Y);
  void ApplyCategoryFilter(bool AOn);
  void chkCategory1Click(QCheckBox* ASender);
  void UpdateStatusBar(int APage);
  // entry: sheet workflow
  void SetWorkState(TWorkState AState);
  void btnNewClick();
  bool NewBlankSheet();
  void btnSaveClick();
  void btnDeleteClick();
  void lbIdClick();
  bool LoadSheet();
  // True when the sheet reached the store (the save was not stopped at a message or question).
  bool SaveSheet();
  void DeleteSheet();

  // results
  void PageControl1Change();
  void CreateResultPages();
  void CreateTrendChartPage();
  // results: sub-factor summary
  void SetupSummaryGrid();
  void ShowSummary();
  Qt::Alignment AdvStringGrid2GetAlignment(int ARow, int ACol) const;
  // results: person by sub-factor table
  void SetupPersonFactorGrid();
  void ShowPersonFactorTable();
  void DrawPersonFactorCell(QPainter* ACanvas, int ACol, int ARow, const QRect& ARect);
  // results: raw answer table
  void SetupPersonAnswerGrid();
  void ShowPersonAnswerTable();
  void DrawPersonAnswerCell(QPainter* ACanvas, int ACol, int ARow, const QRect& ARect);
  bool sgResult4SelectCell(int ACol, int ARow);
  // results: trend chart
  void SetupTrendChart();
  void ShowTrendChart();
  // Puts the averages of sub-factors 1 to 10 (index 0 unused) into a series of the chart.
  void PlotAverages(QAbstractSeries* ASeries, const std::array<std::optional<double>, 11>& AAverages);
  // Shared by chkSexMale, chkSexFemale, chkPersonal and lbIdResult3.
  void chkSexMaleClick(QObject* ASender);

  // exchange: chart image
  void btnSaveChartClick();
  void SaveChartBitmap();

  // exchange: counselling report of the respondent selected in lbIdResult3 (btnReport: PDF,
  // its menu: PDF or print)
  void CreateReportButton();
  void UpdateReportButton();
  void btnReportClick();
  void SavePupilReport();
  void PrintPupilReport();
  // The print dialog (default: the platform's); the window does not own it.
  void SetPrintDialogs(TPrintDialogs* ADialogs) { FPrintDialogs = ADialogs; }

  // exchange: data reset
  void btnEnvTableInitClick();
  // varo-backup-YYYYMMDD-HHMMSS.db3 beside the database, not yet taken.
  QString BackupFileName() const;

  // exchange: import of raw answer files
  void btnImportClick();
  void ImportFiles();
  // One respondent line of a file; builds its sheet in ASheet, never in the store's container,
  // and tells in AStored whether the database holds the ID. -1: the line is refused; 0: the
  // sheet is built and is to be saved; 1: the user declined to overwrite a stored respondent.
  int ImportFile(const TImportResult& ALine, TMultiDataContainer& ASheet, bool& AStored);
  // The page shows a respondent that the import wrote over and has no unsaved edits: it loads
  // the stored answers.
  void ShowOverwrittenSheet(const QSet<QString>& AOverwritten);

  // exchange: CSV export
  // Ask for the file name and write every row of the grid, header rows included; false when
  // the dialog was cancelled. ASpans are merged ranges in grid coordinates.
  bool ExportAdvGridCsv(TGridView* AGrid, const QList<TCellRange>& ASpans);
  bool ExportStringGridCsv(TGridView* AGrid);
  void ShowExportResult(bool AWritten);
  // The result pages' buttons: summary (AdvStringGrid2), person by sub-factor (sgResult2), raw
  // answers (sgResult4); each writes its grid and shows the result message.
  void BitBtn1Click();
  void BitBtn2Click();
  void btnResult3Click();
  void ExportSummaryCsv();
  void ExportPersonFactorCsv();
  void ExportPersonAnswerCsv();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void CreateControls();
  QWidget* CreateEntryPage();
  QWidget* CreateHeaderBar(const QString& ATitle, QPushButton*& AButton, const QString& AName,
                           const QString& ACaption);
  QWidget* CreateSettingsPage();
  // Hint texts use CR LF; the hint is shown at once and for five seconds.
  static void SetHint(QWidget* AWidget, const QString& AHint);
  bool ListHasSelection() const;
  // The list's selection marks the stored respondent whose sheet the page shows (FShownId): the
  // program moves both together. Empty AId: no line selected. False when the list has no line
  // of AId (then none is selected).
  bool SelectListLine(const QString& AId);
  // After the user may have moved the list's selection: a new line, or a click on the shown
  // one, is a request to load it; a lost selection is given back.
  void lbIdUserSelect(bool AClicked);
  // "변경된 내용이 있습니다. 저장 하시겠습니까?" with Yes, No and Cancel.
  TMsgResult AskToSaveChanges();
  // Whether answers and choices on the shown sheet count as unsaved edits.
  bool SheetGuarded() const;

  TDialogs& FDialogs;
  TDialogs* FPreviousErrorDialogs = nullptr;
  std::unique_ptr<TQryVaro> FQryVaro;
  bool FIsChanged = false;
  TWorkState FWorkState = wsNone;
  // The stored respondent whose sheet the entry page shows; empty for none or a new sheet.
  QString FShownId;
  bool FShown = false;
  TPrintDialogs* FPrintDialogs = nullptr;

 public:
  // Controls, named as the program names them (object names equal the member names).
  TPageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QWidget* TabSheet6 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel0 = nullptr;
  QLabel* StatusPanel1 = nullptr;

  QWidget* Panel1 = nullptr;
  QGroupBox* gbCategory = nullptr;
  QCheckBox* chkCategory[10] = {};
  TRadioGroup* rdSex = nullptr;
  QGroupBox* gbClass = nullptr;
  TRadioGroup* rdClass1 = nullptr;
  TRadioGroup* rdClass2 = nullptr;
  TRadioGroup* rdClass3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* edtClassName = nullptr;
  QLineEdit* edtMemberNo = nullptr;
  QListWidget* lbId = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnImport = nullptr;
  QSplitter* Splitter2 = nullptr;
  TGridView* AdvStringGrid1 = nullptr;

  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* btnSaveChart = nullptr;
  QPushButton* btnResult3 = nullptr;
  QToolButton* btnReport = nullptr;

  // result pages
  TGridView* AdvStringGrid2 = nullptr;
  TGridView* sgResult2 = nullptr;
  TGridView* sgResult4 = nullptr;
  QWidget* pnlResult3 = nullptr;
  QGroupBox* gbSexResult3 = nullptr;
  QCheckBox* chkSexMale = nullptr;
  QCheckBox* chkSexFemale = nullptr;
  QCheckBox* chkPersonal = nullptr;
  QListWidget* lbIdResult3 = nullptr;
  QSplitter* Splitter3 = nullptr;
  TChartView* ChartResult3 = nullptr;
  // The chart's series in drawing order: bars for all, lines for boys, girls and one person.
  QStackedBarSeries* Series3 = nullptr;
  QLineSeries* Series1 = nullptr;
  QLineSeries* Series2 = nullptr;
  QLineSeries* Series4 = nullptr;

  QGroupBox* gbEnvTable = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* btnEnvTableInit = nullptr;
};

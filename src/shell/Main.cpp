#include "shell/Main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/GridView.h"
#include "platform/ListBox.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/Guarded.h"
#include "store/uQuestionnaireStr.h"

namespace {

template <typename T>
T* Named(T* AWidget, const char* AName) {
  AWidget->setObjectName(QString::fromLatin1(AName));
  return AWidget;
}

QPushButton* FixedButton(const QString& ACaption, const char* AName, int AWidth, int AHeight,
                         QWidget* AParent) {
  auto* button = Named(new QPushButton(ACaption, AParent), AName);
  button->setFixedSize(AWidth, AHeight);
  return button;
}

}  // namespace

TfrmMain::TfrmMain(TDialogs& ADialogs, const QString& AFolder, QWidget* AParent)
    : QMainWindow(AParent), FDialogs(ADialogs) {
  setObjectName(QStringLiteral("frmMain"));
  // A second window (as in tests) reports its errors while it lives, then hands back.
  FPreviousErrorDialogs = TVaroApplication::ErrorDialogs();
  TVaroApplication::SetErrorDialogs(&FDialogs);
  setWindowTitle(QStringLiteral("VARO 인성검사 활용 프로그램"));
  setFont(PixelFont(QStringLiteral("돋움체"), 12));
  // The outer size of a 784 × 564 client area with the desktop's borders; the formulas of the
  // column fitting read this width.
  resize(800, 580);
  setMinimumSize(800, 360);
  CreateControls();
  // FormCreate
  InitForm(AFolder);
}

TfrmMain::~TfrmMain() {
  FreeForm();
  if (TVaroApplication::ErrorDialogs() == &FDialogs)
    TVaroApplication::SetErrorDialogs(FPreviousErrorDialogs);
}

void TfrmMain::InitForm(const QString& AFolder) {
  FQryVaro = std::make_unique<TQryVaro>(FDialogs, AFolder);
  SetWorkState(wsNone);
}

void TfrmMain::FreeForm() { FQryVaro.reset(); }

void TfrmMain::SetHint(QWidget* AWidget, const QString& AHint) {
  AWidget->setToolTip(QString(AHint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  AWidget->setToolTipDuration(5000);
}

void TfrmMain::CreateControls() {
  PageControl1 = Named(new TPageControl(this), "PageControl1");
  setCentralWidget(PageControl1);

  TabSheet1 = Named(CreateEntryPage(), "TabSheet1");
  PageControl1->addTab(TabSheet1, QStringLiteral("설문응답 입력"));

  struct THeaderPage {
    QWidget** Page;
    const char* PageName;
    const char* Caption;
    const char* Title;
    QPushButton** Button;
    const char* ButtonName;
    const char* ButtonCaption;
  };
  const THeaderPage pages[] = {
      {&TabSheet2, "TabSheet2", "하위요인별 결과", "하위요인별 결과", &BitBtn1, "BitBtn1",
       "엑셀로 저장"},
      {&TabSheet3, "TabSheet3", "개인/하위요인별 결과", "개인/하위요인별 결과", &BitBtn2,
       "BitBtn2", "엑셀로 저장"},
      {&TabSheet4, "TabSheet4", "그래프 화면", "하위요인별 전반적 경향성", &btnSaveChart,
       "btnSaveChart", "그래프 저장"},
      {&TabSheet5, "TabSheet5", "개인별 입력점수", "개인별 입력점수", &btnResult3, "btnResult3",
       "엑셀로 저장"},
  };
  for (const THeaderPage& p : pages) {
    auto* page = Named(new QWidget, p.PageName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateHeaderBar(QString::fromUtf8(p.Title), *p.Button,
                                      QString::fromLatin1(p.ButtonName),
                                      QString::fromUtf8(p.ButtonCaption)));
    layout->addStretch();
    *p.Page = page;
    PageControl1->addTab(page, QString::fromUtf8(p.Caption));
  }
  CreateResultPages();
  CreateReportButton();
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
  connect(btnSaveChart, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnSaveChartClick(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
  connect(btnResult3, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnResult3Click(); }); });
  TabSheet6 = Named(CreateSettingsPage(), "TabSheet6");
  PageControl1->addTab(TabSheet6, QStringLiteral("환경설정"));

  PageControl1->OnChanging = [this](bool& AAllow) {
    Guarded([&] { PageControl1Changing(AAllow); });
  };
  PageControl1->OnChange = [this] { Guarded([this] { PageControl1Change(); }); };

  // Keys only: Tab runs through the page in reading order, the grade's three groups are one
  // choice, and the usual shortcuts do what the enabled buttons do.
  TRadioGroup::Join({rdClass1, rdClass2, rdClass3});
  QList<QWidget*> order(std::begin(chkCategory), std::end(chkCategory));
  for (TRadioGroup* group : {rdSex, rdClass1, rdClass2, rdClass3})
    for (int i = 0; i < group->Count(); ++i) order.append(group->Button(i));
  order << edtClassName << edtMemberNo << lbId << btnNew << btnSave << btnDelete << btnImport
        << AdvStringGrid1;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  const std::pair<QKeySequence, QPushButton*> shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_N), btnNew}, {QKeySequence(Qt::CTRL | Qt::Key_S), btnSave}};
  for (const auto& [keys, button] : shortcuts) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [target = button] {
      if (target->isVisible() && target->isEnabled()) target->click();
    });
  }

  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setFixedHeight(19);
  StatusBar1->setSizeGripEnabled(false);
  StatusPanel0 = Named(new QLabel(QStringLiteral("응답갯수:0/0")), "StatusPanel0");
  StatusPanel1 = Named(new QLabel, "StatusPanel1");
  StatusPanel0->setFixedWidth(150);
  StatusPanel1->setFixedWidth(50);
  StatusBar1->addWidget(StatusPanel0);
  StatusBar1->addWidget(StatusPanel1);
  setStatusBar(StatusBar1);
}

QWidget* TfrmMain::CreateHeaderBar(const QString& ATitle, QPushButton*& AButton,
                                   const QString& AName, const QString& ACaption) {
  auto* bar = new QWidget;
  bar->setFixedHeight(41);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(4, 0, 4, 0);
  auto* title = new QLabel(ATitle, bar);
  title->setObjectName(AName + QStringLiteral("Title"));
  title->setFont(PixelFont(QStringLiteral("돋움체"), 24, true));
  title->setAlignment(Qt::AlignCenter);
  AButton = FixedButton(ACaption, AName.toLatin1().constData(), 111, 25, bar);
  // The title is centred over the whole bar; the button keeps the right edge.
  layout->addSpacing(111);
  layout->addWidget(title, 1);
  layout->addWidget(AButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  return bar;
}

QWidget* TfrmMain::CreateSettingsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  gbEnvTable = Named(new QGroupBox(QStringLiteral("데이터 초기화"), page), "gbEnvTable");
  gbEnvTable->setFixedHeight(100);
  auto* row = new QHBoxLayout(gbEnvTable);
  Memo1 = Named(new QPlainTextEdit(gbEnvTable), "Memo1");
  Memo1->setFixedHeight(60);
  Memo1->setPlainText(QStringLiteral(
      "데이터 초기화 작업시 현재 작업 한 모든 데이터가 삭제 됩니다.\n"
      "데이터 로딩이나 입력등이 불가능 할 때만 시도 하시기 바랍니다.\n"
      "\n"
      "데이터 초기하 작업은 복구가 불가능 함으로 작업전 반드시 백업을 하시기 바랍니다."));
  btnEnvTableInit = FixedButton(QStringLiteral("초기화"), "btnEnvTableInit", 109, 25, gbEnvTable);
  row->addWidget(Memo1, 1);
  row->addWidget(btnEnvTableInit, 0, Qt::AlignRight | Qt::AlignTop);
  connect(btnEnvTableInit, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnEnvTableInitClick(); }); });
  layout->addWidget(gbEnvTable);
  layout->addStretch();
  return page;
}

QWidget* TfrmMain::CreateEntryPage() {
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);

  Panel1 = Named(new QWidget, "Panel1");
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(4, 2, 4, 2);
  top->setSpacing(4);

  gbCategory = Named(new QGroupBox(QStringLiteral("하위요인"), Panel1), "gbCategory");
  auto* categories = new QVBoxLayout(gbCategory);
  categories->setContentsMargins(6, 0, 6, 2);
  categories->setSpacing(0);
  for (int k = 0; k < kCategoryCount; ++k) {
    QCheckBox* box = new QCheckBox(CategoryCaptions()[k], gbCategory);
    box->setObjectName(QStringLiteral("chkCategory%1").arg(k + 1));
    box->setChecked(true);
    chkCategory[k] = box;
    categories->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this, box] {
      Guarded([&] { chkCategory1Click(box); });
    });
  }
  top->addWidget(gbCategory);

  rdSex = Named(new TRadioGroup(QStringLiteral("성별"), {QStringLiteral("남자"), QStringLiteral("여자")},
                                Panel1),
                "rdSex");
  SetHint(rdSex, QStringLiteral("설문응답자 성별 입니다."));
  top->addWidget(rdSex);

  const QString classHint = QStringLiteral(
      "설문응답자의 학년을 선택 합니다.\r\n\r\n초등학교,중학교,고등학교의\r\n각 학년중 하나만 "
      "선택 가능합니다.");
  gbClass = Named(new QGroupBox(QStringLiteral("학년"), Panel1), "gbClass");
  SetHint(gbClass, classHint);
  auto* grades = new QHBoxLayout(gbClass);
  grades->setContentsMargins(4, 0, 4, 2);
  const QStringList three = {QStringLiteral("1학년"), QStringLiteral("2학년"),
                             QStringLiteral("3학년")};
  rdClass1 = Named(new TRadioGroup(QStringLiteral("초등학교"),
                                   {QStringLiteral("5학년"), QStringLiteral("6학년")}, gbClass),
                   "rdClass1");
  rdClass2 = Named(new TRadioGroup(QStringLiteral("중 학 교 "), three, gbClass), "rdClass2");
  rdClass3 = Named(new TRadioGroup(QStringLiteral("고등학교"), three, gbClass), "rdClass3");
  for (TRadioGroup* group : {rdSex, rdClass1, rdClass2, rdClass3}) {
    group->SetItemIndex(0);
    group->OnClick = [this](TRadioGroup* ASender) { Guarded([&] { rdSexClick(ASender); }); };
  }
  for (TRadioGroup* group : {rdClass1, rdClass2, rdClass3}) {
    SetHint(group, classHint);
    grades->addWidget(group);
  }
  top->addWidget(gbClass);

  GroupBox1 = Named(new QGroupBox(QStringLiteral("설문자"), Panel1), "GroupBox1");
  const QString idHint = QStringLiteral(
      "설문응답자 아이디 입니다.\r\n선택시 해당 아이디의 내용을 불러 옵니다.\r\n\r\n아이디는 "
      "자동생성 됩니다.");
  SetHint(GroupBox1, idHint);
  auto* person = new QVBoxLayout(GroupBox1);
  person->setContentsMargins(6, 2, 6, 4);
  auto* numbers = new QHBoxLayout;
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")),
                                                 this);
  edtClassName = Named(new QLineEdit(GroupBox1), "edtClassName");
  edtMemberNo = Named(new QLineEdit(GroupBox1), "edtMemberNo");
  for (QLineEdit* edit : {edtClassName, edtMemberNo}) {
    edit->setMaxLength(2);
    edit->setValidator(digits);
    edit->setFixedWidth(36);
    edit->installEventFilter(this);
  }
  numbers->addWidget(new QLabel(QStringLiteral("반"), GroupBox1));
  numbers->addWidget(edtClassName);
  numbers->addSpacing(6);
  numbers->addWidget(new QLabel(QStringLiteral("번호"), GroupBox1));
  numbers->addWidget(edtMemberNo);
  numbers->addStretch();
  person->addLayout(numbers);
  auto* list = Named(new TListBox(GroupBox1), "lbId");
  lbId = list;
  lbId->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is one ID in the same font: the list need not measure thousands of lines anew
  // each time a saved ID joins it.
  lbId->setUniformItemSizes(true);
  SetHint(lbId, idHint);
  person->addWidget(lbId, 1);
  // A click, an arrow key, Home/End or typing that moves the selection asks for that respondent.
  list->OnUserSelect = [this](bool AClicked) { Guarded([&] { lbIdUserSelect(AClicked); }); };
  top->addWidget(GroupBox1, 1);

  auto* buttons = new QVBoxLayout;
  btnNew = FixedButton(QStringLiteral("설문자 추가 생성"), "btnNew", 131, 25, Panel1);
  btnSave = FixedButton(QStringLiteral("설문 저장       "), "btnSave", 131, 25, Panel1);
  btnDelete = FixedButton(QStringLiteral("설문 삭제       "), "btnDelete", 131, 25, Panel1);
  btnImport = FixedButton(QStringLiteral("설문 가져오기   "), "btnImport", 131, 25, Panel1);
  SetHint(btnNew, QStringLiteral("새로운 설문자를 생성 합니다.\r\n"));
  SetHint(btnSave, QStringLiteral("현재 작업중인 설문 내용을 저장 합니다."));
  SetHint(btnDelete, QStringLiteral("현재 선택된 설문을 삭제 합니다.\r\n\r\n복구가 불가능 하니 "
                                    "삭제 작업시 \r\n신중히 작업 하시기 바랍니다."));
  SetHint(btnImport, QStringLiteral("다른 PC에서 작업한 파일을 불러 올 수 있습니다.\r\n파일은 "
                                    "\"개인별 상세결과\"에서 저장한 엑셀파일만 가능합니다."));
  for (QPushButton* b : {btnNew, btnSave, btnDelete, btnImport}) {
    b->setAutoDefault(true);  // Enter presses the focused button, as Space does
    buttons->addWidget(b);
  }
  buttons->addStretch();
  top->addLayout(buttons);
  connect(btnNew, &QPushButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
  connect(btnSave, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
  connect(btnDelete, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnDeleteClick(); }); });
  connect(btnImport, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnImportClick(); }); });

  AdvStringGrid1 = Named(new TGridView, "AdvStringGrid1");
  AdvStringGrid1->OnKeyPress = [this](QChar& AKey) {
    Guarded([&] { AdvStringGrid1KeyPress(AKey); });
  };
  AdvStringGrid1->OnMouseDown = [this](Qt::MouseButton AButton, Qt::KeyboardModifiers AShift,
                                       int X, int Y) {
    Guarded([&] { AdvStringGrid1MouseDown(AButton, AShift, X, Y); });
  };
  AdvStringGrid1->Model()->OnGetAlignment = [this](int ACol, int ARow) {
    return AdvStringGrid1GetAlignment(ARow, ACol);
  };
  AdvStringGrid1->Model()->CellFont = PixelFont(QStringLiteral("Tahoma"), 12);
  AdvStringGrid1->Model()->HeaderFont = PixelFont(QStringLiteral("Tahoma"), 11, true);

  // The grid takes digits and arrow keys; Tab leaves it.
  AdvStringGrid1->setTabKeyNavigation(false);

  Splitter2 = Named(new QSplitter(Qt::Vertical, page), "Splitter2");
  Splitter2->setHandleWidth(8);
  Splitter2->setChildrenCollapsible(false);
  Splitter2->addWidget(Panel1);
  Splitter2->addWidget(AdvStringGrid1);
  Splitter2->setStretchFactor(0, 0);
  Splitter2->setStretchFactor(1, 1);
  Splitter2->setSizes({221, 300});
  pageLayout->addWidget(Splitter2);
  return page;
}

void TfrmMain::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  if (FShown) return;
  FShown = true;
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  Guarded([this] { FormShow(); });
}

void TfrmMain::FormShow() {
  // Hint timing is the application style's (no delay) and each hint's own duration (5 s).
  PageControl1->SetActivePageIndex(0);
  rdClass1->SetItemIndex(0);
  rdClass2->SetItemIndex(-1);
  rdClass3->SetItemIndex(-1);
  SetupAnswerGrid();
  FitAdvGridColumns(AdvStringGrid1);
  RefreshIdList();
  SetWorkState(wsNone);
}

void TfrmMain::resizeEvent(QResizeEvent* AEvent) {
  QMainWindow::resizeEvent(AEvent);
  Guarded([this] { FormResize(); });
}

void TfrmMain::FormResize() {
  switch (PageControl1->currentIndex()) {
    case 0: FitAdvGridColumns(AdvStringGrid1); break;
    case 1: FitAdvGridColumns(AdvStringGrid2); break;
    case 2: FitResultGridColumns(sgResult2); break;
    case 4: FitResultGridColumns(sgResult4); break;
    default: break;
  }
}

void TfrmMain::PageControl1Changing(bool& AAllowChange) {
  AAllowChange = true;
  if (PageControl1->currentIndex() != 0 || !FIsChanged) return;
  switch (AskToSaveChanges()) {
    case TMsgResult::Yes:
      // A save that raised did not happen: the page stays, with the sheet and its edits. A save
      // stopped at one of its own messages lets the page change; the page activation then warns
      // about the edits that are still unsaved.
      AAllowChange = false;
      SaveSheet();
      AAllowChange = true;
      break;
    default:
      AAllowChange = false;
  }
}

void TfrmMain::closeEvent(QCloseEvent* AEvent) {
  bool canClose = true;
  Guarded([&] { FormCloseQuery(canClose); });
  if (!canClose) {
    AEvent->ignore();
    return;
  }
  FormClose();
  AEvent->accept();
}

void TfrmMain::FormCloseQuery(bool& ACanClose) {
  ACanClose = true;
  if (!FIsChanged) return;
  switch (FDialogs.MessageBox(TMsgKind::Confirmation, QStringLiteral("저장 하시겠습니까?"),
                              TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes:
      // A save stopped at one of its messages, or one that raised, keeps the window open with
      // the sheet.
      ACanClose = false;
      ACanClose = SaveSheet();
      break;
    case TMsgResult::No:
      break;
    default:
      ACanClose = false;
  }
}

void TfrmMain::FormClose() {
  AdvStringGrid1->ClearRowFilter();
  AdvStringGrid1->Model()->ClearAll();
  AdvStringGrid1->Model()->SetRowCount(1);
}

namespace {

// Column 0 gets AFirstWidth; the others share the rest of the grid's width equally, less
// AWithBar or AWithoutBar pixels each as the grid shows a vertical scroll bar or not. A column
// whose cells need more is widened to them, and the grid scrolls sideways.
void SpreadColumns(TGridView* AGrid, int AFirstWidth, int AWithBar, int AWithoutBar) {
  const int cols = AGrid->Model()->ColCount();
  if (cols < 2) return;
  const int k = AGrid->HasVerticalScrollBar() ? AWithBar : AWithoutBar;
  const int w = (AGrid->width() - AFirstWidth) / (cols - 1) - k;
  std::vector<int> widths(static_cast<size_t>(cols), w);
  widths[0] = AFirstWidth;
  AGrid->FitColWidths(widths);
}

}  // namespace

void TfrmMain::FitAdvGridColumns(TGridView* AGrid) {
  if (!AGrid) return;
  if (AGrid->objectName() == QLatin1String("AdvStringGrid1")) {
    for (int c : {0, 2, 3, 4, 5, 6}) AGrid->SetColWidth(c, 48);
    AGrid->SetColWidth(7, 0);
    AGrid->SetColWidth(8, 0);
    AGrid->SetColWidth(1, width() - 6 * 48 - 46);
  } else if (AGrid->objectName() == QLatin1String("AdvStringGrid2")) {
    SpreadColumns(AGrid, 140, 0, 1);
  }
}

void TfrmMain::FitResultGridColumns(TGridView* AGrid) {
  if (AGrid && AGrid->objectName() == QLatin1String("sgResult2")) SpreadColumns(AGrid, 100, 5, 1);
}

bool TfrmMain::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::FocusOut) {
    if (AWatched == edtClassName) Guarded([this] { edtClassNameExit(); });
    if (AWatched == edtMemberNo) Guarded([this] { edtMemberNoExit(); });
  }
  return QMainWindow::eventFilter(AWatched, AEvent);
}

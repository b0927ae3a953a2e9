// The widgets of the four result pages, each under its page's header bar.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "platform/ChartView.h"
#include "platform/DrawCell.h"
#include "platform/Fonts.h"
#include "platform/FrozenRows.h"
#include "platform/GridView.h"
#include "platform/Guarded.h"
#include "results/TrendChartStyle.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

// The header bar's page ends in a stretch; the content takes its place.
void PlaceUnderHeader(QWidget* APage, QWidget* AContent) {
  auto* layout = qobject_cast<QVBoxLayout*>(APage->layout());
  for (int i = layout->count() - 1; i >= 0; --i)
    if (layout->itemAt(i)->spacerItem()) delete layout->takeAt(i);
  layout->addWidget(AContent, 1);
}

// The summary's fixed cells (both header rows and the caption column) in their own font.
class TSummaryCellDelegate : public TGridCellDelegate {
 public:
  TSummaryCellDelegate(const QFont& AFixedFont, QObject* AParent)
      : TGridCellDelegate(AParent), FFixedFont(AFixedFont) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
    TGridCellDelegate::initStyleOption(AOption, AIndex);
    if (AIndex.row() < 2 || AIndex.column() == 0) AOption->font = FFixedFont;
  }

 private:
  QFont FFixedFont;
};

// A grid whose cells, the header row included, are painted by the window.
TGridView* OwnerDrawnGrid(QWidget* AParent, const char* AName, const TDrawCellEvent& ADraw) {
  auto* grid = new TGridView(AParent);
  grid->setObjectName(QLatin1String(AName));
  auto* header = new TDrawCellHeader(grid);
  grid->setHorizontalHeader(header);
  header->OnDrawCell = ADraw;
  auto* delegate = new TDrawCellDelegate(grid->Model(), grid);
  delegate->OnDrawCell = ADraw;
  grid->setItemDelegate(delegate);
  grid->setShowGrid(true);
  return grid;
}

QLabel* Swatch(const QColor& AColour, QWidget* AParent) {
  auto* swatch = new QLabel(AParent);
  swatch->setFixedSize(13, 14);
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, AColour);
  swatch->setPalette(palette);
  swatch->setFrameShape(QFrame::Box);
  return swatch;
}

QHBoxLayout* WithSwatch(TTrendLine ALine, QCheckBox* ABox) {
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(Swatch(TrendLineColour(ALine), ABox->parentWidget()));
  row->addWidget(ABox);
  row->addStretch();
  return row;
}

}  // namespace

void TfrmMain::CreateTrendChartPage() {
  pnlResult3 = new QWidget;
  pnlResult3->setObjectName(QStringLiteral("pnlResult3"));
  auto* left = new QVBoxLayout(pnlResult3);
  left->setContentsMargins(4, 4, 4, 4);
  gbSexResult3 = new QGroupBox(QStringLiteral("성별에 따른 하위요인별 전반적 경향성"), pnlResult3);
  gbSexResult3->setObjectName(QStringLiteral("gbSexResult3"));
  auto* sexes = new QVBoxLayout(gbSexResult3);
  chkSexMale = new QCheckBox(QStringLiteral("남자"), gbSexResult3);
  chkSexMale->setObjectName(QStringLiteral("chkSexMale"));
  chkSexFemale = new QCheckBox(QStringLiteral("여자"), gbSexResult3);
  chkSexFemale->setObjectName(QStringLiteral("chkSexFemale"));
  sexes->addLayout(WithSwatch(TTrendLine::Male, chkSexMale));
  sexes->addLayout(WithSwatch(TTrendLine::Female, chkSexFemale));
  left->addWidget(gbSexResult3);
  chkPersonal = new QCheckBox(QStringLiteral("하위요인별 개인 평균 점수"), pnlResult3);
  chkPersonal->setObjectName(QStringLiteral("chkPersonal"));
  left->addLayout(WithSwatch(TTrendLine::Personal, chkPersonal));
  lbIdResult3 = new QListWidget(pnlResult3);
  lbIdResult3->setObjectName(QStringLiteral("lbIdResult3"));
  lbIdResult3->setSelectionMode(QAbstractItemView::SingleSelection);
  lbIdResult3->setUniformItemSizes(true);  // one ID a line: no measuring of every line
  left->addWidget(lbIdResult3, 1);
  for (QCheckBox* box : {chkSexMale, chkSexFemale, chkPersonal})
    connect(box, &QCheckBox::clicked, this,
            [this, box] { Guarded([&] { chkSexMaleClick(box); }); });
  // Every change of the chosen ID redraws, whether by mouse, arrow keys or typing; the chart
  // never shows one respondent's line while another ID is highlighted.
  connect(lbIdResult3, &QListWidget::itemSelectionChanged, this,
          [this] { Guarded([this] { chkSexMaleClick(lbIdResult3); }); });

  auto* chart = new QChart;
  chart->legend()->hide();
  QLinearGradient background(0, 0, 0, 1);
  background.setCoordinateMode(QGradient::ObjectBoundingMode);
  background.setColorAt(0, QColor(0xFFFFFF));
  background.setColorAt(1, QColor(0xD8E4F4));
  chart->setBackgroundBrush(background);

  Series3 = new QStackedBarSeries(chart);
  Series3->setName(QStringLiteral("전체"));
  for (int k = 0; k < kCategoryCount; ++k) {
    auto* set = new QBarSet(CategoryShortLabels()[k]);
    for (int i = 0; i < kCategoryCount; ++i) set->append(0);
    // One colour per bar, each bar being its own set.
    set->setColor(TrendBarColour(k + 1));
    set->setBorderColor(TrendBarColour(k + 1).darker(140));
    set->setLabelColor(Qt::black);
    Series3->append(set);
  }
  Series3->setBarWidth(0.6);
  chart->addSeries(Series3);
  const char* names[] = {"Series1", "Series2", "Series4"};
  const QString titles[] = {QStringLiteral("남자"), QStringLiteral("여자"),
                            QStringLiteral("개인별")};
  QLineSeries** lines[] = {&Series1, &Series2, &Series4};
  for (int i = 0; i < 3; ++i) {
    auto* line = new QLineSeries(chart);
    line->setObjectName(QLatin1String(names[i]));
    line->setName(titles[i]);
    line->setMarkerSize(9);
    chart->addSeries(line);
    *lines[i] = line;
  }
  Series3->setObjectName(QStringLiteral("Series3"));

  auto* axisX = new QBarCategoryAxis(chart);
  axisX->append(CategoryShortLabels());
  auto* axisY = new QValueAxis(chart);
  axisY->setRange(0, 5);
  // The short names are shown whole, in a size that fits ten of them at the smallest width.
  axisX->setTruncateLabels(false);
  QFont axisFont = axisX->labelsFont();
  axisFont.setPixelSize(11);
  axisX->setLabelsFont(axisFont);
  for (QAbstractAxis* axis :
       {static_cast<QAbstractAxis*>(axisX), static_cast<QAbstractAxis*>(axisY)})
    axis->setLabelsColor(QColor(0x2F, 0x2F, 0x2F));
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QAbstractSeries* s : chart->series()) {
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }

  ChartResult3 = new TChartView(chart);
  ChartResult3->setObjectName(QStringLiteral("ChartResult3"));
  auto* right = new QWidget;
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  rightLayout->addWidget(ChartResult3, 1);
  auto* hints = new QHBoxLayout;
  hints->setContentsMargins(6, 2, 6, 2);
  hints->addWidget(new QLabel(QStringLiteral("확대:마우스(좌) + 드래그"), right));
  hints->addSpacing(20);
  hints->addWidget(new QLabel(QStringLiteral("이동:마우스(우) + 드래그"), right));
  hints->addStretch();
  rightLayout->addLayout(hints);

  Splitter3 = new QSplitter(Qt::Horizontal, TabSheet4);
  Splitter3->setObjectName(QStringLiteral("Splitter3"));
  Splitter3->setChildrenCollapsible(false);
  Splitter3->addWidget(pnlResult3);
  Splitter3->addWidget(right);
  Splitter3->setStretchFactor(0, 0);
  Splitter3->setStretchFactor(1, 1);
  Splitter3->setSizes({249, 535});
  PlaceUnderHeader(TabSheet4, Splitter3);
}

void TfrmMain::CreateResultPages() {
  AdvStringGrid2 = new TGridView(TabSheet2);
  AdvStringGrid2->setObjectName(QStringLiteral("AdvStringGrid2"));
  AdvStringGrid2->horizontalHeader()->hide();
  // Columns too narrow for their numbers (a school's totals) are widened; the grid scrolls.
  AdvStringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  AdvStringGrid2->OnContentWidth = [this](int ACol) {
    const TStringGridModel* model = AdvStringGrid2->Model();
    const TTextWidth fixed(PixelFont(QStringLiteral("Tahoma"), 11, true));
    const TTextWidth cells(model->CellFont);
    int widest = 0;
    // The group titles of row 0 are merged over three columns, which always hold them.
    for (int r = ACol == 0 ? 0 : 1; r < model->RowCount(); ++r)
      widest = std::max(widest, (r < 2 || ACol == 0 ? fixed : cells)(model->Cells(ACol, r)));
    // The delegate keeps 3 pixels free on each side; one more for the grid line.
    return widest + 7;
  };
  AdvStringGrid2->setSelectionMode(QAbstractItemView::ContiguousSelection);
  AdvStringGrid2->setShowGrid(true);
  AdvStringGrid2->Model()->CellFont = PixelFont(QStringLiteral("Tahoma"), 12);
  AdvStringGrid2->setItemDelegate(
      new TSummaryCellDelegate(PixelFont(QStringLiteral("Tahoma"), 11, true), AdvStringGrid2));
  AdvStringGrid2->Model()->OnGetAlignment = [this](int ACol, int ARow) {
    return AdvStringGrid2GetAlignment(ARow, ACol);
  };
  // Both header rows stay in place while the sub-factor rows scroll.
  new TFrozenCells(AdvStringGrid2, 2);
  // So does the caption column while the grid is scrolled sideways, and the corner above it.
  new TFrozenCells(AdvStringGrid2, 0, 1);
  new TFrozenCells(AdvStringGrid2, 2, 1);
  PlaceUnderHeader(TabSheet2, AdvStringGrid2);

  sgResult2 = OwnerDrawnGrid(TabSheet3, "sgResult2",
                             [this](QPainter* ACanvas, int ACol, int ARow, const QRect& ARect) {
                               DrawPersonFactorCell(ACanvas, ACol, ARow, ARect);
                             });
  sgResult2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sgResult2->OnContentWidth = [this](int ACol) {
    const TStringGridModel* model = sgResult2->Model();
    QFont bold = sgResult2->font();
    bold.setBold(true);
    const TTextWidth boldWidth(bold), bodyWidth(sgResult2->font());
    // The header row wraps at word boundaries: its widest word is to fit. Both it and the IDs
    // of column 0, painted as headers but kept on one line, keep a pixel free on each side.
    int widest = 0;
    const QString header = QString(model->Cells(ACol, 0)).replace(u'\n', u' ');
    for (const QString& word : header.split(u' ', Qt::SkipEmptyParts))
      widest = std::max(widest, boldWidth(word) + 3);
    // Body cells keep 10 pixels free at the right.
    const TTextWidth& body = ACol == 0 ? boldWidth : bodyWidth;
    const int margin = ACol == 0 ? 3 : 11;
    for (int r = 1; r < model->RowCount(); ++r)
      widest = std::max(widest, body(model->Cells(ACol, r)) + margin);
    return widest;
  };
  sgResult2->setSelectionMode(QAbstractItemView::ContiguousSelection);
  PlaceUnderHeader(TabSheet3, sgResult2);

  // The fitting reads whether the grid shows its vertical scroll bar, which comes and goes with
  // the rows filled after it: the columns are fitted again when it does.
  connect(AdvStringGrid2->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (AdvStringGrid2->isVisible()) FitAdvGridColumns(AdvStringGrid2);
  });
  connect(sgResult2->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (sgResult2->isVisible()) FitResultGridColumns(sgResult2);
  });

  sgResult4 = OwnerDrawnGrid(TabSheet5, "sgResult4",
                             [this](QPainter* ACanvas, int ACol, int ARow, const QRect& ARect) {
                               DrawPersonAnswerCell(ACanvas, ACol, ARow, ARect);
                             });
  sgResult4->OnSelectCell = [this](int ACol, int ARow) { return sgResult4SelectCell(ACol, ARow); };
  // The highlight follows the current row, so both the old and the new row are repainted.
  sgResult4->OnCurrentRowChanged = [this] { sgResult4->viewport()->update(); };
  PlaceUnderHeader(TabSheet5, sgResult4);

  CreateTrendChartPage();
}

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

QLabel* Swatch(unsigned ARgb, QWidget* AParent) {
  auto* swatch = new QLabel(AParent);
  swatch->setFixedSize(13, 14);
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(ARgb));
  swatch->setPalette(palette);
  swatch->setFrameShape(QFrame::Box);
  return swatch;
}

QHBoxLayout* WithSwatch(unsigned ARgb, QCheckBox* ABox) {
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(Swatch(ARgb, ABox->parentWidget()));
  row->addWidget(ABox);
  row->addStretch();
  return row;
}

// One colour per bar, each bar being its own set.
const unsigned kBarColours[kCategoryCount] = {0xE74C3C, 0x3CB44B, 0xF1C40F, 0x4363D8, 0xF58231,
                                              0x911EB4, 0x46F0F0, 0xF032E6, 0xBCF60C, 0x9A6324};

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
  sexes->addLayout(WithSwatch(0xFF8C00, chkSexMale));
  sexes->addLayout(WithSwatch(0x7CFC00, chkSexFemale));
  left->addWidget(gbSexResult3);
  chkPersonal = new QCheckBox(QStringLiteral("하위요인별 개인 평균 점수"), pnlResult3);
  chkPersonal->setObjectName(QStringLiteral("chkPersonal"));
  left->addLayout(WithSwatch(0x00BFFF, chkPersonal));
  lbIdResult3 = new QListWidget(pnlResult3);
  lbIdResult3->setObjectName(QStringLiteral("lbIdResult3"));
  lbIdResult3->setSelectionMode(QAbstractItemView::SingleSelection);
  lbIdResult3->setUniformItemSizes(true);  // one ID a line: no measuring of every line
  left->addWidget(lbIdResult3, 1);
  for (QCheckBox* box : {chkSexMale, chkSexFemale, chkPersonal})
    connect(box, &QCheckBox::clicked, this,
            [this, box] { Guarded([&] { chkSexMaleClick(box); }); });
  connect(lbIdResult3, &QListWidget::clicked, this,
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
    set->setColor(QColor::fromRgb(kBarColours[k]));
    set->setBorderColor(QColor::fromRgb(kBarColours[k]).darker(140));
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
  axisY->setTickCount(6);
  axisY->setLabelFormat(QStringLiteral("%g"));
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
  AdvStringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AdvStringGrid2->setSelectionMode(QAbstractItemView::ContiguousSelection);
  AdvStringGrid2->setShowGrid(true);
  AdvStringGrid2->Model()->CellFont = PixelFont(QStringLiteral("Tahoma"), 12);
  AdvStringGrid2->setItemDelegate(
      new TSummaryCellDelegate(PixelFont(QStringLiteral("Tahoma"), 11, true), AdvStringGrid2));
  AdvStringGrid2->Model()->OnGetAlignment = [this](int ACol, int ARow) {
    return AdvStringGrid2GetAlignment(ARow, ACol);
  };
  // Both header rows stay in place while the sub-factor rows scroll.
  new TFrozenRows(AdvStringGrid2, 2);
  PlaceUnderHeader(TabSheet2, AdvStringGrid2);

  sgResult2 = OwnerDrawnGrid(TabSheet3, "sgResult2",
                             [this](QPainter* ACanvas, int ACol, int ARow, const QRect& ARect) {
                               DrawPersonFactorCell(ACanvas, ACol, ARow, ARect);
                             });
  sgResult2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgResult2->setSelectionMode(QAbstractItemView::ContiguousSelection);
  PlaceUnderHeader(TabSheet3, sgResult2);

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

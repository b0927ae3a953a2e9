#include "platform/FrozenRows.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// A view laid over part of AView: the same model and delegate, no focus, selection, editing,
// headers, scroll bars or frame of its own.
void SetUpOverlay(QTableView* AOverlay, QTableView* AView) {
  AOverlay->setModel(AView->model());
  AOverlay->setItemDelegate(AView->itemDelegate());
  AOverlay->setFocusPolicy(Qt::NoFocus);
  AOverlay->setSelectionMode(QAbstractItemView::NoSelection);
  AOverlay->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AOverlay->horizontalHeader()->hide();
  AOverlay->verticalHeader()->hide();
  AOverlay->horizontalHeader()->setMinimumSectionSize(0);
  AOverlay->verticalHeader()->setMinimumSectionSize(1);
  AOverlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AOverlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AOverlay->setFrameShape(QFrame::NoFrame);
  AOverlay->setWordWrap(AView->wordWrap());
}

}  // namespace

TFrozenRows::TFrozenRows(QTableView* AView, int ARows)
    : QTableView(AView), FView(AView), FViewport(AView->viewport()), FRows(ARows) {
  setObjectName(AView->objectName() + QStringLiteral("FrozenRows"));
  SetUpOverlay(this, AView);
  connect(AView->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int ACol, int, int AWidth) { setColumnWidth(ACol, AWidth); });
  connect(AView->verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int ARow, int, int AHeight) {
            if (ARow < FRows) setRowHeight(ARow, AHeight);
            UpdateGeometry();
          });
  connect(AView->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(model(), &QAbstractItemModel::modelReset, this, &TFrozenRows::Sync);
  FViewport->installEventFilter(this);
  Sync();
}

void TFrozenRows::Sync() {
  setShowGrid(FView->showGrid());
  const int cols = model()->columnCount(), rows = model()->rowCount();
  for (int c = 0; c < cols; ++c) {
    setColumnHidden(c, FView->isColumnHidden(c));
    setColumnWidth(c, FView->columnWidth(c));
  }
  for (int r = 0; r < rows; ++r) {
    setRowHidden(r, r >= FRows);
    if (r < FRows) setRowHeight(r, FView->rowHeight(r));
  }
  UpdateGeometry();
}

void TFrozenRows::UpdateGeometry() {
  int height = 0;
  for (int r = 0; r < std::min(FRows, model()->rowCount()); ++r) height += FView->rowHeight(r);
  const QRect port = FView->viewport()->geometry();
  setGeometry(port.x(), port.y(), port.width(), height);
  setVisible(height > 0);
}

bool TFrozenRows::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched != FViewport) return QTableView::eventFilter(AWatched, AEvent);
  if (AEvent->type() == QEvent::Resize) UpdateGeometry();
  return false;
}

TFrozenColumns::TFrozenColumns(QTableView* AView, int ACols, int ARows)
    : QTableView(AView), FView(AView), FViewport(AView->viewport()), FCols(ACols), FRows(ARows) {
  setObjectName(AView->objectName() +
                (ARows > 0 ? QStringLiteral("FrozenCorner") : QStringLiteral("FrozenColumns")));
  SetUpOverlay(this, AView);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setVerticalScrollMode(AView->verticalScrollMode());
  connect(AView->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int ACol, int, int AWidth) {
            setColumnWidth(ACol, AWidth);
            UpdateGeometry();
          });
  connect(AView->verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int ARow, int, int AHeight) {
            setRowHeight(ARow, AHeight);
            UpdateGeometry();
          });
  if (FRows == 0)
    connect(AView->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
  // Only while the grid is scrolled sideways; otherwise the grid shows the columns itself.
  connect(AView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { UpdateGeometry(); });
  connect(model(), &QAbstractItemModel::modelReset, this, &TFrozenColumns::Sync);
  FViewport->installEventFilter(this);
  Sync();
}

void TFrozenColumns::Sync() {
  setShowGrid(FView->showGrid());
  const int cols = model()->columnCount(), rows = model()->rowCount();
  for (int c = 0; c < cols; ++c) {
    setColumnHidden(c, c >= FCols || FView->isColumnHidden(c));
    setColumnWidth(c, FView->columnWidth(c));
  }
  for (int r = 0; r < rows; ++r) {
    setRowHidden(r, (FRows > 0 && r >= FRows) || FView->isRowHidden(r));
    setRowHeight(r, FView->rowHeight(r));
  }
  UpdateGeometry();
}

void TFrozenColumns::UpdateGeometry() {
  int width = 0;
  for (int c = 0; c < std::min(FCols, model()->columnCount()); ++c)
    width += FView->isColumnHidden(c) ? 0 : FView->columnWidth(c);
  const QRect port = FView->viewport()->geometry();
  int height = port.height();
  if (FRows > 0) {
    height = 0;
    for (int r = 0; r < std::min(FRows, model()->rowCount()); ++r) height += FView->rowHeight(r);
  }
  setGeometry(port.x(), port.y(), std::min(width, port.width()), std::min(height, port.height()));
  setVisible(width > 0 && height > 0 && FView->horizontalScrollBar()->value() > 0);
  if (FRows == 0 && isVisible()) {
    // A hidden view has not laid out its scroll range yet.
    updateGeometries();
    verticalScrollBar()->setValue(FView->verticalScrollBar()->value());
  }
}

bool TFrozenColumns::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched != FViewport) return QTableView::eventFilter(AWatched, AEvent);
  if (AEvent->type() == QEvent::Resize) UpdateGeometry();
  return false;
}

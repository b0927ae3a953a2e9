#include "platform/FrozenRows.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <functional>

namespace {

// The name of the overlay: AView's name followed by FrozenRows, FrozenColumns or FrozenCorner.
QString OverlayName(const QTableView* AView, int ARows, int ACols) {
  const QString part = ACols == 0   ? QStringLiteral("FrozenRows")
                       : ARows == 0 ? QStringLiteral("FrozenColumns")
                                    : QStringLiteral("FrozenCorner");
  return AView->objectName() + part;
}

// The extent of the first ACount sections (0: all of them, as far as AAll reaches).
int Extent(int ACount, int AAll, int ASections, const std::function<int(int)>& ASize) {
  if (ACount == 0) return AAll;
  int extent = 0;
  for (int i = 0; i < std::min(ACount, ASections); ++i) extent += ASize(i);
  return std::min(extent, AAll);
}

}  // namespace

TFrozenCells::TFrozenCells(QTableView* AView, int ARows, int ACols)
    : QTableView(AView), FView(AView), FViewport(AView->viewport()), FRows(ARows), FCols(ACols) {
  setObjectName(OverlayName(AView, ARows, ACols));
  setModel(AView->model());
  setItemDelegate(AView->itemDelegate());
  setFocusPolicy(Qt::NoFocus);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setWordWrap(AView->wordWrap());
  setVerticalScrollMode(AView->verticalScrollMode());
  if (FCols > 0) setAttribute(Qt::WA_TransparentForMouseEvents);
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
  if (FCols == 0)
    connect(AView->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
  else  // shown only while the grid is scrolled sideways
    connect(AView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { UpdateGeometry(); });
  if (FRows == 0)
    connect(AView->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
  connect(model(), &QAbstractItemModel::modelReset, this, &TFrozenCells::Sync);
  FViewport->installEventFilter(this);
  Sync();
}

void TFrozenCells::Sync() {
  setShowGrid(FView->showGrid());
  const int cols = model()->columnCount(), rows = model()->rowCount();
  for (int c = 0; c < cols; ++c) {
    setColumnHidden(c, (FCols > 0 && c >= FCols) || FView->isColumnHidden(c));
    setColumnWidth(c, FView->columnWidth(c));
  }
  for (int r = 0; r < rows; ++r) {
    setRowHidden(r, (FRows > 0 && r >= FRows) || FView->isRowHidden(r));
    setRowHeight(r, FView->rowHeight(r));
  }
  UpdateGeometry();
}

void TFrozenCells::UpdateGeometry() {
  const QRect port = FView->viewport()->geometry();
  const int width = Extent(FCols, port.width(), model()->columnCount(), [this](int c) {
    return FView->isColumnHidden(c) ? 0 : FView->columnWidth(c);
  });
  const int height = Extent(FRows, port.height(), model()->rowCount(),
                            [this](int r) { return FView->rowHeight(r); });
  setGeometry(port.x(), port.y(), width, height);
  setVisible(width > 0 && height > 0 &&
             (FCols == 0 || FView->horizontalScrollBar()->value() > 0));
  if (FRows == 0 && isVisible()) {
    // A hidden view has not laid out its scroll range yet.
    updateGeometries();
    verticalScrollBar()->setValue(FView->verticalScrollBar()->value());
  }
}

bool TFrozenCells::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched != FViewport) return QTableView::eventFilter(AWatched, AEvent);
  if (AEvent->type() == QEvent::Resize) UpdateGeometry();
  return false;
}

#include "platform/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

TGridView::TGridView(QWidget* AParent) : QTableView(AParent), FModel(new TStringGridModel(this)) {
  setModel(FModel);
  setItemDelegate(new TGridCellDelegate(this));
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setMinimumSectionSize(0);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connect(FModel, &QAbstractItemModel::modelReset, this, [this] {
    FContentWidths.clear();
    ApplyRowFilter();
    ApplyFitWidths();
  });
  connect(FModel, &QAbstractItemModel::dataChanged, this, [this] { FContentWidths.clear(); });
  connect(FModel, &QAbstractItemModel::headerDataChanged, this,
          [this] { FContentWidths.clear(); });
}

int TGridView::CurrentRow() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? FModel->GridRow(i.row()) : -1;
}

void TGridView::SetCurrentRow(int ARow) {
  const int viewRow = FModel->ViewRow(ARow);
  if (viewRow < 0 || viewRow >= FModel->rowCount()) return;
  const int col = std::max(0, currentIndex().column());
  setCurrentIndex(FModel->index(viewRow, col));
}

int TGridView::NextShownRow(int ARow) const {
  for (int r = ARow + 1; r < FModel->RowCount(); ++r)
    if (IsRowShown(r)) return r;
  return ARow;
}

int TGridView::FirstShownRow() const {
  for (int r = FModel->FixedRows(); r < FModel->RowCount(); ++r)
    if (IsRowShown(r)) return r;
  return -1;
}

int TGridView::ShownRowCount() const {
  int n = 0;
  for (int r = FModel->FixedRows(); r < FModel->RowCount(); ++r) n += IsRowShown(r);
  return n;
}

bool TGridView::IsRowShown(int ARow) const { return !isRowHidden(FModel->ViewRow(ARow)); }

bool TGridView::MouseToCell(const QPoint& APos, int& ACol, int& ARow) const {
  const QModelIndex i = indexAt(APos);
  ACol = i.isValid() ? i.column() : -1;
  ARow = i.isValid() ? FModel->GridRow(i.row()) : -1;
  return i.isValid();
}

void TGridView::SetColWidth(int ACol, int AWidth) {
  setColumnHidden(ACol, AWidth <= 0);
  if (AWidth > 0) setColumnWidth(ACol, AWidth);
}

int TGridView::ColWidth(int ACol) const { return isColumnHidden(ACol) ? 0 : columnWidth(ACol); }

void TGridView::SetDefaultRowHeight(int AHeight) {
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(AHeight);
}

void TGridView::SetFixedRowHeight(int AHeight) {
  horizontalHeader()->setFixedHeight(AHeight);
}

bool TGridView::HasVerticalScrollBar() const {
  const QScrollBar* bar = verticalScrollBar();
  return bar->isVisible() || (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                              bar->maximum() > bar->minimum());
}

int TGridView::ContentWidth(int ACol) const {
  if (!OnContentWidth || ACol < 0) return 0;
  if (FContentWidths.size() <= static_cast<size_t>(ACol))
    FContentWidths.resize(static_cast<size_t>(std::max(ACol + 1, FModel->ColCount())), -1);
  int& width = FContentWidths[static_cast<size_t>(ACol)];
  if (width < 0) width = OnContentWidth(ACol);
  return width;
}

void TGridView::FitColWidths(const std::vector<int>& AWidths) {
  FFitWidths = AWidths;
  ApplyFitWidths();
}

TTextWidth::TTextWidth(const QFont& AFont) : FMetrics(AFont) {
  for (int c = 0; c < 128; ++c) FAscii[c] = FMetrics.horizontalAdvance(QChar(c));
}

int TTextWidth::operator()(const QString& AText) const {
  int width = 0;
  for (const QChar c : AText) {
    if (c.unicode() >= 128) return FMetrics.horizontalAdvance(AText);
    width += FAscii[c.unicode()];
  }
  return width;
}

void TGridView::ApplyFitWidths() {
  const int cols = std::min(static_cast<int>(FFitWidths.size()), FModel->ColCount());
  for (int c = 0; c < cols; ++c) SetColWidth(c, std::max(FFitWidths[c], ContentWidth(c)));
}

void TGridView::SetRowFilter(int ACol, std::function<bool(const QString&)> AAccept) {
  FFilterCol = ACol;
  FFilterAccept = std::move(AAccept);
  ApplyRowFilter();
}

void TGridView::ClearRowFilter() {
  FFilterCol = -1;
  FFilterAccept = nullptr;
  ApplyRowFilter();
}

void TGridView::ApplyRowFilter() {
  const int rows = FModel->rowCount();
  for (int r = 0; r < rows; ++r) {
    const bool shown =
        !FFilterAccept || FFilterAccept(FModel->Cells(FFilterCol, FModel->GridRow(r)));
    if (isRowHidden(r) == shown) setRowHidden(r, !shown);
  }
}

void TGridView::ScrollLines(int ALines) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + ALines * bar->singleStep());
}

void TGridView::keyPressEvent(QKeyEvent* AEvent) {
  const QString text = AEvent->text();
  if (text.size() == 1 && text[0].isPrint()) {
    QChar key = text[0];
    if (OnKeyPress) OnKeyPress(key);
    // A printable key is not a search through the rows here.
    AEvent->accept();
    return;
  }
  QTableView::keyPressEvent(AEvent);
}

void TGridView::mousePressEvent(QMouseEvent* AEvent) {
  QTableView::mousePressEvent(AEvent);
  if (OnMouseDown) {
    const QPoint p = AEvent->position().toPoint();
    OnMouseDown(AEvent->button(), AEvent->modifiers(), p.x(), p.y());
  }
}

void TGridView::wheelEvent(QWheelEvent* AEvent) {
  // One line per wheel step, whatever the desktop's setting.
  const int steps = AEvent->angleDelta().y() / 120;
  if (steps != 0) ScrollLines(-steps);
  AEvent->accept();
}

void TGridView::currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) {
  if (ACurrent.isValid() && OnSelectCell &&
      !OnSelectCell(ACurrent.column(), FModel->GridRow(ACurrent.row()))) {
    setCurrentIndex(APrevious);
    return;
  }
  QTableView::currentChanged(ACurrent, APrevious);
  if (OnCurrentRowChanged && ACurrent.row() != APrevious.row()) OnCurrentRowChanged();
}

void TGridCellDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                              const QModelIndex& AIndex) const {
  QStyleOptionViewItem option(AOption);
  initStyleOption(&option, AIndex);
  const QVariant background = AIndex.data(Qt::BackgroundRole);
  const bool selected = option.state & QStyle::State_Selected;
  QColor fill = background.isValid() ? background.value<QColor>()
                                     : option.palette.color(QPalette::Base);
  APainter->fillRect(option.rect, fill);
  if (selected && !background.isValid()) {
    QColor mark = option.palette.color(QPalette::Highlight);
    mark.setAlpha(50);
    APainter->fillRect(option.rect, mark);
  }
  const QVariant alignment = AIndex.data(Qt::TextAlignmentRole);
  const Qt::Alignment align =
      alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
  APainter->save();
  APainter->setFont(option.font);
  // Dark backgrounds (the chosen answer) take light text.
  APainter->setPen(qGray(fill.rgb()) < 128 ? QColor(Qt::white) : option.palette.color(QPalette::Text));
  APainter->drawText(option.rect.adjusted(3, 0, -3, 0), int(align) | Qt::TextSingleLine,
                     AIndex.data(Qt::DisplayRole).toString());
  APainter->restore();
}

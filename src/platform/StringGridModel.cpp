#include "platform/StringGridModel.h"

TStringGridModel::TStringGridModel(QObject* AParent) : QAbstractTableModel(AParent) {}

void TStringGridModel::Resize(int ACols, int ARows) {
  if (ACols == FColCount && ARows == FRowCount) return;
  std::vector<QString> cells(static_cast<size_t>(ACols) * static_cast<size_t>(ARows));
  std::vector<QColor> colors(cells.size());
  for (int r = 0; r < std::min(ARows, FRowCount); ++r)
    for (int c = 0; c < std::min(ACols, FColCount); ++c) {
      const size_t to = static_cast<size_t>(r) * static_cast<size_t>(ACols) + static_cast<size_t>(c);
      cells[to] = std::move(FCells[At(c, r)]);
      colors[to] = FColors[At(c, r)];
    }
  BeginFill();
  FCells = std::move(cells);
  FColors = std::move(colors);
  FColCount = ACols;
  FRowCount = ARows;
  EndFill();
}

void TStringGridModel::SetRowCount(int ARowCount) { Resize(FColCount, std::max(0, ARowCount)); }
void TStringGridModel::SetColCount(int AColCount) { Resize(std::max(0, AColCount), FRowCount); }

void TStringGridModel::SetFixedRows(int AFixedRows) {
  BeginFill();
  FFixedRows = AFixedRows;
  EndFill();
}

QString TStringGridModel::Cells(int ACol, int ARow) const {
  return Valid(ACol, ARow) ? FCells[At(ACol, ARow)] : QString();
}

void TStringGridModel::SetCells(int ACol, int ARow, const QString& AText) {
  if (!Valid(ACol, ARow)) return;
  FCells[At(ACol, ARow)] = AText;
  CellChanged(ACol, ARow);
}

void TStringGridModel::ClearColumn(int ACol) {
  if (ACol < 0 || ACol >= FColCount) return;
  BeginFill();
  for (int r = 0; r < FRowCount; ++r) FCells[At(ACol, r)].clear();
  EndFill();
}

void TStringGridModel::ClearAll() {
  BeginFill();
  for (QString& s : FCells) s.clear();
  for (QColor& c : FColors) c = QColor();
  EndFill();
}

QColor TStringGridModel::Colors(int ACol, int ARow) const {
  return Valid(ACol, ARow) ? FColors[At(ACol, ARow)] : QColor();
}

void TStringGridModel::SetColors(int ACol, int ARow, const QColor& AColor) {
  if (!Valid(ACol, ARow)) return;
  FColors[At(ACol, ARow)] = AColor;
  CellChanged(ACol, ARow);
}

void TStringGridModel::CellChanged(int ACol, int ARow) {
  if (FFilling > 0) return;
  if (ARow < FFixedRows) {
    Q_EMIT headerDataChanged(Qt::Horizontal, ACol, ACol);
  } else {
    const QModelIndex i = index(ViewRow(ARow), ACol);
    Q_EMIT dataChanged(i, i);
  }
}

void TStringGridModel::BeginFill() {
  if (FFilling++ == 0) beginResetModel();
}

void TStringGridModel::EndFill() {
  if (--FFilling == 0) endResetModel();
}

int TStringGridModel::rowCount(const QModelIndex& AParent) const {
  return AParent.isValid() ? 0 : std::max(0, FRowCount - FFixedRows);
}

int TStringGridModel::columnCount(const QModelIndex& AParent) const {
  return AParent.isValid() ? 0 : FColCount;
}

QVariant TStringGridModel::data(const QModelIndex& AIndex, int ARole) const {
  if (!AIndex.isValid()) return {};
  const int col = AIndex.column();
  const int row = GridRow(AIndex.row());
  switch (ARole) {
    case Qt::DisplayRole:
      return FCells[At(col, row)];
    case Qt::BackgroundRole: {
      const QColor& c = FColors[At(col, row)];
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
      if (OnGetAlignment) return int(OnGetAlignment(col, row));
      return {};
    case Qt::FontRole:
      return CellFont;
    default:
      return {};
  }
}

QVariant TStringGridModel::headerData(int ASection, Qt::Orientation AOrientation,
                                      int ARole) const {
  if (AOrientation != Qt::Horizontal || FFixedRows < 1 || ASection < 0 || ASection >= FColCount)
    return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
  switch (ARole) {
    case Qt::DisplayRole:
      return QString(FCells.empty() || FRowCount == 0 ? QString() : FCells[At(ASection, 0)])
          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    case Qt::TextAlignmentRole:
      if (OnGetAlignment) return int(OnGetAlignment(ASection, 0));
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return HeaderFont;
    case Qt::BackgroundRole: {
      const QColor c = Colors(ASection, 0);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
      return {};
  }
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex& AIndex) const {
  return AIndex.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

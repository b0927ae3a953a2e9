#include "platform/StringGridModel.h"

TStringGridModel::TStringGridModel(QObject* AParent) : QAbstractTableModel(AParent) {}

void TStringGridModel::Materialize() {
  if (FStoredRows == FRowCount && !FBody) return;
  const size_t cells = static_cast<size_t>(FRowCount) * static_cast<size_t>(FColCount);
  FCells.resize(cells);
  if (!FColors.empty()) FColors.resize(cells);
  if (FBody)
    for (int r = FStoredRows; r < FRowCount; ++r)
      for (int c = 0; c < FColCount; ++c)
        if (!FBodyCleared[static_cast<size_t>(c)])
          FCells[At(c, r)] = FBody->Cell(c, r - FStoredRows);
  FBody.reset();
  FBodyCleared.clear();
  FStoredRows = FRowCount;
}

void TStringGridModel::Resize(int ACols, int ARows) {
  if (ACols == FColCount && ARows == FRowCount) return;
  BeginFill();
  std::vector<QString> cells(static_cast<size_t>(ACols) * static_cast<size_t>(ARows));
  std::vector<QColor> colors(FColors.empty() ? 0 : cells.size());
  for (int r = 0; r < std::min(ARows, FRowCount); ++r)
    for (int c = 0; c < std::min(ACols, FColCount); ++c) {
      const size_t to = static_cast<size_t>(r) * static_cast<size_t>(ACols) + static_cast<size_t>(c);
      if (r >= FStoredRows) {
        cells[to] = Cells(c, r);
        continue;
      }
      cells[to] = std::move(FCells[At(c, r)]);
      if (!colors.empty()) colors[to] = FColors[At(c, r)];
    }
  FCells = std::move(cells);
  FColors = std::move(colors);
  FBody.reset();
  FBodyCleared.clear();
  FColCount = ACols;
  FRowCount = ARows;
  FStoredRows = ARows;
  EndFill();
}

void TStringGridModel::SetRowCount(int ARowCount) { Resize(FColCount, std::max(0, ARowCount)); }
void TStringGridModel::SetColCount(int AColCount) { Resize(std::max(0, AColCount), FRowCount); }

void TStringGridModel::SetFixedRows(int AFixedRows) {
  if (AFixedRows == FFixedRows) return;
  BeginFill();
  Materialize();
  FFixedRows = AFixedRows;
  EndFill();
}

void TStringGridModel::SetBody(std::shared_ptr<const TGridBody> ABody) {
  BeginFill();
  // The fixed rows stay cells; everything below them is the body.
  if (FStoredRows < FFixedRows) Materialize();
  FCells.resize(static_cast<size_t>(FFixedRows) * static_cast<size_t>(FColCount));
  if (!FColors.empty()) FColors.resize(FCells.size());
  FStoredRows = FFixedRows;
  FBody = std::move(ABody);
  FBodyCleared.assign(static_cast<size_t>(FColCount), false);
  FRowCount = FStoredRows + (FBody ? FBody->RowCount() : 0);
  if (!FBody) FBodyCleared.clear();
  EndFill();
}

QString TStringGridModel::Cells(int ACol, int ARow) const {
  if (!Valid(ACol, ARow)) return QString();
  if (ARow < FStoredRows) return FCells[At(ACol, ARow)];
  if (FBody && !FBodyCleared[static_cast<size_t>(ACol)])
    return FBody->Cell(ACol, ARow - FStoredRows);
  return QString();
}

void TStringGridModel::SetCells(int ACol, int ARow, const QString& AText) {
  if (!Valid(ACol, ARow)) return;
  if (ARow >= FStoredRows) {
    BeginFill();
    Materialize();
    EndFill();
  }
  FCells[At(ACol, ARow)] = AText;
  CellChanged(ACol, ARow);
}

void TStringGridModel::ClearColumn(int ACol) {
  if (ACol < 0 || ACol >= FColCount) return;
  BeginFill();
  for (int r = 0; r < FStoredRows; ++r) FCells[At(ACol, r)].clear();
  if (FBody) {
    FBodyCleared[static_cast<size_t>(ACol)] = true;
    // A body without texts is blank rows, which need no body.
    if (std::find(FBodyCleared.begin(), FBodyCleared.end(), false) == FBodyCleared.end()) {
      FBody.reset();
      FBodyCleared.clear();
    }
  }
  EndFill();
}

void TStringGridModel::ClearAll() {
  BeginFill();
  for (QString& s : FCells) s.clear();
  FColors.clear();
  FBody.reset();
  FBodyCleared.clear();
  EndFill();
}

QColor TStringGridModel::Colors(int ACol, int ARow) const {
  return Valid(ACol, ARow) && ARow < FStoredRows && !FColors.empty() ? FColors[At(ACol, ARow)]
                                                                     : QColor();
}

void TStringGridModel::SetColors(int ACol, int ARow, const QColor& AColor) {
  if (!Valid(ACol, ARow)) return;
  if (ARow >= FStoredRows) {
    BeginFill();
    Materialize();
    EndFill();
  }
  if (FColors.empty()) FColors.resize(FCells.size());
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
      return Cells(col, row);
    case Qt::BackgroundRole: {
      const QColor c = Colors(col, row);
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
      return Cells(ASection, 0).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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

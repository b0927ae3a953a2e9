#pragma once
// A table of cell texts addressed as the grids of this program address them: (column, row) with
// the fixed header row as row 0. A fixed row is shown by the view's horizontal header; the data
// rows follow it. Optional per-cell background colours and an alignment rule per cell.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <functional>
#include <memory>
#include <vector>

// The texts of a grid's body rows made when they are asked for, from values a page keeps in
// its own compact form (a large table need not hold one string per cell).
class TGridBody {
 public:
  virtual ~TGridBody() = default;
  virtual int RowCount() const = 0;
  // ARow counts from the first body row.
  virtual QString Cell(int ACol, int ARow) const = 0;
};

class TStringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TStringGridModel(QObject* AParent = nullptr);

  int RowCount() const { return FRowCount; }
  int ColCount() const { return FColCount; }
  int FixedRows() const { return FFixedRows; }
  // Keeps the texts of the cells that stay; new cells are empty.
  void SetRowCount(int ARowCount);
  void SetColCount(int AColCount);
  void SetFixedRows(int AFixedRows);

  QString Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const QString& AText);
  // Empties every cell of a column (the header included).
  void ClearColumn(int ACol);
  void ClearAll();
  // The rows below the fixed rows become ABody's rows (the row count follows it). Writing a
  // body cell later turns the body into ordinary cells; clearing a column empties its body
  // cells; the other operations keep their meaning.
  void SetBody(std::shared_ptr<const TGridBody> ABody);
  QColor Colors(int ACol, int ARow) const;
  void SetColors(int ACol, int ARow, const QColor& AColor);

  // Many cells at once: views are told once, at the end.
  void BeginFill();
  void EndFill();

  std::function<Qt::Alignment(int ACol, int ARow)> OnGetAlignment;
  QFont CellFont;
  QFont HeaderFont;

  // Qt's side: view rows are grid rows below the fixed row.
  int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
  QVariant headerData(int ASection, Qt::Orientation AOrientation,
                      int ARole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
  int GridRow(int AViewRow) const { return AViewRow + FFixedRows; }
  int ViewRow(int AGridRow) const { return AGridRow - FFixedRows; }

 private:
  size_t At(int ACol, int ARow) const {
    return static_cast<size_t>(ARow) * static_cast<size_t>(FColCount) + static_cast<size_t>(ACol);
  }
  bool Valid(int ACol, int ARow) const {
    return ACol >= 0 && ACol < FColCount && ARow >= 0 && ARow < FRowCount;
  }
  void Resize(int ACols, int ARows);
  // Every row held as cells again (the body's texts copied, blank rows made).
  void Materialize();
  void CellChanged(int ACol, int ARow);

  int FRowCount = 0;
  int FColCount = 0;
  int FFixedRows = 1;
  int FFilling = 0;
  // Rows 0 to FStoredRows - 1 are held in FCells; the rows below come from FBody or are blank.
  int FStoredRows = 0;
  std::vector<QString> FCells;
  std::vector<QColor> FColors;  // empty while no cell has a colour
  std::shared_ptr<const TGridBody> FBody;
  std::vector<bool> FBodyCleared;  // per column
};

#pragma once
// The result tables as CSV files for a spreadsheet program. A table is given as cell texts, so
// any grid can feed the writers, and bytes go to any device (a file, or a buffer in tests).
//
// Two writers with different quoting and encoding, both part of the file formats:
// - the summary table: "advanced grid" quoting, UTF-8 with a byte-order mark;
// - the person tables (the raw answer file among them): comma-text quoting, code page 949.
// Both write one line per row, one field per column, and CR LF after every line.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TStringGridModel;

// Rows x columns of cell texts, read through Cell(row, col).
struct TCellTable {
  int RowCount = 0;
  int ColCount = 0;
  std::function<QString(int ARow, int ACol)> Cell;
};

// A merged range of cells: the top-left cell and how many columns and rows it spans.
struct TCellRange {
  int Col = 0;
  int Row = 0;
  int ColSpan = 1;
  int RowSpan = 1;
};

// A table over a copy of ARows; ColCount is the longest row, missing cells are empty.
TCellTable CellTableOf(const QList<QStringList>& ARows);
// A table over a grid's cells from its header row on (the Qt view's rows start below the fixed
// row); AModel must outlive the table.
TCellTable CellTableOf(const TStringGridModel& AModel);

// One field of the summary file (doubling, quoting, line breaks); AText is the shown text.
QString AdvGridCsvField(const QString& AText);
// One field of the person files: quoted when it holds a quote, a comma or a code 1 to 32.
QString CommaTextField(const QString& AText);
// The fields of one row joined by commas (comma-text rules), without a line end.
QString CommaTextLine(const QStringList& ACells);

// The summary file's bytes; a cell covered by a range repeats the range's top-left text.
QByteArray AdvGridCsvBytes(const TCellTable& ATable, const QList<TCellRange>& AMerged = {});
// The person file's bytes, every row included, blank ones too.
QByteArray CommaTextCsvBytes(const TCellTable& ATable);

// Write the bytes above to ADevice (open for writing); raise EFileError when it fails.
void WriteAdvGridCsv(QIODevice& ADevice, const TCellTable& ATable,
                     const QList<TCellRange>& AMerged = {});
void WriteCommaTextCsv(QIODevice& ADevice, const TCellTable& ATable);

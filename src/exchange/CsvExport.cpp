#include "exchange/CsvExport.h"

#include <algorithm>
#include <vector>

#include "platform/CodePage949.h"
#include "platform/StringGridModel.h"
#include "platform/TextFile.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A CR LF with more text after it: a break that ends the text does not count.
bool HasInnerLineBreak(const QString& AText) {
  const qsizetype at = AText.indexOf(kCrLf);
  return at >= 0 && at + 2 < AText.size();
}

void WriteAll(QIODevice& ADevice, const QByteArray& ABytes) {
  if (ADevice.write(ABytes) != ABytes.size())
    throw EFileError(QStringLiteral("파일을 저장할 수 없습니다.\r\n%1").arg(ADevice.errorString()));
}

}  // namespace

TCellTable CellTableOf(const QList<QStringList>& ARows) {
  TCellTable table;
  table.RowCount = static_cast<int>(ARows.size());
  for (const QStringList& row : ARows)
    table.ColCount = std::max(table.ColCount, static_cast<int>(row.size()));
  table.Cell = [ARows](int ARow, int ACol) { return ARows[ARow].value(ACol); };
  return table;
}

TCellTable CellTableOf(const TStringGridModel& AModel) {
  TCellTable table;
  table.RowCount = AModel.RowCount();
  table.ColCount = AModel.ColCount();
  const TStringGridModel* model = &AModel;
  table.Cell = [model](int ARow, int ACol) { return model->Cells(ACol, ARow); };
  return table;
}

QString AdvGridCsvField(const QString& AText) {
  if (AText.isEmpty()) return QStringLiteral("\"\"");
  QString text = AText;
  text.replace(u'"', QStringLiteral("\"\""));
  // A quote without a comma is enclosed at once; a comma is handled with the line breaks below.
  const bool hasComma = text.contains(u',');
  const bool quotedForQuote = text.contains(u'"') && !hasComma;
  if (quotedForQuote) text = u'"' + text + u'"';
  // Looked at after enclosing: a break before the closing quote has text after it.
  if (hasComma || HasInnerLineBreak(text)) {
    if (quotedForQuote) {
      text.replace(kCrLf, QStringLiteral("\n"));
    } else {
      // Code 11 keeps a line break inside a cell when a spreadsheet reads the file back.
      text.replace(kCrLf, QString(QChar(11)));
      text = u'"' + text + u'"';
    }
  }
  return text;
}

QString CommaTextField(const QString& AText) {
  const bool needsQuotes = std::any_of(AText.begin(), AText.end(), [](QChar c) {
    return c == u'"' || c == u',' || (c.unicode() >= 1 && c.unicode() <= 32);
  });
  if (!needsQuotes) return AText;
  QString text = AText;
  text.replace(u'"', QStringLiteral("\"\""));
  return u'"' + text + u'"';
}

QString CommaTextLine(const QStringList& ACells) {
  QString line;
  for (qsizetype c = 0; c < ACells.size(); ++c) {
    if (c > 0) line += u',';
    line += CommaTextField(ACells[c]);
  }
  return line;
}

QByteArray AdvGridCsvBytes(const TCellTable& ATable, const QList<TCellRange>& AMerged) {
  const int rows = std::max(ATable.RowCount, 0), cols = std::max(ATable.ColCount, 0);
  // For every covered cell, the position of its range's top-left cell; the first range wins.
  std::vector<int> origin;
  if (!AMerged.isEmpty()) {
    origin.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), -1);
    for (const TCellRange& range : AMerged) {
      if (range.Row < 0 || range.Col < 0 || range.Row >= rows || range.Col >= cols) continue;
      const int rowEnd = std::min(rows, range.Row + std::max(range.RowSpan, 1));
      const int colEnd = std::min(cols, range.Col + std::max(range.ColSpan, 1));
      for (int r = range.Row; r < rowEnd; ++r)
        for (int c = range.Col; c < colEnd; ++c) {
          int& cell = origin[static_cast<size_t>(r) * cols + c];
          if (cell < 0) cell = range.Row * cols + range.Col;
        }
    }
  }
  QString text;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      int sourceRow = r, sourceCol = c;
      if (!origin.empty()) {
        const int at = origin[static_cast<size_t>(r) * cols + c];
        if (at >= 0) {
          sourceRow = at / cols;
          sourceCol = at % cols;
        }
      }
      if (c > 0) text += u',';
      text += AdvGridCsvField(ATable.Cell(sourceRow, sourceCol));
    }
    text += kCrLf;
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray CommaTextCsvBytes(const TCellTable& ATable) {
  QString text;
  QStringList cells;
  for (int r = 0; r < ATable.RowCount; ++r) {
    cells.clear();
    for (int c = 0; c < ATable.ColCount; ++c) cells.append(ATable.Cell(r, c));
    text += CommaTextLine(cells);
    text += kCrLf;
  }
  return EncodeCp949(text);
}

void WriteAdvGridCsv(QIODevice& ADevice, const TCellTable& ATable,
                     const QList<TCellRange>& AMerged) {
  WriteAll(ADevice, AdvGridCsvBytes(ATable, AMerged));
}

void WriteCommaTextCsv(QIODevice& ADevice, const TCellTable& ATable) {
  WriteAll(ADevice, CommaTextCsvBytes(ATable));
}

#pragma once
// Delimited text as the program's string lists read and write it ("comma text").
#include <QChar>
#include <QString>
#include <QStringList>

// Splits at ADelimiter and at every blank or control character; leading blanks are skipped,
// a value that begins with a double quote runs to its closing quote (a doubled quote stands for
// one), and a delimiter at the very end adds an empty last value.
QStringList SplitDelimitedText(const QString& AText, QChar ADelimiter = u',');

// Splits at every ADelimiter: blanks belong to the values, two delimiters give an empty value
// and one at the very end an empty last value. A value that begins with a double quote runs to
// its closing quote (a doubled quote stands for one; an unclosed quote runs to the end), and
// text after the closing quote up to the next delimiter is kept. An empty text gives one empty
// value.
QStringList SplitStrictDelimited(const QString& AText, QChar ADelimiter);
// Reads the quoted value that begins at AText[AIndex] == '"'; AIndex ends after the closing
// quote (or at the end of the text).
QString ReadQuotedValue(const QString& AText, qsizetype& AIndex);

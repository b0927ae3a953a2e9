#pragma once
// Delimited text as the program's string lists read and write it ("comma text").
#include <QChar>
#include <QString>
#include <QStringList>

// Splits at ADelimiter and at every blank or control character; leading blanks are skipped,
// a value that begins with a double quote runs to its closing quote (a doubled quote stands for
// one), and a delimiter at the very end adds an empty last value.
QStringList SplitDelimitedText(const QString& AText, QChar ADelimiter = u',');

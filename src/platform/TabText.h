#pragma once
// Lines of the table dump file: values separated by one TAB each.
#include <QString>
#include <QStringList>

// Splits ALine at every TAB. Blanks belong to the values; adjacent TABs give an empty value and
// a TAB at the end an empty last value. A value that begins with a double quote is a quoted
// value: the quotes are removed and a doubled quote stands for one; text after the closing
// quote up to the next TAB is kept with it. An empty line gives an empty list.
QStringList SplitTabText(const QString& ALine);

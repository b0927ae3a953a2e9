#pragma once
// GoogleTest prints Qt strings as text.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& AText, std::ostream* AOut) {
  *AOut << '"' << AText.toStdString() << '"';
}
inline void PrintTo(const QStringList& AList, std::ostream* AOut) {
  *AOut << '{';
  for (qsizetype i = 0; i < AList.size(); ++i) *AOut << (i ? ", \"" : "\"") << AList[i].toStdString() << '"';
  *AOut << '}';
}

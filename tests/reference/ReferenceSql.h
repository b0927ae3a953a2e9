#pragma once
// The result pages' statements in their plain form: one statement per question, as the pages
// first asked them. The benchmark times them in the sqlite3 shell and the differential test
// compares every cell the pages show with what these give. AQuote is the quote of the string
// literals: '"' for the sqlite3 shell as they were written, '\'' for the program's connection.
#include <QString>

namespace ReferenceSql {

QString Summary(QChar AQuote);
// ACondition: empty, or "where sex = ..." with the same quote.
QString PerRespondent(QChar AQuote, const QString& ACondition);
QString SexCondition(QChar AQuote, int ASex);
QString PersonFactor(QChar AQuote);
QString PersonAnswer();
QString Averages(QChar AQuote, const QString& ACondition);
// where id = "<id>" as it was written (the ID put into the text).
QString IdCondition(QChar AQuote, const QString& AId);

}  // namespace ReferenceSql

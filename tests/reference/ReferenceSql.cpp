#include "ReferenceSql.h"

#include <QStringList>

namespace ReferenceSql {

namespace {

QString Quoted(QChar AQuote, const QString& AText) { return AQuote + AText + AQuote; }

// The item of a figure for boys, girls and all: AItem holds %1 for the condition and %2 for the
// alias's ending ("m3" for boys in sub-factor 3).
QStringList BySex(QChar q, int k, const QString& AItem) {
  const QString category = QStringLiteral("category = ") + Quoted(q, QString::number(k));
  const QString sex = QStringLiteral(" and sex = ");
  return {AItem.arg(category + sex + Quoted(q, "1"), QStringLiteral("m%1").arg(k)),
          AItem.arg(category + sex + Quoted(q, "2"), QStringLiteral("f%1").arg(k)),
          AItem.arg(category, QStringLiteral("t%1").arg(k))};
}

QString SumItems(QChar q) {
  QStringList items;
  for (int k = 1; k <= 10; ++k)
    items << BySex(q, k, QStringLiteral("IFNULL(SUM(case when %1 then answer end), 0) as sum_answer%2"));
  return items.join(QStringLiteral(", "));
}

}  // namespace

QString Summary(QChar q) {
  QStringList items;
  items << QStringLiteral("COUNT(DISTINCT case when sex=%1 then id end) as countm").arg(Quoted(q, "1"))
        << QStringLiteral("COUNT(DISTINCT case when sex=%1 then id end) as countf").arg(Quoted(q, "2"))
        << QStringLiteral("COUNT(DISTINCT id) as countt") << SumItems(q);
  for (int k = 1; k <= 10; ++k)
    items << BySex(q, k,
                   QStringLiteral(
                       "IFNULL(Round( AVG(case when %1 then answer end), 2), 0) as avg_answer%2"));
  return QStringLiteral("select ") + items.join(QStringLiteral(", ")) +
         QStringLiteral(" from questionnaire");
}

QString PerRespondent(QChar q, const QString& ACondition) {
  QStringList items;
  for (int k = 1; k <= 10; ++k)
    items << QStringLiteral("count (case when category = %1 then category end) as category_cnt%2")
                 .arg(Quoted(q, QString::number(k)))
                 .arg(k);
  items << SumItems(q);
  return QStringLiteral("select id, ") + items.join(QStringLiteral(", ")) +
         QStringLiteral(" from questionnaire ") + ACondition + QStringLiteral(" group by id");
}

QString SexCondition(QChar q, int ASex) {
  return QStringLiteral("where sex = %1").arg(Quoted(q, QString::number(ASex)));
}

QString PersonFactor(QChar q) {
  QStringList items, total;
  for (int k = 1; k <= 10; ++k) {
    const QString sum = QStringLiteral("SUM(case when category = %1 then answer end)")
                            .arg(Quoted(q, QString::number(k)));
    items << sum + QStringLiteral(" as sum_answer%1").arg(k);
    total << sum;
  }
  return QStringLiteral("select id, ") + items.join(QStringLiteral(", ")) + QStringLiteral(", ") +
         total.join(QStringLiteral(" + ")) +
         QStringLiteral(" as sum_total from questionnaire group by id");
}

QString PersonAnswer() {
  QStringList items;
  for (int k = 1; k <= 70; ++k)
    items << QStringLiteral("max(case when no = %1 then answer end) as q%1").arg(k);
  return QStringLiteral("select id, sex, class, ") + items.join(QStringLiteral(", ")) +
         QStringLiteral(" from questionnaire group by id");
}

QString Averages(QChar q, const QString& ACondition) {
  QStringList items;
  for (int k = 1; k <= 10; ++k)
    items << QStringLiteral("Round( AVG(case when category = %1 then answer end), 2) as "
                            "avg_category%2")
                 .arg(Quoted(q, QString::number(k)))
                 .arg(k);
  QString sql = QStringLiteral("select ") + items.join(QStringLiteral(", ")) +
                QStringLiteral(" from questionnaire");
  if (!ACondition.isEmpty()) sql += QLatin1Char(' ') + ACondition;
  return sql;
}

QString IdCondition(QChar q, const QString& AId) {
  return QStringLiteral("where id = %1").arg(Quoted(q, AId));
}

}  // namespace ReferenceSql

// The sub-factor summary: respondents, answer totals, averages and standard deviations of each
// sub-factor for boys, girls and all.
#include "platform/FormatFloat.h"
#include "platform/FrozenRows.h"
#include "platform/GridView.h"
#include "results/SummaryStats.h"
#include "shell/Main.h"
#include "store/uQuestionnaireStr.h"

namespace {

constexpr int kSummaryCols = 13;
constexpr int kSummaryRows = 12;

// Merged header cells: column, row, columns spanned, rows spanned.
struct TSpan {
  int Col, Row, ColSpan, RowSpan;
};
constexpr TSpan kSpans[] = {{0, 0, 1, 2}, {1, 0, 3, 1}, {4, 0, 3, 1}, {7, 0, 3, 1}, {10, 0, 3, 1}};

QColor Rgb(unsigned AValue) {
  return QColor::fromRgb(AValue);
}

// The three columns of a value for boys, girls and all carry the sex condition, or none.
const char* const kSexCondition[] = {" and sex = '1'", " and sex = '2'", ""};
const char* const kSexSuffix[] = {"m", "f", "t"};

QString SumItem(int AK, int ASex) {
  return QStringLiteral(
             "IFNULL(SUM(case when category = '%1'%2 then answer end), 0) as sum_answer%3%1")
      .arg(QString::number(AK), QLatin1String(kSexCondition[ASex]),
           QLatin1String(kSexSuffix[ASex]));
}

QString AverageItem(int AK, int ASex) {
  return QStringLiteral(
             "IFNULL(Round( AVG(case when category = '%1'%2 then answer end), 2), 0) as "
             "avg_answer%3%1")
      .arg(QString::number(AK), QLatin1String(kSexCondition[ASex]),
           QLatin1String(kSexSuffix[ASex]));
}

// One row: the counts, then per sub-factor the sums, then per sub-factor the averages.
QString SummarySql() {
  QStringList items = {QStringLiteral("COUNT(DISTINCT case when sex='1' then id end) as countm"),
                       QStringLiteral("COUNT(DISTINCT case when sex='2' then id end) as countf"),
                       QStringLiteral("COUNT(DISTINCT id) as countt")};
  for (int k = 1; k <= kCategoryCount; ++k)
    for (int sex = 0; sex < 3; ++sex) items.append(SumItem(k, sex));
  for (int k = 1; k <= kCategoryCount; ++k)
    for (int sex = 0; sex < 3; ++sex) items.append(AverageItem(k, sex));
  return QStringLiteral("select ") + items.join(QStringLiteral(", ")) +
         QStringLiteral(" from questionnaire");
}

// One row per respondent of the group: the item counts and the sums of every sub-factor.
QString PerRespondentSql(const QString& ACondition) {
  QStringList items;
  for (int k = 1; k <= kCategoryCount; ++k)
    items.append(
        QStringLiteral("count (case when category = '%1' then category end) as category_cnt%1")
            .arg(k));
  for (int k = 1; k <= kCategoryCount; ++k)
    for (int sex = 0; sex < 3; ++sex) items.append(SumItem(k, sex));
  return QStringLiteral("select id, ") + items.join(QStringLiteral(", ")) +
         QStringLiteral(" from questionnaire ") + ACondition + QStringLiteral(" group by id");
}

}  // namespace

void TfrmMain::SetupSummaryGrid() {
  TGridView* grid = AdvStringGrid2;
  TStringGridModel* model = grid->Model();
  model->BeginFill();
  // Both header rows are ordinary rows of the table, so that they can be merged.
  model->SetFixedRows(0);
  model->SetColCount(kSummaryCols);
  model->SetRowCount(kSummaryRows);
  model->ClearAll();
  const QStringList headers = {QStringLiteral("하위요인별"),
                               QStringLiteral("인원수"),
                               {},
                               {},
                               QStringLiteral("총점"),
                               {},
                               {},
                               QStringLiteral("평균"),
                               {},
                               {},
                               QStringLiteral("표준편차"),
                               {},
                               {}};
  for (int c = 0; c < kSummaryCols; ++c) model->SetCells(c, 0, headers[c]);
  const QString sexes[] = {QStringLiteral("남"), QStringLiteral("여"), QStringLiteral("전체")};
  for (int c = 1; c < kSummaryCols; ++c) model->SetCells(c, 1, sexes[(c - 1) % 3]);
  for (int k = 1; k <= kCategoryCount; ++k) {
    model->SetCells(0, k + 1, CategoryCaptions()[k - 1]);
    for (int c = 1; c <= 6; ++c) model->SetCells(c, k + 1, FormatFloat("#,##0", 0, locale()));
    for (int c = 7; c <= 12; ++c) model->SetCells(c, k + 1, FormatFloat("#,##0.00", 0, locale()));
  }
  const QColor columnColors[kSummaryCols] = {
      Rgb(0x4AB4FF), Rgb(0xFFFFCC), Rgb(0xFFFFCC), Rgb(0xFFFF99), Rgb(0xCCFFCC),
      Rgb(0xCCFFCC), Rgb(0xCCFF99), Rgb(0xFFCEFF), Rgb(0xFFCEFF), Rgb(0xFFCECE),
      Rgb(0xCDE6FF), Rgb(0xCDE6FF), Rgb(0xB4E6FF)};
  for (int r = 0; r < kSummaryRows; ++r)
    for (int c = 0; c < kSummaryCols; ++c) model->SetColors(c, r, columnColors[c]);
  // The merged group headers take the stronger colour of their group.
  model->SetColors(1, 0, Rgb(0xFFFF66));
  model->SetColors(4, 0, Rgb(0xCCFF99));
  model->SetColors(7, 0, Rgb(0xFFCECE));
  model->SetColors(10, 0, Rgb(0xB4E6FF));
  model->EndFill();

  grid->SetDefaultRowHeight(30);
  // The merged header cells, on the grid and on the header rows kept in place above it.
  auto* frozen = grid->findChild<TFrozenRows*>();
  for (QTableView* view : {static_cast<QTableView*>(grid), static_cast<QTableView*>(frozen)}) {
    if (!view) continue;
    view->clearSpans();
    for (const TSpan& s : kSpans) view->setSpan(s.Row, s.Col, s.RowSpan, s.ColSpan);
  }
  if (frozen) frozen->Sync();
}

Qt::Alignment TfrmMain::AdvStringGrid2GetAlignment(int ARow, int ACol) const {
  if (ARow <= 1) return Qt::AlignCenter;
  return (ACol == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

void TfrmMain::ShowSummary() {
  TStringGridModel* model = AdvStringGrid2->Model();
  const QLocale numbers = locale();
  if (FQryVaro->CustomData(SummarySql())) {
    const TMultiDataContainerItem* record = FQryVaro->DataList(0);
    const char* const counts[] = {"countm", "countf", "countt"};
    const char* const sums[] = {"sum_answerm", "sum_answerf", "sum_answert"};
    const char* const averages[] = {"avg_answerm", "avg_answerf", "avg_answert"};
    auto value = [record](const char* APrefix, int AK) {
      return record->FieldByFloat(QLatin1String(APrefix) + QString::number(AK), 0);
    };
    model->BeginFill();
    for (int k = 1; k <= kCategoryCount; ++k) {
      for (int i = 0; i < 3; ++i) {
        const double count = record->FieldByFloat(QLatin1String(counts[i]), 0);
        model->SetCells(1 + i, k + 1, FormatFloat("#,##0", count, numbers));
        model->SetCells(4 + i, k + 1, FormatFloat("#,##0", value(sums[i], k), numbers));
        model->SetCells(7 + i, k + 1, FormatFloat("#,##0.00", value(averages[i], k), numbers));
      }
    }
    model->EndFill();
  }

  // Standard deviations, group by group; each run replaces the store's rows of the one before.
  struct TGroup {
    const char* Condition;
    const char* SumPrefix;
    int Col;
  };
  const TGroup groups[] = {{"where sex = '1'", "sum_answerm", 10},
                           {"where sex = '2'", "sum_answerf", 11},
                           {"", "sum_answert", 12}};
  for (const TGroup& g : groups) {
    if (!FQryVaro->CustomData(PerRespondentSql(QLatin1String(g.Condition)))) continue;
    const int n = FQryVaro->GetCount();
    for (int k = 1; k <= kCategoryCount; ++k) {
      const QString sumName = QLatin1String(g.SumPrefix) + QString::number(k);
      std::vector<float> sums;
      sums.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i)
        sums.push_back(static_cast<float>(FQryVaro->DataList(i)->FieldByFloat(sumName, 0)));
      // Every sheet has the same items, so the last respondent's count stands for all.
      const double items = FQryVaro->DataList(n - 1)->FieldByFloat(
          QStringLiteral("category_cnt") + QString::number(k), 0);
      if (const std::optional<double> s = SubFactorDeviation(sums, items))
        model->SetCells(g.Col, k + 1, FormatFloat("#,##0.00", *s, numbers));
    }
  }
}

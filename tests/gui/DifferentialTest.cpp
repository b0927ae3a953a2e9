// Every cell of the result pages equals what the plain statements give: the pages read the
// table once and add up in the program; the statements here ask SQLite one question each.
#include <QBarSet>
#include <QLineSeries>
#include <QListWidget>
#include <QStackedBarSeries>
#include <random>

#include "MainWindowFixture.h"
#include "ReferenceSql.h"
#include "entry/RespondentId.h"
#include "platform/FormatFloat.h"
#include "results/SummaryStats.h"
#include "store/SqliteDb.h"
#include "store/uQuestionnaireStr.h"

namespace {

const QChar kQ(u'\'');

struct TRow {
  QString Id, Sex, Class;
  int No, Answer, Category;
};

class TTable {
 public:
  explicit TTable(const TTempProgramFolder& AFolder) { FDb.SetDatabase(AFolder.DbPath()); FDb.Open(); }
  void Add(const TRow& ARow) { FRows.push_back(ARow); }
  // A whole sheet; AAnswer gives the answer of item n.
  void AddSheet(const QString& AId, const QString& ASex, const QString& AClass,
                const std::function<int(int)>& AAnswer) {
    for (int n = 1; n <= kItemCount; ++n) Add({AId, ASex, AClass, n, AAnswer(n), ItemCategory(n)});
  }
  void Store() {
    RunUnitOfWork(FDb, [&] {
      TSqlStatement insert(FDb, QStringLiteral(
                                    "INSERT INTO questionnaire (id, sex, class, no, question, "
                                    "answer1, answer2, answer3, answer4, answer5, answer, category) "
                                    "VALUES (?, ?, ?, ?, 'q', 1, 2, 3, 4, 5, ?, ?)"));
      for (const TRow& r : FRows) {
        insert.Bind({r.Id, r.Sex, r.Class, r.No, r.Answer, r.Category});
        insert.Execute();
      }
    });
  }

 private:
  TSqlConnection FDb;
  std::vector<TRow> FRows;
};

QString LabelOf(const QString& ACode, QString (*ALabel)(int)) {
  int code = 0;
  return TryStrToInt(ACode, code) ? ALabel(code) : QString();
}

}  // namespace

class DifferentialTest : public MainWindowTest {
 protected:
  QLocale Numbers() const { return Form->locale(); }

  QStringList PageCells(TGridView* AGrid) const {
    QStringList cells;
    const TStringGridModel* m = AGrid->Model();
    for (int r = 0; r < m->RowCount(); ++r)
      for (int c = 0; c < m->ColCount(); ++c) cells.append(m->Cells(c, r));
    return cells;
  }

  // The summary as the plain statements give it, written over the page's own set-up cells.
  QStringList ReferenceSummary() {
    const TStringGridModel* page = Form->AdvStringGrid2->Model();
    std::vector<QStringList> grid(12);
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 13; ++c) grid[r].append(r <= 1 || c == 0 ? page->Cells(c, r)
                                                                   : (c <= 6 ? "0" : "0.00"));
    TQryVaro& store = *Form->QryVaro();
    EXPECT_TRUE(store.CustomData(ReferenceSql::Summary(kQ)));
    const TMultiDataContainerItem* rec = store.DataList(0);
    const char* const counts[] = {"countm", "countf", "countt"};
    const char* const sums[] = {"sum_answerm", "sum_answerf", "sum_answert"};
    const char* const avgs[] = {"avg_answerm", "avg_answerf", "avg_answert"};
    for (int k = 1; k <= 10; ++k)
      for (int g = 0; g < 3; ++g) {
        const QString n = QString::number(k);
        grid[k + 1][1 + g] = FormatFloat("#,##0", rec->FieldByFloat(counts[g], 0), Numbers());
        grid[k + 1][4 + g] =
            FormatFloat("#,##0", rec->FieldByFloat(QLatin1String(sums[g]) + n, 0), Numbers());
        grid[k + 1][7 + g] =
            FormatFloat("#,##0.00", rec->FieldByFloat(QLatin1String(avgs[g]) + n, 0), Numbers());
      }
    const QString conditions[] = {ReferenceSql::SexCondition(kQ, 1),
                                  ReferenceSql::SexCondition(kQ, 2), QString()};
    for (int g = 0; g < 3; ++g) {
      if (!store.CustomData(ReferenceSql::PerRespondent(kQ, conditions[g]))) continue;
      for (int k = 1; k <= 10; ++k) {
        std::vector<float> xs;
        for (int i = 0; i < store.Count(); ++i)
          xs.push_back(float(store.DataList(i)->FieldByFloat(sums[g] + QString::number(k), 0)));
        const double items = store.DataList(store.Count() - 1)
                                 ->FieldByFloat("category_cnt" + QString::number(k), 0);
        if (const auto s = SubFactorDeviation(xs, items))
          grid[k + 1][10 + g] = FormatFloat("#,##0.00", *s, Numbers());
      }
    }
    QStringList cells;
    for (const QStringList& row : grid) cells += row;
    return cells;
  }

  QStringList ReferencePersonFactor() {
    QStringList cells = PageCells(Form->sgResult2).mid(0, 12);  // the header row
    TQryVaro& store = *Form->QryVaro();
    if (!store.CustomData(ReferenceSql::PersonFactor(kQ))) return cells;
    for (int i = 0; i < store.Count(); ++i) {
      const TMultiDataContainerItem* rec = store.DataList(i);
      double total = 0;
      bool any = false;
      for (int c = 0; c <= 10; ++c) {
        cells.append(rec->GetField(c)->Value);
        double v = 0;
        if (c > 0 && TryStrToFloat(rec->GetField(c)->Value, v)) total += v, any = true;
      }
      // The total of the sums that exist.
      cells.append(any ? FormatFloat("#,##0", total, Numbers()) : QString());
    }
    return cells;
  }

  QStringList ReferencePersonAnswers() {
    QStringList cells = PageCells(Form->sgResult4).mid(0, 73);
    TQryVaro& store = *Form->QryVaro();
    if (!store.CustomData(ReferenceSql::PersonAnswer())) return cells;
    for (int i = 0; i < store.Count(); ++i) {
      const TMultiDataContainerItem* rec = store.DataList(i);
      cells.append(rec->GetField(0)->Value);
      cells.append(LabelOf(rec->GetField(1)->Value, SexLabel));
      cells.append(LabelOf(rec->GetField(2)->Value, GradeLabel));
      for (int c = 3; c < 73; ++c) cells.append(rec->GetField(c)->Value);
    }
    return cells;
  }

  QList<double> ReferenceAverages(const QString& ACondition) {
    TQryVaro& store = *Form->QryVaro();
    EXPECT_TRUE(store.CustomData(ReferenceSql::Averages(kQ, ACondition)));
    QList<double> ys;
    for (int k = 1; k <= 10; ++k)
      ys.append(store.DataList(0)->FieldByFloat("avg_category" + QString::number(k), 0));
    return ys;
  }

  static QList<double> LineValues(QLineSeries* ALine) {
    QList<double> ys;
    for (const QPointF& p : ALine->points()) ys.append(p.y());
    return ys;
  }

  void ExpectEveryCellEqual(const char* ACase) {
    SCOPED_TRACE(ACase);
    Form->PageControl1->SelectPage(1);
    EXPECT_EQ(PageCells(Form->AdvStringGrid2), ReferenceSummary());
    Form->PageControl1->SelectPage(2);
    EXPECT_EQ(PageCells(Form->sgResult2), ReferencePersonFactor());
    Form->PageControl1->SelectPage(4);
    EXPECT_EQ(PageCells(Form->sgResult4), ReferencePersonAnswers());

    Form->PageControl1->SelectPage(3);
    Form->chkSexFemale->setChecked(true);
    Form->chkSexMaleClick(Form->chkSexFemale);
    QList<double> bars;
    for (int k = 0; k < 10; ++k) bars.append(Form->Series3->barSets().at(k)->at(k));
    EXPECT_EQ(bars, ReferenceAverages({}));
    EXPECT_EQ(LineValues(Form->Series1), ReferenceAverages(ReferenceSql::SexCondition(kQ, 1)));
    EXPECT_EQ(LineValues(Form->Series2), ReferenceAverages(ReferenceSql::SexCondition(kQ, 2)));
    if (Form->lbIdResult3->count() > 0) {
      Form->chkPersonal->setChecked(true);
      const int last = Form->lbIdResult3->count() - 1;
      Form->lbIdResult3->setCurrentRow(last);
      Form->chkSexMaleClick(Form->lbIdResult3);
      EXPECT_EQ(LineValues(Form->Series4),
                ReferenceAverages(ReferenceSql::IdCondition(kQ, Form->lbIdResult3->item(last)->text())));
    }
  }
};

TEST_F(DifferentialTest, RandomSchools) {
  for (unsigned seed : {1u, 2u, 3u}) {
    Folder.Exec("DELETE FROM questionnaire");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> answer(0, 5), grade(1, 8), sex(1, 2), percent(0, 99);
    TTable table(Folder);
    const int pupils = 40 + int(seed) * 30;
    for (int p = 0; p < pupils; ++p) {
      const int g = grade(random);
      const QString id = QString(g <= 2 ? u'E' : g <= 5 ? u'M' : u'H') +
                         QString::asprintf("%.2d%.2d%.2d", g, p % 30 + 1, p / 30 + 1);
      const QString sexCode = QString::number(sex(random));
      for (int n = 1; n <= kItemCount; ++n) {
        if (percent(random) < 2) continue;  // a row lost
        table.Add({id, sexCode, QString::number(g), n, answer(random), ItemCategory(n)});
      }
    }
    table.Store();
    Form.reset();
    Open();
    ExpectEveryCellEqual(QString("seed %1").arg(seed).toLatin1().constData());
  }
}

TEST_F(DifferentialTest, EdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void(TTable&)> Fill;
  };
  const TCase cases[] = {
      {"empty", [](TTable&) {}},
      {"one pupil", [](TTable& t) { t.AddSheet("E010101", "1", "1", [](int n) { return n % 5 + 1; }); }},
      {"no girls",
       [](TTable& t) {
         t.AddSheet("M030101", "1", "3", [](int n) { return n % 5; });
         t.AddSheet("M030102", "1", "3", [](int n) { return 5 - n % 3; });
         t.AddSheet("M030103", "1", "3", [](int) { return 0; });  // nothing answered
       }},
      {"missing sub-factor and codes outside the tables",
       [](TTable& t) {
         t.AddSheet("H060101", "2", "6", [](int n) { return n % 4 + 1; });
         for (int n = 1; n <= kItemCount; ++n)
           if (ItemCategory(n) != 4)
             t.Add({"H060102", "3", "9", n, n % 5 + 1, ItemCategory(n)});
         t.Add({"H060103", "", "x", 1, 5, 11});
         t.Add({"H060103", "", "x", 2, 4, 0});
         t.Add({"H060103", "", "x", 71, 3, 2});
         t.AddSheet("E020101", "1", "2", [](int) { return 5; });
       }},
      {"averages at .xx5",
       [](TTable& t) {
         // Sub-factor 9 has 5 items: 8 pupils give 40 answers adding up to 141, an average of
         // 3.525 that lies on the rounding boundary (boys 72 of 20, girls 69 of 20: 3.45).
         for (int p = 0; p < 8; ++p)
           t.AddSheet(QString::asprintf("E01%.2d01", p + 1), p < 4 ? "1" : "2", "1",
                      [p](int n) {
                        if (ItemCategory(n) != 9) return 3;
                        const int item = (n - 9) / 10;  // 0 to 4
                        static const int boys[4][5] = {
                            {4, 4, 4, 4, 3}, {4, 4, 3, 3, 4}, {3, 4, 4, 3, 3}, {4, 3, 4, 4, 3}};
                        static const int girls[4][5] = {
                            {3, 4, 3, 4, 4}, {4, 3, 3, 3, 4}, {3, 3, 4, 4, 3}, {3, 4, 3, 4, 3}};
                        return p < 4 ? boys[p][item] : girls[p - 4][item];
                      });
         // Rows of item numbers outside 1 to 70 count in the sums but not in the raw answers.
         for (int k : {1, 2, 3}) t.Add({"M050505", "2", "5", 100 + k, k, 7});
       }},
  };
  for (const TCase& c : cases) {
    Folder.Exec("DELETE FROM questionnaire");
    TTable table(Folder);
    c.Fill(table);
    table.Store();
    Form.reset();
    Open();
    ExpectEveryCellEqual(c.Name);
  }
}

// A varo.db3 made elsewhere: other declared types (so other affinities), NULLs where the
// schema allows them, odd stored values, a table without row ids. The pages still show what
// the plain statements give, because SQLite decides every comparison.
TEST_F(DifferentialTest, TablesMadeElsewhere) {
  const QString numbered = QStringLiteral(
      "id char(36) NOT NULL, \"no\" int NOT NULL, question char(255), answer1 int, answer2 int, "
      "answer3 int, answer4 int, answer5 int, ");
  struct TCase {
    const char* Name;
    QString Columns;  // sex, class, answer, category and anything after them
    QString Suffix;   // after the closing parenthesis
  };
  const TCase cases[] = {
      {"integer sex and class", "sex int NOT NULL, class int NOT NULL, answer int NOT NULL, "
                                "category int NOT NULL, PRIMARY KEY (id, \"no\")", ""},
      {"text answers and categories", "sex char(1), class char(2), answer text, category text, "
                                      "PRIMARY KEY (id, \"no\")", ""},
      {"real categories", "sex char(1), class char(2), answer int, category real, "
                          "PRIMARY KEY (id, \"no\")", ""},
      {"no declared types", "sex, class, answer, category", ""},
      {"numbers as text, case-blind sex", "sex varchar(1) COLLATE NOCASE, class varchar(2), "
                                         "answer numeric, category varchar(2)", ""},
      {"without row ids", "sex integer, class char(2), answer int, category double, "
                          "PRIMARY KEY (id, \"no\")", " WITHOUT ROWID"},
  };
  // Values of every storage class; NULL where the schema allows it (the insert of a NULL into a
  // NOT NULL column is skipped).
  const QVariant null;
  struct TValues {
    QVariant Sex, Class, Answer, Category;
  };
  auto valuesOf = [&](int APupil, int AItem) -> TValues {
    const int category = ItemCategory(AItem);
    TValues v{APupil % 3 == 0 ? QVariant(QStringLiteral("2")) : QVariant(1),
              QVariant(QString::number(APupil % 8 + 1)), QVariant((APupil * 7 + AItem) % 6),
              QVariant(category)};
    if (APupil == 4) v.Category = QVariant(QString::number(category));  // text "3"
    if (APupil == 5) v.Category = QVariant(double(category));           // real 3.0
    if (APupil == 6 && AItem % 7 == 0) v.Answer = null;
    if (APupil == 6 && AItem % 11 == 0) v.Category = null;
    if (APupil == 7) v.Sex = QVariant(QStringLiteral(" 1"));
    if (APupil == 8 && AItem <= 3) v.Answer = QVariant(QStringLiteral("x"));
    if (APupil == 8 && AItem == 4) v.Answer = QVariant(2.5);
    if (APupil == 9) v.Sex = null, v.Class = null;
    if (APupil == 10) v.Category = QVariant(QStringLiteral("0%1").arg(category));
    return v;
  };
  for (const TCase& c : cases) {
    Form.reset();
    Folder.Exec("DROP TABLE questionnaire");
    Folder.Exec("CREATE TABLE questionnaire (" + numbered + c.Columns + ")" + c.Suffix);
    TSqlConnection db;
    db.SetDatabase(Folder.DbPath());
    db.Open();
    RunUnitOfWork(db, [&] {
      TSqlStatement insert(db, QStringLiteral(
                                   "INSERT OR IGNORE INTO questionnaire (id, no, sex, class, answer, "
                                   "category) VALUES (?, ?, ?, ?, ?, ?)"));
      for (int p = 0; p < 12; ++p)
        for (int n = 1; n <= kItemCount; ++n) {
          const TValues v = valuesOf(p, n);
          insert.Bind({QString::asprintf("E01%.2d01", p + 1), n, v.Sex, v.Class, v.Answer,
                       v.Category});
          insert.Execute();
        }
    });
    db.Close();
    Open();
    ExpectEveryCellEqual(c.Name);
  }
}

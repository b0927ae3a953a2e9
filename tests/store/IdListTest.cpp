// The ID list through index seeks gives exactly what SELECT DISTINCT id gives, in its order,
// for the program's table and for tables made elsewhere (no index on id, a case-blind index,
// IDs of other kinds, a NULL ID).
#include <gtest/gtest.h>

#include "store/uQryVaro.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

TEST(IdListTest, SameAsDistinctForEveryKindOfTable) {
  struct TCase {
    const char* Name;
    const char* Create;  // empty: the program's own table
    const char* Values;  // (id, no) rows
  };
  const TCase cases[] = {
      {"program's table", "",
       "('M030101',1),('M030101',2),('E010102',1),('e010101',1),('E010101',5),('E010101',1),"
       "('H080101',3)"},
      {"no index on id", "CREATE TABLE questionnaire (id char(36), \"no\" int)",
       "('b',1),('a',1),('b',2),(NULL,1),('c',1)"},
      {"case-blind index",
       "CREATE TABLE questionnaire (id char(36) COLLATE NOCASE, \"no\" int, "
       "PRIMARY KEY (id, \"no\"))",
       "('b',2),('B',1),('a',1),('A',2),('c',1)"},
      {"IDs of other kinds", "CREATE TABLE questionnaire (id, \"no\" int, PRIMARY KEY (id, \"no\"))",
       "(10,1),(2,1),(2.5,1),('10',1),('2',1),(x'41',1),(10,2),(NULL,1),(NULL,2)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempProgramFolder folder;
    if (*c.Create) {
      folder.Exec("DROP TABLE questionnaire");
      folder.Exec(QString::fromLatin1(c.Create));
    }
    // The program's table wants every answer column as well.
    folder.Exec(QStringLiteral("INSERT INTO questionnaire (id, no") +
                (*c.Create ? QStringLiteral(") SELECT column1, column2")
                           : QStringLiteral(", answer1, answer2, answer3, answer4, answer5, answer, "
                                            "category) SELECT column1, column2, 1, 2, 3, 4, 5, 3, 1")) +
                QStringLiteral(" FROM (VALUES ") + QString::fromLatin1(c.Values) +
                QStringLiteral(")"));
    TScriptedDialogs dialogs;
    TQryVaro store(dialogs, folder.Path());
    QStringList list;
    ASSERT_TRUE(store.GetIdList(list));
    ASSERT_TRUE(store.CustomData(QStringLiteral("SELECT DISTINCT id FROM questionnaire")));
    QStringList distinct;
    for (int i = 0; i < store.Count(); ++i) distinct.append(store.DataList(i)->GetField(0)->Value);
    EXPECT_EQ(list, distinct);
  }
}

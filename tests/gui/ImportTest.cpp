// Importing raw answer files through the entry page's button, with files written into a
// temporary folder by the program's own CSV writers or by hand.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "MainWindowFixture.h"
#include "support/AnswerFiles.h"
#include "support/Sheets.h"
#include "entry/RespondentId.h"
#include "exchange/CsvExport.h"
#include "platform/TextFile.h"
#include "store/uQryVaro.h"
#include "store/uQuestionnaireStr.h"

namespace {

const QString kFilter = QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV");
const QString kOverwrite = QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?");

// 70 answers from a pattern of digits repeated.
QStringList Answers(const QString& APattern) {
  QStringList answers;
  for (int k = 0; k < 70; ++k) answers.append(APattern.at(k % APattern.size()));
  return answers;
}

QStringList Row(const QString& AId, const QString& ASex, const QString& AGrade,
                const QString& APattern) {
  return QStringList{AId, ASex, AGrade} + Answers(APattern);
}

// Every stored row of a folder as one text, for comparing two databases.
QString StoredRows(const TTempProgramFolder& AFolder) {
  return AFolder.Scalar(
      "select group_concat(id || '|' || sex || '|' || class || '|' || no || '|' || question || "
      "'|' || answer1 || answer2 || answer3 || answer4 || answer5 || '|' || answer || '|' || "
      "category, char(10)) from (select * from questionnaire order by id, no)");
}

QString StoredAnswers(const TTempProgramFolder& AFolder, const QString& AId) {
  return AFolder.Scalar(QStringLiteral("select group_concat(answer, '') from (select answer from "
                                       "questionnaire where id = '%1' order by no)")
                            .arg(AId));
}

class ImportTest : public MainWindowTest {
 protected:
  QTemporaryDir Files;

  QString Write(const QString& AName, const QByteArray& ABytes) {
    const QString path = Files.filePath(AName);
    WriteFileBytes(path, ABytes);
    return path;
  }
  // The files the open dialog will give; announce before the boxes the run shows.
  void ChooseFiles(const QStringList& APaths) { Dialogs.ExpectOpenFiles(kFilter, APaths); }
  void ClickImport() {
    Click(Form->btnImport);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "hourglass left on";
    EXPECT_TRUE(Dialogs.AllShown());
  }
};

}  // namespace

TEST_F(ImportTest, RespondentsSavedInOneFolderImportIdenticallyInAnother) {
  // First computer: two respondents entered by hand; their raw answer rows come from its table.
  EnterSheet(1, 2, 1, "3", "7", "12345543211234554321");
  Click(Form->btnSave);
  EnterSheet(0, 3, 2, "10", "25", "5");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "1", "2");
  Click(Form->btnSave);
  QList<QStringList> rows;
  for (const QString id : {"E010101", "H081025", "M040307"}) {
    const QString where = QStringLiteral("id = '%1'").arg(id);
    rows.append(
        QStringList{
            id, SexLabel(Folder.Scalar("select sex from questionnaire where " + where).toInt()),
            GradeLabel(Folder.Scalar("select class from questionnaire where " + where).toInt())} +
        StoredAnswers(Folder, id).split(QString(), Qt::SkipEmptyParts));
  }
  ASSERT_EQ(rows[2].size(), 73);
  // The raw answer page's file: every respondent in ID order.
  const QStringList paths = {Write(QStringLiteral("개인별 입력점수.csv"), RawAnswerBytes(rows))};

  // Second computer.
  TTempProgramFolder second;
  TScriptedDialogs secondDialogs;
  TfrmMain secondForm(secondDialogs, second.Path());
  secondForm.show();
  QCoreApplication::processEvents();
  secondDialogs.ExpectOpenFiles(kFilter, paths);
  secondDialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  QTest::mouseClick(secondForm.btnImport, Qt::LeftButton);

  EXPECT_EQ(StoredRows(second), StoredRows(Folder));
  EXPECT_EQ(second.Scalar("select count(*) from questionnaire"), "210");
  QStringList listed;
  for (int i = 0; i < secondForm.lbId->count(); ++i)
    listed.append(secondForm.lbId->item(i)->text());
  EXPECT_EQ(listed, (QStringList{"E010101", "H081025", "M040307"}));
  EXPECT_EQ(secondForm.lbId->currentRow(), -1);
}

TEST_F(ImportTest, EachFileIsAcceptedOrRefusedByItsLines) {
  const QByteArray bom("\xEF\xBB\xBF");
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    const char* StoredId;           // nullptr: refused, nothing stored
    const char* Answers = nullptr;  // the 70 stored answers, as a pattern
    const char* Sex = nullptr;
    const char* Grade = nullptr;
    int Respondents = 1;
  };
  const TCase cases[] = {
      {"ansi.csv", RawAnswerBytes({Row("M040101", "여자", "중2", "1234")}), "M040101", "1234", "2",
       "4"},
      {"bom.csv",
       bom + CommaTextLine(RawAnswerHeader()).toUtf8() + "\r\n" +
           CommaTextLine(Row("H081025", "남자", "고3", "54321")).toUtf8() + "\r\n",
       "H081025", "54321", "1", "8"},
      {"two respondents.csv",
       RawAnswerBytes({Row("M030101", "남자", "중1", "5"), Row("M030102", "여자", "중1", "4")}),
       "M030101", "5", "1", "3", 2},
      {"unanswered.csv", RawAnswerBytes({Row("E020202", "남자", "초6", "0301")}), "E020202", "0301",
       "1", "2"},
      {"lower case.csv", RawAnswerBytes({Row("e010199", "남자", "초5", "1")}), nullptr},
      {"six characters.csv", RawAnswerBytes({Row("E01019", "남자", "초5", "1")}), nullptr},
      {"answer 7.csv", RawAnswerBytes({Row("E010198", "남자", "초5", "1237")}), nullptr},
      {"unknown sex.csv", RawAnswerBytes({Row("E010197", "남", "초5", "1")}), nullptr},
      {"unknown grade.csv", RawAnswerBytes({Row("E010196", "남자", "초4", "1")}), nullptr},
      {"header only.csv", RawAnswerBytes({}), nullptr},
      {"empty.csv", QByteArray(), nullptr},
      {"72 fields.csv",
       CommaTextCsvBytes(CellTableOf(QList<QStringList>{
           RawAnswerHeader().mid(0, 72), Row("E010195", "남자", "초5", "1").mid(0, 72)})),
       nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int before = Rows();
    const QString path = Write(QString::fromUtf8(c.Name), c.Bytes);
    ChooseFiles({path});
    Dialogs.Expect(TMsgKind::Warning, c.StoredId ? ImportAllAddedText(1) : ImportSomeFailedText(1, {path}),
                   TMsgButtons::Ok);
    ClickImport();
    if (!c.StoredId) {
      EXPECT_EQ(Rows(), before);
      continue;
    }
    const QString id = QString::fromLatin1(c.StoredId);
    const QString where = QStringLiteral("id = '%1'").arg(id);
    EXPECT_EQ(Rows(), before + 70 * c.Respondents);
    EXPECT_EQ(StoredAnswers(Folder, id), Answers(QString::fromLatin1(c.Answers)).join(QString()));
    EXPECT_EQ(Rows(where + QStringLiteral(" and sex = '%1' and class = '%2'").arg(c.Sex, c.Grade)),
              70);
    EXPECT_TRUE(Form->lbId->findItems(id, Qt::MatchExactly).size() == 1);
  }
  // Item texts, answer scale and sub-factors are those of a sheet entered by hand.
  for (int k : {1, 59, 70})
    EXPECT_EQ(Folder.Scalar(QStringLiteral("select question || '|' || answer1 || answer5 || '|' || "
                                           "category from questionnaire where id = 'M040101' "
                                           "and no = %1")
                                .arg(k)),
              QStringLiteral("%1|15|%2").arg(QuestionnaireStr()[k - 1]).arg(ItemCategory(k)));
  // The second respondent of a file is stored as well.
  EXPECT_EQ(Rows("id = 'M030102' and sex = '2' and class = '3' and answer = 4"), 70);
}

TEST_F(ImportTest, AStoredRespondentIsOverwrittenOnlyAfterYes) {
  const QString first = Write("first.csv", RawAnswerBytes({Row("M040307", "여자", "중2", "1")}));
  ChooseFiles({first});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  ASSERT_EQ(StoredAnswers(Folder, "M040307"), Answers("1").join(QString()));

  // The changed file carries a sex label the import does not know: the stored code stays.
  const QString changed = Write("changed.csv", RawAnswerBytes({Row("M040307", "남", "중2", "2")}));
  struct TCase {
    TMsgResult Answer;
    bool Failed;
    const char* StoredPattern;
  };
  const TCase cases[] = {
      {TMsgResult::No, false, "1"},
      {TMsgResult::Cancel, true, "1"},
      {TMsgResult::Yes, false, "2"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Answer));
    ChooseFiles({changed});
    Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, c.Answer);
    Dialogs.Expect(TMsgKind::Warning, c.Failed ? ImportSomeFailedText(1, {changed}) : ImportAllAddedText(1),
                   TMsgButtons::Ok);
    ClickImport();
    EXPECT_EQ(StoredAnswers(Folder, "M040307"), Answers(c.StoredPattern).join(QString()));
    EXPECT_EQ(Rows("id = 'M040307' and sex = '2' and class = '4'"), 70);
    EXPECT_EQ(Rows(), 70);
  }
}

// Another program stored the respondent after this window read its list: the question is asked
// all the same, No keeps that program's answers, and after Yes the list holds the ID once.
TEST_F(ImportTest, ARespondentStoredByAnotherProgramIsAskedAbout) {
  {
    TScriptedDialogs dialogs;
    TQryVaro other(dialogs, Folder.Path());
    FillSheet(other, "M040307", "2", "4", [](int) { return QStringLiteral("1"); });
    ASSERT_TRUE(other.SaveData());
  }
  ASSERT_TRUE(ListLines().isEmpty());
  const QString file = Write("m.csv", RawAnswerBytes({Row("M040307", "여자", "중2", "3")}));
  for (const TMsgResult answer : {TMsgResult::No, TMsgResult::Yes}) {
    ChooseFiles({file});
    Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, answer);
    Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
    ClickImport();
    EXPECT_EQ(StoredAnswers(Folder, "M040307"),
              Answers(answer == TMsgResult::Yes ? "3" : "1").join(QString()));
    EXPECT_EQ(Rows(), 70);
    EXPECT_EQ(ListLines(), QStringList{"M040307"});
  }
}

TEST_F(ImportTest, ASecondFileWithTheSameNewIdAsksInTheSameRun) {
  const QString a = Write("a.csv", RawAnswerBytes({Row("H060101", "남자", "고1", "3")}));
  const QString b = Write("b.csv", RawAnswerBytes({Row("H060101", "남자", "고1", "4")}));
  ChooseFiles({a, b});
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(2), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(StoredAnswers(Folder, "H060101"), Answers("4").join(QString()));
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(ListLines(), QStringList{"H060101"});
}

TEST_F(ImportTest, TheSummaryFileAmongThreeIsListedAsFailed) {
  // The summary page's file: two header rows and 13 columns, UTF-8 with a byte-order mark.
  QList<QStringList> summary = {
      QStringList{"하위요인별"} + QStringList(3, QStringLiteral("인원수")) +
          QStringList(3, QStringLiteral("총점")) + QStringList(3, QStringLiteral("평균")) +
          QStringList(3, QStringLiteral("표준편차")),
      QStringList{"하위요인별"} + QStringList{"남", "여", "전체"} +
          QStringList{"남", "여", "전체"} + QStringList{"남", "여", "전체"} +
          QStringList{"남", "여", "전체"}};
  for (int f = 1; f <= 10; ++f)
    summary.append(QStringList{CategoryCaptions()[f - 1]} +
                   QStringList(12, QStringLiteral("1,234")));
  const QStringList paths = {
      Write("one.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1")})),
      Write("하위요인별 결과.csv", AdvGridCsvBytes(CellTableOf(summary))),
      Write("two.csv", RawAnswerBytes({Row("E010102", "여자", "초5", "2")}))};
  ChooseFiles(paths);
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(3, {paths[1]}), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(Rows(), 140);
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "E010102"}));
}

TEST_F(ImportTest, CancellingTheDialogShowsNothingAndReloadsTheList) {
  // A respondent stored behind the window's back appears once the list is reloaded.
  const QString file = Write("x.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1")}));
  ChooseFiles({file});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  Folder.Exec(
      "insert into questionnaire (id, sex, class, no, question, answer1, answer2, "
      "answer3, answer4, answer5, answer, category) select 'M050505', sex, class, no, "
      "question, answer1, answer2, answer3, answer4, answer5, answer, category from "
      "questionnaire where id = 'E010101'");
  ASSERT_EQ(ListLines(), QStringList{"E010101"});
  ChooseFiles({});
  ClickImport();
  EXPECT_EQ(Dialogs.Shown().size(), 1u);  // only the first run's summary
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "M050505"}));
  EXPECT_EQ(Form->lbId->currentRow(), -1);
}

TEST_F(ImportTest, AFileThatCannotBeOpenedStopsTheRunWithAnErrorBox) {
  EnterSheet(1, 2, 1, "3", "7", "5");
  Click(Form->btnSave);
  ClickListLine(0);
  ASSERT_EQ(Form->WorkState(), wsLoad);
  const QString good = Write("good.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1")}));
  const QString later = Write("later.csv", RawAnswerBytes({Row("E010102", "남자", "초5", "1")}));
  const QString missing = Files.filePath("없는 파일.csv");
  QFile probe(missing);
  ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
  ChooseFiles({good, missing, later});
  Dialogs.Expect(
      TMsgKind::Error,
      QStringLiteral("파일을 열 수 없습니다: %1\r\n%2").arg(missing, probe.errorString()),
      TMsgButtons::Ok);
  // Stored behind the window's back: listed only if the list were reloaded.
  Folder.Exec(
      "insert into questionnaire (id, sex, class, no, question, answer1, answer2, "
      "answer3, answer4, answer5, answer, category) values ('H070707', '1', '7', 1, "
      "'q', 1, 2, 3, 4, 5, '3', 1)");
  ClickImport();
  EXPECT_EQ(Rows("id = 'E010101'"), 70);  // saved before the failing file
  EXPECT_EQ(Rows("id = 'E010102'"), 0);   // never read
  // Listed: what was stored before the error; the list was not read again.
  EXPECT_EQ(ListLines(), (QStringList{"M040307", "E010101"}));
  // The page still shows the loaded respondent.
  EXPECT_EQ(Form->WorkState(), wsLoad);
  EXPECT_EQ(Form->lbId->currentItem()->text(), "M040307");
  EXPECT_EQ(Form->QryVaro()->DataLists().ItemName(), "M040307");
  EXPECT_EQ(Cells()->RowCount(), 71);
}

namespace {

// The answers the answer grid shows, items 1 to 70.
QString ShownAnswers(TStringGridModel* ACells) {
  QString answers;
  for (int r = 1; r < ACells->RowCount(); ++r) answers += ACells->Cells(7, r);
  return answers;
}

}  // namespace

TEST_F(ImportTest, AFileOfFivePupilsStoresThemAll) {
  const QList<QStringList> rows = {
      Row("E010101", "남자", "초5", "1"), Row("E010102", "여자", "초5", "2"),
      Row("M040307", "여자", "중2", "3"), Row("H081025", "남자", "고3", "45"),
      Row("H060101", "여자", "고1", "0")};
  const QString path = Write("class.csv", RawAnswerBytes(rows) + "\r\n\r\n");
  ChooseFiles({path});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(Rows(), 350);
  for (const QStringList& row : rows)
    EXPECT_EQ(StoredAnswers(Folder, row[0]), row.mid(3).join(QString())) << row[0].toStdString();
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "E010102", "H060101", "H081025", "M040307"}));
  EXPECT_EQ(Dialogs.Shown().size(), 1u);
}

TEST_F(ImportTest, ABadLineAmongGoodOnesFailsItsFileAndKeepsTheGoodOnes) {
  const QString path = Write("mixed.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1"),
                                                          Row("H010101", "남자", "초5", "2"),
                                                          Row("E010103", "여자", "초5", "3")}));
  const QString good = Write("good.csv", RawAnswerBytes({Row("M050505", "남자", "중3", "4")}));
  ChooseFiles({path, good});
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(2, {path}), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "E010103", "M050505"}));
  EXPECT_EQ(Rows(), 210);
  EXPECT_EQ(Rows("id = 'H010101'"), 0);
}

TEST_F(ImportTest, OnlyIdsTheEntryPageBuildsAreImported) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  QByteArray undecodable = RawAnswerBytes({Row("E01010x", "남자", "초5", "1")});
  undecodable[undecodable.indexOf("E01010x") + 6] = '\xFF';  // not code page 949
  // A UTF-8 file without a mark: the ID holds an emoji (seven UTF-16 units).
  const QByteArray emoji =
      (CommaTextLine(RawAnswerHeader()) + "\r\n" +
       CommaTextLine(Row(QStringLiteral("E0101😀"), "남자", "초5", "1")) + "\r\n")
          .toUtf8();
  const TCase cases[] = {
      {"letter of another school", RawAnswerBytes({Row("H010101", "남자", "초5", "1")})},
      {"letters after the school letter", RawAnswerBytes({Row("EABCDEF", "남자", "초5", "1")})},
      {"grade code 09", RawAnswerBytes({Row("H090101", "남자", "고3", "1")})},
      {"grade label of another grade", RawAnswerBytes({Row("E010101", "남자", "초6", "1")})},
      {"no grade label", RawAnswerBytes({Row("M040307", "여자", "", "1")})},
      {"quotes and SQL", RawAnswerBytes({Row("E\";--'x", "남자", "초5", "1")})},
      {"undecodable byte", undecodable},
      {"emoji", emoji},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = Write(QStringLiteral("id.csv"), c.Bytes);
    ChooseFiles({path});
    Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(1, {path}), TMsgButtons::Ok);
    ClickImport();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(ListLines(), QStringList());
  }
}

TEST_F(ImportTest, AUtf8FileWithoutAMarkIsReadAsUtf8) {
  const QByteArray bytes =
      (CommaTextLine(RawAnswerHeader()) + "\n" + CommaTextLine(Row("H070312", "여자", "고2", "5")) +
       "\n" + CommaTextLine(Row("E020101", "남자", "초6", "4")) + "\n")
          .toUtf8();
  const QString path = Write("utf8.csv", bytes);
  ChooseFiles({path});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(Rows("id = 'H070312' and sex = '2' and class = '7' and answer = 5"), 70);
  EXPECT_EQ(Rows("id = 'E020101' and sex = '1' and class = '2' and answer = 4"), 70);
}

TEST_F(ImportTest, AnUnsavedTypedSheetSurvivesAnImportAndSavesAfterwards) {
  EnterSheet(1, 2, 1, "3", "7", "12345");
  ASSERT_EQ(Form->WorkState(), wsChanged);
  const QString typed = ShownAnswers(Cells());
  const QString path = Write("other.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1"),
                                                          Row("H060101", "여자", "고1", "2")}));
  ChooseFiles({path});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(Form->WorkState(), wsChanged);
  EXPECT_EQ(ShownAnswers(Cells()), typed);
  EXPECT_EQ(Form->rdSex->ItemIndex(), 1);
  EXPECT_EQ(Form->rdClass2->ItemIndex(), 1);
  EXPECT_EQ(Form->edtClassName->text(), "03");
  EXPECT_EQ(Form->edtMemberNo->text(), "07");
  EXPECT_TRUE(Form->btnSave->isEnabled());
  EXPECT_EQ(Form->QryVaro()->DataLists().ItemName(), "");
  // More answers after the import, then save.
  Answer("5");
  Click(Form->btnSave);
  EXPECT_EQ(StoredAnswers(Folder, "M040307").left(6), "123455");
  EXPECT_EQ(Rows("id = 'M040307' and sex = '2' and class = '4'"), 70);
  EXPECT_EQ(StoredAnswers(Folder, "E010101"), Answers("1").join(QString()));
  EXPECT_EQ(StoredAnswers(Folder, "H060101"), Answers("2").join(QString()));
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "H060101", "M040307"}));
}

TEST_F(ImportTest, TheShownRespondentStaysSelectedAndShowsWhatTheImportStored) {
  EnterSheet(1, 2, 1, "3", "7", "5");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "1", "4");
  Click(Form->btnSave);
  ClickListLine(0);  // M040307, loaded, no edits, one item answered
  ASSERT_EQ(Form->WorkState(), wsLoad);
  ASSERT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:1/70"));
  const QString path = Write(
      "new answers.csv",
      RawAnswerBytes({Row("M040307", "남자", "중2", "3"), Row("E010102", "남자", "초5", "2")}));
  ChooseFiles({path});
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "E010102", "M040307"}));
  ASSERT_NE(Form->lbId->currentItem(), nullptr);
  EXPECT_EQ(Form->lbId->currentItem()->text(), "M040307");
  EXPECT_TRUE(Form->lbId->currentItem()->isSelected());
  EXPECT_EQ(ShownAnswers(Cells()), Answers("3").join(QString()));
  EXPECT_EQ(Form->StatusPanel0->text(), QStringLiteral("응답갯수:70/70"));
  EXPECT_EQ(Form->rdSex->ItemIndex(), 0);
  EXPECT_FALSE(Form->IsChanged());

  // With unsaved edits the page keeps them; saving them is the user's choice.
  Answer("1");
  ASSERT_TRUE(Form->IsChanged());
  const QString edited = ShownAnswers(Cells());
  ChooseFiles({path});
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::No);
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  EXPECT_EQ(ShownAnswers(Cells()), edited);
  EXPECT_TRUE(Form->IsChanged());
  EXPECT_EQ(Form->lbId->currentItem()->text(), "M040307");
  Dialogs.Expect(TMsgKind::Warning, kOverwrite, TMsgButtons::YesNo, TMsgResult::Yes);
  Click(Form->btnSave);
  EXPECT_EQ(StoredAnswers(Folder, "M040307"), edited);
}

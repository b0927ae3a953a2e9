// Importing raw answer files through the entry page's button, with files written into a
// temporary folder by the program's own CSV writers or by hand.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "MainWindowFixture.h"
#include "support/AnswerFiles.h"
#include "entry/RespondentId.h"
#include "exchange/CsvExport.h"
#include "platform/TextFile.h"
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
  void ExpectStartState() {
    EXPECT_EQ(Cells()->RowCount(), 1);
    EXPECT_EQ(Form->WorkState(), wsNone);
    EXPECT_FALSE(Form->IsChanged());
    EXPECT_EQ(Form->QryVaro()->Count(), 0);
    EXPECT_EQ(Form->rdSex->ItemIndex(), 0);
    EXPECT_EQ(Form->rdClass1->ItemIndex(), 0);
    EXPECT_TRUE(Form->edtClassName->text().isEmpty());
    EXPECT_TRUE(Form->edtMemberNo->text().isEmpty());
    EXPECT_EQ(Form->lbId->currentRow(), -1);
    EXPECT_FALSE(Form->btnSave->isEnabled());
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
  // One file per respondent, each the page's file with that respondent first.
  QStringList paths;
  for (int i = 0; i < rows.size(); ++i) {
    QList<QStringList> fileRows = {rows[i]};
    for (int j = 0; j < rows.size(); ++j)
      if (j != i) fileRows.append(rows[j]);
    paths.append(Write(QStringLiteral("개인별 입력점수 %1.csv").arg(i), RawAnswerBytes(fileRows)));
  }

  // Second computer.
  TTempProgramFolder second;
  TScriptedDialogs secondDialogs;
  TfrmMain secondForm(secondDialogs, second.Path());
  secondForm.show();
  QCoreApplication::processEvents();
  secondDialogs.ExpectOpenFiles(kFilter, paths);
  secondDialogs.Expect(TMsgKind::Warning, ImportAllAddedText(3), TMsgButtons::Ok);
  QTest::mouseClick(secondForm.btnImport, Qt::LeftButton);

  EXPECT_EQ(StoredRows(second), StoredRows(Folder));
  EXPECT_EQ(second.Scalar("select count(*) from questionnaire"), "210");
  QStringList listed;
  for (int i = 0; i < secondForm.lbId->count(); ++i)
    listed.append(secondForm.lbId->item(i)->text());
  EXPECT_EQ(listed, (QStringList{"E010101", "H081025", "M040307"}));
  EXPECT_EQ(secondForm.lbId->currentRow(), -1);
}

TEST_F(ImportTest, EachFileIsAcceptedOrRefusedByItsSecondLine) {
  const QByteArray bom("\xEF\xBB\xBF");
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    const char* StoredId;           // nullptr: refused, nothing stored
    const char* Answers = nullptr;  // the 70 stored answers, as a pattern
    const char* Sex = nullptr;
    const char* Grade = nullptr;
  };
  const TCase cases[] = {
      {"ansi.csv", RawAnswerBytes({Row("E010101", "여자", "중2", "1234")}), "E010101", "1234", "2",
       "4"},
      {"bom.csv",
       bom + CommaTextLine(RawAnswerHeader()).toUtf8() + "\r\n" +
           CommaTextLine(Row("H081025", "남자", "고3", "54321")).toUtf8() + "\r\n",
       "H081025", "54321", "1", "8"},
      {"two respondents.csv",
       RawAnswerBytes({Row("M030101", "남자", "중1", "5"), Row("M030102", "여자", "중1", "4")}),
       "M030101", "5", "1", "3"},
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
       CommaTextCsvBytes(CellTableOf(
           QList<QStringList>{RawAnswerHeader().mid(0, 72), Row("E010195", "남자", "초5", "1").mid(0, 72)})),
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
    EXPECT_EQ(Rows(), before + 70);
    EXPECT_EQ(StoredAnswers(Folder, id), Answers(QString::fromLatin1(c.Answers)).join(QString()));
    EXPECT_EQ(Rows(where + QStringLiteral(" and sex = '%1' and class = '%2'").arg(c.Sex, c.Grade)),
              70);
    EXPECT_TRUE(Form->lbId->findItems(id, Qt::MatchExactly).size() == 1);
  }
  // Item texts, answer scale and sub-factors are those of a sheet entered by hand.
  for (int k : {1, 59, 70})
    EXPECT_EQ(Folder.Scalar(QStringLiteral("select question || '|' || answer1 || answer5 || '|' || "
                                           "category from questionnaire where id = 'E010101' "
                                           "and no = %1")
                                .arg(k)),
              QStringLiteral("%1|15|%2").arg(QuestionnaireStr()[k - 1]).arg(ItemCategory(k)));
  EXPECT_EQ(Rows("id = 'M030102'"), 0);
}

TEST_F(ImportTest, AStoredRespondentIsOverwrittenOnlyAfterYes) {
  const QString first = Write("first.csv", RawAnswerBytes({Row("M040307", "여자", "중2", "1")}));
  ChooseFiles({first});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  ASSERT_EQ(StoredAnswers(Folder, "M040307"), Answers("1").join(QString()));

  // The changed file carries labels the import does not know: the stored codes stay.
  const QString changed = Write("changed.csv", RawAnswerBytes({Row("M040307", "남", "?", "2")}));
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
  EXPECT_EQ(ListLines(), (QStringList{"M040307", "E010101"}));
  // The page no longer shows the loaded respondent, the error notwithstanding.
  ExpectStartState();
  Answer("1");
  EXPECT_EQ(Rows("id = 'M040307' and answer = '5'"), 1);
}

TEST_F(ImportTest, AfterAnImportTheEntryPageIsBackInItsStartState) {
  EnterSheet(1, 2, 1, "3", "7", "5");
  Click(Form->btnSave);
  ClickListLine(0);
  ASSERT_EQ(Form->WorkState(), wsLoad);
  ASSERT_EQ(Cells()->RowCount(), 71);

  const QString file = Write("other.csv", RawAnswerBytes({Row("E010101", "남자", "초5", "1")}));
  ChooseFiles({file});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  ClickImport();
  ExpectStartState();
  EXPECT_EQ(ListLines(), (QStringList{"E010101", "M040307"}));
  // Keys on the empty grid write nothing anywhere.
  Answer("3");
  EXPECT_EQ(Rows("id = 'M040307' and answer = '5'"), 1);
  EXPECT_EQ(Rows("id = 'E010101' and answer = '1'"), 70);
  EXPECT_EQ(Form->QryVaro()->Count(), 0);
}

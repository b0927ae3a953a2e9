// Saving grids as CSV files through the window's export members: file names, bytes, replacing,
// cancelling, unwritable paths, and a person file read back by the import.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "MainWindowFixture.h"
#include "exchange/CsvExport.h"
#include "platform/CodePage949.h"
#include "platform/TextFile.h"

namespace {

const QString kFilter = QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV");

QByteArray ReadAll(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ExportTest : public MainWindowTest {
 protected:
  QTemporaryDir Files;
  TGridView Table;

  // Rows given with the header as row 0; the grid's fixed row is row 0, as on the result pages.
  void Fill(const QList<QStringList>& ARows) {
    TStringGridModel* model = Table.Model();
    model->SetFixedRows(1);
    model->SetColCount(static_cast<int>(ARows[0].size()));
    model->SetRowCount(static_cast<int>(ARows.size()));
    for (int r = 0; r < ARows.size(); ++r)
      for (int c = 0; c < ARows[r].size(); ++c) model->SetCells(c, r, ARows[r][c]);
  }
  QString Path(const QString& AName) const { return Files.filePath(AName); }
  bool SaveStringGrid(const QString& AChosen) {
    Dialogs.ExpectSaveFile(kFilter, AChosen);
    const bool written = Form->ExportStringGridCsv(&Table);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "hourglass left on";
    return written;
  }
  bool SaveAdvGrid(const QString& AChosen, const QList<TCellRange>& ASpans) {
    Dialogs.ExpectSaveFile(kFilter, AChosen);
    const bool written = Form->ExportAdvGridCsv(&Table, ASpans);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "hourglass left on";
    return written;
  }
};

}  // namespace

TEST_F(ExportTest, PersonFileHoldsEveryRowInCodePage949WithCommaTextQuoting) {
  Fill({{"개인별(자동 구분자)", "성별", "학년", "문항1"},
        {"E010101", "남자", "초5", "3"},
        {"M040307", "", "중2", "0"},
        {"", "", "", ""}});
  ASSERT_TRUE(SaveStringGrid(Path("개인별.csv")));
  const QByteArray bytes = ReadAll(Path("개인별.csv"));
  EXPECT_EQ(bytes, EncodeCp949(QStringLiteral("\"개인별(자동 구분자)\",성별,학년,문항1\r\n"
                                              "E010101,남자,초5,3\r\n"
                                              "M040307,,중2,0\r\n"
                                              ",,,\r\n")));
  // No byte-order mark; "남자" in code page 949 right after the ID.
  EXPECT_TRUE(bytes.startsWith("\"\xB0"));
  EXPECT_NE(bytes.indexOf("E010101,\xB3\xB2\xC0\xDA,"), -1);
}

TEST_F(ExportTest, SummaryFileIsUtf8WithMergedCellsRepeated) {
  Fill({{"하위요인별", "인원수", "", "총점"},
        {"", "남", "여", "전체"},
        {"1. 자기존중", "1,234", "", "say \"hi\""}});
  const QList<TCellRange> spans = {{0, 0, 1, 2}, {1, 0, 2, 1}};
  ASSERT_TRUE(SaveAdvGrid(Path("하위요인별"), spans));
  EXPECT_EQ(ReadAll(Path("하위요인별.csv")),
            QByteArray("\xEF\xBB\xBF") +
                QStringLiteral("하위요인별,인원수,인원수,총점\r\n"
                               "하위요인별,남,여,전체\r\n"
                               "1. 자기존중,\"1,234\",\"\",\"say \"\"hi\"\"\"\r\n")
                    .toUtf8());
}

TEST_F(ExportTest, ChosenNamesGetTheCsvExtensionUnlessTheyHaveIt) {
  Fill({{"a", "b"}, {"1", "2"}});
  ASSERT_TRUE(QDir(Files.path()).mkdir("보고서.2024"));
  struct TCase {
    const char* Chosen;
    const char* Written;
  };
  const TCase cases[] = {
      {"결과", "결과.csv"},
      {"결과.CSV", "결과.CSV"},
      {"표.txt", "표.txt.csv"},
      {"보고서.2024/명단", "보고서.2024/명단.csv"},
      {"보고서.2024/명단2.csv", "보고서.2024/명단2.csv"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Chosen);
    ASSERT_TRUE(SaveStringGrid(Path(QString::fromUtf8(c.Chosen))));
    EXPECT_EQ(ReadAll(Path(QString::fromUtf8(c.Written))), QByteArray("a,b\r\n1,2\r\n"));
  }
  EXPECT_FALSE(QFileInfo::exists(Path("결과.CSV.csv")));
  EXPECT_FALSE(QFileInfo::exists(Path("보고서.2024/명단2.csv.csv")));
}

TEST_F(ExportTest, AnExistingFileIsReplacedWithoutAQuestion) {
  WriteFileBytes(Path("old.csv"), QByteArray(500, 'x'));
  Fill({{"h"}, {"1"}});
  ASSERT_TRUE(SaveStringGrid(Path("old.csv")));
  EXPECT_EQ(ReadAll(Path("old.csv")), QByteArray("h\r\n1\r\n"));
  ASSERT_TRUE(SaveAdvGrid(Path("old.csv"), {}));
  EXPECT_EQ(ReadAll(Path("old.csv")), QByteArray("\xEF\xBB\xBFh\r\n1\r\n"));
  EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(ExportTest, CancelWritesNothingAndTheResultMessageSaysSo) {
  Fill({{"h"}, {"1"}});
  EXPECT_FALSE(SaveStringGrid(QString()));
  EXPECT_FALSE(SaveAdvGrid(QString(), {}));
  EXPECT_TRUE(QDir(Files.path()).isEmpty());
  struct TCase {
    bool Written;
    QString Text;
  };
  const TCase cases[] = {{true, QStringLiteral("엑셀파일 생성이 완료 되었습니다.")},
                         {false, QStringLiteral("엑셀파일 생성이 취소 되었습니다.")}};
  for (const TCase& c : cases) {
    Dialogs.Expect(TMsgKind::Information, c.Text, TMsgButtons::Ok);
    Form->ShowExportResult(c.Written);
  }
  EXPECT_TRUE(Dialogs.AllShown());
}

TEST_F(ExportTest, APathThatCannotBeWrittenRaisesAFileError) {
  Fill({{"h"}, {"1"}});
  ASSERT_TRUE(QDir(Files.path()).mkdir("폴더.csv"));
  const QString folder = Path("폴더.csv");
  Dialogs.ExpectSaveFile(kFilter, folder);
  EXPECT_THROW(Form->ExportStringGridCsv(&Table), EFileError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Dialogs.ExpectSaveFile(kFilter, folder);
  EXPECT_THROW(Form->ExportAdvGridCsv(&Table, {}), EFileError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Dialogs.ExpectSaveFile(kFilter, Path("없는 폴더/결과.csv"));
  EXPECT_THROW(Form->ExportStringGridCsv(&Table), EFileError);
  EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(ExportTest, AnExportedRawAnswerGridImportsBack) {
  QStringList header = {"개인별(자동 구분자)", "성별", "학년"};
  QStringList first = {"H071203", "여자", "고2"};
  QStringList second = {"M050101", "남자", "중3"};
  for (int k = 1; k <= 70; ++k) {
    header.append(QStringLiteral("문항%1").arg(k));
    first.append(QString::number(k % 6));
    second.append(QStringLiteral("1"));
  }
  Fill({header, first, second});
  ASSERT_TRUE(SaveStringGrid(Path("개인별 입력점수")));

  Dialogs.ExpectOpenFiles(kFilter, {Path("개인별 입력점수.csv")});
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("요청하신 1개의 파일을 전부 추가 하였습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(ListLines(), (QStringList{"H071203", "M050101"}));
  EXPECT_EQ(Rows("id = 'H071203' and sex = '2' and class = '7'"), 70);
  EXPECT_EQ(Rows("id = 'M050101' and sex = '1' and class = '5' and answer = 1"), 70);
  EXPECT_EQ(Folder.Scalar("select group_concat(answer, ',') from (select answer from "
                          "questionnaire where id = 'H071203' order by no)"),
            first.mid(3).join(u','));
}

namespace {

// Every stored row of a folder as one text, for comparing two databases.
QString StoredRows(const TTempProgramFolder& AFolder) {
  return AFolder.Scalar(
      "select group_concat(id || '|' || sex || '|' || class || '|' || no || '|' || question || "
      "'|' || answer1 || answer2 || answer3 || answer4 || answer5 || '|' || answer || '|' || "
      "category, char(10)) from (select * from questionnaire order by id, no)");
}

}  // namespace

TEST_F(ExportTest, TheRawAnswerPagesFileCarriesEveryRespondentToAnotherFolder) {
  EnterSheet(1, 2, 1, "3", "7", "12345543211234554321");
  Click(Form->btnSave);
  EnterSheet(0, 1, 0, "1", "1", "5");
  Click(Form->btnSave);
  ClickPage(4);
  ASSERT_EQ(Form->PageControl1->currentIndex(), 4);
  Dialogs.ExpectSaveFile(kFilter, Path("개인별 입력점수"));
  Dialogs.Expect(TMsgKind::Information, QStringLiteral("엑셀파일 생성이 완료 되었습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnResult3);
  const QStringList lines = SplitTextLines(DecodeCp949(ReadAll(Path("개인별 입력점수.csv"))));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"개인별(자동 구분자)\",성별,학년,문항1,")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("E010101,남자,초5,5,0,")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("M040307,여자,중2,1,2,3,4,5,5,4,")));
  for (const QString& line : lines) EXPECT_EQ(line.count(u','), 72);

  // On the second computer the file stores every respondent exactly as the first holds them.
  TTempProgramFolder second;
  TScriptedDialogs secondDialogs;
  TfrmMain secondForm(secondDialogs, second.Path());
  secondForm.show();
  QCoreApplication::processEvents();
  secondDialogs.ExpectOpenFiles(kFilter, {Path("개인별 입력점수.csv")});
  secondDialogs.Expect(TMsgKind::Warning,
                       QStringLiteral("요청하신 1개의 파일을 전부 추가 하였습니다."),
                       TMsgButtons::Ok);
  QTest::mouseClick(secondForm.btnImport, Qt::LeftButton);
  EXPECT_EQ(StoredRows(second), StoredRows(Folder));
  EXPECT_EQ(second.Scalar("select count(*) from questionnaire"), "140");
}

TEST_F(ExportTest, EachResultPageButtonWritesItsTable) {
  EnterSheet(0, 3, 0, "2", "9", "3");
  Click(Form->btnSave);
  struct TCase {
    int Page;
    QPushButton* Button;
    const char* File;
    QByteArray Start;  // the file's first bytes: the writer's encoding and quoting
  };
  const TCase cases[] = {
      {1, Form->BitBtn1, "요약.csv",
       QByteArray("\xEF\xBB\xBF") +
           QStringLiteral("하위요인별,인원수,인원수,인원수,총점,총점,총점,평균,평균,평균,"
                          "표준편차,표준편차,표준편차\r\n하위요인별,남,여,전체,")
               .toUtf8()},
      {2, Form->BitBtn2, "요인.csv",
       EncodeCp949(QStringLiteral("\"개인별(자동 구분자)\",\"1. 자기존중\",\"2. 성실\","))},
      {4, Form->btnResult3, "개인.csv",
       EncodeCp949(QStringLiteral("\"개인별(자동 구분자)\",성별,학년,문항1,"))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    ClickPage(c.Page);
    ASSERT_EQ(Form->PageControl1->currentIndex(), c.Page);
    Dialogs.ExpectSaveFile(kFilter, Path(QString::fromUtf8(c.File)));
    Dialogs.Expect(TMsgKind::Information, QStringLiteral("엑셀파일 생성이 완료 되었습니다."),
                   TMsgButtons::Ok);
    Click(c.Button);
    const QByteArray bytes = ReadAll(Path(QString::fromUtf8(c.File)));
    EXPECT_TRUE(bytes.startsWith(c.Start)) << bytes.left(120).toHex().toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Cancelled: nothing written, and the message says so.
    Dialogs.ExpectSaveFile(kFilter, QString());
    Dialogs.Expect(TMsgKind::Information, QStringLiteral("엑셀파일 생성이 취소 되었습니다."),
                   TMsgButtons::Ok);
    Click(c.Button);
    EXPECT_TRUE(Dialogs.AllShown());
  }
  EXPECT_EQ(QDir(Files.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(ExportTest, AButtonsFileErrorIsShownAsAnErrorBoxWithoutAResultMessage) {
  ClickPage(4);
  ASSERT_TRUE(QDir(Files.path()).mkdir("폴더.csv"));
  const QString folder = Path("폴더.csv");
  Dialogs.ExpectSaveFile(kFilter, folder);
  Dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("엑셀파일을 저장할 수 없습니다.\r\n%1\r\n"
                                            "같은 이름의 폴더가 있습니다.\r\n\r\n")
                                 .arg(folder),
                             TMsgButtons::Ok);
  Click(Form->btnResult3);
  EXPECT_TRUE(Dialogs.AllShown());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

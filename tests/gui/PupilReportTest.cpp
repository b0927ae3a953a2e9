// The counselling report from the chart page: its figures against the result pages, the button,
// the PDF file and the print choice.
#include <QApplication>
#include <QBarSet>
#include <QDate>
#include <QDir>
#include <QLineSeries>
#include <QMenu>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QTimer>
#include <QToolButton>

#include "ResultPagesFixture.h"
#include "exchange/PupilReport.h"
#include "platform/FormatFloat.h"
#include "platform/PrintDialogs.h"
#include "support/PdfText.h"

namespace {

const char* const kFilter = "PDF 파일 (*.pdf)|*.PDF";
const char* const kExists = "파일이 존재 합니다.\r\n덮어 쓰시겠습니까?";

// A print dialog that sends the page to a PDF file, or is cancelled.
class TScriptedPrintDialogs : public TPrintDialogs {
 public:
  QString OutputFile;
  bool Accept = true;
  int Shown = 0;
  bool ChoosePrinter(QPrinter& APrinter) override {
    ++Shown;
    APrinter.setOutputFormat(QPrinter::PdfFormat);
    APrinter.setOutputFileName(OutputFile);
    return Accept;
  }
};

class PupilReportTest : public ResultPagesTest {
 protected:
  QTemporaryDir Out;
  TScriptedPrintDialogs Print;

  void SetUp() override {
    ResultPagesTest::SetUp();
    Form->SetPrintDialogs(&Print);
    // Every answer given; seven items unanswered (stored as 0); two more to make the groups.
    StoreSheet("E010101", "1", "1", [](int ANo) { return ANo * 7 % 5 + 1; });
    StoreSheet("M040307", "2", "4", [](int ANo) { return ANo % 9 == 0 ? 0 : ANo % 5 + 1; });
    StoreSheet("H060101", "1", "6", AllAnswers(3));
    StoreSheet("E020202", "2", "2", [](int ANo) { return ANo % 4 + 2; });
  }

  // On the chart page: the personal line switched on and the ID chosen in the list.
  void ChooseOnChartPage(const QString& AId) {
    OpenPage(3);
    Click(Form->chkPersonal);
    QListWidget* list = Form->lbIdResult3;
    const QList<QListWidgetItem*> items = list->findItems(AId, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
  }
  // The PDF choice (the button itself) with the file name typed in the dialog and, when given,
  // the answer to the overwrite question.
  void SaveReport(const QString& AName, std::optional<TMsgResult> AOverwrite = std::nullopt) {
    Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), AName);
    if (AOverwrite)
      Dialogs.Expect(TMsgKind::Confirmation, QString::fromUtf8(kExists), TMsgButtons::YesNo,
                     *AOverwrite);
    Click(Form->btnReport);
  }
  // Opens the button's menu by its arrow and picks the entry named AAction.
  void PickFromMenu(const char* AAction) {
    QAction* action = Form->btnReport->menu()->findChild<QAction*>(QLatin1String(AAction));
    ASSERT_NE(action, nullptr);
    bool picked = false;
    QTimer::singleShot(100, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      picked = true;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
    QToolButton* button = Form->btnReport;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 5, button->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(picked) << "the menu did not open";
  }
};

// The cells of the table line that begins with ACaption (after the caption).
QStringList TableLine(const QString& AText, const QString& ACaption) {
  const QString& caption = ACaption;
  for (const QString& line : AText.split(u'\n')) {
    const QString simple = line.simplified();
    if (simple.startsWith(caption + u' '))
      return simple.mid(caption.size() + 1).split(u' ', Qt::SkipEmptyParts);
  }
  return {};
}

bool Shows(const QString& AText, const QString& APhrase) {
  return AText.simplified().contains(APhrase);
}

}  // namespace

TEST_F(PupilReportTest, FiguresAreThoseOfTheSummaryPersonAndChartPages) {
  OpenPage(1);
  TStringGridModel* summary = Form->AdvStringGrid2->Model();
  OpenPage(2);
  TStringGridModel* persons = Form->sgResult2->Model();
  struct TCase {
    const char* Id;
    const char* Sex;
    const char* Grade;
    int Unanswered;
  };
  const TCase cases[] = {{"E010101", "남자", "초5", 0}, {"M040307", "여자", "중2", 7}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Id);
    const QString id = QString::fromLatin1(c.Id);
    OpenPage(2);
    int row = 1;
    while (row < persons->RowCount() && persons->Cells(0, row) != id) ++row;
    ASSERT_LT(row, persons->RowCount());
    const QStringList personCells = [&] {
      QStringList cells;
      for (int col = 0; col <= 11; ++col) cells.append(persons->Cells(col, row));
      return cells;
    }();
    OpenPage(1);
    QStringList summaryCells;  // rows 2 to 11, columns 7 to 9 (boys, girls, all)
    for (int k = 1; k <= 10; ++k)
      for (int col = 7; col <= 9; ++col) summaryCells.append(summary->Cells(col, k + 1));
    ChooseOnChartPage(id);
    ASSERT_TRUE(Form->Series4->isVisible());
    const QList<QPointF> line = Form->Series4->points();
    ASSERT_EQ(line.size(), 10);

    // The painting model.
    TReportSource source(*Form->QryVaro());
    ASSERT_TRUE(source.Open());
    TPupilReport report;
    ASSERT_TRUE(source.Report(id, report));
    EXPECT_EQ(report.Sex, QString::fromUtf8(c.Sex));
    EXPECT_EQ(report.Grade, QString::fromUtf8(c.Grade));
    EXPECT_EQ(report.Unanswered, c.Unanswered);
    EXPECT_EQ(report.Total, personCells[11]);
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(report.Totals[k], personCells[k]);
      EXPECT_EQ(report.MaleAverages[k], summaryCells[(k - 1) * 3]);
      EXPECT_EQ(report.FemaleAverages[k], summaryCells[(k - 1) * 3 + 1]);
      EXPECT_EQ(report.AllAverages[k], summaryCells[(k - 1) * 3 + 2]);
      EXPECT_EQ(report.PupilLine[k], line[k - 1].y());
      EXPECT_EQ(report.Averages[k], FormatFloat("#,##0.00", line[k - 1].y()));
      EXPECT_EQ(report.AllBars[k], Form->Series3->barSets()[k - 1]->at(k - 1));
    }

    // The same figures read back from the written file.
    SaveReport(Out.filePath(id));
    const QString text = PdfText(Out.filePath(id + QStringLiteral(".pdf")));
    EXPECT_TRUE(Shows(text, QStringLiteral("인성검사 개인 결과")));
    const QStringList identity = TableLine(text, QStringLiteral("ID"));
    EXPECT_EQ(identity, (QStringList{id, QStringLiteral("성별"), QString::fromUtf8(c.Sex),
                                     QStringLiteral("학년"), QString::fromUtf8(c.Grade),
                                     QStringLiteral("작성일"),
                                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}));
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(TableLine(text, CategoryCaptions()[k - 1]),
                (QStringList{personCells[k], report.Averages[k], summaryCells[(k - 1) * 3 + 2],
                             summaryCells[(k - 1) * 3], summaryCells[(k - 1) * 3 + 1]}));
    }
    EXPECT_EQ(TableLine(text, QStringLiteral("합계")), QStringList{personCells[11]});
    EXPECT_TRUE(Shows(text, QStringLiteral("* 평균점수는 5점 만점임.")));
    EXPECT_EQ(Shows(text, QStringLiteral("* 응답하지 않은 문항이 7개 있으며, 0점으로 계산됨.")),
              c.Unanswered == 7);
    EXPECT_EQ(text.count(u'\f'), 1);  // one page
  }
  EXPECT_TRUE(Dialogs.AllShown());
}

TEST_F(PupilReportTest, ButtonFollowsTheChosenId) {
  OpenPage(3);
  QToolButton* button = Form->btnReport;
  EXPECT_EQ(button->text(), QStringLiteral("개인 보고서"));
  // In the header bar, left of "그래프 저장".
  EXPECT_EQ(button->parentWidget(), Form->btnSaveChart->parentWidget());
  EXPECT_LT(button->geometry().right(), Form->btnSaveChart->geometry().left());
  EXPECT_FALSE(button->isEnabled());
  ChooseOnChartPage(QStringLiteral("H060101"));
  EXPECT_TRUE(button->isEnabled());
  // Unticking keeps the choice (the line comes back at once); a new activation clears it.
  Click(Form->chkPersonal);
  EXPECT_TRUE(button->isEnabled());
  OpenPage(1);
  OpenPage(3);
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(PupilReportTest, FileNameIsCompletedAndAnExistingFileIsReplacedOnlyOnYes) {
  ChooseOnChartPage(QStringLiteral("E010101"));
  const QString pdf = Out.filePath(QStringLiteral("보고서.pdf"));
  SaveReport(Out.filePath(QStringLiteral("보고서")));
  ASSERT_TRUE(QFile::exists(pdf));

  auto setContent = [&](const QByteArray& ABytes) {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ABytes);
  };
  auto content = [&] {
    QFile f(pdf);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  setContent("old");
  // No, or the question closed without an answer, keeps the file.
  for (const TMsgResult answer : {TMsgResult::No, TMsgResult::Cancel}) {
    SaveReport(Out.filePath(QStringLiteral("보고서")), answer);
    EXPECT_EQ(content(), QByteArray("old"));
  }
  SaveReport(pdf, TMsgResult::Yes);
  EXPECT_TRUE(content().startsWith("%PDF-"));

  // Another extension gets ".pdf" after it; "x.PDF" keeps its own.
  SaveReport(Out.filePath(QStringLiteral("그림.png")));
  EXPECT_TRUE(QFile::exists(Out.filePath(QStringLiteral("그림.png.pdf"))));
  SaveReport(Out.filePath(QStringLiteral("큰.PDF")));
  EXPECT_TRUE(QFile::exists(Out.filePath(QStringLiteral("큰.PDF"))));
  EXPECT_FALSE(QFile::exists(Out.filePath(QStringLiteral("큰.PDF.pdf"))));

  // A folder that does not exist: an error box naming the path; nothing is left anywhere.
  const QString missing = Out.filePath(QStringLiteral("없는폴더/보고서.pdf"));
  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), missing);
  Dialogs.ExpectStartingWith(TMsgKind::Error,
                             QStringLiteral("보고서 파일을 저장할 수 없습니다.\r\n") +
                                 QDir::toNativeSeparators(missing) + QStringLiteral("\r\n"),
                             TMsgButtons::Ok);
  Click(Form->btnReport);
  EXPECT_TRUE(Dialogs.AllShown());
  EXPECT_EQ(QDir(Out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(PupilReportTest, PrintChoiceGoesThroughThePrintDialog) {
  ChooseOnChartPage(QStringLiteral("M040307"));
  Print.OutputFile = Out.filePath(QStringLiteral("printed.pdf"));
  Print.Accept = false;
  PickFromMenu("actReportPrint");
  EXPECT_EQ(Print.Shown, 1);
  EXPECT_FALSE(QFile::exists(Print.OutputFile));

  Print.Accept = true;
  PickFromMenu("actReportPrint");
  EXPECT_EQ(Print.Shown, 2);
  const QString text = PdfText(Print.OutputFile);
  EXPECT_TRUE(text.contains(QStringLiteral("M040307")));
  EXPECT_TRUE(Shows(text, QStringLiteral("* 응답하지 않은 문항이 7개 있으며, 0점으로 계산됨.")));

  // The menu's other entry is the PDF file.
  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), Out.filePath(QStringLiteral("menu")));
  PickFromMenu("actReportPdf");
  EXPECT_TRUE(QFile::exists(Out.filePath(QStringLiteral("menu.pdf"))));
  EXPECT_TRUE(Dialogs.AllShown());
}

TEST_F(PupilReportTest, ARespondentDeletedMeanwhileGetsAWarningAndNoFile) {
  ChooseOnChartPage(QStringLiteral("H060101"));
  // Another program removes the respondent while the list still shows it.
  Folder.Exec(QStringLiteral("DELETE FROM questionnaire WHERE id = 'H060101'"));
  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), Out.filePath(QStringLiteral("gone")));
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("선택한 응답자의 자료가 없습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnReport);
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("선택한 응답자의 자료가 없습니다."),
                 TMsgButtons::Ok);
  PickFromMenu("actReportPrint");
  EXPECT_EQ(Print.Shown, 0);
  EXPECT_TRUE(Dialogs.AllShown());
  EXPECT_TRUE(QDir(Out.path()).isEmpty());
}

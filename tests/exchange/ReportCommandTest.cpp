// varo --report OUT.pdf [ID...] as a user runs it: the program copied into a program folder of
// its own (with the SQLite library beside it), started without a display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "store/uQryVaro.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "support/Sheets.h"
#include "support/TempProgramFolder.h"

namespace {

struct TRun {
  int ExitCode = -1;
  QString Out, Err;
};

class ReportCommandTest : public ::testing::Test {
 protected:
  TTempProgramFolder Folder;
  QTemporaryDir Out;

  void SetUp() override {
    const QString built = QStringLiteral(VARO_EXE);
    const QString library = QFileInfo(built).dir().filePath(TQryControl::LibraryFileName());
    QFile::remove(Folder.LibraryPath());
    ASSERT_TRUE(QFile::copy(library, Folder.LibraryPath()));
    ASSERT_TRUE(QFile::copy(built, Program()));
    TScriptedDialogs dialogs;
    TQryVaro store(dialogs, Folder.Path());
    // Saved out of ID order; the second has three items unanswered.
    const struct {
      const char* Id;
      const char* Sex;
      const char* Grade;
    } sheets[] = {{"M040307", "2", "4"}, {"E010102", "1", "1"}, {"E010101", "1", "1"}};
    int n = 0;
    for (const auto& s : sheets) {
      ++n;
      FillSheet(store, QString::fromLatin1(s.Id), QString::fromLatin1(s.Sex),
                QString::fromLatin1(s.Grade), [n](int ANo) {
                  return QString::number(n == 2 && ANo <= 3 ? 0 : (ANo + n) % 5 + 1);
                });
      ASSERT_TRUE(store.SaveData());
    }
  }

  QString Program() const { return Folder.Path() + QStringLiteral("/varo"); }

  TRun Run(const QStringList& AArgs) const {
    QProcess process;
    // No display and no platform chosen: the command needs neither.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Out.path());
    process.start(Program(), QStringList{QStringLiteral("--report")} + AArgs);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }
  QStringList Files() const { return QDir(Out.path()).entryList(QDir::Files | QDir::Hidden); }
};

// The respondent IDs in page order.
QStringList PageIds(const QString& AText) {
  QStringList ids;
  QStringList pages = AText.split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  for (const QString& page : pages)
    for (const QString& line : page.split(u'\n'))
      if (line.simplified().startsWith(QStringLiteral("ID ")))
        ids.append(line.simplified().split(u' ')[1]);
  return ids;
}

}  // namespace

TEST_F(ReportCommandTest, WritesOnePagePerPupilInIdOrder) {
  TRun run = Run({QStringLiteral("all.pdf")});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains(QStringLiteral("3명의 보고서를 저장했습니다")))
      << run.Out.toStdString();
  const QString all = PdfText(Out.filePath(QStringLiteral("all.pdf")));
  EXPECT_EQ(PageIds(all), (QStringList{"E010101", "E010102", "M040307"}));
  EXPECT_EQ(all.count(QStringLiteral("* 평균점수는 5점 만점임.")), 3);
  EXPECT_EQ(all.count(QStringLiteral("* 응답하지 않은 문항이 3개 있으며, 0점으로 계산됨.")), 1);

  // Given IDs: sorted, each once.
  run = Run({QStringLiteral("some.pdf"), QStringLiteral("M040307"), QStringLiteral("E010101"),
             QStringLiteral("M040307")});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(PageIds(PdfText(Out.filePath(QStringLiteral("some.pdf")))),
            (QStringList{"E010101", "M040307"}));
}

TEST_F(ReportCommandTest, FailuresExitNonZeroWithAMessageAndNoFile) {
  // An existing file of the same name is left as it was.
  const QString kept = Out.filePath(QStringLiteral("kept.pdf"));
  {
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  const QString missingFolder = Out.filePath(QStringLiteral("없는폴더/a.pdf"));
  const struct {
    QStringList Args;
    int ExitCode;
    QString Message;
  } cases[] = {
      {{kept, QStringLiteral("E010101"), QStringLiteral("E019999")},
       1,
       QStringLiteral("저장되지 않은 응답자 ID입니다: E019999")},
      {{missingFolder}, 1, QStringLiteral("보고서 파일을 저장할 수 없습니다.\n") + missingFolder},
      {{Out.path()}, 1, QStringLiteral("보고서 파일을 저장할 수 없습니다.\n") + Out.path()},
      {{}, 2, QStringLiteral("사용법: varo --report 파일.pdf [응답자ID ...]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.join(u' ').toStdString());
    const TRun run = Run(c.Args);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.pdf")});
  }
  QFile f(kept);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));

  // Nobody stored, then no database at all.
  Folder.Exec(QStringLiteral("DELETE FROM questionnaire"));
  TRun run = Run({QStringLiteral("none.pdf")});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains(QStringLiteral("저장된 응답자가 없습니다.")))
      << run.Err.toStdString();
  ASSERT_TRUE(QFile::remove(Folder.DbPath()));
  run = Run({QStringLiteral("none.pdf")});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains(QStringLiteral("DB 파일이 없습니다."))) << run.Err.toStdString();
  EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.pdf")});
}

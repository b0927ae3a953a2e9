// Hostile and broken answer files, and a database another program holds, during an import.
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTimer>

#include "MainWindowFixture.h"
#include "platform/QtDialogs.h"
#include "platform/TextFile.h"
#include "store/SqliteDb.h"
#include "support/AnswerFiles.h"

namespace {

const QString kFilter = QStringLiteral("CSV-분리 구분 (*.csv)|*.CSV");

QStringList RawRow(const QString& AId, const QString& AAnswer = QStringLiteral("3")) {
  QStringList row{AId, QStringLiteral("남자"), QStringLiteral("초5")};
  for (int k = 0; k < 70; ++k) row.append(AAnswer);
  return row;
}

}  // namespace

class ImportFaultTest : public MainWindowTest {
 protected:
  QTemporaryDir Files;
  QString Write(const QString& AName, const QByteArray& ABytes) {
    const QString path = Files.filePath(AName);
    WriteFileBytes(path, ABytes);
    return path;
  }
};

TEST_F(ImportFaultTest, BrokenFilesFailAndStoreNothing) {
  QByteArray junk(64 * 1024, '\0');
  for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) % 256);
  QByteArray oddUtf16 = QByteArray("\xFF\xFE", 2) +
                        QByteArray(reinterpret_cast<const char*>(u"a\r\nb,c"), 12) + "\x41";
  const QStringList paths = {Write("junk.csv", junk), Write("odd-utf16.csv", oddUtf16),
                             Write("empty.csv", QByteArray())};
  Dialogs.ExpectOpenFiles(kFilter, paths);
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(3, paths), TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// Resident memory of this process now and at its peak since the last reset, in KB (Linux).
qint64 StatusKb(const char* AField) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(AField))
      return line.mid(qstrlen(AField)).trimmed().split(' ')[0].toLongLong();
  return -1;
}

// Starts a new peak: writing 5 to clear_refs resets the high-water mark of resident memory.
bool ResetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}  // namespace

TEST_F(ImportFaultTest, A300MegabyteFileIsReadInFlatMemory) {
  // A good respondent, a line of 300 MB (no respondent is that long), another good respondent.
  QTemporaryDir big;
  const QString path = big.filePath(QStringLiteral("big.csv"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(RawAnswerBytes({RawRow("E010101")})), 0);
    const QByteArray piece(1024 * 1024, '7');
    for (int i = 0; i < 300; ++i) ASSERT_EQ(file.write(piece), piece.size());
    const QByteArray last = RawAnswerBytes({RawRow("E010102")});
    ASSERT_GT(file.write("\r\n" + last.mid(last.indexOf("\r\n") + 2)), 0);
  }
  ASSERT_GT(QFileInfo(path).size(), 300 * 1024 * 1024);
  Dialogs.ExpectOpenFiles(kFilter, {path});
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(1, {path}), TMsgButtons::Ok);
  ASSERT_TRUE(ResetPeakMemory());
  const qint64 before = StatusKb("VmRSS:");
  Click(Form->btnImport);
  const qint64 peak = StatusKb("VmHWM:");
  QFile::remove(path);
  ASSERT_GT(before, 0);
  EXPECT_LT(peak - before, 50 * 1024);
  std::printf("300 MB import: resident %lld KB before, peak %lld KB\n",
              static_cast<long long>(before), static_cast<long long>(peak));
  EXPECT_EQ(Rows("id = 'E010101'"), 70);
  EXPECT_EQ(Rows("id = 'E010102'"), 70);
  EXPECT_EQ(Rows(), 140);
}

TEST_F(ImportFaultTest, QuotesSemicolonsAndCommentsAreRefusedAndTheTableStaysIntact) {
  const QStringList ids = {"E\";--'x", "M';DROP", "H--\"\"--"};
  QStringList paths;
  for (int i = 0; i < ids.size(); ++i)
    paths.append(Write(QStringLiteral("f%1.csv").arg(i), RawAnswerBytes({RawRow(ids[i])})));
  // An answer carrying SQL is refused before anything is stored.
  paths.append(Write("answer.csv", RawAnswerBytes({RawRow("E010101", "1');DELETE FROM questionnaire;--")})));
  paths.append(Write("good.csv", RawAnswerBytes({RawRow("E010102")})));
  Dialogs.ExpectOpenFiles(kFilter, paths);
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(5, paths.mid(0, 4)), TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows(), 70);
  EXPECT_EQ(Rows("id = 'E010102'"), 70);
  EXPECT_EQ(ListLines(), QStringList{"E010102"});
}

TEST_F(ImportFaultTest, ALockedDatabaseStopsTheRunAndKeepsWhatWasSaved) {
  const QString first = Write("first.csv", RawAnswerBytes({RawRow("E010101")}));
  const QString second = Write("second.csv", RawAnswerBytes({RawRow("E010102")}));
  TSqlConnection other;
  other.SetDatabase(Folder.DbPath());
  other.Open();
  other.ExecuteDirect("BEGIN EXCLUSIVE");
  Dialogs.ExpectOpenFiles(kFilter, {first, second});
  Dialogs.ExpectStartingWith(
      TMsgKind::Error, QStringLiteral("다른 프로그램이 데이터베이스 파일(varo.db3)을 사용하고 있어"),
      TMsgButtons::Ok);
  Click(Form->btnImport);
  other.Rollback();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(ListLines(), QStringList());  // no ID that is not stored
  EXPECT_EQ(Form->WorkState(), wsNone);   // the entry page is as it was
  EXPECT_EQ(Cells()->RowCount(), 1);

  // The program goes on: the same files import once the database is free.
  Dialogs.ExpectOpenFiles(kFilter, {first, second});
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("요청하신 2개의 파일을 전부 추가 하였습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows(), 140);
}

namespace {

// The program's own Qt message boxes, with the open-file dialog answered from a list: every
// message box is answered by Escape once it is shown.
class TEscapeDialogs : public TQtDialogs {
 public:
  QStringList Files;
  QStringList Texts;
  TMsgResult MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons AButtons) override {
    Texts.append(AText);
    QTimer::singleShot(50, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    return TQtDialogs::MessageBox(AKind, AText, AButtons);
  }
  QStringList OpenFileNames(const QString&) override { return Files; }
};

}  // namespace

TEST_F(ImportFaultTest, EscapeOnTheOverwriteQuestionFailsTheFile) {
  const QString first = Write("first.csv", RawAnswerBytes({RawRow("E010101", "1")}));
  Dialogs.ExpectOpenFiles(kFilter, {first});
  Dialogs.Expect(TMsgKind::Warning, ImportAllAddedText(1), TMsgButtons::Ok);
  Click(Form->btnImport);
  ASSERT_EQ(Rows("answer = 1"), 70);

  TEscapeDialogs escape;
  TfrmMain form(escape, Folder.Path());
  form.show();
  QCoreApplication::processEvents();
  const QString again = Write("again.csv", RawAnswerBytes({RawRow("E010101", "5")}));
  escape.Files = {again};
  QTest::mouseClick(form.btnImport, Qt::LeftButton);
  EXPECT_EQ(escape.Texts,
            (QStringList{QStringLiteral("이미 존재하는 데이터 입니다.\r\n덮어 쓰시겠습니까?"),
                         ImportSomeFailedText(1, {again})}));
  EXPECT_EQ(Rows("answer = 1"), 70);
  EXPECT_EQ(Rows(), 70);
}

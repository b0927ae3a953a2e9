// Hostile and broken answer files, and a database another program holds, during an import.
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "platform/TextFile.h"
#include "support/AnswerFiles.h"
#include "store/SqliteDb.h"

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

TEST_F(ImportFaultTest, ALargeFileImportsItsFirstRespondent) {
  QByteArray bytes = RawAnswerBytes({RawRow("E010101")});
  const QByteArray filler = RawAnswerBytes({RawRow("E010102")}).mid(bytes.indexOf("\r\n") + 2);
  bytes.reserve(52 * 1024 * 1024);
  while (bytes.size() < 50 * 1024 * 1024) bytes += filler;
  const QString path = Write("large.csv", bytes);
  Dialogs.ExpectOpenFiles(kFilter, {path});
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("요청하신 1개의 파일을 전부 추가 하였습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows("id = 'E010101'"), 70);
  EXPECT_EQ(Rows(), 70);
}

TEST_F(ImportFaultTest, QuotesSemicolonsAndCommentsAreDataNotStatements) {
  const QStringList ids = {"E\";--'x", "M';DROP", "H--\"\"--"};
  QStringList paths;
  for (int i = 0; i < ids.size(); ++i)
    paths.append(Write(QStringLiteral("f%1.csv").arg(i), RawAnswerBytes({RawRow(ids[i])})));
  // An answer carrying SQL is refused before anything is stored.
  paths.append(Write("answer.csv", RawAnswerBytes({RawRow("E010101", "1');DELETE FROM questionnaire;--")})));
  Dialogs.ExpectOpenFiles(kFilter, paths);
  Dialogs.Expect(TMsgKind::Warning, ImportSomeFailedText(4, {paths.last()}), TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows(), 210);
  for (const QString& id : ids) {
    TSqlConnection c;
    c.SetDatabase(Folder.DbPath());
    c.Open();
    TSqlQuery q;
    q.Open(c, "select count(*) from questionnaire where id = ?", {id});
    EXPECT_EQ(q.AsText(0), "70") << id.toStdString();
  }
  EXPECT_EQ(ListLines().size(), 3);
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
  EXPECT_EQ(Form->WorkState(), wsNone);  // the entry page starts over
  EXPECT_EQ(Cells()->RowCount(), 1);

  // The program goes on: the same files import once the database is free.
  Dialogs.ExpectOpenFiles(kFilter, {first, second});
  Dialogs.Expect(TMsgKind::Warning, QStringLiteral("요청하신 2개의 파일을 전부 추가 하였습니다."),
                 TMsgButtons::Ok);
  Click(Form->btnImport);
  EXPECT_EQ(Rows(), 140);
}

// A raw answer file written on one computer is read back on another with the same contents.
#include <gtest/gtest.h>

#include <QBuffer>

#include "entry/RespondentId.h"
#include "exchange/CsvExport.h"
#include "exchange/ImportLine.h"
#include "platform/TextFile.h"

namespace {

struct TRespondent {
  QString Id, SexCode, GradeCode;
  QStringList Answers;
};

QStringList RawAnswerRow(const TRespondent& ARespondent) {
  return QStringList{ARespondent.Id, SexLabel(ARespondent.SexCode.toInt()),
                     GradeLabel(ARespondent.GradeCode.toInt())} +
         ARespondent.Answers;
}

}  // namespace

TEST(RawAnswerRoundTrip, WrittenRowsParseBackToTheSameRespondents) {
  QList<TRespondent> respondents;
  // Every grade, class and number the entry page can give, both sexes.
  const char* const ids[] = {"E010101", "E020312", "M030000", "M040307",
                             "M050199", "H060101", "H079999", "H081025"};
  int n = 0;
  for (const char* id : ids) {
    TRespondent r{QString::fromUtf8(id),
                  QString::number(n % 2 + 1),
                  QString::number(GradeCodeOfRespondentId(QString::fromUtf8(id))),
                  {}};
    for (int k = 1; k <= 70; ++k) r.Answers.append(QString::number((k * (n + 3)) % 6));
    respondents.append(r);
    ++n;
  }
  QStringList header = {QString::fromUtf8("개인별(자동 구분자)"), QString::fromUtf8("성별"),
                        QString::fromUtf8("학년")};
  for (int k = 1; k <= 70; ++k) header.append(QString::fromUtf8("문항") + QString::number(k));
  QList<QStringList> rows = {header};
  for (const TRespondent& r : respondents) rows.append(RawAnswerRow(r));

  const QByteArray file = CommaTextCsvBytes(CellTableOf(rows));
  const QStringList lines = SplitTextLines(DecodeTextBytes(file));
  ASSERT_EQ(lines.size(), respondents.size() + 1);
  for (qsizetype i = 0; i < respondents.size(); ++i) {
    const TRespondent& expected = respondents[i];
    const TImportResult result = ParseImportLine(lines[i + 1]);
    ASSERT_TRUE(result.Accepted()) << expected.Id.toStdString();
    EXPECT_EQ(result.Line.Id, expected.Id);
    EXPECT_EQ(result.Line.SexCode, expected.SexCode);
    EXPECT_EQ(result.Line.GradeCode, expected.GradeCode);
    EXPECT_EQ(result.Line.Answers, expected.Answers);
  }
  // Read as a file, it yields every respondent.
  QByteArray bytes = file;
  QBuffer device(&bytes);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  TImportReader reader(device);
  TImportResult result;
  QStringList read;
  while (reader.Next(result)) read.append(result.Accepted() ? result.Line.Id : QString());
  QStringList expected;
  for (const TRespondent& r : respondents) expected.append(r.Id);
  EXPECT_EQ(read, expected);
}

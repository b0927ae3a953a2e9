// A raw answer file written on one computer is read back on another with the same contents.
#include <gtest/gtest.h>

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
  const char* const ids[] = {"E010101", "E020312", "M040307", "H081025", "E\" OR \"", "H07,1 2"};
  int n = 0;
  for (const char* id : ids) {
    TRespondent r{
        QString::fromUtf8(id), QString::number(n % 2 + 1), QString::number(n % 8 + 1), {}};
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
  // The file as a whole yields its first respondent only.
  const TImportResult whole = ParseImportBytes(file);
  ASSERT_TRUE(whole.Accepted());
  EXPECT_EQ(whole.Line.Id, respondents[0].Id);
}

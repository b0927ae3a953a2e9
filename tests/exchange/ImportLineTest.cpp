#include <gtest/gtest.h>

#include "exchange/ImportLine.h"
#include "platform/CodePage949.h"

namespace {

QString U(const char* AText) {
  return QString::fromUtf8(AText);
}

QStringList Answers(int AShift = 0) {
  QStringList answers;
  for (int k = 1; k <= 70; ++k) answers.append(QString::number((k + AShift) % 6));
  return answers;
}

// A respondent's line as the raw answer file carries it (no field here needs quotes).
QString Line(const QString& AId, const QString& ASex, const QString& AGrade,
             const QStringList& AAnswers = Answers()) {
  return (QStringList{AId, ASex, AGrade} + AAnswers).join(u',');
}

const QString kHeader = U("\"개인별(자동 구분자)\",성별,학년,문항1");

}  // namespace

TEST(SplitImportLine, SplitsAtEveryCommaAndKeepsBlanks) {
  struct TCase {
    const char* Line;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
      {"", {""}},
      {" a , b ", {" a ", " b "}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"say \"\"hi\"\"\",z", {"say \"hi\"", "z"}},
      {"\"\",z", {"", "z"}},
      {"\"ab\"cd,e", {"abcd", "e"}},
      {"\"open,end", {"open,end"}},
      {"a\"b,c", {"a\"b", "c"}},
      {"\"a\tb\" ,c", {"a\tb ", "c"}},
  };
  for (const TCase& t : cases) EXPECT_EQ(SplitImportLine(U(t.Line)), t.Expected) << t.Line;
}

TEST(ParseImportLine, TurnsEveryLabelIntoItsCodeAndNothingElse) {
  const char* const sexes[] = {"남자", "여자"};
  for (int i = 0; i < 2; ++i) {
    const TImportResult result = ParseImportLine(Line("E010101", U(sexes[i]), U("초5")));
    ASSERT_TRUE(result.Accepted()) << sexes[i];
    EXPECT_EQ(result.Line.SexCode, QString::number(i + 1)) << sexes[i];
  }
  const char* const grades[] = {"초5", "초6", "중1", "중2", "중3", "고1", "고2", "고3"};
  for (int i = 0; i < 8; ++i) {
    const TImportResult result = ParseImportLine(Line("E010101", U("남자"), U(grades[i])));
    ASSERT_TRUE(result.Accepted()) << grades[i];
    EXPECT_EQ(result.Line.GradeCode, QString::number(i + 1)) << grades[i];
  }
  const char* const unknown[] = {"", "남", "남자 ", " 여자", "1", "초 5", "중4", "고3학년"};
  for (const char* label : unknown) {
    const TImportResult result = ParseImportLine(Line("E010101", U(label), U(label)));
    ASSERT_TRUE(result.Accepted()) << label;
    EXPECT_FALSE(result.Line.SexCode) << label;
    EXPECT_FALSE(result.Line.GradeCode) << label;
  }
}

TEST(ParseImportLine, AcceptsARespondentAndGivesItsCodesAndAnswers) {
  const TImportResult result = ParseImportLine(Line("H081025", U("여자"), U("고3"), Answers(2)));
  ASSERT_TRUE(result.Accepted());
  EXPECT_EQ(result.Line.Id, "H081025");
  EXPECT_EQ(result.Line.SexCode, "2");
  EXPECT_EQ(result.Line.GradeCode, "8");
  EXPECT_EQ(result.Line.Answers, Answers(2));
  EXPECT_TRUE(LabelsRecognised(result.Line));
  EXPECT_EQ(CheckNewRespondent(result.Line), TImportError::None);
}

TEST(ParseImportLine, RefusesWhatCannotBeARespondent) {
  struct TCase {
    const char* Name;
    QString Line;
    TImportError Expected;
  };
  auto withAnswer = [](int AItem, const QString& AValue) {
    QStringList answers = Answers();
    answers[AItem - 1] = AValue;
    return Line("E010101", U("남자"), U("초5"), answers);
  };
  const TCase cases[] = {
      {"lower-case letter", Line("e010101", U("남자"), U("초5")), TImportError::BadId},
      {"six characters", Line("E01010", U("남자"), U("초5")), TImportError::BadId},
      {"eight characters", Line("M0403071", U("남자"), U("초5")), TImportError::BadId},
      {"other letter", Line("X010101", U("남자"), U("초5")), TImportError::BadId},
      {"blank before ID", Line(" E01010", U("남자"), U("초5")), TImportError::BadId},
      {"72 fields", Line("E010101", U("남자"), U("초5"), Answers().mid(0, 69)),
       TImportError::TooFewFields},
      {"header line", kHeader, TImportError::TooFewFields},
      {"answer 7", withAnswer(1, "7"), TImportError::BadAnswer},
      {"answer abc", withAnswer(35, "abc"), TImportError::BadAnswer},
      {"answer empty", withAnswer(70, ""), TImportError::BadAnswer},
      {"answer with blank", withAnswer(2, " 3"), TImportError::BadAnswer},
      {"answer 05", withAnswer(3, "05"), TImportError::BadAnswer},
      {"answer -1", withAnswer(4, "-1"), TImportError::BadAnswer},
  };
  for (const TCase& t : cases) {
    const TImportResult result = ParseImportLine(t.Line);
    EXPECT_EQ(result.Error, t.Expected) << t.Name;
    EXPECT_FALSE(result.Accepted()) << t.Name;
  }
}

TEST(ParseImportLine, IgnoresFieldsAfterTheSeventyThird) {
  const TImportResult result =
      ParseImportLine(Line("M040307", U("남자"), U("중2")) + ",extra,,\"more\"");
  ASSERT_TRUE(result.Accepted());
  EXPECT_EQ(result.Line.Answers, Answers());
}

TEST(ParseImportLine, UnknownLabelsLeaveTheCodeOutAndRefuseANewRespondent) {
  struct TCase {
    const char* Sex;
    const char* Grade;
    std::optional<QString> SexCode, GradeCode;
  };
  const TCase cases[] = {
      {"남", "중2", std::nullopt, "4"},
      {"여자", "", "2", std::nullopt},
      {"", "중 2", std::nullopt, std::nullopt},
  };
  for (const TCase& t : cases) {
    const TImportResult result = ParseImportLine(Line("M040307", U(t.Sex), U(t.Grade)));
    ASSERT_TRUE(result.Accepted()) << t.Sex << t.Grade;
    EXPECT_EQ(result.Line.SexCode, t.SexCode) << t.Sex;
    EXPECT_EQ(result.Line.GradeCode, t.GradeCode) << t.Grade;
    EXPECT_FALSE(LabelsRecognised(result.Line)) << t.Sex << t.Grade;
    EXPECT_EQ(CheckNewRespondent(result.Line), TImportError::UnknownLabel) << t.Sex << t.Grade;
  }
}

TEST(ParseImportLine, ReadsQuotedFieldsWithDoubledQuotes) {
  QStringList answers = Answers();
  QStringList quoted;
  for (const QString& a : answers) quoted.append(u'"' + a + u'"');
  const QString line = U("\"E\"\" OR \"\"\",\"남자\",\"고1\",") + quoted.join(u',');
  const TImportResult result = ParseImportLine(line);
  ASSERT_TRUE(result.Accepted());
  // The ID is plain text of seven characters, quotes and blanks included.
  EXPECT_EQ(result.Line.Id, U("E\" OR \""));
  EXPECT_EQ(result.Line.SexCode, "1");
  EXPECT_EQ(result.Line.GradeCode, "6");
  EXPECT_EQ(result.Line.Answers, answers);
}

TEST(ParseImportLines, ReadsOnlyTheFirstRespondent) {
  const TImportResult result = ParseImportLines({kHeader, Line("E010101", U("남자"), U("초5")),
                                                 Line("E010102", U("여자"), U("초6"), Answers(3))});
  ASSERT_TRUE(result.Accepted());
  EXPECT_EQ(result.Line.Id, "E010101");
  EXPECT_EQ(result.Line.Answers, Answers());
  EXPECT_EQ(ParseImportLines({}).Error, TImportError::TooFewLines);
  EXPECT_EQ(ParseImportLines({Line("E010101", U("남자"), U("초5"))}).Error,
            TImportError::TooFewLines);
}

TEST(ParseImportBytes, ReadsCodePage949AndFilesWithAByteOrderMark) {
  const QString body = Line("M040307", U("여자"), U("중2"), Answers(1));
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  QByteArray utf16le("\xFF\xFE");
  const QString text = kHeader + "\r\n" + body + "\r\n";
  utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  const TCase cases[] = {
      {"code page 949, CR LF", EncodeCp949(kHeader + "\r\n" + body + "\r\n")},
      // a spreadsheet's UTF-8 with byte-order mark, LF, no break after the last line
      {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + (kHeader + "\n" + body).toUtf8()},
      {"UTF-16 LE", utf16le},
      {"lone CR", EncodeCp949(kHeader + "\r" + body)},
  };
  for (const TCase& t : cases) {
    const TImportResult result = ParseImportBytes(t.Bytes);
    ASSERT_TRUE(result.Accepted()) << t.Name;
    EXPECT_EQ(result.Line.Id, "M040307") << t.Name;
    EXPECT_EQ(result.Line.SexCode, "2") << t.Name;
    EXPECT_EQ(result.Line.GradeCode, "4") << t.Name;
    EXPECT_EQ(result.Line.Answers, Answers(1)) << t.Name;
  }
  EXPECT_EQ(ParseImportBytes(QByteArray()).Error, TImportError::TooFewLines);
  EXPECT_EQ(ParseImportBytes(EncodeCp949(kHeader + "\r\n")).Error, TImportError::TooFewLines);
}

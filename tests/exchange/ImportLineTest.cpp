#include <gtest/gtest.h>

#include <QBuffer>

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
  const char* const ids[] = {"E010101", "E020101", "M030101", "M040101",
                             "M050101", "H060101", "H070101", "H080101"};
  for (int i = 0; i < 8; ++i) {
    const TImportResult result = ParseImportLine(Line(ids[i], U("남자"), U(grades[i])));
    ASSERT_TRUE(result.Accepted()) << grades[i];
    EXPECT_EQ(result.Line.GradeCode, QString::number(i + 1)) << grades[i];
  }
  const char* const unknown[] = {"", "남", "남자 ", " 여자", "1", "초 5", "중4", "고3학년"};
  for (const char* label : unknown) {
    const TImportResult sex = ParseImportLine(Line("E010101", U(label), U("초5")));
    ASSERT_TRUE(sex.Accepted()) << label;
    EXPECT_FALSE(sex.Line.SexCode) << label;
    // The grade label must be the grade of the ID.
    EXPECT_EQ(ParseImportLine(Line("E010101", U("남자"), U(label))).Error,
              TImportError::GradeMismatch)
        << label;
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
      {"letter not of the grade", Line("H010101", U("남자"), U("초5")), TImportError::BadId},
      {"grade 09", Line("H090101", U("남자"), U("고3")), TImportError::BadId},
      {"label of another grade", Line("E010101", U("남자"), U("초6")), TImportError::GradeMismatch},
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

TEST(ParseImportLine, AnUnknownSexLabelLeavesTheCodeOutAndRefusesANewRespondent) {
  for (const char* sex : {"남", "", "male"}) {
    const TImportResult result = ParseImportLine(Line("M040307", U(sex), U("중2")));
    ASSERT_TRUE(result.Accepted()) << sex;
    EXPECT_FALSE(result.Line.SexCode) << sex;
    EXPECT_EQ(result.Line.GradeCode, "4") << sex;
    EXPECT_FALSE(LabelsRecognised(result.Line)) << sex;
    EXPECT_EQ(CheckNewRespondent(result.Line), TImportError::UnknownLabel) << sex;
  }
}

TEST(ParseImportLine, ReadsQuotedFieldsWithDoubledQuotes) {
  QStringList answers = Answers();
  QStringList quoted;
  for (const QString& a : answers) quoted.append(u'"' + a + u'"');
  const QString line = U("\"H060101\",\"남자\",\"고1\",") + quoted.join(u',');
  const TImportResult result = ParseImportLine(line);
  ASSERT_TRUE(result.Accepted());
  EXPECT_EQ(result.Line.Id, U("H060101"));
  // An ID with quotes is text the entry page never builds.
  EXPECT_EQ(ParseImportLine(U("\"E\"\" OR \"\"\",\"남자\",\"고1\",") + quoted.join(u',')).Error,
            TImportError::BadId);
  EXPECT_EQ(result.Line.SexCode, "1");
  EXPECT_EQ(result.Line.GradeCode, "6");
  EXPECT_EQ(result.Line.Answers, answers);
}

namespace {

// Every line TImportReader hands out for ABytes: the ID of an accepted line, else the error.
QStringList ReadAll(QByteArray ABytes) {
  QBuffer device(&ABytes);
  device.open(QIODevice::ReadOnly);
  TImportReader reader(device);
  QStringList out;
  TImportResult result;
  while (reader.Next(result))
    out.append(result.Accepted() ? result.Line.Id
                                 : QStringLiteral("error %1").arg(static_cast<int>(result.Error)));
  EXPECT_EQ(reader.Count(), out.size());
  return out;
}

QString Err(TImportError AError) {
  return QStringLiteral("error %1").arg(static_cast<int>(AError));
}

}  // namespace

TEST(TImportReader, HandsOutEveryLineAfterTheHeader) {
  const QString a = Line("E010101", U("남자"), U("초5"));
  const QString b = Line("E010102", U("여자"), U("초5"), Answers(3));
  const QString bad = Line("E010103", U("남자"), U("초6"));
  const QString tooLong = a + QString(TImportReader::kMaxLineBytes, u'x');
  struct TCase {
    const char* Name;
    QString Text;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"two respondents", kHeader + "\r\n" + a + "\r\n" + b + "\r\n", {"E010101", "E010102"}},
      {"blank lines at the end", kHeader + "\r\n" + a + "\r\n\r\n,,,\r\n  \r\n", {"E010101"}},
      {"blank line between",
       kHeader + "\r\n" + a + "\r\n\r\n" + b,
       {"E010101", Err(TImportError::BlankLine), "E010102"}},
      {"a refused line among good ones",
       kHeader + "\n" + a + "\n" + bad + "\n" + b,
       {"E010101", Err(TImportError::GradeMismatch), "E010102"}},
      {"a line past the bound",
       kHeader + "\r\n" + a + "\r\n" + tooLong + "\r\n" + b + "\r\n",
       {"E010101", Err(TImportError::LineTooLong), "E010102"}},
      {"header only", kHeader + "\r\n", {}},
      {"header and blank lines", kHeader + "\r\n\r\n\r\n", {}},
      {"empty", QString(), {}},
  };
  for (const TCase& t : cases) EXPECT_EQ(ReadAll(EncodeCp949(t.Text)), t.Expected) << t.Name;
}

TEST(TImportReader, ReadsCodePage949UnicodeWithAMarkAndUtf8WithoutOne) {
  const QString body = Line("M040307", U("여자"), U("중2"), Answers(1));
  const QString text = kHeader + "\r\n" + body + "\r\n";
  QByteArray utf16le("\xFF\xFE");
  utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  QByteArray utf16be("\xFE\xFF");
  for (const QChar c : text)
    utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"code page 949, CR LF", EncodeCp949(text)},
      {"UTF-8 with BOM, LF, no break at the end",
       QByteArray("\xEF\xBB\xBF") + (kHeader + "\n" + body).toUtf8()},
      {"UTF-8 without BOM", text.toUtf8()},
      {"UTF-16 LE", utf16le},
      {"UTF-16 BE", utf16be},
      {"lone CR", EncodeCp949(kHeader + "\r" + body)},
  };
  for (const TCase& t : cases) {
    QByteArray bytes = t.Bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    TImportReader reader(device);
    TImportResult result;
    ASSERT_TRUE(reader.Next(result)) << t.Name;
    ASSERT_TRUE(result.Accepted()) << t.Name;
    EXPECT_EQ(result.Line.SexCode, "2") << t.Name;
    EXPECT_EQ(result.Line.GradeCode, "4") << t.Name;
    EXPECT_EQ(result.Line.Answers, Answers(1)) << t.Name;
    EXPECT_FALSE(reader.Next(result)) << t.Name;
  }
}

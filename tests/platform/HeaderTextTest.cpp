// Header texts of the owner-drawn grids wrap at blanks; only a word wider than its cell breaks.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/DrawCell.h"
#include "platform/Fonts.h"

namespace {

TEST(HeaderText, WrapsAtBlanksAndBreaksOnlyWordsWiderThanTheCell) {
  const QFont font = PixelFont(QStringLiteral("돋움체"), 12, true);
  const QFontMetrics metrics(font);
  const auto width = [&](const QString& AText) { return metrics.horizontalAdvance(AText); };
  struct TCase {
    QString Text;
    int Width;
    QStringList Lines;
  };
  const TCase cases[] = {
      // An ID fits its column and stays whole (it has no blank to wrap at).
      {"E010101", 100, {"E010101"}},
      {"M030707", width("M030707"), {"M030707"}},
      {QStringLiteral("개인별(자동 구분자)"),
       100,
       {QStringLiteral("개인별(자동"), QStringLiteral("구분자)")}},
      {QStringLiteral("4. (사회적) 책임"),
       width(QStringLiteral("4. (사회적)")),
       {QStringLiteral("4. (사회적)"), QStringLiteral("책임")}},
      // Too wide alone: the number goes below its word.
      {QStringLiteral("문항10"), 28, {QStringLiteral("문항"), "10"}},
      {QStringLiteral("문항1"), 28, {QStringLiteral("문항"), "1"}},
      {QStringLiteral("성별"), 70, {QStringLiteral("성별")}},
      // Too wide and no number to split off: as many characters as fit.
      {"ABCDEFGH", width("ABCD"), {"ABCD", "EFGH"}},
      {"A\r\nB C", 100, {"A", "B C"}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(WrapHeaderText(c.Text, metrics, c.Width), c.Lines) << c.Text.toStdString();
    for (const QString& line : WrapHeaderText(c.Text, metrics, c.Width))
      EXPECT_LE(width(line), c.Width) << c.Text.toStdString();
  }
}

}  // namespace

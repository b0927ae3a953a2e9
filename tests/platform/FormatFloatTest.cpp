#include <gtest/gtest.h>

#include "platform/FormatFloat.h"

namespace {

const QLocale kKorean(QLocale::Korean, QLocale::SouthKorea);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct TCase {
  double Value;
  const char* Whole;      // "#,##0" under Korean settings
  const char* TwoPlaces;  // "#,##0.00" under Korean settings
};

// Halves go away from zero on the shortest decimal text of the value.
const TCase kCases[] = {
    {0, "0", "0.00"},
    {1500, "1,500", "1,500.00"},
    {3.5714285714, "4", "3.57"},
    {0.5, "1", "0.50"},
    {1.005, "1", "1.01"},
    {2.675, "3", "2.68"},
    {2.5, "3", "2.50"},
    {-2.5, "-3", "-2.50"},
    {-1500.125, "-1,500", "-1,500.13"},
    {-0.004, "0", "0.00"},
    {-0.4, "0", "-0.40"},
    {9.995, "10", "10.00"},
    {999999.999, "1,000,000", "1,000,000.00"},
    {123, "123", "123.00"},
    {1234567890123.0, "1,234,567,890,123", "1,234,567,890,123.00"},
    {1e20, "100,000,000,000,000,000,000", "100,000,000,000,000,000,000.00"},
    {1.0 / 3.0, "0", "0.33"},
};

TEST(FormatFloat, KoreanSeparatorsAndHalfAwayFromZero) {
  for (const TCase& c : kCases) {
    EXPECT_EQ(FormatFloat("#,##0", c.Value, kKorean), QString::fromLatin1(c.Whole)) << c.Value;
    EXPECT_EQ(FormatFloat("#,##0.00", c.Value, kKorean), QString::fromLatin1(c.TwoPlaces))
        << c.Value;
  }
}

TEST(FormatFloat, GermanSwapsTheSeparators) {
  for (const TCase& c : kCases) {
    QString whole = QString::fromLatin1(c.Whole), two = QString::fromLatin1(c.TwoPlaces);
    whole.replace(u',', u'.');
    two.replace(u',', u'#').replace(u'.', u',').replace(u'#', u'.');
    EXPECT_EQ(FormatFloat("#,##0", c.Value, kGerman), whole) << c.Value;
    EXPECT_EQ(FormatFloat("#,##0.00", c.Value, kGerman), two) << c.Value;
  }
  EXPECT_EQ(FormatFloat("#,##0", 1500, kGerman), "1.500");
  EXPECT_EQ(FormatFloat("#,##0.00", 3.5714, kGerman), "3,57");
}

TEST(FormatFloat, WithoutCommaNoGroupsAndNonFiniteAsTheLocaleWrites) {
  EXPECT_EQ(FormatFloat("0.00", 12345.678, kKorean), "12345.68");
  EXPECT_EQ(FormatFloat("0", -12345.5, kGerman), "-12346");
  EXPECT_EQ(FormatFloat("#,##0", std::numeric_limits<double>::infinity(), kKorean),
            kKorean.toString(std::numeric_limits<double>::infinity()));
}

}  // namespace

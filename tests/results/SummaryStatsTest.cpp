#include <gtest/gtest.h>

#include <cmath>

#include "platform/FormatFloat.h"
#include "results/SummaryStats.h"

namespace {

const QLocale kKorean(QLocale::Korean, QLocale::SouthKorea);

QString Cell(const std::vector<float>& ASums, double AItemCount) {
  const std::optional<double> s = SubFactorDeviation(ASums, AItemCount);
  return s ? FormatFloat("#,##0.00", *s, kKorean) : QStringLiteral("(none)");
}

TEST(SubFactorDeviation, WorkedExamplesOfASevenItemSubFactor) {
  struct TCase {
    std::vector<float> Sums;
    double Items;
    const char* Shown;
  };
  const TCase cases[] = {
      {{20, 30}, 7, "1.01"},          // boys: sqrt(50) / 7
      {{25, 35}, 7, "1.01"},          // girls
      {{20, 30, 25, 35}, 7, "0.92"},  // all four: sqrt(125 / 3) / 7
      {{35, 35, 35}, 7, "0.00"},      // all alike
      {{10, 30}, 6, "2.36"},          // sqrt(200) / 6 = 2.357
      {{1000, 3000}, 10, "141.42"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Cell(c.Sums, c.Items), c.Shown) << c.Sums.size();
  EXPECT_NEAR(*SubFactorDeviation({20, 30}, 7), std::sqrt(50.0) / 7, 1e-6);
}

TEST(SubFactorDeviation, NothingForOneRespondentOrNoItems) {
  EXPECT_FALSE(SubFactorDeviation({}, 7).has_value());
  EXPECT_FALSE(SubFactorDeviation({30}, 7).has_value());
  EXPECT_FALSE(SubFactorDeviation({20, 30}, 0).has_value());
  EXPECT_TRUE(SubFactorDeviation({20, 30}, 1).has_value());
}

}  // namespace

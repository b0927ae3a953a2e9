#include "results/SummaryStats.h"

#include <cmath>

std::optional<double> SubFactorDeviation(const std::vector<float>& ASums, double AItemCount) {
  const size_t n = ASums.size();
  if (n < 2 || AItemCount == 0) return std::nullopt;
  long double sum = 0;
  for (float x : ASums) sum += x;
  const long double mean = sum / static_cast<long double>(n);
  long double squares = 0;
  for (float x : ASums) squares += (mean - x) * (mean - x);
  const float deviation = static_cast<float>(std::sqrt(squares / static_cast<long double>(n - 1)));
  return static_cast<double>(deviation) / AItemCount;
}

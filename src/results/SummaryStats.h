#pragma once
// The summary's standard deviation of one sub-factor over one group of respondents.
#include <optional>
#include <vector>

// The sample standard deviation of the respondents' sums (each held as a float, the mean
// accumulated in long double, the deviation delivered as a float), divided by the sub-factor's
// item count: the spread of the respondents' scores on the 1-to-5 scale.
// Nothing when it cannot be computed: fewer than two respondents (the sample variance would
// divide by zero) or an item count of 0; the cell then keeps its "0.00".
std::optional<double> SubFactorDeviation(const std::vector<float>& ASums, double AItemCount);

#pragma once

// The number texts of exact values, for the engine's own texts: the solution, the worked solution,
// the hints and the diagnosis.

#include <cstdint>
#include <string>

#include "rational.hpp"

namespace tarnello_u1::detail {

// n/d as an integer or a reduced fraction, whatever the result format; d is not 0.
[[nodiscard]] std::string ExactText(std::int64_t n, std::int64_t d);
[[nodiscard]] std::string ExactText(TRational x);

// x as the result format writes it: an integer, a reduced fraction, or a decimal.
[[nodiscard]] std::string QuotientText(TRational x);

// x as a decimal with 1 to 3 places, the third rounded half away from zero, whatever the format.
[[nodiscard]] std::string DecimalText(TRational x);

}  // namespace tarnello_u1::detail

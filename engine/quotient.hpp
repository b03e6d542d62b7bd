#pragma once

// Quotient texts the result format must not touch: the worked solution and the roots' own
// texts show exact values, whatever the learner is asked for.

#include <cstdint>
#include <string>

namespace tarnello_u1::detail {

// n/d as an integer or a reduced fraction, whatever the result format.
[[nodiscard]] std::string ExactText(std::int64_t n, std::int64_t d);

}  // namespace tarnello_u1::detail

#pragma once

#include <array>
#include <cstdint>

namespace tarnello_u1 {

// One logarithm term; a = b = 0 marks a term the equation's kind does not use.
struct TTerm {
    std::int32_t a = 0;
    std::int32_t b = 0;
};

// The drawn equation, everything its text and solution follow from.
//   kind 1: log(A1) = log(A2)          kind 2: log(A1) = n
//   kind 3: three logarithms, laid out by layout (0, 1, 2) and, for layout 0, sign (0 "-", 1 "+")
//   kind 4: log(A1) + log(A2) = n (sign 0) or log(A1) - log(A2) = n (sign 1)
struct TEquation {
    std::int32_t kind = 1;
    std::int32_t layout = 0;
    std::int32_t sign = 0;
    std::int32_t base = 2;
    std::array<TTerm, 3> terms{};
    std::int32_t n = 0;  // the exponent of kinds 2 and 4
};

}  // namespace tarnello_u1

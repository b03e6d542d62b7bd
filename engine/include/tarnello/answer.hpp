#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tarnello/message.hpp"

namespace tarnello_u1 {

// With results as decimals, drops one group of up to three trailing zeros and then a trailing
// separator from a typed value that holds "," or "." (or the regional separator, where that is
// another character); any other text comes back unchanged.
[[nodiscard]] std::string NormaliseAnswer(std::string_view typed);

// A one-box answer: each of two values joined by "; " normalised by itself, as two boxes are,
// so that a zero that ends the first value or stands alone as the second is never lost.
[[nodiscard]] std::string NormaliseValues(std::string_view typed);

// The solution with its two values swapped ("A; B" becomes "B; A"); a single value unchanged.
[[nodiscard]] std::string SwappedSolution(std::string_view solution);

// Whether an answer text, built from the normalised boxes, is the solution in either order.
// A decimal value whose own last decimal is 0 (0.190) is forgiven that zero like a typed one,
// and the solution's text as written stays right as well.
[[nodiscard]] bool AnswerIsCorrect(std::string_view answer, std::string_view solution);

// The count of a series from its box: 0 when empty, else an optional "-" and decimal digits
// within 32 bits. Any other text throws std::invalid_argument, "\"text\" is an invalid integer".
[[nodiscard]] std::int32_t CountFromText(std::string_view text);

// The correct answer as the verdict shows it: "x = 2", "x = 3 or x = -1", "no solution".
[[nodiscard]] std::string SolutionDisplay(std::string_view solution);
// The same as a message, its values literals, for the learner's language.
[[nodiscard]] TMessage SolutionDisplayMessage(std::string_view solution);

}  // namespace tarnello_u1

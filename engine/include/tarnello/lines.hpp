#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello_u1 {

// A step, hint or diagnosis laid out in lines no wider than width, as measure tells widths.
// A line breaks only after ": ", "; ", ", " or ". ", where one expression or sentence ends and
// the next begins, so that no expression is cut in two; only a piece wider than a whole line
// on its own is broken at its blanks. The first line may take width; each further one width
// less indent, which the caller leaves in front of it. No line carries a blank at either end.
[[nodiscard]] std::vector<std::string> BreakBetweenExpressions(
    std::string_view text, double width, double indent,
    const std::function<double(std::string_view)>& measure);

}  // namespace tarnello_u1

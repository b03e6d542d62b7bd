#pragma once

// Pieces of text: what the reading of answers and the diagnosis both take apart.

#include <string>
#include <string_view>
#include <vector>

namespace tarnello_u1::detail {

// The text without blanks at either end.
[[nodiscard]] std::string_view Trimmed(std::string_view text);

// The parts of text between the separators: "1; 2" at "; " gives "1" and "2".
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace tarnello_u1::detail

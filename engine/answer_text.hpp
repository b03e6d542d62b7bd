#pragma once

// Reading the texts of answers and solutions, shared by the diagnosis and the other-form note.

#include <string>
#include <string_view>
#include <vector>

namespace tarnello_u1::detail {

// The text without blanks at either end.
[[nodiscard]] std::string_view Trimmed(std::string_view text);

// The parts of text between the separators: "1; 2" at "; " gives "1" and "2".
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separator);

// How a solution asks for its values, from the text it was written in: "results are asked for
// as reduced fractions", as decimals with its separator, or as whole numbers.
[[nodiscard]] std::string AskedForm(std::string_view solution);

}  // namespace tarnello_u1::detail

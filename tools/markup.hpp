#pragma once

// The engine's texts, written in plain UTF-8, as other markups need them: LaTeX for the exam
// sheet, HTML for the questions of Moodle; and the values of a solution text.

#include <string>
#include <string_view>
#include <vector>

namespace tarnello_sheet {

// Text mode of pdflatex with its default fonts: the characters LaTeX gives a meaning escaped,
// log₃ as \(\log_{3}\), x² as x\textsuperscript{2}, and the signs of relations in math.
[[nodiscard]] std::string LatexText(std::string_view text);

// An equation in math mode, such as \log_{3}(7x - 7) = \log_{3}(x + 8).
[[nodiscard]] std::string LatexMath(std::string_view equation);

// Whether pdflatex's default fonts draw the character, as LatexText writes it.
[[nodiscard]] bool LatexDraws(char32_t c);

// HTML text: &, <, > and " escaped, subscript digits as <sub>, and the braces that start and end
// a Cloze gap as character references, so that no text outside a gap reads as one.
[[nodiscard]] std::string HtmlText(std::string_view text);

// The text of one answer inside a Cloze gap: HtmlText with what ends an answer there (}, #, ~)
// and a backslash as character references, which Moodle decodes once it has split the gap.
[[nodiscard]] std::string GapText(std::string_view text);

// The values of a solution text: none for "no solution", else one or two ("3; -1").
[[nodiscard]] std::vector<std::string> SolutionValues(std::string_view solution);

// A value's number ("-11/5", "0,455" with separator ","), for ordering values only.
[[nodiscard]] double ValueNumber(std::string_view value, std::string_view separator);

}  // namespace tarnello_sheet

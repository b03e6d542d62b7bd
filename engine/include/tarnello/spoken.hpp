#pragma once

#include <string_view>

#include "tarnello/message.hpp"

namespace tarnello_u1 {

// A text as the window shows it (an equation, a verdict, the score, a diagnosis, a hint or a
// step of a worked solution), with its mathematics in words for a screen reader, which would
// otherwise drop the base of a logarithm and its signs: "log₃(7x - 7) = log₃(x + 8)" is spoken
// "log base 3 of 7x minus 7 equals log base 3 of x plus 8", "x = -10/9" is "x equals minus ten
// ninths", "2,5" is "2 comma 5". The words are source texts of their own (context "Spoken");
// the rest of the text, already in the learner's language, stays as it stands, so a translated
// text is spoken from its translation. Integers stay digits, which a synthesiser reads in its
// own language.
[[nodiscard]] TMessage Spoken(std::string_view text);

}  // namespace tarnello_u1

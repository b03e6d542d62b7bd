#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tarnello/equation.hpp"
#include "tarnello/message.hpp"

namespace tarnello_u1 {

// The worked solution of an equation, one step a line, written as a teacher would (numbers
// worked out, no single number or term in brackets, a product multiplied out): the equation; the
// step that takes its logarithms away; the reduced equation, and where its coefficients share a
// factor or the first is negative, the same divided by it ("16x = -4; divided by 4: 4x = -1");
// for two roots the discriminant and the formula; its exact roots (and their decimal text where
// the solution was written in decimals); each root against every argument, naming the arguments
// that are zero or negative at a rejected one; the solution. The solution is the text as it was
// written for the learner. The lines carry no numbers: a caller that numbers the steps numbers
// them itself, the equation standing first as the heading.
[[nodiscard]] std::vector<TMessage> WorkedSteps(const TEquation& equation,
                                                std::string_view solution);

// The same steps in English.
[[nodiscard]] std::vector<std::string> WorkedSolution(const TEquation& equation,
                                                      std::string_view solution);

}  // namespace tarnello_u1

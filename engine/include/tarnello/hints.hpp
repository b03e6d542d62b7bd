#pragma once

#include <array>
#include <string>

#include "tarnello/equation.hpp"

namespace tarnello_u1 {

// Three hints for an equation, each giving away a little more, in this order: the domain
// conditions (each argument > 0, and what they leave of x); the equation without logarithms;
// the reduced equation and its roots before the domain check. Which roots survive the domain,
// and so the solution, is left to the learner.
[[nodiscard]] std::array<std::string, 3> Hints(const TEquation& equation);

}  // namespace tarnello_u1

#pragma once

#include <array>
#include <string>

#include "tarnello/equation.hpp"
#include "tarnello/message.hpp"

namespace tarnello_u1 {

// Three hints for an equation, each giving away a little more, in this order: the domain
// conditions (each argument > 0, and what they leave of x, or that the learner should check
// them where they leave nothing); the step without logarithms (only its rule, where its
// result would be the root itself); the reduced equation and its roots before the domain check,
// and where the domain is empty, that no x satisfies it. Which roots survive the domain, and so
// the solution, is otherwise left to the learner.
[[nodiscard]] std::array<TMessage, 3> HintMessages(const TEquation& equation);

// The same hints in English.
[[nodiscard]] std::array<std::string, 3> Hints(const TEquation& equation);

}  // namespace tarnello_u1

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tarnello/equation.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

// The subscript digits U+2080 to U+2089 in UTF-8; entries 2 to 9 name the bases.
extern const std::array<std::string_view, 10> SubscriptDigits;

// The text of a*x + b: "0", "7", "-x", "-x + 4", "3x - 5".
[[nodiscard]] std::string LinearText(std::int32_t a, std::int32_t b);

// Draws a term a*x + b with coefficients from -10 to 10, never a = 0 with b <= 0; with newBase
// set it first draws the base (2 to 9). Returns the term's text, such as "log₅(2x - 3)".
std::string LogTerm(std::int32_t& base, bool newBase, std::int32_t& a, std::int32_t& b);

// Draws n from 1 to 10 with base^n <= 100.
[[nodiscard]] std::int32_t RandomExponent(std::int32_t base);

// The equation as the learner reads it, such as "log₃(7x - 7) = log₃(x + 8)".
[[nodiscard]] std::string EquationText(const TEquation& equation);

// Solves the equation with its logarithms taken away and keeps the roots inside the domain of
// every logarithm, decided on the exact roots. A Remark says why the reduced equation is unusable.
[[nodiscard]] TEquationResult SolveEquation(const TEquation& equation);

// A series equation with everything that was drawn for it.
struct TDrawnEquation {
    TEquation equation;
    std::string Equation;       // its text
    std::string Solution;       // the solution text, "no solution" only when that was allowed
    std::int32_t attempts = 0;  // attempts drawn, the kept one included
    bool noSolutionAllowed = false;
};

// Draws an equation of a kind the level allows (1 to 3) for a series of count equations (at
// least 1); an equation without solution is allowed with probability about 1 in 5.
// Throws std::invalid_argument for any other level or count.
[[nodiscard]] TDrawnEquation DrawEquation(std::int32_t level, std::int32_t count);

// Whether a level (1 to 3) draws equations of a kind (1 to 4): level 1 kind 1 alone, level 2
// kinds 1 and 2, level 3 all four.
[[nodiscard]] bool LevelDraws(std::int32_t level, std::int32_t kind);

// Practice aimed at weak spots: draws kind k + 1 with probability weights[k] / (sum of weights),
// then everything else as DrawEquation does. Throws std::invalid_argument for a negative weight,
// weights that sum to 0 or above 2^31 - 1, or a count below 1.
[[nodiscard]] TDrawnEquation DrawWeightedEquation(const std::array<std::int32_t, 4>& weights,
                                                  std::int32_t count);

// The series' entry: the equation text and its solution text, both replaced.
void NewEquation(std::int32_t level, std::int32_t count, std::string& equation,
                 std::string& solution);

}  // namespace tarnello_u1

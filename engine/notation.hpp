#pragma once

// How the engine writes expressions for a learner, the way a teacher would on the board: numbers
// worked out, no single number or term in brackets, the reduced equation with its coefficients'
// common factor divided out and a positive leading coefficient. The worked solution, the hints
// and the diagnosis all write through here, so the three read alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roots.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/message.hpp"

namespace tarnello_u1::detail {

// "log₃"
[[nodiscard]] std::string LogName(std::int32_t base);
// "log₃(4x + 5)"
[[nodiscard]] std::string LogOf(std::int32_t base, TTerm term);
// "³", "¹⁰"
[[nodiscard]] std::string Superscript(std::int32_t n);

// Whether a*x + b is written with two terms ("4x + 5"), and so needs brackets as a factor.
[[nodiscard]] bool TwoTerms(TTerm term);

// One operand of a sum or difference: bracketed when it has two terms, or when it starts with
// a minus and follows an operator ("x + (x + 4)", "(x + 1) - (-x)").
[[nodiscard]] std::string Operand(TTerm term, bool first);

// The product of two arguments, worked out where a factor is a single term:
// "(x + 1)(x + 4)", "8(x + 1)", "-x(x + 1)", "x²", "56".
[[nodiscard]] std::string ProductText(TTerm x, TTerm y);

// p times an argument: "40", "64x", "64(-5x - 9)".
[[nodiscard]] std::string ScaledText(std::int64_t p, TTerm term);

// The product of two arguments multiplied out: "x² + 5x + 4", "8x + 8".
[[nodiscard]] std::string ExpandedText(TTerm x, TTerm y);

// Whether ProductText leaves brackets that multiplying out would take away.
[[nodiscard]] bool ProductBracketed(TTerm x, TTerm y);

// An argument divided by another, a divisor of more than x alone in brackets:
// "(x - 8) / 8", "(5x + 6) / x", "x / (x + 1)", "-6x / (2x)".
[[nodiscard]] std::string QuotientOf(TTerm numerator, TTerm denominator);

// "a", "a and b", "a, b and c".
[[nodiscard]] std::string ListText(const std::vector<std::string>& items);
// The same as a message, its "and" in the learner's language.
[[nodiscard]] TMessage ListMessage(const std::vector<std::string>& items);

// a*x^2 + b*x + c: "63x² + 88x", "x² - 16", "0".
[[nodiscard]] std::string PolynomialText(std::int64_t a, std::int64_t b, std::int64_t c);

// a*x^2 + b*x + c = 0, or a*x = b, as written: "63x² + 88x = 0", "315x = -573".
[[nodiscard]] std::string ReducedText(const TReduced& reduced);

// The number the reduced equation is divided by to leave coprime coefficients with a positive
// leading one: 1 when it already has them, -1 for a sign change only.
[[nodiscard]] std::int32_t CommonDivisor(const TReduced& reduced);
[[nodiscard]] TReduced Divided(const TReduced& reduced, std::int32_t divisor);

// The reduced equation and, where it has a common factor or starts with a minus, the step that
// takes them out: "16x = -4; divided by 4: 4x = -1", "-x² + 16 = 0; times -1: x² - 16 = 0".
[[nodiscard]] TMessage ReducedSteps(const TReduced& reduced);

// The same equation in its simplest form: "4x = -1", "x² - 16 = 0".
[[nodiscard]] std::string SimplestReducedText(const TReduced& reduced);

// The step that takes the logarithms away, with the rule it uses, a product multiplied out:
// "A sum of logarithms is the logarithm of the product: x(x + 2) = 8; multiplied out: x² + 2x = 8".
[[nodiscard]] TMessage RemovalStep(const TEquation& equation);

// The rule of that step alone, without the equation it leads to: "log₂(A) = 4 means A = 2⁴ = 16".
[[nodiscard]] TMessage RemovalRule(const TEquation& equation);

// Whether two logarithms of one argument are subtracted and cancel, leaving an argument with x
// equal to 1: log(A) - log(A) = log(C), log(C) = log(A) - log(A).
[[nodiscard]] bool Cancelling(const TEquation& equation);

// Whether two logarithms of one argument are subtracted and equal a number: log(A) - log(A) = n.
// The difference is 0 wherever it is defined and n is never 0 (that equation is drawn again), so
// no x solves it.
[[nodiscard]] bool Vanishing(const TEquation& equation);

// What is left of such an equation once its logarithms cancel: "No x satisfies 0 = 2".
[[nodiscard]] TMessage VanishedStep(const TEquation& equation);

// Whether a quotient of two arguments ax and cx equals an argument with x: -6x / (2x) = 4x + 4.
// The quotient is the number a/c wherever x ≠ 0.
[[nodiscard]] bool QuotientCancels(const TEquation& equation);

// The reduced equation as the worked solution and the hints show it: Reduce's, except where two
// logarithms cancel, which leaves the other argument equal to 1 (or, equal to a number, no x at
// all), or a quotient of ax and cx cancels to a number (the root where the cancelled argument is
// 0 lies outside the domain).
[[nodiscard]] TReduced ShownReduction(const TEquation& equation);

// The arguments of the equation in order, once each (an argument written twice counts once).
[[nodiscard]] std::vector<TTerm> Arguments(const TEquation& equation);

// The value of a*x + b at a root.
[[nodiscard]] TRational ArgumentAt(TTerm term, TRational root);

}  // namespace tarnello_u1::detail

/*
 * Turns an equation and its solution text into a worked solution, one message per line.
 * WorkedSteps sets the order: the equation, the removal of its logarithms, the reduced equation,
 * the roots, a check of each root in the arguments, then the solution. An equation that vanishes
 * goes straight from removal to the solution, and one without usable roots ends at the remark,
 * with no solution line. The checks explain a verdict but do not produce the solution, which the
 * caller passes in.
 */
#include "tarnello/explain.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "notation.hpp"
#include "quotient.hpp"
#include "roots.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::TRational;

// Fixes the message context to "Steps", the same one the TARNELLO_TR calls name for the texts
// passed here. Keep the two equal when adding a line.
TMessage M(std::string_view source, std::vector<TMessage> args = {}) {
    return Message("Steps", source, std::move(args));
}

TMessage L(std::string text) { return Literal(std::move(text)); }

std::string Argument(TTerm term) { return LinearText(term.a, term.b); }

// The exact form comes first in either case. A whole root gets no second form, since its decimals
// would only repeat it.
TMessage RootText(TRational root, bool decimals) {
    TMessage exact = L("x = " + detail::ExactText(root));
    if (!decimals || detail::Whole(root)) return exact;
    return M(TARNELLO_TR("Steps", "%1 (written %2)"), {exact, L(detail::DecimalText(root))});
}

// Any count other than 1 is read as two roots, so the caller must have ruled out an equation
// without roots first.
TMessage RootsLine(const detail::TRoots& roots, bool decimals) {
    if (roots.count == 1)
        return M(TARNELLO_TR("Steps", "Root: %1"), {RootText(roots.roots[0], decimals)});
    return M(TARNELLO_TR("Steps", "Roots: %1 and %2"),
             {RootText(roots.roots[0], decimals), RootText(roots.roots[1], decimals)});
}

// A number in a product or sum, bracketed when negative: "4·20·(-7)".
std::string Factor(std::int64_t n) {
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

// "D = b² - 4ac = 23² - 4·20·(-7) = 1089; x = (-b ± √D) / (2a) = (-23 ± 33) / 40", for the
// reduced equation in its simplest form.
TMessage FormulaLine(const detail::TReduced& simplest) {
    const std::int64_t a = simplest.a;
    const std::int64_t b = simplest.b;
    const std::int64_t c = simplest.c;
    const std::int64_t d = b * b - 4 * a * c;
    // The double square root can be off by rounding, so the two loops move it to the exact integer
    // floor. The text then writes it in place of √D, which relies on D being a perfect square, as
    // 1089 = 33² is.
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(d)));
    while (root * root > d) --root;
    while ((root + 1) * (root + 1) <= d) ++root;
    const std::string discriminant = "D = b² - 4ac = " + Factor(b) + "² - 4·" + Factor(a) + "·" +
                                     Factor(c) + " = " + std::to_string(d);
    const std::string formula = "x = (-b ± √D) / (2a) = (" + std::to_string(-b) + " ± " +
                                std::to_string(root) + ") / " + std::to_string(2 * a);
    return L(discriminant + "; " + formula);
}

// "x = -1: x + 1 = 0, 3x + 4 = 1 > 0, 8 > 0; rejected, x + 1 is zero there"
TMessage CheckLine(const TEquation& e, TRational root) {
    // Puts the root into each argument, extends the line with the value and files the argument
    // under the reason it fails. For example, 2x - 7 at x = 3 gives -1, so the line gains "2x - 7
    // = -1 < 0" and the argument joins the negative ones.
    std::string line = "x = " + detail::ExactText(root) + ":";
    std::vector<std::string> zero, negative;
    bool first = true;
    for (const TTerm term : detail::Arguments(e)) {
        line += first ? " " : ", ";
        first = false;
        // Written as positive without a test: DrawTerm redraws a constant argument that is zero or
        // negative.
        if (term.a == 0) {  // a number, the same at every x
            line += Argument(term) + " > 0";
            continue;
        }
        const TRational at = detail::ArgumentAt(term, root);
        // The sign is read from the numerator alone, which holds as long as the denominator is
        // positive.
        const bool positive = at.num > 0;
        line += Argument(term) + " = " + detail::ExactText(at);
        line += at.num == 0 ? "" : positive ? " > 0" : " < 0";
        std::vector<std::string>& failed = at.num == 0 ? zero : negative;
        // An argument that occurs twice is named once in the reason, though the line still shows
        // each occurrence.
        if (!positive && std::find(failed.begin(), failed.end(), Argument(term)) == failed.end()) {
            failed.push_back(Argument(term));
        }
    }
    if (zero.empty() && negative.empty()) return M(TARNELLO_TR("Steps", "%1; kept"), {L(line)});
    const auto list = [](const std::vector<std::string>& arguments) {
        return detail::ListMessage(arguments);
    };
    const auto isZero = [&] {
        return zero.size() == 1 ? M(TARNELLO_TR("Steps", "%1 is zero there"), {list(zero)})
                                : M(TARNELLO_TR("Steps", "%1 are zero there"), {list(zero)});
    };
    const auto isNegative = [&] {
        return negative.size() == 1
                   ? M(TARNELLO_TR("Steps", "%1 is negative there"), {list(negative)})
                   : M(TARNELLO_TR("Steps", "%1 are negative there"), {list(negative)});
    };
    // With neither list empty, the last return gives both reasons, zero before negative.
    if (negative.empty()) return M(TARNELLO_TR("Steps", "%1; rejected, %2"), {L(line), isZero()});
    if (zero.empty()) return M(TARNELLO_TR("Steps", "%1; rejected, %2"), {L(line), isNegative()});
    return M(TARNELLO_TR("Steps", "%1; rejected, %2; %3"), {L(line), isZero(), isNegative()});
}

}  // namespace

std::vector<TMessage> WorkedSteps(const TEquation& equation, std::string_view solution) {
    std::vector<TMessage> lines{L(EquationText(equation)), detail::RemovalStep(equation)};
    // The no-solution text becomes a translatable message of its own context; any other solution
    // is inserted literally, as the caller wrote it.
    const auto solutionLine = [&] {
        return M(TARNELLO_TR("Steps", "Solution: %1"),
                 {solution == NoSolutionText
                      ? Message("Solution", TARNELLO_TR("Solution", "no solution"))
                      : L(std::string(solution))});
    };
    // Tested before the reduction, because this branch has no roots to list or check.
    if (detail::Vanishing(equation)) {
        lines.push_back(detail::VanishedStep(equation));
        lines.push_back(solutionLine());
        return lines;
    }
    const detail::TReduced reduced = detail::ShownReduction(equation);
    lines.push_back(
        M(TARNELLO_TR("Steps", "Reduced equation: %1"), {detail::ReducedSteps(reduced)}));
    const detail::TRoots roots = detail::RootsOf(reduced);
    if (roots.status != detail::TRootsStatus::Solved) {
        lines.push_back(M(TARNELLO_TR("Steps", "It has no usable solution: %1"),
                          {L(std::string(detail::RemarkText(roots.status)))}));
        return lines;
    }
    // Whether roots also appear as decimals follows the solution text passed in, so the steps
    // match the notation the reader sees at the end.
    const bool decimals = detail::WrittenInDecimals(solution, detail::KeptRoots(equation, roots));
    // A single root needs no formula line. The coefficients are divided by their common divisor
    // for display only; the roots above come from the undivided form.
    if (roots.count == 2) {
        lines.push_back(FormulaLine(detail::Divided(reduced, detail::CommonDivisor(reduced))));
    }
    lines.push_back(RootsLine(roots, decimals));
    // Runs over the roots before the domain check, so a rejected root gets its line and reason
    // too.
    for (int i = 0; i < roots.count; ++i) {
        lines.push_back(CheckLine(equation, roots.roots[static_cast<std::size_t>(i)]));
    }
    lines.push_back(solutionLine());
    return lines;
}

std::vector<std::string> WorkedSolution(const TEquation& equation, std::string_view solution) {
    std::vector<std::string> lines;
    for (const TMessage& step : WorkedSteps(equation, solution)) lines.push_back(English(step));
    return lines;
}

}  // namespace tarnello_u1

#include "tarnello/hints.hpp"

#include <optional>
#include <vector>

#include "int128.hpp"
#include "notation.hpp"
#include "quotient.hpp"
#include "roots.hpp"

namespace tarnello_u1 {

namespace {

using detail::TRational;

using detail::Int128;

bool Less(TRational x, TRational y) { return x < y; }

// a*x + b > 0 turns at x = -b/a.
TRational Bound(TTerm term) { return detail::Rational(-Int128{term.b}, term.a); }

std::string Text(TRational x) { return detail::ExactText(x); }

// "Each argument must be positive: 7x - 7 > 0 and x + 8 > 0, so x > 1."
std::string DomainHint(const TEquation& equation) {
    std::vector<std::string> conditions;
    std::optional<TRational> lowest;   // x must lie above
    std::optional<TRational> highest;  // and below
    for (const TTerm term : detail::Arguments(equation)) {
        if (term.a == 0) continue;  // a positive number
        conditions.push_back(LinearText(term.a, term.b) + " > 0");
        const TRational bound = Bound(term);
        if (term.a > 0 && (!lowest || Less(*lowest, bound))) lowest = bound;
        if (term.a < 0 && (!highest || Less(bound, *highest))) highest = bound;
    }
    if (conditions.empty())
        return "Every argument is a positive number, so each logarithm is defined.";
    std::string text = conditions.size() == 1 ? "The argument must be positive: "
                                              : "Each argument must be positive: ";
    text += detail::ListText(conditions);
    if (lowest && highest && !Less(*lowest, *highest)) {
        return text + ", and no x satisfies " + (conditions.size() == 2 ? "both." : "them all.");
    }
    if (conditions.size() == 1 && (!lowest || !highest)) {
        return text + ", that is x " + (lowest ? "> " + Text(*lowest) : "< " + Text(*highest)) +
               ".";
    }
    if (lowest && highest) return text + ", so " + Text(*lowest) + " < x < " + Text(*highest) + ".";
    return text + ", so x " + (lowest ? "> " + Text(*lowest) : "< " + Text(*highest)) + ".";
}

std::string ReducedHint(const TEquation& equation) {
    const detail::TReduced reduced = detail::Reduce(equation);
    std::string text = "Reduced equation: " + detail::ReducedSteps(reduced) + ".";
    const detail::TRoots roots = detail::RootsOf(reduced);
    if (roots.status != detail::TRootsStatus::Solved) {
        return text +
               " It has no usable solution: " + std::string(detail::RemarkText(roots.status)) + ".";
    }
    std::vector<std::string> values;
    for (int i = 0; i < roots.count; ++i) {
        const TRational root = roots.roots[static_cast<std::size_t>(i)];
        values.push_back("x = " + detail::ExactText(root));
    }
    return text +
           (roots.count == 1 ? " Its root before the domain check: "
                             : " Its roots before the domain check: ") +
           detail::ListText(values) + ".";
}

}  // namespace

std::array<std::string, 3> Hints(const TEquation& equation) {
    return {DomainHint(equation), detail::RemovalStep(equation), ReducedHint(equation)};
}

}  // namespace tarnello_u1

#include "tarnello/hints.hpp"

#include <optional>
#include <vector>

#include "int128.hpp"
#include "notation.hpp"
#include "quotient.hpp"
#include "roots.hpp"

namespace tarnello_u1 {

namespace {

using detail::TRoot;

using detail::Int128;

bool Less(TRoot x, TRoot y) {
    // Both denominators positive here.
    return Int128{x.num} * y.den < Int128{y.num} * x.den;
}

TRoot Bound(TTerm term) {
    // a*x + b > 0 turns at x = -b/a.
    std::int64_t num = -std::int64_t{term.b};
    std::int64_t den = term.a;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return {num, den};
}

std::string Text(TRoot x) { return detail::ExactText(x.num, x.den); }

// "Each argument must be positive: 7x - 7 > 0 and x + 8 > 0, so x > 1."
std::string DomainHint(const TEquation& equation) {
    std::vector<std::string> conditions;
    std::optional<TRoot> lowest;   // x must lie above
    std::optional<TRoot> highest;  // and below
    for (const TTerm term : detail::Arguments(equation)) {
        if (term.a == 0) continue;  // a positive number
        conditions.push_back(LinearText(term.a, term.b) + " > 0");
        const TRoot bound = Bound(term);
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
        const TRoot root = roots.roots[static_cast<std::size_t>(i)];
        values.push_back("x = " + detail::ExactText(root.num, root.den));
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

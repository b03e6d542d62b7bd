/*
 * Builds three hints for an equation, each giving away more: where the arguments are positive, how
 * the logarithms are removed, and the reduced equation with its roots. Each hint is worked out
 * from the equation alone, without using the others' results. The domain is computed for the first
 * hint and again for the last, which can add that no x fits. The roots are listed before the
 * domain check, so the learner still has to test them.
 */
#include "tarnello/hints.hpp"

#include <optional>
#include <vector>

#include "notation.hpp"
#include "quotient.hpp"
#include "rational.hpp"
#include "roots.hpp"
#include "tarnello/generator.hpp"

namespace tarnello_u1 {

namespace {

using detail::Int128;
using detail::TRational;

// Fixes the context to "Hints", which the TARNELLO_TR calls in these functions name as well.
TMessage M(std::string_view source, std::vector<TMessage> args = {}) {
    return Message("Hints", source, std::move(args));
}

TMessage L(std::string text) { return Literal(std::move(text)); }

// a*x + b > 0 turns at x = -b/a.
TRational Bound(TTerm term) { return detail::Rational(-Int128{term.b}, term.a); }

std::string Text(TRational x) { return detail::ExactText(x); }

// The open interval of x where every argument is positive. A missing bound means no limit on that
// side.
struct TDomain {
    std::vector<std::string> conditions;  // "7x - 7 > 0", one for each argument with x
    std::optional<TRational> lowest;      // x must lie above
    std::optional<TRational> highest;     // and below
    // Equal bounds count as empty because both are exclusive: x - 3 > 0 and -x + 3 > 0 both turn
    // at 3, and x = 3 itself makes them zero.
    [[nodiscard]] bool Empty() const { return lowest && highest && !(*lowest < *highest); }
};

TDomain DomainOf(const TEquation& equation) {
    TDomain domain;
    for (const TTerm term : detail::Arguments(equation)) {
        // Skipped before Bound, which would put the zero coefficient in the denominator. A
        // constant puts no limit on x.
        if (term.a == 0) continue;  // a positive number
        domain.conditions.push_back(LinearText(term.a, term.b) + " > 0");
        const TRational bound = Bound(term);
        // A positive coefficient gives a lower bound and the largest one wins: 7x - 7 and x + 8
        // turn at 1 and -8, so x > 1. A negative one reverses the inequality and gives an upper
        // bound, where the smallest wins: -2x + 6 > 0 means x < 3.
        if (term.a > 0 && (!domain.lowest || *domain.lowest < bound)) domain.lowest = bound;
        if (term.a < 0 && (!domain.highest || bound < *domain.highest)) domain.highest = bound;
    }
    return domain;
}

// "Each argument must be positive: 7x - 7 > 0 and x + 8 > 0, so x > 1."
TMessage DomainHint(const TEquation& equation) {
    const TDomain domain = DomainOf(equation);
    if (domain.conditions.empty()) {
        return M(TARNELLO_TR("Hints",
                             "Every argument is a positive number, so each logarithm is defined."));
    }
    const TMessage conditions = detail::ListMessage(domain.conditions);
    // Counts conditions, not arguments, so an equation with one constant argument and one
    // containing x gets the singular wording.
    const bool one = domain.conditions.size() == 1;
    // Where nothing is left, the learner checks that; the last hint says it.
    if (domain.Empty()) {
        // An empty domain needs a lower and an upper bound, so there are at least two conditions
        // here and "both" or "them all" fits.
        return domain.conditions.size() == 2
                   ? M(TARNELLO_TR("Hints",
                                   "Each argument must be positive: %1. Check which x "
                                   "satisfies both."),
                       {conditions})
                   : M(TARNELLO_TR("Hints",
                                   "Each argument must be positive: %1. Check which x "
                                   "satisfies them all."),
                       {conditions});
    }
    // At least one bound is set here, since every listed condition has a nonzero coefficient. That
    // is why highest can be read when lowest is missing.
    const TMessage range = domain.lowest && domain.highest
                               ? L(Text(*domain.lowest) + " < x < " + Text(*domain.highest))
                               : L("x " + (domain.lowest ? "> " + Text(*domain.lowest)
                                                         : "< " + Text(*domain.highest)));
    // For the argument x alone, the condition "x > 0" is already the range, so it is stated once.
    // For 2x - 6 > 0 the texts differ and the next branch adds x > 3.
    if (one && English(range) == domain.conditions.front()) {
        return M(TARNELLO_TR("Hints", "The argument must be positive: %1."), {conditions});
    }
    if (one) {
        return M(TARNELLO_TR("Hints", "The argument must be positive: %1, that is %2."),
                 {conditions, range});
    }
    return M(TARNELLO_TR("Hints", "Each argument must be positive: %1, so %2."),
             {conditions, range});
}

// Whether taking the logarithms away leaves x = c, the root itself.
bool RemovalGivesRoot(const TEquation& e) {
    // Only a bare x counts, with coefficient 1 and no constant. A logarithm of x equal to a
    // number, or to the logarithm of a constant, leaves the root standing alone; x + 1 or -x still
    // needs a step.
    const auto alone = [](TTerm t) { return t.a == 1 && t.b == 0; };
    const auto number = [](TTerm t) { return t.a == 0; };
    if (e.kind == 2) return alone(e.terms[0]);
    if (e.kind == 1) {
        return (alone(e.terms[0]) && number(e.terms[1])) ||
               (number(e.terms[0]) && alone(e.terms[1]));
    }
    return false;
}

// Where the removal step would already show the root, the general rule takes its place, so the
// answer is held back until the last hint.
TMessage RemovalHint(const TEquation& e) {
    if (RemovalGivesRoot(e)) return detail::RemovalRule(e);
    return detail::RemovalStep(e);
}

TMessage ReducedHint(const TEquation& equation) {
    // Tested first, as in WorkedSteps: a vanishing equation has its own explanation and never
    // reaches the reduction or the root list.
    if (detail::Vanishing(equation)) return detail::VanishedStep(equation);
    const detail::TReduced reduced = detail::ShownReduction(equation);
    const TMessage steps = detail::ReducedSteps(reduced);
    const detail::TRoots roots = detail::RootsOf(reduced);
    // The remark replaces the list of roots, and the hint ends without a word on the domain.
    if (roots.status != detail::TRootsStatus::Solved) {
        return M(TARNELLO_TR("Hints", "Reduced equation: %1. It has no usable solution: %2."),
                 {steps, L(std::string(detail::RemarkText(roots.status)))});
    }
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(roots.count));
    for (int i = 0; i < roots.count; ++i)
        values.push_back("x = " + detail::ExactText(roots.roots[static_cast<std::size_t>(i)]));
    const TMessage listed = detail::ListMessage(values);
    // Supplies the conclusion that DomainHint leaves to the learner. The roots are listed even
    // then, although none of them can pass the check.
    const bool empty = DomainOf(equation).Empty();
    // Each variant is a whole sentence, not one joined from pieces, so a translation can set its
    // own word order and plural.
    if (roots.count == 1) {
        return empty ? M(TARNELLO_TR("Hints",
                                     "Reduced equation: %1. Its root before the domain check: %2. "
                                     "No x makes every argument positive."),
                         {steps, listed})
                     : M(TARNELLO_TR("Hints",
                                     "Reduced equation: %1. Its root before the domain check: %2."),
                         {steps, listed});
    }
    return empty ? M(TARNELLO_TR("Hints",
                                 "Reduced equation: %1. Its roots before the domain check: %2. No "
                                 "x makes every argument positive."),
                     {steps, listed})
                 : M(TARNELLO_TR("Hints",
                                 "Reduced equation: %1. Its roots before the domain check: %2."),
                     {steps, listed});
}

}  // namespace

// The order is part of the result: Hints reads the messages by index, and each later entry reveals
// more.
std::array<TMessage, 3> HintMessages(const TEquation& equation) {
    return {DomainHint(equation), RemovalHint(equation), ReducedHint(equation)};
}

// Builds the messages once and renders each in English, keeping their positions.
std::array<std::string, 3> Hints(const TEquation& equation) {
    const std::array<TMessage, 3> hints = HintMessages(equation);
    return {English(hints[0]), English(hints[1]), English(hints[2])};
}

}  // namespace tarnello_u1

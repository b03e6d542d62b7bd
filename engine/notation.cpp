/*
 * Writes terms, products, quotients and polynomials as text and builds from them the messages that
 * take an equation's logarithms away. RemovalStep first tests for three special shapes, in which
 * two logarithms cancel or a quotient loses its x, and only then writes the general step by kind.
 * ShownReduction makes the same tests in the same order, so that in those shapes its coefficients
 * follow from the equation the step ends in; a change to one needs the same change in the other.
 * ReducedSteps takes such coefficients on to their simplest form.
 */
#include "notation.hpp"

#include <array>
#include <cstdlib>

#include "quotient.hpp"

namespace tarnello_u1::detail {

namespace {

constexpr std::array<std::string_view, 10> superscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079",
};

// c·x^power with the coefficient written as a teacher would: "x", "-x²", "6x", "56".
std::string Monomial(std::int64_t coefficient, int power) {
    if (coefficient == 0) return "0";
    std::string text;
    // A plain number keeps its 1 or -1; only in front of an x is the 1 left out.
    if (power == 0) return std::to_string(coefficient);
    if (coefficient == -1) {
        text = "-";
    } else if (coefficient != 1) {
        text = std::to_string(coefficient);
    }
    text += 'x';
    if (power == 2) text += "\u00B2";
    return text;
}

// A term with a = b = 0 counts as single too, with coefficient 0 and power 0.
bool Single(TTerm term) { return !TwoTerms(term); }

// A single-term argument as coefficient and power: 3x is (3, 1), 8 is (8, 0).
std::int64_t CoefficientOf(TTerm term) { return term.a != 0 ? term.a : term.b; }
int PowerOf(TTerm term) { return term.a != 0 ? 1 : 0; }

std::string Bracketed(TTerm term) { return "(" + LinearText(term.a, term.b) + ")"; }

}  // namespace

// The base must be a single digit: at() throws std::out_of_range for any index outside the ten
// entries, a negative base included, since the cast makes it huge.
std::string LogName(std::int32_t base) {
    return "log" + std::string(SubscriptDigits.at(static_cast<std::size_t>(base)));
}

std::string LogOf(std::int32_t base, TTerm term) {
    return LogName(base) + "(" + LinearText(term.a, term.b) + ")";
}

// Works digit by digit on the decimal text, so 10 becomes "¹⁰" and a minus sign gets its own
// superscript character.
std::string Superscript(std::int32_t n) {
    std::string text;
    for (const char digit : std::to_string(n)) {
        text +=
            digit == '-' ? "\u207B" : superscriptDigits.at(static_cast<std::size_t>(digit - '0'));
    }
    return text;
}

bool TwoTerms(TTerm term) { return term.a != 0 && term.b != 0; }

// A negative single term is bracketed unless it comes first, so that its sign never directly
// follows an operator: -3x is "-3x" in front and "(-3x)" later.
std::string Operand(TTerm term, bool first) {
    const bool negative = term.a < 0 || (term.a == 0 && term.b < 0);
    if (TwoTerms(term) || (!first && negative)) return Bracketed(term);
    return LinearText(term.a, term.b);
}

// Two single terms merge into one monomial, coefficients multiplied and powers added: 3x and 8
// give "24x", 3x and 2x give "6x²".
std::string ProductText(TTerm x, TTerm y) {
    if (Single(x) && Single(y)) {
        return Monomial(CoefficientOf(x) * CoefficientOf(y), PowerOf(x) + PowerOf(y));
    }
    // Puts the single factor in front, so (x + 2) times 3x reads "3x(x + 2)". The swapped call
    // cannot swap again, because its second factor has two terms.
    if (Single(y)) return ProductText(y, x);
    if (Single(x)) return Monomial(CoefficientOf(x), PowerOf(x)) + Bracketed(y);
    return Bracketed(x) + Bracketed(y);
}

// p times a term, left unexpanded where the term has two parts: 8 and x + 2 give "8(x + 2)", 8 and
// 3x give "24x". A factor of 1 is dropped and -1 leaves only its sign.
std::string ScaledText(std::int64_t p, TTerm term) {
    if (Single(term)) return Monomial(p * CoefficientOf(term), PowerOf(term));
    if (p == 1) return LinearText(term.a, term.b);
    return (p == -1 ? std::string("-") : std::to_string(p)) + Bracketed(term);
}

std::string QuotientOf(TTerm numerator, TTerm denominator) {
    // A bare x or a constant needs no brackets below the line, but 3x does: "6 / 3x" could be read
    // as 6 / 3 times x.
    const bool alone = denominator.b == 0 && denominator.a == 1;
    const std::string below = denominator.a != 0 && !alone
                                  ? Bracketed(denominator)
                                  : LinearText(denominator.a, denominator.b);
    const std::string above =
        TwoTerms(numerator) ? Bracketed(numerator) : LinearText(numerator.a, numerator.b);
    return above + " / " + below;
}

bool ProductBracketed(TTerm x, TTerm y) { return !(Single(x) && Single(y)); }

// True when ProductText leaves brackets, that is, when there is still something to multiply out.
std::string ExpandedText(TTerm x, TTerm y) {
    // Widened to 64 bits before multiplying. For (x + 2)(x + 3) the coefficients are 1, 1·3 + 1·2
    // = 5 and 6, giving "x² + 5x + 6".
    return PolynomialText(std::int64_t{x.a} * y.a,
                          std::int64_t{x.a} * y.b + std::int64_t{y.a} * x.b,
                          std::int64_t{x.b} * y.b);
}

std::string ListText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// Nests to the left so that each joint can be translated: a, b, c become "%1, %2" of a and b, and
// that result is then %1 of "%1 and %2" with c. One item stays a bare literal, and an empty list
// gives an empty message.
TMessage ListMessage(const std::vector<std::string>& items) {
    if (items.empty()) return Literal({});
    TMessage list = Literal(items.front());
    for (std::size_t i = 1; i < items.size(); ++i) {
        list = i + 1 == items.size()
                   ? Message("Lists", TARNELLO_TR("Lists", "%1 and %2"), {list, Literal(items[i])})
                   : Message("Lists", TARNELLO_TR("Lists", "%1, %2"), {list, Literal(items[i])});
    }
    return list;
}

std::string PolynomialText(std::int64_t a, std::int64_t b, std::int64_t c) {
    std::string text;
    const auto append = [&](std::int64_t coefficient, int power) {
        if (coefficient == 0) return;
        if (text.empty()) {
            text = Monomial(coefficient, power);
            return;
        }
        // From the second term on, the sign becomes the operator and the coefficient is written
        // without it: 1, -2, 0 gives "x² - 2x".
        text += coefficient > 0 ? " + " : " - ";
        text += Monomial(std::llabs(coefficient), power);
    };
    append(a, 2);
    append(b, 1);
    append(c, 0);
    return text.empty() ? "0" : text;
}

// The meaning of b depends on quadratic: a linear equation is a·x = b with b on the right, while a
// quadratic has all three coefficients on the left of "= 0".
std::string ReducedText(const TReduced& r) {
    if (!r.quadratic) return LinearText(r.a, 0) + " = " + std::to_string(r.b);
    return PolynomialText(r.a, r.b, r.c) + " = 0";
}

// The divisor takes the sign of a, so dividing by it makes the first coefficient positive: -2x² +
// 4x - 6 has divisor -2 and becomes x² - 2x + 3. The result is never 0, so it can be passed to
// Divided.
std::int32_t CommonDivisor(const TReduced& r) {
    auto g = static_cast<std::int64_t>(Gcd(Gcd(r.a, r.b), r.c));
    if (g == 0) return 1;
    if (r.a < 0) g = -g;
    return static_cast<std::int32_t>(g);
}

// Integer division, exact only for a divisor that all the coefficients share, such as the one from
// CommonDivisor.
TReduced Divided(const TReduced& r, std::int32_t divisor) {
    return {r.quadratic, r.a / divisor, r.b / divisor, r.c / divisor};
}

// A divisor of 1 means the equation is already in simplest form and is shown once. Otherwise both
// forms appear: "16x = -4; divided by 4: 4x = -1", or "-x = 5; times -1: x = -5".
TMessage ReducedSteps(const TReduced& reduced) {
    const std::int32_t divisor = CommonDivisor(reduced);
    TMessage text = Literal(ReducedText(reduced));
    if (divisor == 1) return text;
    const TMessage simplest = Literal(ReducedText(Divided(reduced, divisor)));
    if (divisor == -1)
        return Message("Steps", TARNELLO_TR("Steps", "%1; times -1: %2"), {text, simplest});
    return Message("Steps", TARNELLO_TR("Steps", "%1; divided by %2: %3"),
                   {text, Literal(std::to_string(divisor)), simplest});
}

std::string SimplestReducedText(const TReduced& reduced) {
    return ReducedText(Divided(reduced, CommonDivisor(reduced)));
}

namespace {

TMessage Step(std::string_view source, std::vector<TMessage> args) {
    return Message("Steps", source, std::move(args));
}

// "log₂(A) = 3 means A = 2³ = 8"
TMessage PowerRule(const TEquation& e) {
    return Step(TARNELLO_TR("Steps", "%1(A) = %2 means A = %3 = %4"),
                {Literal(LogName(e.base)), Literal(std::to_string(e.n)),
                 Literal(std::to_string(e.base) + Superscript(e.n)),
                 Literal(std::to_string(Power(e.base, e.n)))});
}

TMessage SumRule() {
    return Step(TARNELLO_TR("Steps", "A sum of logarithms is the logarithm of the product"), {});
}

TMessage DifferenceRule() {
    return Step(TARNELLO_TR("Steps", "A difference of logarithms is the logarithm of the quotient"),
                {});
}

// "x(x + 2) = 8; multiplied out: x² + 2x = 8", the product on the side given.
TMessage WithProduct(TTerm x, TTerm y, const std::string& other, bool productFirst) {
    const auto side = [&](const std::string& product) {
        return Literal(productFirst ? product + " = " + other : other + " = " + product);
    };
    // Two single factors are already merged by ProductText, so a second form would only repeat the
    // first.
    if (!ProductBracketed(x, y)) return side(ProductText(x, y));
    return Step(TARNELLO_TR("Steps", "%1; multiplied out: %2"),
                {side(ProductText(x, y)), side(ExpandedText(x, y))});
}

// "(x - 8) / 8 = 5; cleared of the fraction: x - 8 = 40"
TMessage Cleared(const std::string& quotient, TMessage cleared) {
    return Step(TARNELLO_TR("Steps", "%1; cleared of the fraction: %2"),
                {Literal(quotient), std::move(cleared)});
}

}  // namespace

TMessage RemovalRule(const TEquation& e) {
    switch (e.kind) {
        case 1:
            return Step(TARNELLO_TR("Steps", "Equal logarithms of one base have equal arguments"),
                        {});
        case 2:
            return PowerRule(e);
        case 3:
            // In kind 3, layout 1 has its sum on the left and layout 0 with sign 1 on the right;
            // the remaining cases are differences.
            return e.layout == 1 || (e.layout == 0 && e.sign == 1) ? SumRule() : DifferenceRule();
        default:
            return Step(TARNELLO_TR("Steps", "%1, and %2"),
                        {e.sign == 0 ? SumRule() : DifferenceRule(), PowerRule(e)});
    }
}

// Holds when a kind 3 equation subtracts a logarithm from itself, which leaves 0 = log(rest) and
// so rest = 1. The rest must contain x, since otherwise rest = 1 would not be an equation in x.
bool Cancelling(const TEquation& e) {
    const auto& t = e.terms;
    const auto same = [](TTerm x, TTerm y) { return x.a == y.a && x.b == y.b; };
    if (e.kind != 3) return false;
    if (e.layout == 2) return same(t[0], t[1]) && t[2].a != 0;
    return e.layout == 0 && e.sign == 0 && same(t[1], t[2]) && t[0].a != 0;
}

// The kind 4 counterpart: log(A) - log(A) = n leaves 0 = n, with no x in it.
bool Vanishing(const TEquation& e) {
    const auto& t = e.terms;
    return e.kind == 4 && e.sign != 0 && t[0].a == t[1].a && t[0].b == t[1].b;
}

TMessage VanishedStep(const TEquation& e) {
    return Step(TARNELLO_TR("Steps", "No x satisfies 0 = %1"), {Literal(std::to_string(e.n))});
}

namespace {

// Of a quotient that cancels: its numerator and denominator, and the argument it equals.
struct TCancelled {
    TTerm above;
    TTerm below;
    TTerm rest;
};

// Valid only for the two difference layouts: every layout other than 2 is read as log(t[0]) =
// log(t[1]) - log(t[2]).
TCancelled CancelledOf(const TEquation& e) {
    const auto& t = e.terms;
    return e.layout == 2 ? TCancelled{t[0], t[1], t[2]} : TCancelled{t[1], t[2], t[0]};
}

}  // namespace

// Holds when numerator and denominator are both plain multiples of x, as in log(6x) - log(3x) =
// log(x + 1), where the quotient is 2 for every x but 0. Identical terms are left to Cancelling.
bool QuotientCancels(const TEquation& e) {
    if (e.kind != 3 || !(e.layout == 2 || (e.layout == 0 && e.sign == 0)) || Cancelling(e))
        return false;
    const TCancelled q = CancelledOf(e);
    return q.above.b == 0 && q.below.b == 0 && q.above.a != 0 && q.below.a != 0 && q.rest.a != 0;
}

TReduced ShownReduction(const TEquation& e) {
    // 0x = 1 stands for 0 = n, which no x satisfies: no roots, and nothing that shows it.
    if (Vanishing(e)) return {false, 0, 1, 0};
    // From rest.a·x + rest.b = 1: a rest of 3x - 5 gives 3x = 6.
    if (Cancelling(e)) {
        const TTerm rest = e.layout == 2 ? e.terms[2] : e.terms[0];
        return {false, rest.a, 1 - rest.b, 0};
    }
    if (QuotientCancels(e)) {
        // rest = above.a / below.a, times below.a: below.a·rest.a·x = above.a - below.a·rest.b
        const TCancelled q = CancelledOf(e);
        // With 6x over 3x and a rest of x + 1 this is 3x = 6 - 3 = 3, so x = 1. Multiplying by 3x
        // instead of 3 would bring in x = 0 as a second root, where both arguments are zero.
        return {false, q.below.a * q.rest.a, q.above.a - q.below.a * q.rest.b, 0};
    }
    return Reduce(e);
}

// The special shapes must be tested before the switch, which would write them as ordinary
// quotients to be cleared.
TMessage RemovalStep(const TEquation& e) {
    const auto& t = e.terms;
    if (Vanishing(e)) {
        return Step(
            TARNELLO_TR("Steps",
                        "The two logarithms cancel: %1 - %1 = 0, so the equation says 0 = %2"),
            {Literal(LogOf(e.base, t[0])), Literal(std::to_string(e.n))});
    }
    if (Cancelling(e)) {
        const TTerm twice = e.layout == 2 ? t[0] : t[1];
        const TTerm rest = e.layout == 2 ? t[2] : t[0];
        return Step(TARNELLO_TR("Steps", "The two logarithms cancel: %1 - %1 = 0 = %2, so %3"),
                    {Literal(LogOf(e.base, twice)), Literal(LogName(e.base) + "(1)"),
                     Literal(LinearText(rest.a, rest.b) + " = 1")});
    }
    if (QuotientCancels(e)) {
        const TCancelled q = CancelledOf(e);
        const std::string quotient = QuotientOf(q.above, q.below);
        const std::string value = ExactText(Rational(q.above.a, q.below.a));
        const std::string rest = LinearText(q.rest.a, q.rest.b);
        const bool quotientFirst = e.layout == 2;
        // Keeps the quotient on the side where the equation has its difference: left for layout 2,
        // right for layout 0.
        const auto side = [&](const std::string& left) {
            return Literal(quotientFirst ? left + " = " + rest : rest + " = " + left);
        };
        return Step(
            TARNELLO_TR("Steps", "%1: %2; where x ≠ 0, %3 = %4: %5"),
            {RemovalRule(e), side(quotient), Literal(quotient), Literal(value), side(value)});
    }
    const auto arg = [](TTerm term) { return LinearText(term.a, term.b); };
    // Only kinds 2 and 4 use the power; n is not an exponent in the others.
    const std::int64_t power = Power(e.base, e.n);
    const std::string p = std::to_string(power);
    TMessage equation;
    switch (e.kind) {
        case 1:
            equation = Literal(arg(t[0]) + " = " + arg(t[1]));
            break;
        case 2:
            equation = Literal(arg(t[0]) + " = " + p);
            break;
        case 3:
            // Clearing t[0] = t[1] / t[2] moves the denominator to the left, t[0]·t[2] = t[1]; for
            // layout 2, t[0] / t[1] = t[2] becomes t[0] = t[1]·t[2]. The flag given to WithProduct
            // follows the side on which the product ends up.
            if (e.layout == 0 && e.sign == 0) {
                equation = Cleared(arg(t[0]) + " = " + QuotientOf(t[1], t[2]),
                                   WithProduct(t[0], t[2], arg(t[1]), true));
            } else if (e.layout == 0) {
                equation = WithProduct(t[1], t[2], arg(t[0]), false);
            } else if (e.layout == 1) {
                equation = WithProduct(t[0], t[1], arg(t[2]), true);
            } else {
                equation = Cleared(QuotientOf(t[0], t[1]) + " = " + arg(t[2]),
                                   WithProduct(t[1], t[2], arg(t[0]), false));
            }
            break;
        default:
            if (e.sign == 0) {
                equation = WithProduct(t[0], t[1], p, true);
            } else {
                TMessage cleared = Literal(arg(t[0]) + " = " + ScaledText(power, t[1]));
                // Only a two-term denominator with a power other than 1 leaves brackets to expand:
                // (3x - 5) / (x + 2) = 8 is cleared to 3x - 5 = 8(x + 2), then multiplied out to
                // 3x - 5 = 8x + 16.
                if (TwoTerms(t[1]) && power != 1) {
                    cleared =
                        Step(TARNELLO_TR("Steps", "%1; multiplied out: %2"),
                             {cleared, Literal(arg(t[0]) + " = " +
                                               PolynomialText(0, power * t[1].a, power * t[1].b))});
                }
                equation = Cleared(QuotientOf(t[0], t[1]) + " = " + p, cleared);
            }
            break;
    }
    return Step(TARNELLO_TR("Steps", "%1: %2"), {RemovalRule(e), equation});
}

// Lists each distinct argument once, in the order of the terms, so that a logarithm occurring
// twice is not listed twice.
std::vector<TTerm> Arguments(const TEquation& equation) {
    std::vector<TTerm> arguments;
    for (const TTerm term : equation.terms) {
        // Both zero marks a term the kind does not use, not an argument of 0.
        if (term.a == 0 && term.b == 0) continue;
        bool seen = false;
        for (const TTerm other : arguments) seen = seen || (other.a == term.a && other.b == term.b);
        if (!seen) arguments.push_back(term);
    }
    return arguments;
}

TRational ArgumentAt(TTerm term, TRational root) { return Linear(term.a, term.b, root); }

}  // namespace tarnello_u1::detail

// Over a million seeded equations across levels, formats and separators: each equation text
// reads back into its base and terms, each kept root solves it exactly and lies inside every
// logarithm's domain, no root in the domain is lost, and every solution text has its exact form.
// TARNELLO_PROPERTY_EQUATIONS sets how many equations (for a longer run by hand).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number_text.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"

using namespace tarnello_u1;
using numbertext::Int128;

namespace {

// Kept unreduced, and the denominator may be negative, as in roots over 2a with a < 0. Code that
// needs the sign must therefore look at num * den, not at num alone.
struct Rational {
    Int128 num = 0;
    Int128 den = 1;
};

// Cross-multiplying compares values without reducing them, so 2/4 equals 1/2. It also makes 0/0
// equal to everything, so callers must rule out a zero denominator themselves.
bool operator==(Rational x, Rational y) { return x.num * y.den == y.num * x.den; }

Rational operator*(Rational x, Rational y) { return {x.num * y.num, x.den * y.den}; }

// a*x + b at x.
Rational At(TTerm term, Rational x) { return {term.a * x.num + term.b * x.den, x.den}; }

// One side of the equation as read from its text: logarithms of linear arguments, or a number.
struct Side {
    std::vector<TTerm> logs;
    // signs[i - 1] applies to logs[i]; the first logarithm of a side has no sign.
    std::vector<char> signs;  // between the logarithms: '+' or '-'
    std::optional<std::int32_t> number;
};

struct ParsedEquation {
    std::int32_t base = 0;
    Side left, right;
};

// Eats the text from its front. A failed Take or Integer leaves the text as it was, so callers can
// try one alternative after another. Only a view is held: the text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Take(std::string_view token) {
        if (text_.substr(0, token.size()) != token) return false;
        text_.remove_prefix(token.size());
        return true;
    }
    std::optional<std::int32_t> Integer() {
        std::size_t length = text_.size() > 0 && text_[0] == '-' ? 1 : 0;
        const std::size_t start = length;
        while (length < text_.size() && text_[length] >= '0' && text_[length] <= '9') ++length;
        if (length == start) return std::nullopt;
        // The scan above has let through only an optional minus and digits, so std::stoi reads all
        // of them; a value beyond int makes it throw.
        const std::int32_t value = std::stoi(std::string(text_.substr(0, length)));
        text_.remove_prefix(length);
        return value;
    }
    bool Done() const { return text_.empty(); }

private:
    std::string_view text_;
};

// a*x + b as LinearText writes it: "3x - 5", "-x + 4", "x", "7".
std::optional<TTerm> ReadLinear(Reader& in) {
    TTerm term;
    // The coefficient -1 is written without its digit, and Integer would find no digits in "-x".
    if (in.Take("-x")) {
        term.a = -1;
    } else if (in.Take("x")) {
        term.a = 1;
    } else {
        const auto value = in.Integer();
        if (!value) return std::nullopt;
        // A number with no x after it is a constant argument: slope 0, and no further part is
        // read.
        if (!in.Take("x")) return TTerm{0, *value};
        // Only one spelling counts as right: "1x" must be "x", "-1x" must be "-x", and a zero
        // slope must leave out the x.
        if (*value == 0 || *value == 1 || *value == -1) return std::nullopt;
        term.a = *value;
    }
    if (in.Take(" + ")) {
        const auto b = in.Integer();
        // The operator carries the sign, so "3x + -5" and "3x + 0" are both rejected.
        if (!b || *b <= 0) return std::nullopt;
        term.b = *b;
    } else if (in.Take(" - ")) {
        const auto b = in.Integer();
        if (!b || *b <= 0) return std::nullopt;
        term.b = -*b;
    }
    return term;
}

// Reads one logarithm or number per round, then either the end or an operator that calls for
// another round. The pointer moves from the left side to the right at the equals sign, which may
// come once.
std::optional<ParsedEquation> Parse(std::string_view text) {
    Reader in(text);
    ParsedEquation parsed;
    Side* side = &parsed.left;
    for (;;) {
        if (in.Take("log")) {
            std::int32_t base = 0;
            for (std::int32_t digit = 2; digit <= 9; ++digit) {
                if (in.Take(SubscriptDigits[static_cast<std::size_t>(digit)])) base = digit;
            }
            // Base 0 means that no subscript from 2 to 9 was found. Later logarithms must repeat
            // the base of the first, as the checks below work with a single one.
            if (base == 0 || (parsed.base != 0 && base != parsed.base)) return std::nullopt;
            parsed.base = base;
            if (!in.Take("(")) return std::nullopt;
            const auto term = ReadLinear(in);
            if (!term || !in.Take(")")) return std::nullopt;
            side->logs.push_back(*term);
        } else {
            side->number = in.Integer();
            // A plain number may stand only on the right; on the left it makes the text invalid.
            if (!side->number || side == &parsed.left) return std::nullopt;
        }
        // The end counts only after an item on the right side. A text without an equals sign fails
        // here, and one ending in an operator fails in the next round, where no item is found.
        if (in.Done()) return side == &parsed.right ? std::optional(parsed) : std::nullopt;
        if (in.Take(" = ")) {
            if (side == &parsed.right) return std::nullopt;
            side = &parsed.right;
        } else if (in.Take(" + ")) {
            side->signs.push_back('+');
        } else if (in.Take(" - ")) {
            side->signs.push_back('-');
        } else {
            return std::nullopt;
        }
    }
}

// With the logarithms taken away, each side is a product of arguments over a product of
// arguments (or a power of the base): holds exactly when both sides are equal at x.
bool Solves(const ParsedEquation& e, Rational x) {
    const auto value = [&](const Side& side) {
        if (side.number) {
            Int128 power = 1;
            for (std::int32_t i = 0; i < *side.number; ++i) power *= e.base;
            return Rational{power, 1};
        }
        Rational result = At(side.logs[0], x);
        for (std::size_t i = 1; i < side.logs.size(); ++i) {
            const Rational argument = At(side.logs[i], x);
            result = side.signs[i - 1] == '+'
                         ? result * argument
                         : Rational{result.num * argument.den, result.den * argument.num};
        }
        return result;
    };
    const Rational left = value(e.left);
    const Rational right = value(e.right);
    // An argument of zero that is divided by leaves a zero denominator, and 0/0 would compare
    // equal to anything, so both denominators are tested first.
    return left.den != 0 && right.den != 0 && left == right;
}

bool InDomain(const ParsedEquation& e, Rational x) {
    for (const Side* side : {&e.left, &e.right}) {
        for (const TTerm term : side->logs) {
            // Multiplying by the denominator gives the sign of the fraction even when that
            // denominator is negative: x + 5 at 6/-2 is -4/-2, and -4 * -2 = 8 > 0. Zero itself is
            // outside the domain.
            if (At(term, x).num * x.den <= 0) return false;
        }
    }
    return true;
}

// The reduced polynomial c2*x^2 + c1*x + c0, both sides cleared of their fractions and moved to
// one side, built from the parsed structure alone.
struct Polynomial {
    std::vector<Int128> c;  // c[i] is the coefficient of x^i
};

// Multiplies by a*x + b: each coefficient adds its b-fold at the same power and its a-fold one
// power higher. For x + 2, stored as {2, 1}, times 3x - 5 the result is {-10, 1, 3}, that is 3x^2
// + x - 10.
Polynomial Times(const Polynomial& p, TTerm term) {
    Polynomial r{std::vector<Int128>(p.c.size() + 1, 0)};
    for (std::size_t i = 0; i < p.c.size(); ++i) {
        r.c[i] += p.c[i] * term.b;
        r.c[i + 1] += p.c[i] * term.a;
    }
    return r;
}

// Cross-multiplies the two sides and subtracts. For log(3x + 1) - log(x - 1) = 2 in base 2, the
// left is (3x + 1) over (x - 1) and the right is 4 over 1, so the result is (3x + 1) - 4(x - 1) =
// -x + 5, stored as {5, -1}, with the root 5.
Polynomial Reduced(const ParsedEquation& e) {
    const auto split = [&](const Side& side, Polynomial& over, Polynomial& under) {
        over.c = {1};
        under.c = {1};
        if (side.number) {
            Int128 power = 1;
            for (std::int32_t i = 0; i < *side.number; ++i) power *= e.base;
            over.c = {power};
            return;
        }
        over = Times(over, side.logs[0]);
        for (std::size_t i = 1; i < side.logs.size(); ++i) {
            Polynomial& into = side.signs[i - 1] == '+' ? over : under;
            into = Times(into, side.logs[i]);
        }
    };
    Polynomial leftOver, leftUnder, rightOver, rightUnder;
    split(e.left, leftOver, leftUnder);
    split(e.right, rightOver, rightUnder);
    const auto multiply = [](const Polynomial& p, const Polynomial& q) {
        Polynomial r{std::vector<Int128>(p.c.size() + q.c.size() - 1, 0)};
        for (std::size_t i = 0; i < p.c.size(); ++i) {
            for (std::size_t j = 0; j < q.c.size(); ++j) r.c[i + j] += p.c[i] * q.c[j];
        }
        return r;
    };
    const Polynomial a = multiply(leftOver, rightUnder);
    const Polynomial b = multiply(rightOver, leftUnder);
    Polynomial d{std::vector<Int128>(std::max(a.c.size(), b.c.size()), 0)};
    for (std::size_t i = 0; i < a.c.size(); ++i) d.c[i] += a.c[i];
    for (std::size_t i = 0; i < b.c.size(); ++i) d.c[i] -= b.c[i];
    while (d.c.size() > 1 && d.c.back() == 0) d.c.pop_back();
    // The product of two arguments keeps its sign, which fixes the order of the two roots.
    if (b.c.size() > a.c.size()) {
        // Negating keeps the roots but swaps their order: -x^2 + 5x - 6 yields 2 before 3, while
        // x^2 - 5x + 6 yields 3 before 2.
        for (Int128& coefficient : d.c) coefficient = -coefficient;
    }
    return d;
}

// The rational roots, the one with +sqrt(D) first; nullopt where the engine would have drawn
// again (no degree, no real or no rational root).
std::optional<std::vector<Rational>> RationalRoots(const Polynomial& p) {
    // Reduced has stripped leading zeros, so the size tells the degree and the divisor p.c[1] is
    // not zero.
    if (p.c.size() == 2) return std::vector<Rational>{{-p.c[0], p.c[1]}};
    if (p.c.size() != 3) return std::nullopt;
    const Int128 a = p.c[2], b = p.c[1], c = p.c[0];
    const Int128 d = b * b - 4 * a * c;
    if (d < 0) return std::nullopt;
    // Counts up to the integer part of the root, which keeps the test for a perfect square exact,
    // with no floating point. The time grows with the root of d.
    Int128 s = 0;
    while ((s + 1) * (s + 1) <= d) ++s;
    if (s * s != d) return std::nullopt;
    // A double root is listed once, since the solution text is expected to hold it once.
    if (s == 0) return std::vector<Rational>{{-b, 2 * a}};
    return std::vector<Rational>{{-b + s, 2 * a}, {-b - s, 2 * a}};
}

std::vector<std::string> Values(const std::string& solution) {
    const auto at = solution.find("; ");
    if (at == std::string::npos) return {solution};
    return {solution.substr(0, at), solution.substr(at + 2)};
}

// A setting that does not start with a number reads as 0, and the test then draws no equations.
std::int64_t EquationsToCheck() {
    const char* setting = std::getenv("TARNELLO_PROPERTY_EQUATIONS");
    return setting != nullptr ? std::atoll(setting) : 1'000'000;
}

TEST(Properties, EverySolutionIsExactlyRight) {
    const std::int64_t total = EquationsToCheck();
    TResultFormatScope format(false);
    std::int64_t checked = 0;
    // Each seed adds 1000 checks, 500 equations in two formats, so the total is rounded up to
    // whole seeds. The moduli 3, 25 and 2 share no factor: 150 seeds in a row meet each
    // combination of level, count and separator once.
    for (std::uint32_t seed = 1; checked < total; ++seed) {
        const std::int32_t level = 1 + static_cast<std::int32_t>(seed % 3);
        const std::int32_t count = 1 + static_cast<std::int32_t>(seed % 25);
        const std::string separator = seed % 2 == 0 ? "." : ",";

        // The same seed in both formats draws the same equations: the format changes only how
        // the kept roots are written.
        std::vector<TDrawnEquation> exact;
        format.SetSeparator(separator);
        format.SetDecimal(false);
        SeedRandom(seed);
        for (int i = 0; i < 500; ++i) exact.push_back(DrawEquation(level, count));
        format.SetDecimal(true);
        // Seeding again restarts the sequence for the second pass. The first pass must be complete
        // by now, or its remaining draws would come from the restarted sequence.
        SeedRandom(seed);
        for (const TDrawnEquation& fractions : exact) {
            // Drawn at the top of each round, before the continue below can skip the rest, so that
            // both passes stay in step.
            const TDrawnEquation decimals = DrawEquation(level, count);
            ASSERT_EQ(decimals.Equation, fractions.Equation);
            const auto parsed = Parse(fractions.Equation);
            ASSERT_TRUE(parsed.has_value()) << fractions.Equation;
            ASSERT_EQ(parsed->base, fractions.equation.base) << fractions.Equation;
            std::vector<TTerm> read = parsed->left.logs;
            read.insert(read.end(), parsed->right.logs.begin(), parsed->right.logs.end());
            for (std::size_t i = 0; i < fractions.equation.terms.size(); ++i) {
                const TTerm drawn = fractions.equation.terms[i];
                // Slots of the drawn equation beyond the terms that were read must hold a default
                // term; a term lost from the text shows up here as well.
                const TTerm back = i < read.size() ? read[i] : TTerm{};
                ASSERT_TRUE(drawn.a == back.a && drawn.b == back.b) << fractions.Equation;
            }

            // These roots come from the parsed text alone, so they check the engine's solution
            // without relying on its own solving.
            const auto roots = RationalRoots(Reduced(*parsed));
            ASSERT_TRUE(roots.has_value()) << fractions.Equation;
            std::vector<Rational> inDomain;
            for (const Rational root : *roots) {
                if (InDomain(*parsed, root)) inDomain.push_back(root);
            }
            if (inDomain.empty()) {
                ASSERT_EQ(fractions.Solution, "no solution") << fractions.Equation;
                ASSERT_EQ(decimals.Solution, "no solution") << fractions.Equation;
                ASSERT_TRUE(fractions.noSolutionAllowed) << fractions.Equation;
                continue;
            }
            const std::vector<std::string> written = Values(fractions.Solution);
            const std::vector<std::string> rounded = Values(decimals.Solution);
            ASSERT_EQ(written.size(), inDomain.size()) << fractions.Equation;
            ASSERT_EQ(rounded.size(), inDomain.size()) << fractions.Equation;
            for (std::size_t i = 0; i < inDomain.size(); ++i) {
                const auto value = numbertext::ParseNumberText(written[i], separator);
                ASSERT_TRUE(value.has_value()) << written[i];
                const Rational root{value->num, value->den};
                // Compared place by place: the order of the roots counts, not just the set of
                // them.
                ASSERT_TRUE(root == inDomain[i]) << fractions.Equation << ": " << written[i];
                ASSERT_TRUE(Solves(*parsed, root)) << fractions.Equation << ": " << written[i];
                // The parser yields a positive denominator, so the remainder is zero exactly for
                // whole values, and only those may be written as integers.
                ASSERT_EQ(value->form == numbertext::TForm::Integer, root.num % root.den == 0);
                ASSERT_TRUE(value->form != numbertext::TForm::Fraction ||
                            numbertext::Gcd(value->num, value->den) == 1);
                const auto num = static_cast<std::int64_t>(inDomain[i].num);
                const auto den = static_cast<std::int64_t>(inDomain[i].den);
                // The unreduced root goes straight to the formatter, whose forced decimals must
                // match the text drawn in the decimal format.
                ASSERT_EQ(rounded[i], QuotientText64(num, den, true)) << fractions.Equation;
            }
        }
        checked += 2 * static_cast<std::int64_t>(exact.size());
    }
}

}  // namespace

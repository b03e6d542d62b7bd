// Over seeded equations in both formats: each kind of mistake made on purpose is named as that
// kind (or as another kind that is just as true of the same value), and random wrong answers
// never get a diagnosis that calls them right or claims what is not true of them. The answers
// are typed as learners type them: with blanks around a value, an "x =" before it, decimals cut
// off or rounded to any number of places, zeros the check does not forgive, two values joined
// otherwise than by "; ", a box of blanks. What is true is worked out here on its own, from the
// equation's terms and the values this test wrote, with exact rationals and doubles; each claim
// the diagnosis makes of a value is held against it. TARNELLO_PROPERTY_EQUATIONS / 25 sets how
// many equations (1,000,000 by default: 40,000 equations, about 800,000 wrong answers).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "number_text.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"

using namespace tarnello_u1;
using numbertext::Int128;

namespace {

// A rational number as a pair of integers. Code below expects den above zero: Positive, Cut and
// Round read the sign of the number from num alone. Reduced makes it so, and the places that build
// a Q by hand only negate num or write a positive den.
struct Q {
    Int128 num = 0;
    Int128 den = 1;
};

// Moves the sign into the numerator, then divides both by their common divisor: 6 and -4 become -6
// and 4, then -3/2. The denominator must not be zero; RationalRoots returns before calling this
// when the coefficient it would divide by is zero.
Q Reduced(Int128 num, Int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Dividing only when g exceeds 1 also keeps a divisor of 0 from ever being divided by.
    const Int128 g = numbertext::Gcd(num, den);
    return g > 1 ? Q{num / g, den / g} : Q{num, den};
}

// Cross-multiplying makes fractions equal whether or not they are reduced, so 2/4 equals 1/2. Many
// checks below lean on this, since a flipped or cut value may be held in another form than the
// root.
bool operator==(Q x, Q y) { return x.num * y.den == y.num * x.den; }
double AsDouble(Q x) { return static_cast<double>(x.num) / static_cast<double>(x.den); }

// p[0]*x^2 + p[1]*x + p[2] = 0
using Poly = std::array<Int128, 3>;

// Plain repeated multiplication, exact in 128 bits; n of zero or less gives 1. Used both for base
// to the n and for the scale 10^k of k decimal places.
Int128 Power(Int128 base, int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i) p *= base;
    return p;
}

// left = right brought to one side: 2x + 1 = x + 4 becomes {0, 1, -3}, whose root is 3. Widening
// the left operand first makes the subtraction run in 128 bits.
Poly Line(TTerm left, TTerm right) {
    return {0, Int128{left.a} - right.a, Int128{left.b} - right.b};
}
// Adds coefficient by coefficient. Together with Sub this builds the slips in which arguments are
// added or subtracted where they should be multiplied or divided.
TTerm Add(TTerm x, TTerm y) { return {x.a + y.a, x.b + y.b}; }
TTerm Sub(TTerm x, TTerm y) { return {x.a - y.a, x.b - y.b}; }
// x * y = k brought to one side. For (x + 1)(x + 2) = 12 it gives {1, 3, -10}, with roots 2 and
// -5. The leading coefficient is zero when either factor has no x, so the result may be a line.
Poly Product(TTerm x, TTerm y, Int128 k) {
    return {Int128{x.a} * y.a, Int128{x.a} * y.b + Int128{y.a} * x.b, Int128{x.b} * y.b - k};
}

// The equation without logarithms, from the kind's rules.
Poly RightReduction(const TEquation& e) {
    const auto& t = e.terms;
    // The right-hand side once the logarithm is taken away: log A = n turns into A = base^n.
    const Int128 p = Power(e.base, e.n);
    // Roots of these polynomials are only candidates. Dropping the logarithms also drops the
    // demand that each argument be positive, so InDomain has to sift the roots afterwards.
    switch (e.kind) {
        case 1:
            return Line(t[0], t[1]);
        case 2:
            return {0, t[0].a, t[0].b - p};
        case 3:
            // log A1 + log A2 = log A3, hence A1 * A2 = A3.
            if (e.layout == 1) {
                const Poly product = Product(t[0], t[1], 0);
                return {product[0], product[1] - t[2].a, product[2] - t[2].b};
            }
            // log A1 = log A2 + log A3, hence A1 = A2 * A3; the product is formed first and A1
            // taken off its lower two coefficients.
            if (e.layout == 0 && e.sign == 1) {
                const Poly product = Product(t[1], t[2], 0);
                return {product[0], product[1] - t[0].a, product[2] - t[0].b};
            }
            if (e.layout == 0) {  // A1 * A3 = A2
                const Poly product = Product(t[0], t[2], 0);
                return {product[0], product[1] - t[1].a, product[2] - t[1].b};
            }
            {  // A1 = A2 * A3
                const Poly product = Product(t[1], t[2], 0);
                return {product[0], product[1] - t[0].a, product[2] - t[0].b};
            }
        default:
            // With sign 0 two logarithms add up to n, so the product of the arguments equals p.
            // Otherwise they are subtracted, and A1 / A2 = p is cleared of its fraction as A1 - p
            // * A2 = 0.
            if (e.sign == 0) return Product(t[0], t[1], p);
            return {0, t[0].a - p * t[1].a, t[0].b - p * t[1].b};
    }
}

// The equations the typical slips lead to, by the kind of slip.
std::vector<std::pair<TMistake, Poly>> SlipReductions(const TEquation& e) {
    const auto& t = e.terms;
    const Int128 p = Power(e.base, e.n);
    // Two ways of getting the power wrong: n times the base, and the base and exponent swapped.
    // For base 2 and n = 3 the right power is 8 and the wrong ones are 6 and 9.
    std::vector<Int128> wrongPowers;
    for (const Int128 k : {Int128{e.n} * e.base, Power(e.n, e.base)}) {
        // A wrong power that equals the right one is no mistake: for base 2 and n = 2 all three
        // are 4, and keeping it would have the right equation listed as a slip.
        if (k != p) wrongPowers.push_back(k);
    }
    std::vector<std::pair<TMistake, Poly>> slips;
    switch (e.kind) {
        case 2:
            for (const Int128 k : wrongPowers)
                slips.push_back({TMistake::PowerRule, {0, t[0].a, t[0].b - k}});
            break;
        case 3:
            // The arguments are added instead of multiplied: A1 + A2 = A3. The x may cancel in
            // such a line, leaving {0, 0, c}; those who read the list must allow for that.
            if (e.layout == 1) slips.push_back({TMistake::SumRule, Line(Add(t[0], t[1]), t[2])});
            if (e.layout == 0 && e.sign == 1) {
                slips.push_back({TMistake::SumRule, Line(t[0], Add(t[1], t[2]))});
            }
            // The quotient A2 / A3 is taken as the difference A2 - A3.
            if (e.layout == 0 && e.sign == 0) {
                slips.push_back({TMistake::DifferenceRule, Line(t[0], Sub(t[1], t[2]))});
            }
            if (e.layout == 2)
                slips.push_back({TMistake::DifferenceRule, Line(Sub(t[0], t[1]), t[2])});
            break;
        case 4:
            if (e.sign == 0) {
                // Here the slip keeps the right power p but adds the arguments; the PowerRule
                // entries that follow do the reverse, with the right product and a wrong power.
                slips.push_back(
                    {TMistake::SumRule, {0, Int128{t[0].a} + t[1].a, Int128{t[0].b} + t[1].b - p}});
                for (const Int128 k : wrongPowers)
                    slips.push_back({TMistake::PowerRule, Product(t[0], t[1], k)});
            } else {
                slips.push_back({TMistake::DifferenceRule,
                                 {0, Int128{t[0].a} - t[1].a, Int128{t[0].b} - t[1].b - p}});
                for (const Int128 k : wrongPowers) {
                    slips.push_back(
                        {TMistake::PowerRule, {0, t[0].a - k * t[1].a, t[0].b - k * t[1].b}});
                }
            }
            break;
        // Kind 1 compares two single logarithms, with nothing to combine and no power to work out,
        // so its list stays empty.
        default:
            break;
    }
    return slips;
}

Int128 Evaluate(const Poly& p, Q x) {
    // The polynomial times den squared, which keeps everything in integers. It is zero exactly
    // where the polynomial is, but is otherwise not its value: {1, 3, -10} at 1/2 gives 1 + 6 - 40
    // = -33, four times -8.25.
    return p[0] * x.num * x.num + p[1] * x.num * x.den + p[2] * x.den * x.den;
}

// The rational roots of a polynomial of degree 1 or 2; none for one without x.
std::vector<Q> RationalRoots(const Poly& p) {
    if (p[0] == 0) {
        // Without x the equation holds for every number or for none, so there is no single root to
        // name.
        if (p[1] == 0) return {};
        return {Reduced(-p[2], p[1])};
    }
    // Integer coefficients have rational roots exactly when the discriminant is a perfect square.
    // For {1, 3, -10} it is 9 + 40 = 49, so s = 7 and the roots are (-3 + 7) / 2 = 2 and (-3 - 7)
    // / 2 = -5.
    const Int128 d = p[1] * p[1] - 4 * p[0] * p[2];
    if (d < 0) return {};
    // The square root in doubles is only a first guess, as a large d does not fit a double
    // exactly. The two loops then move s to the largest integer whose square does not exceed d.
    auto s = static_cast<Int128>(std::sqrt(static_cast<double>(d)));
    while (s * s > d) --s;
    while ((s + 1) * (s + 1) <= d) ++s;
    if (s * s != d) return {};
    std::vector<Q> roots{Reduced(-p[1] + s, 2 * p[0])};
    // A double root is listed once, so that the number of roots can be compared with the number of
    // values typed.
    if (s != 0) roots.push_back(Reduced(-p[1] - s, 2 * p[0]));
    return roots;
}

// Every real root, in doubles.
std::vector<double> RealRoots(const Poly& p) {
    const auto a = static_cast<double>(p[0]);
    const auto b = static_cast<double>(p[1]);
    const auto c = static_cast<double>(p[2]);
    // The leading coefficient is tested as an integer, before anything is divided by it. Unlike
    // RationalRoots, this lists a double root twice, which does no harm where the result is only
    // searched for a near value.
    if (p[0] == 0) return p[1] == 0 ? std::vector<double>{} : std::vector<double>{-c / b};
    const double d = b * b - 4 * a * c;
    if (d < 0) return {};
    return {(-b + std::sqrt(d)) / (2 * a), (-b - std::sqrt(d)) / (2 * a)};
}

// The sign of a * x + b, worked out as a * num + b * den; the two agree because den is positive.
// Zero does not pass, as there is no logarithm of zero.
bool Positive(TTerm term, Q x) { return (Int128{term.a} * x.num + Int128{term.b} * x.den) > 0; }

bool InDomain(const TEquation& e, Q x) {
    for (const TTerm term : e.terms) {
        // A term whose coefficients are both zero is passed over. It would otherwise evaluate to
        // 0, fail the test and reject every x.
        if ((term.a != 0 || term.b != 0) && !Positive(term, x)) return false;
    }
    return true;
}

// A typed value, known exactly because the test wrote it.
struct Typed {
    std::string text;  // the value alone, as the diagnosis quotes it
    // What the text says, not the root it came from: a root of 2/3 written as 0.667 is held here
    // as 667/1000.
    Q value;
    // Opens the tolerant comparisons in Truth. Integers and fractions leave it false and must
    // match exactly; Written also leaves it false for a whole number in the decimal format.
    bool decimal = false;
    int places = 0;         // of a decimal, as written
    std::string raw = {};   // as typed into the box, where that differs from text
    bool fraction = false;  // written p/q
};

// Compares in doubles, so callers that must accept a difference of exactly the tolerance add 1e-9
// to it.
bool Near(Q x, double y, double tolerance) { return std::fabs(AsDouble(x) - y) <= tolerance; }

// What is true of one value.
// x to k places, cut off towards zero, or rounded half away from zero.
Q Cut(Q x, int k) {
    // Works on the magnitude and puts the sign back at the end, so negative values are cut towards
    // zero too: -5/3 to 2 places is 500 / 3 = 166, hence -1.66. The result is reduced, so zeros at
    // the end are not remembered.
    const Int128 scale = Power(10, k);
    const Int128 magnitude = (x.num < 0 ? -x.num : x.num) * scale / x.den;
    return Reduced(x.num < 0 ? -magnitude : magnitude, scale);
}

Q Round(Q x, int k) {
    const Int128 scale = Power(10, k);
    // Adding half before the integer division, with everything doubled to stay whole. For 1/16 to
    // 3 places: (2 * 1000 + 16) / 32 = 63, so 0.0625 goes up to 0.063, and -1/16 goes to -0.063.
    const Int128 magnitude = (2 * (x.num < 0 ? -x.num : x.num) * scale + x.den) / (2 * x.den);
    return Reduced(x.num < 0 ? -magnitude : magnitude, scale);
}

bool SolvesSlip(const Poly& p, const Typed& v) {
    // An equation that has lost its x would evaluate to zero for every value or for none, so it
    // can't say anything about this one.
    if (p[0] == 0 && p[1] == 0) return false;
    if (Evaluate(p, v.value) == 0) return true;
    if (!v.decimal) return false;
    // A rational root rounds to the value exactly, ties away from zero; an irrational one is
    // never on the edge.
    const std::vector<Q> rational = RationalRoots(p);
    // If one root is rational, so is the other, and a line has a rational root, so nothing
    // irrational is left to try once this loop fails.
    if (!rational.empty() || (p[0] == 0 && p[1] != 0)) {
        for (const Q root : rational) {
            if (Round(root, 3) == v.value) return true;
        }
        return false;
    }
    for (const double root : RealRoots(p)) {
        // Half a unit of the third place: the widest gap between a root and its three-place text.
        if (Near(v.value, root, 0.0005)) return true;
    }
    return false;
}

// What the test knows of one equation, and the judge of each claim. It keeps a reference to the
// equation, which must outlive it. The test fills candidates first and then copies into kept those
// that pass InDomain; the predicates below mean nothing until both are done.
struct Truth {
    const TEquation& e;
    std::vector<Q> candidates;  // roots before the domain check
    std::vector<Q> kept;

    [[nodiscard]] bool IsRejected(const Typed& v) const {
        for (const Q c : candidates) {
            if (InDomain(e, c)) continue;
            // A typed decimal may differ from the rejected root by up to half a unit of the third
            // place. The extra 1e-9 admits exact ties: 1/16 typed as 0.063 is off by 0.0005, which
            // doubles may put slightly above the limit.
            if (v.value == c || (v.decimal && Near(v.value, AsDouble(c), 0.0005 + 1e-9)))
                return true;
        }
        return false;
    }
    [[nodiscard]] bool IsFlipped(const Typed& v) const {
        for (const Q r : kept) {
            const Q flipped{-r.num, r.den};
            // A root of zero is left out, because its flipped value is zero again and the right
            // answer would count as a mistake in sign.
            if (r.num != 0 && (v.value == flipped || (v.decimal && v.value == Round(flipped, 3))))
                return true;
        }
        return false;
    }
    [[nodiscard]] bool NearKept(const Typed& v) const {
        for (const Q r : kept) {
            // Wide enough for a root cut to a single place, which is off by less than 0.1: 2/3
            // typed as 0.6 still counts. It shows that a value was meant for a root, not that it
            // is right.
            if (Near(v.value, AsDouble(r), 0.1 + 1e-9)) return true;
        }
        return false;
    }
    [[nodiscard]] bool AnySlip(const Typed& v) const {
        for (const auto& slip : SlipReductions(e)) {
            if (SolvesSlip(slip.second, v)) return true;
        }
        return false;
    }
    // Exactly a root of the equation without logarithms or of a slip's equation.
    [[nodiscard]] bool SolvesExactly(const Typed& v) const {
        // No rounding is allowed here, since this backs the wording that a value solves an
        // equation. Rounded decimals are claimed in other words and judged by RoundsARoot.
        if (Evaluate(RightReduction(e), v.value) == 0) return true;
        for (const auto& slip : SlipReductions(e)) {
            const Poly& p = slip.second;
            // As in SolvesSlip, a slip's equation without x is skipped, or 0 = 0 would make every
            // value a solution.
            if ((p[0] != 0 || p[1] != 0) && Evaluate(p, v.value) == 0) return true;
        }
        return false;
    }
    [[nodiscard]] bool RoundsARoot(const Typed& v) const {
        if (!v.decimal) return false;
        // Looks through all candidates, not just the kept ones, because a rejected root can be
        // rounded as well; the roots of the slips come after.
        for (const Q c : candidates) {
            if (Near(v.value, AsDouble(c), 0.0005 + 1e-9)) return true;
        }
        return AnySlip(v);
    }
    [[nodiscard]] bool CutTo(const Typed& v, int k) const {
        for (const Q r : kept) {
            // Counts as cut off only where rounding would have given something else. For 2/3 at 2
            // places 0.66 is cut and 0.67 rounded, but for 1/3 both are 0.33 and nobody could tell
            // which was done.
            if (Cut(r, k) == v.value && !(Round(r, k) == v.value)) return true;
        }
        return false;
    }
    [[nodiscard]] bool RoundedTo(const Typed& v, int k) const {
        for (const Q r : kept) {
            // Compares values, not the places typed: for a root of 1/2, a typed 0.5 passes for
            // each k from 1 on.
            if (Round(r, k) == v.value) return true;
        }
        return false;
    }
    [[nodiscard]] bool CutOrRounded(const Typed& v) const {
        for (int k = 1; k <= 6; ++k) {
            if (CutTo(v, k) || RoundedTo(v, k)) return true;
        }
        return false;
    }
    // A kept root, or where results are decimals, the text written for one.
    [[nodiscard]] bool RightValue(const Typed& v, bool decimalFormat) const {
        for (const Q r : kept) {
            // The rounded form is right only in the decimal format. With fractions asked for,
            // 0.667 for 2/3 is not the right value.
            if (v.value == r || (decimalFormat && v.value == Round(r, 3))) return true;
        }
        return false;
    }
    [[nodiscard]] bool AnyRounded() const {
        for (const Q r : kept) {
            // True when some solution can't be written exactly in three places: 1/3 qualifies, 1/8
            // = 0.125 does not.
            if (!(Round(r, 3) == r)) return true;
        }
        return false;
    }
    [[nodiscard]] bool Slip(TMistake kind, const Typed& v) const {
        for (const auto& [slipKind, p] : SlipReductions(e)) {
            // Goes on after a slip of this kind that does not fit, as PowerRule can be in the list
            // twice, once for each wrong power.
            if (slipKind == kind && SolvesSlip(p, v)) return true;
        }
        return false;
    }

    // Whether the diagnosis claims only what is true of the answer.
    [[nodiscard]] bool Holds(TMistake kind, const std::string& answer,
                             const std::vector<Typed>& values) const {
        // False for an empty list, so claims about a value can't hold for an answer that has none.
        const auto any = [&](auto&& test) {
            for (const Typed& v : values) {
                if (test(v)) return true;
            }
            return false;
        };
        // One fitting value is enough for most kinds, as an answer may hold two and the diagnosis
        // may speak of either. Which value it speaks of is checked later, from its wording.
        switch (kind) {
            // Reached only for answers already found wrong, for which naming no mistake is itself
            // false.
            case TMistake::None:
                return false;
            case TMistake::Unanswered:
                return answer == "?" || values.empty();
            case TMistake::Domain:
                return any([&](const Typed& v) { return IsRejected(v); });
            case TMistake::Sign:
                return any([&](const Typed& v) { return IsFlipped(v); });
            case TMistake::SumRule:
            case TMistake::DifferenceRule:
            case TMistake::PowerRule:
                return any([&](const Typed& v) { return Slip(kind, v); });
            case TMistake::NoneClaimed:
                return answer == "no solution" && !kept.empty();
            case TMistake::NoneLeft:
                return kept.empty() && answer != "no solution";
            case TMistake::Missing:
                // Fewer values than solutions, or one of them given twice.
                return (values.size() < kept.size() ||
                        (values.size() == 2 && values[0].value == values[1].value)) &&
                       any([&](const Typed& v) { return NearKept(v); });
            // Looks for the separator in the answer instead of counting values, because "3;   "
            // holds one value and still counts as one too many.
            case TMistake::Extra:
                return answer.find("; ") != std::string::npos && kept.size() == 1 &&
                       any([&](const Typed& v) { return NearKept(v); });
            case TMistake::Mixed:
                return values.size() == 2 && kept.size() == 2 &&
                       any([&](const Typed& v) { return NearKept(v); });
            // Mistakes of form: as many values as solutions, and no value far from all of them.
            // The double negation says "all are near"; it would hold for an empty list, hence the
            // first test.
            case TMistake::Truncated:
            case TMistake::FewerPlaces:
            case TMistake::MorePlaces:
            case TMistake::Separator:
            case TMistake::NotReduced:
            case TMistake::DecimalTyped:
            case TMistake::OtherForm:
                return !values.empty() && values.size() == kept.size() &&
                       !any([&](const Typed& v) { return !NearKept(v); });
            // Claims nothing about the kind, so it can't be false here; the checks on the wording
            // still apply to it.
            case TMistake::Unknown:
                return true;
        }
        return false;
    }
};

std::string Text(Q x) {
    // Narrows to 64 bits, so both parts of x must fit.
    return QuotientText64(static_cast<std::int64_t>(x.num), static_cast<std::int64_t>(x.den),
                          false);
}

Typed Written(Q x, bool decimalFormat) {
    const std::string text = Text(x);
    // The text is read back so that value and places come from what was written, not from x. In
    // the decimal format 2/3 becomes "0.667" and the value 667/1000, which is what a reader of the
    // answer has to go by.
    const auto read = numbertext::ParseNumberText(text, ResultFormat().DecimalSeparator());
    // Only a number that is not whole gets the decimal flag, as whole numbers are written exactly
    // in either format.
    Typed typed{text, read ? Q{read->num, read->den} : x, decimalFormat && x.num % x.den != 0};
    typed.places = read ? read->places : 0;
    typed.fraction = text.find('/') != std::string::npos;
    return typed;
}

// The same value typed otherwise: blanks around it or an "x =" before it.
Typed Decorated(Typed typed, const std::string& before, const std::string& after) {
    // Only raw changes. The value, and the text the diagnosis is expected to quote, stay those of
    // the bare number.
    typed.raw = before + typed.text + after;
    return typed;
}

// "3 decimal places", as the diagnosis counts them.
std::string PlacesText(int k) {
    // Must match the wording of the diagnosis letter for letter: if it differs, the searches built
    // from it find nothing and their checks pass without testing anything.
    return std::to_string(k) + (k == 1 ? " decimal place" : " decimal places");
}

// Whether the text says rest of the value as quoted: the quote standing alone, not the end of a
// longer number.
bool SaysOf(const std::string& text, const std::string& quote, const std::string& rest) {
    const std::string piece = quote + rest;
    // Goes through all matches, since an early one may be the tail of a longer number: "5 is
    // right" inside "1.5 is right" follows a point and is not counted, while a later one after a
    // space is.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        if (at == 0 || text[at - 1] == ' ') return true;
    }
    return false;
}

std::string Joined(const std::vector<Typed>& values) {
    std::string text;
    // Takes raw where it is set and text otherwise. The "; " put between values is the form in
    // which the test expects the solution to be written.
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : "; ") + (values[i].raw.empty() ? values[i].text : values[i].raw);
    return text;
}

std::int64_t EquationsToCheck() {
    const char* setting = std::getenv("TARNELLO_PROPERTY_EQUATIONS");
    // By default 1,000,000 / 25 = 40,000. A setting under 25, or one that is not a number, gives
    // 0: the main loop never runs, and the last expectations of the test fail because no mistake
    // was made.
    return (setting != nullptr ? std::atoll(setting) : 1'000'000) / 25;
}

// Counts for one kind of mistake: how often it was made on purpose and how often the diagnosis
// gave it that very name.
struct Tally {
    int made = 0;
    int named = 0;
    std::string examples;  // of the others, a few
};

// For each equation the test first settles the true solutions and compares them with the drawn
// one, then passes answers through the check lambda: mistakes of a known kind, right values in
// unusual forms, and random ones. The tallies are judged only after all equations are done.
TEST(DiagnosisProperties, NamesMistakesMadeOnPurposeAndClaimsNothingFalse) {
    const std::int64_t total = EquationsToCheck();
    TResultFormatScope format(false);
    std::map<TMistake, Tally> tallies;
    // A fixed seed and plain remainders make the random answers repeat from run to run. This
    // generator is local to the test.
    std::mt19937 pick(7);
    std::int64_t answers = 0;
    std::int64_t wrongAnswers = 0;
    const std::regex decimalsWord("[0-9] decimals");
    // "x = 8: it solves x = 8", "x = 0 gives x = 0": the value given as what it solves.
    const std::regex tautology("(^|: |, |\\. )x = ([^ ,:]+):? (it )?(solves|gives) x = \\2[,.: ]");
    std::int64_t checked = 0;
    // The total is looked at only between batches of 200, so the number of equations is rounded up
    // to a multiple of 200; the default takes 200 seeds.
    for (std::uint32_t seed = 1; checked < total; ++seed) {
        // Format and separator change at different rates, so four seeds in a row cover all pairs:
        // 1 is fractions with a point, 2 decimals with a comma, 3 fractions with a comma, 4
        // decimals with a point.
        format.SetDecimal(seed % 2 == 0);
        format.SetSeparator(seed % 4 < 2 ? "." : ",");
        const bool decimal = format.Decimal();
        const std::string separator = format.DecimalSeparator();
        SeedRandom(seed);
        for (int i = 0; i < 200; ++i, ++checked) {
            // The first argument follows the same parity as the format: 2 goes with decimals, 3
            // with fractions.
            const TDrawnEquation drawn = DrawEquation(2 + static_cast<std::int32_t>(seed % 2), 10);
            const TEquation& e = drawn.equation;
            Truth truth{e, RationalRoots(RightReduction(e)), {}};
            for (const Q c : truth.candidates) {
                if (InDomain(e, c)) truth.kept.push_back(c);
            }
            std::vector<Typed> written;
            // written[i] is the text of kept[i]; the cases below index both in step.
            for (const Q r : truth.kept) written.push_back(Written(r, decimal));
            // Ties the test's own working to the generator, down to the order and text of the
            // solutions. Without it, a disagreement about the solution would show up later as a
            // false diagnosis.
            ASSERT_EQ(drawn.Solution, truth.kept.empty() ? "no solution" : Joined(written));

            // Judges one answer. values lists what the answer holds, and intended is the mistake
            // made on purpose, or nullopt for a random answer. A failing ASSERT leaves only this
            // lambda, so the loops carry on with further answers.
            const auto check = [&](const std::string& answer, const std::vector<Typed>& values,
                                   std::optional<TMistake> intended) {
                const TDiagnosis d = Diagnose(answer, e, drawn.Solution);
                const std::string text = d.Text();
                const std::string where = drawn.Equation + " (" + drawn.Solution + "), answer \"" +
                                          answer + "\": " + std::string(MistakeName(d.kind)) +
                                          ": " + text;
                ++answers;
                // One box, as Solve normalises it for the verdict.
                if (AnswerIsCorrect(NormaliseValues(answer), drawn.Solution)) {
                    ASSERT_EQ(d.kind, TMistake::None) << where;
                    ASSERT_TRUE(text.empty()) << where;
                    return;
                }
                ++wrongAnswers;
                ASSERT_NE(d.kind, TMistake::None) << where;
                ASSERT_FALSE(text.empty()) << where;
                ASSERT_TRUE(truth.Holds(d.kind, answer, values)) << where;

                // Wordings a learner should never meet.
                const auto says = [&](std::string_view piece) {
                    return text.find(piece) != std::string::npos;
                };
                ASSERT_FALSE(says("x = x =")) << where;
                ASSERT_FALSE(says("is right, the other")) << where;
                ASSERT_FALSE(std::regex_search(text, decimalsWord)) << where;
                ASSERT_FALSE(std::regex_search(text, tautology)) << where;
                // Advice about rounding makes sense only if some solution needs it; with 1/8 =
                // 0.125 nothing was rounded.
                if (says("rounded to 3 places")) {
                    ASSERT_TRUE(truth.AnyRounded()) << where;
                }

                // Each claim made of a value is true of it.
                for (const Typed& v : values) {
                    // The checks in this loop are driven by the text: each one acts only if the
                    // diagnosis says that phrase of this very value.
                    const std::string x = "x = " + v.text;
                    // The strongest denial the diagnosis makes, so each explanation it could have
                    // given has to be ruled out: a slip, a rejected root, a flipped sign, a cut or
                    // rounded decimal, and the right value itself.
                    if (SaysOf(text, x, " is not a solution, and none of the usual slips")) {
                        ASSERT_FALSE(truth.AnySlip(v)) << where;
                        ASSERT_FALSE(truth.IsRejected(v)) << where;
                        ASSERT_FALSE(truth.IsFlipped(v)) << where;
                        ASSERT_FALSE(v.decimal && truth.CutOrRounded(v)) << where;
                        ASSERT_FALSE(truth.RightValue(v, decimal)) << where;
                    }
                    if (SaysOf(text, x, " solves ")) {
                        ASSERT_TRUE(truth.SolvesExactly(v)) << where;
                    }
                    if (SaysOf(text, x, " rounds a root of ")) {
                        ASSERT_TRUE(truth.RoundsARoot(v)) << where;
                    }
                    if (SaysOf(text, x, " has the sign flipped")) {
                        ASSERT_TRUE(truth.IsFlipped(v)) << where;
                    }
                    // The same range of places as in CutOrRounded.
                    for (int k = 1; k <= 6; ++k) {
                        if (SaysOf(text, v.text, " is cut off after " + PlacesText(k))) {
                            ASSERT_TRUE(truth.CutTo(v, k)) << where;
                        }
                        if (SaysOf(text, v.text, " is rounded to " + PlacesText(k))) {
                            ASSERT_TRUE(truth.RoundedTo(v, k)) << where;
                        }
                    }
                    // This phrase also begins "is right, but the box holds", so in that case both
                    // this check and the one on blanks apply.
                    if (SaysOf(text, v.text, " is right")) {
                        ASSERT_TRUE(truth.RightValue(v, decimal)) << where;
                    }
                    if (SaysOf(text, v.text, " is not reduced")) {
                        // The value must equal a solution exactly, hence false for the format: a
                        // rounded decimal is no unreduced fraction. The next line makes sure that
                        // the text really differs from the reduced form.
                        ASSERT_TRUE(v.fraction && truth.RightValue(v, false)) << where;
                        ASSERT_NE(v.text, Text(v.value)) << where;
                    }
                    if (SaysOf(text, v.text, " is right, but the box holds")) {
                        // An undecorated value has an empty raw and fails here, so the remark
                        // about blanks is allowed only where one was typed.
                        ASSERT_TRUE(v.raw.starts_with(" ") || v.raw.ends_with(" ")) << where;
                    }
                }
                // Reached only when the checks above have passed. A diagnosis that names another
                // kind than intended is therefore still a true one, and lowers the share in the
                // tally without failing here.
                if (intended) {
                    Tally& tally = tallies[*intended];
                    ++tally.made;
                    if (d.kind == *intended) {
                        ++tally.named;
                    } else if (tally.examples.size() < 5) {
                        tally.examples += "\n" + where;
                    }
                }
            };

            // On purpose.
            for (const Q c : truth.candidates) {
                if (InDomain(e, c)) continue;
                const Typed v = Written(c, decimal);
                // A rejected root has two true names, depending on what is left: if no candidate
                // survives, the answer should have been "no solution"; otherwise the value just
                // falls outside the domain.
                check(v.text, {v}, truth.kept.empty() ? TMistake::NoneLeft : TMistake::Domain);
                if (truth.kept.size() == 1) {
                    check(written[0].text + "; " + v.text, {written[0], v}, TMistake::Extra);
                }
            }
            for (const Q r : truth.kept) {
                const Q flipped{-r.num, r.den};
                bool isRoot = r.num == 0;
                // If the flipped value is itself a candidate, as with roots 2 and -2, it is either
                // right or rejected, and not a mistake in sign. Zero is excluded at the start,
                // being its own opposite.
                for (const Q c : truth.candidates) isRoot = isRoot || c == flipped;
                if (!isRoot) {
                    const Typed v = Written(flipped, decimal);
                    check(v.text, {v}, TMistake::Sign);
                }
            }
            if (truth.kept.size() == 2) {
                // The second solution is given alone, so that the case does not rest on the first
                // one always being there.
                check(written[1].text, {written[1]}, TMistake::Missing);
                const Typed wrong{"99", {99, 1}, false};
                check(written[0].text + "; 99", {written[0], wrong}, TMistake::Mixed);
            }
            if (!truth.kept.empty()) check("no solution", {}, TMistake::NoneClaimed);
            for (const auto& [kind, p] : SlipReductions(e)) {
                for (const Q s : RationalRoots(p)) {
                    bool known = false;  // also a root, or a flipped one: named as such
                    for (const Q c : truth.candidates)
                        known = known || c == s || c == Q{-s.num, s.den};
                    const Typed v = Written(s, decimal);
                    // With no solution kept, any value would also be a case of NoneLeft, so the
                    // slip would not be the one name to expect.
                    if (!known && !truth.kept.empty()) check(v.text, {v}, kind);
                }
            }
            if (truth.kept.size() == 1 && truth.kept[0].den != 1) {
                const Q r = truth.kept[0];
                if (!decimal) {
                    // Numerator and denominator doubled: 3/2 is typed as "6/4". The value stays r,
                    // and only the text is unreduced.
                    Typed unreduced{std::to_string(static_cast<long long>(2 * r.num)) + "/" +
                                        std::to_string(static_cast<long long>(2 * r.den)),
                                    r, false};
                    unreduced.fraction = true;
                    check(unreduced.text, {unreduced}, TMistake::NotReduced);
                    // The format is switched only while the text is made. It is back to fractions
                    // before check runs, so the diagnosis meets a decimal where a fraction was
                    // asked for.
                    format.SetDecimal(true);
                    const Typed asDecimal = Written(r, true);
                    format.SetDecimal(false);
                    check(asDecimal.text, {asDecimal}, TMistake::DecimalTyped);
                } else {
                    const double exact = AsDouble(r);
                    // Builds the text for k places from a double. For 5/3 and k = 2, rounded:
                    // 166.67 + 0.5 gives digits 167, split into 1 and 67, so "1.67".
                    const auto places = [&](double value, int k, bool round) {
                        const double scale = std::pow(10.0, k);
                        const double magnitude = std::fabs(value) * scale;
                        const auto digits = static_cast<long long>(
                            round ? std::floor(magnitude + 0.5) : std::floor(magnitude));
                        std::string text = std::to_string(digits / static_cast<long long>(scale));
                        std::string fraction =
                            std::to_string(digits % static_cast<long long>(scale));
                        // Puts back the zeros lost in the number: 1.05 has a fraction part of 5,
                        // which must be typed as "05".
                        while (fraction.size() < static_cast<std::size_t>(k))
                            fraction.insert(0, "0");
                        text += separator + fraction;
                        // The minus sign is left off when all digits are zero, so that "-0.00" is
                        // never typed.
                        return Typed{
                            (value < 0 && digits != 0 ? "-" : "") + text,
                            Reduced(value < 0 ? -digits : digits, static_cast<long long>(scale)),
                            true};
                    };
                    const std::string other = separator == "." ? "," : ".";
                    Typed swapped = written[0];
                    // Only the text changes. The value stays as meant, so the answer is still near
                    // its solution, as Holds demands for this kind.
                    swapped.text.replace(swapped.text.find(separator), separator.size(), other);
                    check(swapped.text, {swapped}, TMistake::Separator);
                    const Typed cut = places(exact, 3, false);
                    // Where cutting and rounding agree, as for 1/3, the cut text is the right
                    // answer and there is no mistake to name.
                    if (!(cut.value == written[0].value))
                        check(cut.text, {cut}, TMistake::Truncated);
                    const Typed two = places(exact, 2, true);
                    // Two places must differ from the right text and also from the three-place
                    // cut. For 0.6707 the cut is 0.670 and two places give 0.67: one value with
                    // two explanations, so it is skipped.
                    if (!(two.value == written[0].value) && !(two.value == cut.value)) {
                        check(two.text, {two}, TMistake::FewerPlaces);
                    }
                }
            }

            // The right values typed as learners type them.
            if (truth.kept.size() == 1) {
                const Typed& w = written[0];
                // Blanks on either side or both, and an "x =" with and without blanks. Those the
                // verdict forgives return early from check and are not tallied.
                for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
                         {" ", ""}, {"", "  "}, {" ", " "}, {"x = ", ""}, {"x=", ""}}) {
                    const Typed v = Decorated(w, before, after);
                    check(v.raw, {v}, TMistake::OtherForm);
                }
                // A separator with nothing after it: one value is held, but the box is laid out
                // for two.
                check(w.text + ";   ", {w}, TMistake::Extra);
                if (decimal && w.decimal) {
                    Typed zeros = w;
                    // Zeros at the end change neither the value nor its nearness to the root, only
                    // the text and the number of places.
                    zeros.text += "0000";
                    zeros.places += 4;
                    check(zeros.text, {zeros}, TMistake::OtherForm);
                    const Q r = truth.kept[0];
                    for (int k = 1; k <= 4; ++k) {
                        // Written to k places as typed, the zeros at the end kept.
                        for (const bool round : {false, true}) {
                            const Q q = round ? Round(r, k) : Cut(r, k);
                            // A value equal to the right one is no mistake. This also drops
                            // rounding to exactly three places.
                            if (q == Round(r, 3) || (round && k > 3 && Round(r, 3) == r)) continue;
                            // The same rule as in CutTo: a cut that rounding would have given too
                            // can't be named as a cut.
                            if (!round && q == Round(r, k)) continue;
                            const Int128 scale = Power(10, k);
                            // q already has at most k places, so this division is exact. For 1/48
                            // cut to 3 places q is 1/50 and the magnitude 20, which splits into 0
                            // and "20", padded to "0.020"; the right text is 0.021.
                            const Int128 magnitude = (q.num < 0 ? -q.num : q.num) * scale / q.den;
                            std::string digits =
                                std::to_string(static_cast<long long>(magnitude % scale));
                            while (digits.size() < static_cast<std::size_t>(k))
                                digits.insert(0, "0");
                            const std::string shown =
                                (q.num < 0 ? "-" : "") +
                                std::to_string(static_cast<long long>(magnitude / scale)) +
                                separator + digits;
                            Typed t{shown, q, true, k};
                            // Rounding to three places was skipped above, so MorePlaces stands for
                            // k = 4 alone.
                            check(shown, {t},
                                  !round  ? TMistake::Truncated
                                  : k < 3 ? TMistake::FewerPlaces
                                          : TMistake::MorePlaces);
                        }
                    }
                }
            }
            if (truth.kept.size() == 2) {
                // Both values are right and only what joins them differs from the "; " of the
                // solution.
                for (const std::string joint : {";", " or ", ", ", " and "}) {
                    check(written[0].text + joint + written[1].text, {written[0], written[1]},
                          TMistake::OtherForm);
                }
                const Typed blank = Decorated(written[1], " ", "");
                check(written[0].text + "; " + blank.raw, {written[0], blank}, TMistake::OtherForm);
                // The counterpart of the single solution followed by a separator: here two
                // solutions exist, so the empty half is a missing value and not one too many.
                check(written[0].text + ";  ", {written[0]}, TMistake::Missing);
            }

            // At random: integers, fractions and decimals, one or two, or the two fixed words.
            for (int k = 0; k < 6; ++k) {
                // Near the values that matter: roots before and after the domain check and
                // the slips' roots, as they are, flipped, or a little off.
                std::vector<Q> near = truth.candidates;
                // Includes the roots of every slip, so random answers also land on values that
                // several explanations may fit.
                for (const auto& slip : SlipReductions(e)) {
                    for (const Q q : RationalRoots(slip.second)) near.push_back(q);
                }
                const auto value = [&] {
                    const int shape = static_cast<int>(pick() % 4);
                    // If there is nothing to be near to, shape 3 falls through to the plain
                    // decimal at the end.
                    if (shape == 3 && !near.empty()) {
                        Q q = near[pick() % near.size()];
                        if (pick() % 2 == 0) q.num = -q.num;
                        // Adds 1/1000: 3/2 becomes 3002/2000, that is 1.501. That is one unit of
                        // the third place, a miss that a tolerance set too wide would let through.
                        if (pick() % 2 == 0) q = Reduced(q.num * 1000 + q.den, q.den * 1000);
                        return Written(q, decimal);
                    }
                    // From -20 to 20. The cast comes before the subtraction, as the generator's
                    // unsigned result would wrap around instead of going negative.
                    const auto whole = static_cast<long long>(pick() % 41) - 20;
                    if (shape == 0) return Typed{std::to_string(whole), {whole, 1}, false};
                    if (shape == 1) {
                        // Denominators from 2 to 12. The text is left as drawn while the value is
                        // reduced, so unreduced fractions such as 4/2 turn up too.
                        const auto den = static_cast<long long>(pick() % 11) + 2;
                        Typed typed{std::to_string(whole) + "/" + std::to_string(den),
                                    Reduced(whole, den), false};
                        typed.fraction = true;
                        return typed;
                    }
                    // Thousandths from 1 to 2001, so 0.001 to 2.001 in size; whole lends only its
                    // sign here. The text always has three places, padded where needed.
                    const auto milli = static_cast<long long>(pick() % 2001) + 1;
                    const long long signedMilli = whole < 0 ? -milli : milli;
                    std::string digits = std::to_string(milli % 1000);
                    while (digits.size() < 3) digits.insert(0, "0");
                    const std::string text =
                        (whole < 0 ? "-" : "") + std::to_string(milli / 1000) + separator + digits;
                    return Typed{text, Reduced(signedMilli, 1000), true, 3};
                };
                // Now and then a blank or an "x =" around it.
                const auto typed = [&] {
                    const Typed v = value();
                    // Three draws in eight are decorated, the rest typed bare.
                    switch (pick() % 8) {
                        case 0:
                            return Decorated(v, " ", "");
                        case 1:
                            return Decorated(v, "", " ");
                        case 2:
                            return Decorated(v, "x = ", "");
                        default:
                            return v;
                    }
                };
                // Two in eight are the fixed words, two hold a pair of values and four a single
                // one. None has an intended kind, so only the truth of the diagnosis is checked,
                // not its name.
                switch (pick() % 8) {
                    case 0:
                        check("no solution", {}, std::nullopt);
                        break;
                    case 1:
                        check("?", {}, std::nullopt);
                        break;
                    case 2:
                    case 3: {
                        // Each value is drawn once and kept, because the text of the answer and
                        // the list of values must describe the same draw.
                        const Typed a = typed();
                        const Typed b = typed();
                        check(Joined({a, b}), {a, b}, std::nullopt);
                        break;
                    }
                    default: {
                        const Typed a = typed();
                        check(Joined({a}), {a}, std::nullopt);
                        break;
                    }
                }
            }
        }
    }
    std::printf("%lld answers held against the diagnosis, %lld of them wrong\n",
                static_cast<long long>(answers), static_cast<long long>(wrongAnswers));
    // Each kind made on purpose is named as itself nearly always; the rest of the time as a kind
    // that is just as true of the value, which the checks above have confirmed.
    for (const auto& [kind, tally] : tallies) {
        // At least 90 in 100, compared in integers: of 200 made, 180 must be named. EXPECT lets
        // the remaining kinds be reported as well.
        EXPECT_GE(tally.named * 100, tally.made * 90)
            << MistakeName(kind) << ": named " << tally.named << " of " << tally.made
            << tally.examples;
    }
    // The loop above sees only kinds that were tallied, so one never made would pass unnoticed.
    // Indexing the map here creates an empty tally for such a kind, and its count of zero fails.
    for (const TMistake kind :
         {TMistake::Domain, TMistake::Missing, TMistake::Extra, TMistake::Mixed,
          TMistake::NoneClaimed, TMistake::NoneLeft, TMistake::SumRule, TMistake::DifferenceRule,
          TMistake::PowerRule, TMistake::Sign, TMistake::Truncated, TMistake::FewerPlaces,
          TMistake::Separator, TMistake::NotReduced, TMistake::DecimalTyped, TMistake::MorePlaces,
          TMistake::OtherForm}) {
        EXPECT_GT(tallies[kind].made, 0) << MistakeName(kind) << " was never made";
    }
}

}  // namespace

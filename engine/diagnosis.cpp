#include "tarnello/diagnosis.hpp"

#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "answer_text.hpp"
#include "int128.hpp"
#include "notation.hpp"
#include "quotient.hpp"
#include "roots.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::AskedForm;
using detail::Split;
using detail::Trimmed;

using detail::TRoot;
using detail::TRoots;

using detail::Int128;

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

Int128 Gcd(Int128 x, Int128 y) {
    x = Abs(x);
    y = Abs(y);
    while (y != 0) {
        const Int128 r = x % y;
        x = y;
        y = r;
    }
    return x;
}

// An exact rational, reduced, with a positive denominator.
struct TQ {
    Int128 num = 0;
    Int128 den = 1;
};

bool Fits64(Int128 v) {
    return v >= std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
}

TQ MakeQ(Int128 num, Int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Values from the equations fit in 64 bits, where division is far cheaper.
    const Int128 g =
        Fits64(num) && Fits64(den)
            ? Int128{std::gcd(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den))}
            : Gcd(num, den);
    return g > 1 ? TQ{num / g, den / g} : TQ{num, den};
}

TQ FromRoot(TRoot root) { return MakeQ(root.num, root.den); }

bool operator==(TQ x, TQ y) { return x.num == y.num && x.den == y.den; }

TQ Negated(TQ x) { return {-x.num, x.den}; }

Int128 Power10(int places) {
    Int128 p = 1;
    for (int i = 0; i < places; ++i) p *= 10;
    return p;
}

// x to k places, cut off towards zero or rounded half away from zero.
TQ Truncated(TQ x, int places) {
    const Int128 scale = Power10(places);
    const Int128 magnitude = Abs(x.num) * scale / x.den;
    return MakeQ(x.num < 0 ? -magnitude : magnitude, scale);
}

TQ Rounded(TQ x, int places) {
    const Int128 scale = Power10(places);
    const Int128 magnitude = (2 * Abs(x.num) * scale + x.den) / (2 * x.den);
    return MakeQ(x.num < 0 ? -magnitude : magnitude, scale);
}

std::string Text(TQ x) {
    return detail::ExactText(static_cast<std::int64_t>(x.num), static_cast<std::int64_t>(x.den));
}

enum class TForm { Integer, Fraction, Decimal };

// One typed value as the learner wrote it, and what it spells.
struct TTyped {
    std::string text;  // trimmed, as it is quoted back
    bool readable = false;
    bool decorated = false;  // blanks around it or an "x =" before it
    TForm form = TForm::Integer;
    bool commonFactor = false;  // a fraction whose terms share a factor above 1
    std::string separator;
    int places = 0;
    TQ value;
    std::string forgiven;  // of a solution's value: as the answer check forgives its zeros
};

std::optional<Int128> Digits(std::string_view digits, std::size_t longest) {
    if (digits.empty() || digits.size() > longest) return std::nullopt;
    Int128 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads "2", "-5/2", "6/8", "2.50", "2,5", " x = 3 "; the lengths are capped so that every
// product the checks below form stays inside 128 bits.
TTyped ReadTyped(std::string_view raw) {
    TTyped typed;
    std::string_view text = Trimmed(raw);
    typed.decorated = text.size() != raw.size();
    for (const std::string_view prefix : {"x =", "x="}) {
        if (text.substr(0, prefix.size()) == prefix) {
            text = Trimmed(text.substr(prefix.size()));
            typed.decorated = true;
        }
    }
    typed.text = std::string(Trimmed(raw));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::optional<TQ> value;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto p = Digits(text.substr(0, slash), 12);
        const auto q = Digits(text.substr(slash + 1), 12);
        if (p && q && *q != 0) {
            typed.form = TForm::Fraction;
            typed.commonFactor = Gcd(*p, *q) > 1;
            value = MakeQ(*p, *q);
        }
    } else {
        std::size_t at = std::string_view::npos;
        std::size_t width = 0;
        const std::string locale = ResultFormat().DecimalSeparator();
        for (const std::string_view mark :
             {std::string_view("."), std::string_view(","), std::string_view(locale)}) {
            if (!mark.empty() && (at = text.find(mark)) != std::string_view::npos) {
                width = mark.size();
                break;
            }
        }
        if (at == std::string_view::npos) {
            if (const auto whole = Digits(text, 15)) value = TQ{*whole, 1};
        } else {
            const std::string_view decimals = text.substr(at + width);
            const auto whole = at == 0 ? std::optional<Int128>(0) : Digits(text.substr(0, at), 9);
            const auto part = decimals.empty() ? std::optional<Int128>(0) : Digits(decimals, 6);
            if (whole && part) {
                typed.form = TForm::Decimal;
                typed.separator = std::string(text.substr(at, width));
                typed.places = static_cast<int>(decimals.size());
                value = MakeQ(*whole * Power10(typed.places) + *part, Power10(typed.places));
            }
        }
    }
    if (value) {
        typed.readable = true;
        typed.value = negative ? Negated(*value) : *value;
    }
    return typed;
}

std::string Places(int k) { return std::to_string(k) + (k == 1 ? " decimal" : " decimals"); }

struct TFinding {
    TMistake kind = TMistake::Unknown;
    std::string text;
};

// A typed value held against one kept root and the text the solution wrote for it: nothing
// when the value is another one; kind None when it is the written text itself.
std::optional<TFinding> Match(const TTyped& typed, TRoot root, const std::string& written,
                              const TTyped& asked, std::string_view solution) {
    if (!typed.readable) return std::nullopt;
    if (!typed.decorated && (typed.text == written || typed.text == asked.forgiven))
        return TFinding{TMistake::None, {}};
    const TQ exact = FromRoot(root);
    const bool askedDecimal = asked.form == TForm::Decimal;
    const std::string& v = typed.text;

    if (typed.value == exact || (askedDecimal && typed.value == asked.value)) {
        if (!typed.decorated && typed.form == TForm::Fraction && typed.commonFactor &&
            !askedDecimal) {
            return TFinding{TMistake::NotReduced, v + " is not reduced: it is " + written + "."};
        }
        if (!typed.decorated && asked.form == TForm::Fraction && typed.form == TForm::Decimal) {
            return TFinding{TMistake::DecimalTyped,
                            v +
                                " is right in value, but results are asked for as reduced "
                                "fractions: " +
                                written + "."};
        }
        if (!typed.decorated && askedDecimal && typed.form == TForm::Decimal &&
            typed.separator != asked.separator) {
            return TFinding{TMistake::Separator, v + " is written with \"" + typed.separator +
                                                     "\", but the decimal separator here is \"" +
                                                     asked.separator + "\": " + written + "."};
        }
        if (typed.decorated) {
            return TFinding{
                TMistake::OtherForm,
                v + " is right in value, but the box takes the value alone: " + written + "."};
        }
        if (typed.form == TForm::Integer) {  // "-0", "007"
            return TFinding{TMistake::OtherForm,
                            v + " is right in value, but it is written " + written + "."};
        }
        return TFinding{TMistake::OtherForm,
                        v + " is right in value, but written in another form: " +
                            AskedForm(solution) + ", here " + written + "."};
    }
    if (typed.form != TForm::Decimal || typed.decorated) return std::nullopt;
    // Every cut or rounded text lies within a tenth of the value.
    const auto distance =
        static_cast<double>(typed.value.num * exact.den - exact.num * typed.value.den) /
        static_cast<double>(typed.value.den * exact.den);
    if (distance > 0.1 || distance < -0.1) return std::nullopt;
    const std::string e = Text(exact);
    for (int k = 1; k <= 3; ++k) {
        const TQ rounded = Rounded(exact, k);
        const TQ cut = Truncated(exact, k);
        // Typed for fractions, a decimal keeps its zeros; typed for decimals, it has lost them.
        if (asked.form == TForm::Fraction && k == typed.places &&
            (typed.value == rounded || typed.value == cut)) {
            return TFinding{
                TMistake::DecimalTyped,
                v + " is " + e + (typed.value == rounded ? " rounded to " : " cut off after ") +
                    Places(k) + ", but results are asked for as reduced fractions: " + written +
                    "."};
        }
        if (!askedDecimal || k < typed.places) continue;
        const bool full = asked.value == exact;
        if (typed.value == rounded && k < asked.places) {
            return TFinding{TMistake::FewerPlaces,
                            v + " is " + e + " rounded to " + Places(k) +
                                (full ? "; it is exactly " : "; results are rounded to 3: ") +
                                written + "."};
        }
        if (typed.value == cut && !(cut == rounded)) {
            return TFinding{TMistake::Truncated,
                            v + " cuts " + e + " off after " + Places(k) +
                                (full ? "; written in full it is " : " instead of rounding it: ") +
                                written + "."};
        }
    }
    return std::nullopt;
}

// The sign of a*x^2 + b*x + c at x.
int SignAt(const std::array<Int128, 3>& p, TQ x) {
    const Int128 value = p[0] * x.num * x.num + p[1] * x.num * x.den + p[2] * x.den * x.den;
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// An equation a slip leads to, a*x^2 + b*x + c = 0. Only the slip a value fits is written out,
// so that checking a value against all of them builds no text.
struct TSlip {
    TMistake kind = TMistake::Unknown;
    std::array<Int128, 3> p{};
    std::int64_t k = 0;  // the number a power slip puts for base^n
};

struct TSlips {
    std::array<TSlip, 3> slip{};
    int count = 0;
    void Add(TSlip s) { slip[static_cast<std::size_t>(count++)] = s; }
};

std::array<Int128, 3> Linear(TTerm left, TTerm right) {
    return {0, Int128{left.a} - right.a, Int128{left.b} - right.b};
}

TTerm Plus(TTerm x, TTerm y) { return {x.a + y.a, x.b + y.b}; }
TTerm Minus(TTerm x, TTerm y) { return {x.a - y.a, x.b - y.b}; }

// log(A) = n read as A = n·base or A = n^base, where either differs from base^n.
std::array<std::int64_t, 2> WrongPowers(const TEquation& e) {
    const std::int64_t power = detail::Power(e.base, e.n);
    const std::int64_t times = std::int64_t{e.n} * e.base;
    const std::int64_t raised = detail::Power(e.n, e.base);
    return {times != power ? times : 0, raised != power && raised != times ? raised : 0};
}

TSlips Slips(const TEquation& e) {
    const TTerm a1 = e.terms[0];
    const TTerm a2 = e.terms[1];
    const TTerm a3 = e.terms[2];
    const std::int64_t power = detail::Power(e.base, e.n);
    TSlips slips;
    switch (e.kind) {
        case 2:
            for (const std::int64_t k : WrongPowers(e)) {
                if (k != 0) slips.Add({TMistake::PowerRule, {0, a1.a, Int128{a1.b} - k}, k});
            }
            break;
        case 3:
            if (e.layout == 1) {
                slips.Add({TMistake::SumRule, Linear(Plus(a1, a2), a3)});
            } else if (e.layout == 0 && e.sign == 1) {
                slips.Add({TMistake::SumRule, Linear(a1, Plus(a2, a3))});
            } else if (e.layout == 0) {
                slips.Add({TMistake::DifferenceRule, Linear(a1, Minus(a2, a3))});
            } else {
                slips.Add({TMistake::DifferenceRule, Linear(Minus(a1, a2), a3)});
            }
            break;
        case 4: {
            const auto p = static_cast<std::int32_t>(power);
            if (e.sign == 0) {
                slips.Add({TMistake::SumRule, Linear(Plus(a1, a2), {0, p})});
                for (const std::int64_t k : WrongPowers(e)) {
                    if (k == 0) continue;
                    slips.Add({TMistake::PowerRule,
                               {Int128{a1.a} * a2.a, Int128{a1.a} * a2.b + Int128{a2.a} * a1.b,
                                Int128{a1.b} * a2.b - k},
                               k});
                }
            } else {
                slips.Add({TMistake::DifferenceRule, Linear(Minus(a1, a2), {0, p})});
                for (const std::int64_t k : WrongPowers(e)) {
                    if (k == 0) continue;
                    slips.Add(
                        {TMistake::PowerRule,
                         {0, Int128{a1.a} - Int128{k} * a2.a, Int128{a1.b} - Int128{k} * a2.b},
                         k});
                }
            }
            break;
        }
        default:
            break;
    }
    return slips;
}

// The slip's equation as the learner would have written it, what it took the rule for, and
// the rule: "(x + 1) + (x + 4) = 4x + 4, as if log₂(A) + log₂(B) were log₂(A + B); but ...".
std::string SlipText(const TEquation& e, const TSlip& slip) {
    const TTerm a1 = e.terms[0];
    const TTerm a2 = e.terms[1];
    const TTerm a3 = e.terms[2];
    const std::string log = detail::LogName(e.base);
    const auto op = [](TTerm t, bool first) { return detail::Operand(t, first); };
    const auto arg = [](TTerm t) { return LinearText(t.a, t.b); };
    const std::string power = std::to_string(detail::Power(e.base, e.n));
    std::string equation;
    if (slip.kind == TMistake::PowerRule) {
        const std::string k = std::to_string(slip.k);
        if (e.kind == 2) {
            equation = arg(a1) + " = " + k;
        } else if (e.sign == 0) {
            equation = detail::ProductText(a1, a2) + " = " + k;
        } else {
            equation = arg(a1) + " = " + detail::ScaledText(slip.k, a2);
        }
        const std::string n = std::to_string(e.n);
        const std::string read = slip.k == std::int64_t{e.n} * e.base
                                     ? n + "·" + std::to_string(e.base)
                                     : n + detail::Superscript(e.base);
        return equation + ", as if " + log + "(A) = " + n + " meant A = " + read + "; but " + log +
               "(A) = " + n + " means A = " + std::to_string(e.base) + detail::Superscript(e.n) +
               " = " + power;
    }
    if (e.kind == 4) {
        equation = op(a1, true) + (e.sign == 0 ? " + " : " - ") + op(a2, false) + " = " + power;
    } else if (e.layout == 0) {
        equation = arg(a1) + " = " + op(a2, true) + (e.sign == 1 ? " + " : " - ") + op(a3, false);
    } else {
        equation = op(a1, true) + (e.layout == 1 ? " + " : " - ") + op(a2, false) + " = " + arg(a3);
    }
    if (slip.kind == TMistake::SumRule) {
        return equation + ", as if " + log + "(A) + " + log + "(B) were " + log +
               "(A + B); but a sum of logarithms is the logarithm of the product: " + log +
               "(A) + " + log + "(B) = " + log + "(A·B)";
    }
    return equation + ", as if " + log + "(A) - " + log + "(B) were " + log +
           "(A - B); but a difference of logarithms is the logarithm of the quotient: " + log +
           "(A) - " + log + "(B) = " + log + "(A / B)";
}

// Whether the typed value solves the slip's equation exactly, or is one of its roots rounded
// to the typed decimals (a root strictly inside half a unit of the third place).
enum class TSolves { No, Exactly, Rounded };

TSolves Solves(const TSlip& slip, const TTyped& typed) {
    if (slip.p[0] == 0 && slip.p[1] == 0) return TSolves::No;  // no equation in x left
    if (SignAt(slip.p, typed.value) == 0) return TSolves::Exactly;
    if (typed.form != TForm::Decimal || typed.places > 3) return TSolves::No;
    const TQ half{1, 2000};
    const TQ low =
        MakeQ(typed.value.num * half.den - half.num * typed.value.den, typed.value.den * half.den);
    const TQ high =
        MakeQ(typed.value.num * half.den + half.num * typed.value.den, typed.value.den * half.den);
    return SignAt(slip.p, low) * SignAt(slip.p, high) < 0 ? TSolves::Rounded : TSolves::No;
}

// "4x + 5 = -3/5 < 0" for each argument that is not positive at the root, and their logarithms.
struct TFailure {
    std::string values;
    std::string logs;
    bool several = false;
};

TFailure FailureAt(const TEquation& e, TRoot root) {
    std::vector<std::string> values;
    std::vector<std::string> logs;
    for (const TTerm term : detail::Arguments(e)) {
        if (detail::ArgumentPositive(term.a, term.b, root)) continue;
        const TRoot at = detail::ArgumentAt(term, root);
        values.push_back(LinearText(term.a, term.b) + " = " + detail::ExactText(at.num, at.den) +
                         (at.num == 0 ? "" : " < 0"));
        logs.push_back(detail::LogOf(e.base, term));
    }
    return {detail::ListText(values), detail::ListText(logs), logs.size() > 1};
}

std::string RootText(TRoot root) { return "x = " + detail::ExactText(root.num, root.den); }

// What a value that is none of the solutions is.
TFinding WrongValue(const TTyped& typed, const TEquation& e, const TRoots& roots,
                    const TRoots& kept, const std::vector<std::string>& written,
                    const std::vector<TTyped>& asked) {
    if (!typed.readable) {
        return {TMistake::Unknown, "\"" + typed.text + "\" is not a number."};
    }
    const std::string v = "x = " + typed.text;
    for (int i = 0; i < roots.count; ++i) {
        const TRoot candidate = roots.roots[static_cast<std::size_t>(i)];
        if (detail::InDomain(e, candidate)) continue;
        const TQ exact = FromRoot(candidate);
        if (typed.value == exact ||
            (typed.form == TForm::Decimal && typed.value == Rounded(exact, 3))) {
            const TFailure failure = FailureAt(e, candidate);
            const std::string reduced = detail::SimplestReducedText(detail::Reduce(e));
            return {TMistake::Domain, RootText(candidate) + " solves " + reduced + ", but there " +
                                          failure.values + ", so " + failure.logs +
                                          (failure.several ? " are" : " is") + " not defined."};
        }
    }
    for (int i = 0; i < kept.count; ++i) {
        const TRoot root = kept.roots[static_cast<std::size_t>(i)];
        if (root.num == 0) continue;
        if (typed.value == Negated(FromRoot(root)) ||
            (asked[static_cast<std::size_t>(i)].readable &&
             typed.value == Negated(asked[static_cast<std::size_t>(i)].value))) {
            return {TMistake::Sign, v + " has the sign flipped: " +
                                        (kept.count == 1 ? "the solution is x = "
                                                         : "one of the solutions is x = ") +
                                        written[static_cast<std::size_t>(i)] + "."};
        }
    }
    const TSlips slips = Slips(e);
    for (int i = 0; i < slips.count; ++i) {
        const TSlip& slip = slips.slip[static_cast<std::size_t>(i)];
        const TSolves solves = Solves(slip, typed);
        if (solves == TSolves::No) continue;
        return {slip.kind, v + (solves == TSolves::Exactly ? " solves " : " rounds a root of ") +
                               SlipText(e, slip) + "."};
    }
    return {TMistake::Unknown, v + " is not a solution, and none of the usual slips leads to it; "
                                   "the worked solution shows each step."};
}

std::string NoneLeftText(const TEquation& e, const TRoots& roots) {
    const std::string reduced = detail::SimplestReducedText(detail::Reduce(e));
    if (roots.count == 1) {
        const TFailure failure = FailureAt(e, roots.roots[0]);
        return "There is no solution: " + reduced + " gives " + RootText(roots.roots[0]) +
               ", but there " + failure.values + ", so " + failure.logs +
               (failure.several ? " are" : " is") + " not defined.";
    }
    // One failing argument each is reason enough.
    const auto first = [&](TRoot root) {
        for (const TTerm term : detail::Arguments(e)) {
            if (detail::ArgumentPositive(term.a, term.b, root)) continue;
            const TRoot at = detail::ArgumentAt(term, root);
            return LinearText(term.a, term.b) + " = " + detail::ExactText(at.num, at.den) +
                   (at.num == 0 ? "" : " < 0") + " at " + RootText(root);
        }
        return std::string();
    };
    return "There is no solution: " + reduced + " gives " + RootText(roots.roots[0]) + " and " +
           RootText(roots.roots[1]) + ", but " + first(roots.roots[0]) + " and " +
           first(roots.roots[1]) + ", so neither lies inside the domain.";
}

std::string NoneClaimedText(const TEquation& e, const TRoots& kept,
                            const std::vector<std::string>& written) {
    const std::string reduced = detail::SimplestReducedText(detail::Reduce(e));
    if (kept.count == 2) {
        return "There are two solutions, x = " + written[0] + " and x = " + written[1] +
               ": both solve " + reduced + ", and every argument is positive at each.";
    }
    std::vector<std::string> values;
    for (const TTerm term : detail::Arguments(e)) {
        if (term.a == 0) continue;
        const TRoot at = detail::ArgumentAt(term, kept.roots[0]);
        values.push_back(LinearText(term.a, term.b) + " = " + detail::ExactText(at.num, at.den));
    }
    return "There is a solution, x = " + written[0] + ": it solves " + reduced + ", and there " +
           detail::ListText(values) + (values.size() == 1 ? " is" : " are") + " positive.";
}

}  // namespace

TDiagnosis Diagnose(std::string_view answer, const TEquation& equation, std::string_view solution) {
    if (AnswerIsCorrect(answer, solution)) return {};
    const TRoots roots = detail::RootsOf(detail::Reduce(equation));
    if (roots.status != detail::TRootsStatus::Solved) {
        return {TMistake::Unknown, "This equation has no usable solution."};
    }
    const TRoots kept = detail::KeptRoots(equation, roots);
    std::vector<std::string> written;
    if (kept.count > 0) written = Split(solution, ValueSeparator);
    if (written.size() != static_cast<std::size_t>(kept.count)) {
        // A solution written for another equation: speak of the exact roots.
        written.clear();
        for (int i = 0; i < kept.count; ++i) {
            const TRoot root = kept.roots[static_cast<std::size_t>(i)];
            written.push_back(detail::ExactText(root.num, root.den));
        }
    }

    std::vector<TTyped> asked;
    asked.reserve(written.size());
    for (const std::string& text : written) {
        asked.push_back(ReadTyped(text));
        asked.back().forgiven = NormaliseAnswer(text);
    }

    if (answer == "?") {
        return {TMistake::Unanswered,
                "No answer was chosen: one solution, two solutions or no solution."};
    }
    if (answer == NoSolutionText) {
        if (kept.count == 0) return {};
        return {TMistake::NoneClaimed, NoneClaimedText(equation, kept, written)};
    }

    bool joinedOtherwise = false;
    std::vector<std::string> parts = Split(answer, ValueSeparator);
    if (parts.size() == 1) {
        for (const std::string_view joint : {";", " or ", " and ", ", "}) {
            if (answer.find(joint) != std::string_view::npos) {
                parts = Split(answer, joint);
                joinedOtherwise = true;
                break;
            }
        }
    }
    // Normalised as one value, "0,5;10" lost the zero of its 10: with decimals, a last value
    // without a separator of its own may not be what was typed.
    if (joinedOtherwise && ResultFormat().Decimal() &&
        parts.back().find_first_of(",.") == std::string::npos) {
        return {TMistake::Unknown,
                "Two values go into the two boxes; joined by anything but "
                "\"; \" in one box, they are not read as two."};
    }
    std::vector<TTyped> typed;
    for (const std::string& part : parts) {
        if (!Trimmed(part).empty()) typed.push_back(ReadTyped(part));
    }
    const bool boxLeftEmpty = typed.size() < parts.size();
    if (typed.empty()) {
        return {TMistake::Unanswered, parts.size() == 1 ? "The answer box was left empty."
                                                        : "Both answer boxes were left empty."};
    }
    if (kept.count == 0) return {TMistake::NoneLeft, NoneLeftText(equation, roots)};

    // Each typed value against a kept root not yet taken, the written text first.
    std::vector<int> root(typed.size(), -1);
    std::vector<TFinding> form(typed.size());
    std::array<bool, 2> taken{};
    for (const bool exactOnly : {true, false}) {
        for (std::size_t i = 0; i < typed.size(); ++i) {
            for (int j = 0; j < kept.count && root[i] < 0; ++j) {
                if (taken[static_cast<std::size_t>(j)]) continue;
                const auto found = Match(typed[i], kept.roots[static_cast<std::size_t>(j)],
                                         written[static_cast<std::size_t>(j)],
                                         asked[static_cast<std::size_t>(j)], solution);
                if (!found || (exactOnly && found->kind != TMistake::None)) continue;
                root[i] = j;
                form[i] = *found;
                taken[static_cast<std::size_t>(j)] = true;
            }
        }
    }
    std::size_t matched = 0;
    std::optional<std::size_t> firstRight;
    std::optional<std::size_t> firstWrong;
    std::optional<std::size_t> firstForm;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (root[i] < 0) {
            if (!firstWrong) firstWrong = i;
            continue;
        }
        ++matched;
        if (!firstRight) firstRight = i;
        if (form[i].kind != TMistake::None && !firstForm) firstForm = i;
    }
    const auto count = static_cast<std::size_t>(kept.count);
    const auto rightText = [&](std::size_t i) {
        return "x = " + written[static_cast<std::size_t>(root[i])];
    };

    if (matched == typed.size() && matched == count && !boxLeftEmpty) {
        if (firstForm) return {form[*firstForm].kind, form[*firstForm].text};
        return {TMistake::OtherForm,
                std::string(count == 2 ? "Right values" : "Right value") +
                    ", written in another form: " +
                    (joinedOtherwise ? "two values are joined by \"; \"" : AskedForm(solution)) +
                    ", here " + std::string(solution) + "."};
    }
    if (matched == typed.size() && matched < count) {
        const std::size_t other = taken[0] ? 1 : 0;
        std::string text = rightText(*firstRight) +
                           " is one solution; the other, x = " + written[other] +
                           ", lies inside the domain too.";
        if (firstForm) text += " " + form[*firstForm].text;
        return {TMistake::Missing, text};
    }
    if (matched == typed.size()) {  // the right values, and a box left empty
        return {TMistake::Extra, rightText(*firstRight) +
                                     " is the only solution, but two were claimed with one box "
                                     "left empty."};
    }
    // A right value given twice is no wrong value.
    bool twice = false;
    for (int j = 0; j < kept.count && matched > 0; ++j) {
        twice = twice || Match(typed[*firstWrong], kept.roots[static_cast<std::size_t>(j)],
                               written[static_cast<std::size_t>(j)],
                               asked[static_cast<std::size_t>(j)], solution);
    }
    if (twice && typed.size() == 2) {
        if (count == 1)
            return {TMistake::Extra,
                    rightText(*firstRight) + " is the only solution, given twice."};
        const std::size_t other = taken[0] ? 1 : 0;
        return {TMistake::Missing, rightText(*firstRight) +
                                       " is given twice; the other solution, x = " +
                                       written[other] + ", lies inside the domain too."};
    }
    const TFinding wrong = WrongValue(typed[*firstWrong], equation, roots, kept, written, asked);
    if (matched > 0) {
        if (typed.size() > count) {
            return {TMistake::Extra,
                    (count == 1 ? rightText(*firstRight) + " is the only solution. "
                                : "There are two solutions, x = " + written[0] +
                                      " and x = " + written[1] + ". ") +
                        wrong.text};
        }
        return {TMistake::Mixed,
                rightText(*firstRight) + " is right, the other value is not. " + wrong.text};
    }
    if (wrong.kind == TMistake::Unknown) {
        for (std::size_t i = *firstWrong + 1; i < typed.size(); ++i) {
            const TFinding next = WrongValue(typed[i], equation, roots, kept, written, asked);
            if (next.kind != TMistake::Unknown) return {next.kind, next.text};
        }
    }
    return {wrong.kind, wrong.text};
}

std::string_view MistakeName(TMistake kind) {
    switch (kind) {
        case TMistake::None:
            return "none";
        case TMistake::Unanswered:
            return "unanswered";
        case TMistake::Domain:
            return "domain";
        case TMistake::Missing:
            return "missing";
        case TMistake::Extra:
            return "extra";
        case TMistake::Mixed:
            return "mixed";
        case TMistake::NoneClaimed:
            return "none-claimed";
        case TMistake::NoneLeft:
            return "none-left";
        case TMistake::SumRule:
            return "sum-rule";
        case TMistake::DifferenceRule:
            return "difference-rule";
        case TMistake::PowerRule:
            return "power-rule";
        case TMistake::Sign:
            return "sign";
        case TMistake::Truncated:
            return "truncated";
        case TMistake::FewerPlaces:
            return "fewer-places";
        case TMistake::Separator:
            return "separator";
        case TMistake::NotReduced:
            return "not-reduced";
        case TMistake::DecimalTyped:
            return "decimal-typed";
        case TMistake::OtherForm:
            return "other-form";
        case TMistake::Unknown:
            return "unknown";
    }
    return "unknown";
}

}  // namespace tarnello_u1

#include "tarnello/explain.hpp"

#include <algorithm>
#include <optional>

#include "roots.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::TRoot;

constexpr std::array<std::string_view, 10> superscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079",
};

std::string Superscript(std::int32_t n) {
    std::string text;
    for (const char digit : std::to_string(n)) {
        text += superscriptDigits.at(static_cast<std::size_t>(digit - '0'));
    }
    return text;
}

std::string Argument(TTerm term) { return LinearText(term.a, term.b); }
std::string Factor(TTerm term) {
    std::string text(1, '(');
    text.append(Argument(term)).append(1, ')');
    return text;
}

std::string Log(std::int32_t base) {
    return "log" + std::string(SubscriptDigits.at(static_cast<std::size_t>(base)));
}

std::int64_t Power(std::int32_t base, std::int32_t n) {
    std::int64_t p = 1;
    for (std::int32_t i = 0; i < n; ++i) p *= base;
    return p;
}

// "log₂(A) = 3 means A = 2³ = 8"
std::string PowerStep(const TEquation& e) {
    return Log(e.base) + "(A) = " + std::to_string(e.n) + " means A = " + std::to_string(e.base) +
           Superscript(e.n) + " = " + std::to_string(Power(e.base, e.n));
}

constexpr std::string_view sumRule = "A sum of logarithms is the logarithm of the product";
constexpr std::string_view differenceRule =
    "A difference of logarithms is the logarithm of the quotient";

std::string RemovalStep(const TEquation& e) {
    const auto& t = e.terms;
    const std::string p = std::to_string(Power(e.base, e.n));
    switch (e.kind) {
        case 1:
            return "Equal logarithms of one base have equal arguments: " + Argument(t[0]) + " = " +
                   Argument(t[1]);
        case 2:
            return PowerStep(e) + ": " + Argument(t[0]) + " = " + p;
        case 3:
            if (e.layout == 0 && e.sign == 0) {
                return std::string(differenceRule) + ": " + Argument(t[0]) + " = " + Factor(t[1]) +
                       " / " + Factor(t[2]) + "; cleared of the fraction: " + Factor(t[0]) +
                       Factor(t[2]) + " = " + Argument(t[1]);
            }
            if (e.layout == 0) {
                return std::string(sumRule) + ": " + Argument(t[0]) + " = " + Factor(t[1]) +
                       Factor(t[2]);
            }
            if (e.layout == 1) {
                return std::string(sumRule) + ": " + Factor(t[0]) + Factor(t[1]) + " = " +
                       Argument(t[2]);
            }
            return std::string(differenceRule) + ": " + Factor(t[0]) + " / " + Factor(t[1]) +
                   " = " + Argument(t[2]) + "; cleared of the fraction: " + Argument(t[0]) + " = " +
                   Factor(t[1]) + Factor(t[2]);
        default:
            if (e.sign == 0) {
                return std::string(sumRule) + ", and " + PowerStep(e) + ": " + Factor(t[0]) +
                       Factor(t[1]) + " = " + p;
            }
            return std::string(differenceRule) + ", and " + PowerStep(e) + ": " + Factor(t[0]) +
                   " / " + Factor(t[1]) + " = " + p +
                   "; cleared of the fraction: " + Argument(t[0]) + " = " + p + Factor(t[1]);
    }
}

// a*x^2 + b*x + c = 0, or a*x = b, with the integer coefficients the solver gets.
std::string ReducedText(const detail::TReduced& r) {
    if (!r.quadratic) return LinearText(r.a, 0) + " = " + std::to_string(r.b);
    std::string text = r.a == 1    ? "x\u00B2"
                       : r.a == -1 ? "-x\u00B2"
                                   : std::to_string(r.a) + "x\u00B2";
    const auto append = [&](std::int32_t coefficient, std::string_view unit) {
        if (coefficient == 0) return;
        text += coefficient > 0 ? " + " : " - ";
        const std::int64_t magnitude = coefficient > 0 ? coefficient : -std::int64_t{coefficient};
        if (magnitude != 1 || unit.empty()) text += std::to_string(magnitude);
        text += unit;
    };
    append(r.b, "x");
    append(r.c, "");
    return text + " = 0";
}

std::string RootText(TRoot root, bool decimals) {
    std::string text = "x = " + detail::ExactText(root.num, root.den);
    if (decimals && root.num % root.den != 0) {
        text += " (written " + QuotientText64(root.num, root.den, true) + ")";
    }
    return text;
}

std::string RootsLine(const detail::TRoots& roots, bool decimals) {
    if (roots.count == 1) return "Root: " + RootText(roots.roots[0], decimals);
    return "Roots: " + RootText(roots.roots[0], decimals) + " and " +
           RootText(roots.roots[1], decimals);
}

// "x = -1: x + 1 = 0, 3x + 4 = 1 > 0; rejected, x + 1 is zero there"
std::string CheckLine(const TEquation& e, TRoot root) {
    std::string line = "x = " + detail::ExactText(root.num, root.den) + ":";
    std::vector<std::string> zero, negative;
    bool first = true;
    for (const TTerm term : e.terms) {
        if (term.a == 0 && term.b == 0) continue;
        const std::int64_t num = term.a * root.num + term.b * root.den;
        const std::int64_t den = root.den;
        const bool positive = (num > 0) == (den > 0) && num != 0;
        line += first ? " " : ", ";
        first = false;
        line += Argument(term) + " = " + detail::ExactText(num, den);
        line += num == 0 ? "" : positive ? " > 0" : " < 0";
        std::vector<std::string>& failed = num == 0 ? zero : negative;
        if (!positive && std::find(failed.begin(), failed.end(), Argument(term)) == failed.end()) {
            failed.push_back(Argument(term));
        }
    }
    if (zero.empty() && negative.empty()) return line + "; kept";
    line += "; rejected";
    const auto name = [&](const std::vector<std::string>& arguments, std::string_view what) {
        std::string text;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            text += i == 0 ? "" : " and ";
            text += arguments[i];
        }
        return text + (arguments.size() == 1 ? " is " : " are ") + std::string(what);
    };
    if (!zero.empty()) line += ", " + name(zero, "zero there");
    if (!negative.empty()) line += (zero.empty() ? ", " : "; ") + name(negative, "negative there");
    return line;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

struct Rational {
    std::int64_t num;
    std::int64_t den;  // > 0
};

bool Equal(Rational x, TRoot y) {
    __extension__ typedef __int128 Int128;
    return Int128{x.num} * y.den == Int128{y.num} * x.den;
}

std::optional<std::int64_t> Whole(std::string_view digits) {
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A typed value in any usual form: "2", "-5/2", "6/8", "2.50", "2,5", "x = 3".
std::optional<Rational> ReadValue(std::string_view text, std::string_view separator) {
    text = Trimmed(text);
    for (const std::string_view prefix : {"x =", "x="}) {
        if (text.substr(0, prefix.size()) == prefix) text = Trimmed(text.substr(prefix.size()));
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::optional<Rational> value;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto p = Whole(text.substr(0, slash));
        const auto q = Whole(text.substr(slash + 1));
        if (p && q && *q != 0) value = Rational{*p, *q};
    } else {
        std::size_t at = std::string_view::npos;
        std::size_t width = 0;
        for (const std::string_view mark :
             {std::string_view("."), std::string_view(","), separator}) {
            if (!mark.empty() && (at = text.find(mark)) != std::string_view::npos) {
                width = mark.size();
                break;
            }
        }
        if (at == std::string_view::npos) {
            if (const auto whole = Whole(text)) value = Rational{*whole, 1};
        } else {
            const std::string_view decimals = text.substr(at + width);
            const auto whole = at == 0 ? std::optional<std::int64_t>(0) : Whole(text.substr(0, at));
            const auto part = decimals.empty() ? std::optional<std::int64_t>(0) : Whole(decimals);
            if (whole && part && decimals.size() <= 9) {
                std::int64_t scale = 1;
                for (std::size_t i = 0; i < decimals.size(); ++i) scale *= 10;
                value = Rational{*whole * scale + *part, scale};
            }
        }
    }
    if (value && negative) value->num = -value->num;
    return value;
}

// The decimal text of a root read back: the value a learner copying it would have typed.
Rational Rounded(TRoot root, std::string_view separator) {
    const std::string text = QuotientText64(root.num, root.den, true);
    return ReadValue(text, separator).value_or(Rational{0, 1});
}

// How the solution asks for its values, from the text it was written in.
std::string AskedForm(std::string_view solution) {
    std::string separator;
    for (const std::string& value : Split(solution, "; ")) {
        const auto first = value.find_first_not_of("-0123456789");
        const auto last = value.find_last_not_of("0123456789");
        if (value.find('/') == std::string::npos && first != std::string::npos) {
            separator = value.substr(first, last - first + 1);
        }
    }
    if (solution.find('/') != std::string_view::npos) {
        return "results are asked for as reduced fractions";
    }
    if (!separator.empty()) {
        return "results are asked for as decimals rounded to 3 places with \"" + separator +
               "\" as separator";
    }
    return "whole numbers are asked for without decimals or fractions";
}

// Whether the solution was written in decimals: then, and only then, it differs from the text
// of its exact roots.
bool WrittenInDecimals(std::string_view solution, const detail::TRoots& kept) {
    std::string exact = kept.count == 0 ? "no solution" : "";
    for (int i = 0; i < kept.count; ++i) {
        const TRoot root = kept.roots[static_cast<std::size_t>(i)];
        exact += i == 0 ? "" : "; ";
        exact += detail::ExactText(root.num, root.den);
    }
    return solution != exact;
}

}  // namespace

std::vector<std::string> WorkedSolution(const TEquation& equation, std::string_view solution) {
    std::vector<std::string> lines{EquationText(equation), RemovalStep(equation)};
    const detail::TReduced reduced = detail::Reduce(equation);
    lines.push_back("Reduced equation: " + ReducedText(reduced));
    const detail::TRoots roots = detail::RootsOf(reduced);
    if (roots.status != detail::TRootsStatus::Solved) {
        lines.push_back("It has no usable solution: " +
                        std::string(detail::RemarkText(roots.status)));
        return lines;
    }
    const bool decimals = WrittenInDecimals(solution, detail::KeptRoots(equation, roots));
    lines.push_back(RootsLine(roots, decimals));
    for (int i = 0; i < roots.count; ++i) {
        lines.push_back(CheckLine(equation, roots.roots[static_cast<std::size_t>(i)]));
    }
    lines.push_back("Solution: " + std::string(solution));
    return lines;
}

std::string OtherFormNote(std::string_view answer, const TEquation& equation,
                          std::string_view solution) {
    if (AnswerIsCorrect(answer, solution) || solution == "no solution") return {};
    const detail::TRoots roots = detail::RootsOf(detail::Reduce(equation));
    if (roots.status != detail::TRootsStatus::Solved) return {};
    const detail::TRoots kept = detail::KeptRoots(equation, roots);

    const std::string separator = ResultFormat().DecimalSeparator();
    std::vector<std::string> typed{std::string(answer)};
    for (const std::string_view joint : {";", " or ", " and ", ", "}) {
        if (answer.find(joint) != std::string_view::npos) {
            typed = Split(answer, joint);
            break;
        }
    }
    if (typed.size() != static_cast<std::size_t>(kept.count)) return {};
    std::vector<Rational> values;
    for (const std::string& text : typed) {
        const auto value = ReadValue(text, separator);
        if (!value) return {};
        values.push_back(*value);
    }
    // A copy of the rounded text is the right value only where the solution is rounded too.
    const bool decimals = WrittenInDecimals(solution, kept);
    const auto matches = [&](Rational value, TRoot root) {
        return Equal(value, root) ||
               (decimals && Equal(Rounded(root, separator), TRoot{value.num, value.den}));
    };
    const bool inOrder = std::equal(values.begin(), values.end(), kept.roots.begin(), matches);
    const bool swapped = values.size() == 2 && matches(values[0], kept.roots[1]) &&
                         matches(values[1], kept.roots[0]);
    if (!inOrder && !swapped) return {};
    const std::string lead = values.size() == 2 ? "Right values" : "Right value";
    return lead + ", written in another form: " + AskedForm(solution) + ", here " +
           std::string(solution) + ".";
}

}  // namespace tarnello_u1

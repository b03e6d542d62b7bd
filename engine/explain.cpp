#include "tarnello/explain.hpp"

#include <algorithm>

#include "quotient.hpp"
#include "roots.hpp"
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

// "log₂(A) = 3 means A = 2³ = 8"
std::string PowerStep(const TEquation& e) {
    return Log(e.base) + "(A) = " + std::to_string(e.n) + " means A = " + std::to_string(e.base) +
           Superscript(e.n) + " = " + std::to_string(detail::Power(e.base, e.n));
}

constexpr std::string_view sumRule = "A sum of logarithms is the logarithm of the product";
constexpr std::string_view differenceRule =
    "A difference of logarithms is the logarithm of the quotient";

std::string RemovalStep(const TEquation& e) {
    const auto& t = e.terms;
    const std::string p = std::to_string(detail::Power(e.base, e.n));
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
    const bool decimals = detail::WrittenInDecimals(solution, detail::KeptRoots(equation, roots));
    lines.push_back(RootsLine(roots, decimals));
    for (int i = 0; i < roots.count; ++i) {
        lines.push_back(CheckLine(equation, roots.roots[static_cast<std::size_t>(i)]));
    }
    lines.push_back("Solution: " + std::string(solution));
    return lines;
}

}  // namespace tarnello_u1

#include "tarnello/explain.hpp"

#include <algorithm>

#include "notation.hpp"
#include "quotient.hpp"
#include "roots.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::TRational;

std::string Argument(TTerm term) { return LinearText(term.a, term.b); }

std::string RootText(TRational root, bool decimals) {
    std::string text = "x = " + detail::ExactText(root);
    if (decimals && !detail::Whole(root)) {
        text += " (written " + detail::DecimalText(root) + ")";
    }
    return text;
}

std::string RootsLine(const detail::TRoots& roots, bool decimals) {
    if (roots.count == 1) return "Root: " + RootText(roots.roots[0], decimals);
    return "Roots: " + RootText(roots.roots[0], decimals) + " and " +
           RootText(roots.roots[1], decimals);
}

// "x = -1: x + 1 = 0, 3x + 4 = 1 > 0; rejected, x + 1 is zero there"
std::string CheckLine(const TEquation& e, TRational root) {
    std::string line = "x = " + detail::ExactText(root) + ":";
    std::vector<std::string> zero, negative;
    bool first = true;
    for (const TTerm term : e.terms) {
        if (term.a == 0 && term.b == 0) continue;
        const TRational at = detail::ArgumentAt(term, root);
        const bool positive = at.num > 0;
        line += first ? " " : ", ";
        first = false;
        line += Argument(term) + " = " + detail::ExactText(at);
        line += at.num == 0 ? "" : positive ? " > 0" : " < 0";
        std::vector<std::string>& failed = at.num == 0 ? zero : negative;
        if (!positive && std::find(failed.begin(), failed.end(), Argument(term)) == failed.end()) {
            failed.push_back(Argument(term));
        }
    }
    if (zero.empty() && negative.empty()) return line + "; kept";
    line += "; rejected";
    const auto name = [&](const std::vector<std::string>& arguments, std::string_view what) {
        return detail::ListText(arguments) + (arguments.size() == 1 ? " is " : " are ") +
               std::string(what);
    };
    if (!zero.empty()) line += ", " + name(zero, "zero there");
    if (!negative.empty()) line += (zero.empty() ? ", " : "; ") + name(negative, "negative there");
    return line;
}

}  // namespace

std::vector<std::string> WorkedSolution(const TEquation& equation, std::string_view solution) {
    std::vector<std::string> lines{EquationText(equation), detail::RemovalStep(equation)};
    const detail::TReduced reduced = detail::Reduce(equation);
    lines.push_back("Reduced equation: " + detail::ReducedSteps(reduced));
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

// The solvers of the series' own interface, which write their roots as number texts.

#include <string>

#include "quotient.hpp"
#include "roots.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

TEquationResult SolveLinear(std::int32_t a, std::int32_t b) {
    const detail::TRoots roots = detail::LinearRoots(a, b);
    if (roots.status != detail::TRootsStatus::Solved) {
        const std::string remark(detail::RemarkText(roots.status));
        return {remark, remark};
    }
    return {QuotientText(b, a, false), {}};
}

TEquationResult SolveQuadratic(std::int32_t a, std::int32_t b, std::int32_t c) {
    const detail::TRoots roots = detail::QuadraticRoots(a, b, c);
    TEquationResult result;
    result.Remark = detail::RemarkText(roots.status);
    if (roots.count == 0) return result;
    // Rounded roots are unusable anyway; they are written as decimals whatever the format.
    const bool forceDecimal = roots.status == detail::TRootsStatus::NoIntegerRoot;
    const auto text = [&](detail::TRational root) {
        return forceDecimal ? detail::DecimalText(root) : detail::QuotientText(root);
    };
    result.Solution = text(roots.roots[0]);
    if (roots.count == 2) {
        result.Solution += ValueSeparator;
        result.Solution += text(roots.roots[1]);
    }
    return result;
}

}  // namespace tarnello_u1

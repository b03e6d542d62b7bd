#pragma once

// The solvers' exact core (roots.cpp), shared by the text-writing solvers, the generator, which
// must decide on the exact roots and may not write any text for an attempt it throws away, and
// the worked solution, which shows those same steps.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rational.hpp"
#include "tarnello/equation.hpp"

namespace tarnello_u1::detail {

enum class TRootsStatus {
    Solved,
    NoSolution,      // a*x = b with a = 0, b != 0
    InfinitelyMany,  // a*x = b with a = b = 0
    NotQuadratic,    // a = 0 in a*x^2 + b*x + c = 0
    NoRealRoot,      // discriminant below 0
    NoIntegerRoot,   // discriminant positive, not a perfect square; roots hold the rounded ones
};

struct TRoots {
    TRootsStatus status = TRootsStatus::Solved;
    int count = 0;
    std::array<TRational, 2> roots{};
};

[[nodiscard]] TRoots LinearRoots(std::int32_t a, std::int32_t b);
[[nodiscard]] TRoots QuadraticRoots(std::int32_t a, std::int32_t b, std::int32_t c);

// The remark that goes with a status, empty for Solved.
[[nodiscard]] std::string_view RemarkText(TRootsStatus status);

// base^n, exact for bases 2 to 9 and n up to 10.
[[nodiscard]] std::int64_t Power(std::int32_t base, std::int32_t n);

// Whether a*x + b > 0 at x = root, exactly.
[[nodiscard]] bool ArgumentPositive(TTerm term, TRational root);

// The equation with its logarithms taken away: a*x = b, or a*x^2 + b*x + c = 0. Equal
// logarithms give equal arguments, log(A) = n gives A = base^n, a sum becomes the product of its
// arguments, a difference their quotient cleared of its fraction; then all moves to one side.
struct TReduced {
    bool quadratic = false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
};

[[nodiscard]] TReduced Reduce(const TEquation& equation);
[[nodiscard]] TRoots RootsOf(const TReduced& reduced);

// Whether every present argument is positive at the root.
[[nodiscard]] bool InDomain(const TEquation& equation, TRational root);

// The roots that lie in the domain, in the solver's order.
[[nodiscard]] TRoots KeptRoots(const TEquation& equation, const TRoots& roots);

// "no solution", one number text, or two joined by "; ".
[[nodiscard]] std::string SolutionText(const TRoots& kept);

// Whether the solution was written in decimals: then, and only then, it differs from the text
// of its exact roots.
[[nodiscard]] bool WrittenInDecimals(std::string_view solution, const TRoots& kept);

}  // namespace tarnello_u1::detail

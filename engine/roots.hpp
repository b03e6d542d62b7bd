#pragma once

// The solvers' exact core, shared by the text-writing solvers and the generator, which must
// decide on the exact roots and may not write any text for an attempt it throws away.

#include <array>
#include <cstdint>
#include <string_view>

namespace tarnello_u1::detail {

enum class TRootsStatus {
    Solved,
    NoSolution,      // a*x = b with a = 0, b != 0
    InfinitelyMany,  // a*x = b with a = b = 0
    NotQuadratic,    // a = 0 in a*x^2 + b*x + c = 0
    NoRealRoot,      // discriminant below 0
    NoIntegerRoot,   // discriminant positive, not a perfect square; roots hold the rounded ones
};

// A root num/den; den is never 0 and carries no particular sign.
struct TRoot {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

struct TRoots {
    TRootsStatus status = TRootsStatus::Solved;
    int count = 0;
    std::array<TRoot, 2> roots{};
};

[[nodiscard]] TRoots LinearRoots(std::int32_t a, std::int32_t b);
[[nodiscard]] TRoots QuadraticRoots(std::int32_t a, std::int32_t b, std::int32_t c);

// The remark that goes with a status, empty for Solved.
[[nodiscard]] std::string_view RemarkText(TRootsStatus status);

// Whether a*x + b > 0 at x = root, exactly.
[[nodiscard]] bool ArgumentPositive(std::int32_t a, std::int32_t b, TRoot root);

}  // namespace tarnello_u1::detail

#pragma once

// The engine's one exact rational: roots, argument values, typed values and the slips' values are
// all held as one, reduced, with a positive denominator, so that equal values compare equal.

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

#include "int128.hpp"

namespace tarnello_u1::detail {

// gcd(|x|, |y|), 0 for two zeros; values that fit in 64 bits take the far cheaper 64-bit division.
[[nodiscard]] constexpr Int128 Gcd(Int128 x, Int128 y) {
    constexpr Int128 low = std::numeric_limits<std::int64_t>::min();
    constexpr Int128 high = std::numeric_limits<std::int64_t>::max();
    if (x > low && x <= high && y > low && y <= high) {
        return std::gcd(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
    }
    UInt128 p = Magnitude(x);
    UInt128 q = Magnitude(y);
    while (q != 0) {
        const UInt128 r = p % q;
        p = q;
        q = r;
    }
    return static_cast<Int128>(p);
}

struct TRational {
    Int128 num = 0;
    Int128 den = 1;  // > 0, coprime with num
};

// num / den reduced; den must not be 0.
[[nodiscard]] constexpr TRational Rational(Int128 num, Int128 den = 1) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int128 g = Gcd(num, den);
    return g > 1 ? TRational{num / g, den / g} : TRational{num, den};
}

[[nodiscard]] constexpr bool operator==(TRational x, TRational y) {
    return x.num == y.num && x.den == y.den;
}
[[nodiscard]] constexpr bool operator<(TRational x, TRational y) {
    return x.num * y.den < y.num * x.den;
}
[[nodiscard]] constexpr TRational operator-(TRational x) { return {-x.num, x.den}; }
[[nodiscard]] constexpr TRational operator+(TRational x, TRational y) {
    return Rational(x.num * y.den + y.num * x.den, x.den * y.den);
}
[[nodiscard]] constexpr TRational operator-(TRational x, TRational y) { return x + -y; }

[[nodiscard]] constexpr bool Whole(TRational x) { return x.den == 1; }

[[nodiscard]] constexpr Int128 Power10(int places) {
    Int128 p = 1;
    for (int i = 0; i < places; ++i) p *= 10;
    return p;
}

// Whether x is written exactly with at most that many decimal places.
[[nodiscard]] constexpr bool ExactIn(TRational x, int places) {
    return Power10(places) % x.den == 0;
}

// x to that many places, cut off towards zero, or rounded half away from zero.
[[nodiscard]] constexpr TRational Truncated(TRational x, int places) {
    const Int128 scale = Power10(places);
    const Int128 magnitude = static_cast<Int128>(Magnitude(x.num)) * scale / x.den;
    return Rational(x.num < 0 ? -magnitude : magnitude, scale);
}

[[nodiscard]] constexpr TRational Rounded(TRational x, int places) {
    const Int128 scale = Power10(places);
    const Int128 magnitude =
        (2 * static_cast<Int128>(Magnitude(x.num)) * scale + x.den) / (2 * x.den);
    return Rational(x.num < 0 ? -magnitude : magnitude, scale);
}

// a*x + b at x.
[[nodiscard]] constexpr TRational Linear(std::int32_t a, std::int32_t b, TRational x) {
    return Rational(Int128{a} * x.num + Int128{b} * x.den, x.den);
}

}  // namespace tarnello_u1::detail

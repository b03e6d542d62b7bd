#include <stdexcept>
#include <string>
#include <utility>

#include "int128.hpp"
#include "quotient.hpp"
#include "roots.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::Int128;
using detail::Magnitude;
using detail::UInt128;

class TBuiltinFormat final : public TResultFormat {
public:
    [[nodiscard]] bool Decimal() const override { return false; }
    [[nodiscard]] std::string DecimalSeparator() const override { return "."; }
};

const TBuiltinFormat builtinFormat;
const TResultFormat* currentFormat = &builtinFormat;

void AppendDigits(std::string& text, UInt128 v, int minDigits = 1) {
    char buffer[40];
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0 || length < minDigits);
    while (length > 0) text += buffer[--length];
}

void AppendInteger(std::string& text, Int128 v) {
    if (v < 0) text += '-';
    AppendDigits(text, Magnitude(v));
}

std::string WriteQuotient(std::int64_t n, std::int64_t d, bool decimal) {
    // 128 bits hold every product below exactly, for any pair of 64-bit terms.
    const Int128 num = n;
    const Int128 den = d;
    std::string text;
    if (num % den == 0) {
        AppendInteger(text, num / den);
        return text;
    }
    if (decimal) {
        const UInt128 magnitude = Magnitude(num);
        const UInt128 divisor = Magnitude(den);
        int places = 3;
        UInt128 scale = 1000;
        if (magnitude * 10 % divisor == 0) {
            places = 1;
            scale = 10;
        } else if (magnitude * 100 % divisor == 0) {
            places = 2;
            scale = 100;
        }
        // Exact for one and two places; for three, a tie rounds away from zero.
        const UInt128 value = (2 * magnitude * scale + divisor) / (2 * divisor);
        if (value != 0 && (num < 0) != (den < 0)) text += '-';
        AppendDigits(text, value / scale);
        text += ResultFormat().DecimalSeparator();
        AppendDigits(text, value % scale, places);
        return text;
    }
    Int128 p = num;
    Int128 q = den;
    for (Int128 r = p % q; r != 0; r = p % q) {
        p = q;
        q = r;
    }
    const Int128 divisor = q;
    p = num / divisor;
    q = den / divisor;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    AppendInteger(text, p);
    text += '/';
    AppendInteger(text, q);
    return text;
}

void RequireDenominator(std::int64_t n, std::int64_t d) {
    if (d == 0) {
        throw std::invalid_argument("QuotientText(" + std::to_string(n) +
                                    ", 0): the denominator is zero");
    }
}

}  // namespace

void SetResultFormat(const TResultFormat* format) {
    currentFormat = format != nullptr ? format : &builtinFormat;
}

const TResultFormat& ResultFormat() { return *currentFormat; }

TResultFormatScope::TResultFormatScope(bool decimal, std::string separator)
    : decimal_(decimal), separator_(std::move(separator)), previous_(currentFormat) {
    currentFormat = this;
}

TResultFormatScope::~TResultFormatScope() { currentFormat = previous_; }

std::int32_t GCD(std::int32_t x, std::int32_t y) {
    if (y == 0) {
        throw std::invalid_argument("GCD(" + std::to_string(x) + ", 0): the divisor is zero");
    }
    // In 64 bits, where INT32_MIN rem -1 is defined; every remainder is smaller than |y|.
    std::int64_t dividend = x;
    std::int64_t divisor = y;
    for (std::int64_t r = dividend % divisor; r != 0; r = dividend % divisor) {
        dividend = divisor;
        divisor = r;
    }
    return static_cast<std::int32_t>(divisor);
}

std::string QuotientText(std::int32_t n, std::int32_t d, bool forceDecimal) {
    return QuotientText64(n, d, forceDecimal);
}

std::string QuotientText64(std::int64_t n, std::int64_t d, bool forceDecimal) {
    RequireDenominator(n, d);
    return WriteQuotient(n, d, forceDecimal || ResultFormat().Decimal());
}

namespace detail {

std::string ExactText(std::int64_t n, std::int64_t d) {
    RequireDenominator(n, d);
    return WriteQuotient(n, d, false);
}

}  // namespace detail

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
    result.Solution = QuotientText64(roots.roots[0].num, roots.roots[0].den, forceDecimal);
    if (roots.count == 2) {
        result.Solution += ValueSeparator;
        result.Solution += QuotientText64(roots.roots[1].num, roots.roots[1].den, forceDecimal);
    }
    return result;
}

}  // namespace tarnello_u1

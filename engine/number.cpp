/*
 * Writes exact quotients as an integer, a reduced fraction or a decimal. The entry points reduce
 * their value to lowest terms, or take one already reduced, and hand it to WriteQuotient; they
 * differ in whether the caller or the current result format decides on decimals. That format is
 * one shared pointer, replaced by SetResultFormat or for the lifetime of a TResultFormatScope, so
 * the same call can give different texts at different times.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "int128.hpp"
#include "quotient.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::Int128;
using detail::Magnitude;
using detail::Rational;
using detail::TRational;
using detail::UInt128;

class TBuiltinFormat final : public TResultFormat {
public:
    [[nodiscard]] bool Decimal() const override { return false; }
    [[nodiscard]] std::string DecimalSeparator() const override { return "."; }
};

const TBuiltinFormat builtinFormat;
// Never null and not owning: an installed format must stay alive until another replaces it.
const TResultFormat* currentFormat = &builtinFormat;

// Digits come out lowest first, hence the buffer read backwards; 40 characters hold the 39 digits
// of the largest 128-bit value. minDigits restores leading zeros, so 5 with 3 digits gives "005".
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

// x reduced with a positive denominator: 128 bits hold every product below exactly.
std::string WriteQuotient(TRational x, bool decimal) {
    std::string text;
    if (Whole(x)) {
        AppendInteger(text, x.num);
        return text;
    }
    if (decimal) {
        const UInt128 magnitude = Magnitude(x.num);
        const auto divisor = static_cast<UInt128>(x.den);
        int places = 3;
        UInt128 scale = 1000;
        // Uses the fewest places that are exact: 5/2 takes one, 1/4 two, and 1/16 falls to three,
        // where (2000 + 16) / 32 = 63 gives "0.063".
        if (ExactIn(x, 1)) {
            places = 1;
            scale = 10;
        } else if (ExactIn(x, 2)) {
            places = 2;
            scale = 100;
        }
        // Exact for one and two places; for three, a tie rounds away from zero.
        const UInt128 value = (2 * magnitude * scale + divisor) / (2 * divisor);
        // A tiny negative value that rounds to zero gets no minus sign.
        if (value != 0 && x.num < 0) text += '-';
        AppendDigits(text, value / scale);
        text += ResultFormat().DecimalSeparator();
        AppendDigits(text, value % scale, places);
        return text;
    }
    AppendInteger(text, x.num);
    text += '/';
    AppendInteger(text, x.den);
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
    // previous_ has already saved the outer format here. Nested scopes must end in reverse order,
    // or a destructor would reinstate the wrong format.
    currentFormat = this;
}

TResultFormatScope::~TResultFormatScope() { currentFormat = previous_; }

// Euclid's algorithm on signed values, so the result can be negative: GCD(4, -6) leaves remainders
// 4, -2, 0 and returns -2.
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

// A false forceDecimal leaves the choice to the current format; whole values stay integers either
// way.
std::string QuotientText64(std::int64_t n, std::int64_t d, bool forceDecimal) {
    RequireDenominator(n, d);
    return WriteQuotient(Rational(n, d), forceDecimal || ResultFormat().Decimal());
}

namespace detail {

std::string ExactText(std::int64_t n, std::int64_t d) {
    RequireDenominator(n, d);
    return WriteQuotient(Rational(n, d), false);
}

std::string ExactText(TRational x) { return WriteQuotient(x, false); }

std::string QuotientText(TRational x) { return WriteQuotient(x, ResultFormat().Decimal()); }

std::string DecimalText(TRational x) { return WriteQuotient(x, true); }

}  // namespace detail

}  // namespace tarnello_u1

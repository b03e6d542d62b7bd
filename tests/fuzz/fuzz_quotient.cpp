// QuotientText and both solvers over the whole 32-bit range: every text reads back to the exact
// quotient or root it stands for (decimals to their rounding), and every remark is the right one.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "number_text.hpp"
#include "tarnello/number.hpp"

using numbertext::Int128;
using namespace tarnello_u1;

namespace {

// The trap ends the process, which the fuzzer records as a crash together with the input. Unlike
// assert it also works in builds with NDEBUG.
void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Reads four bytes and moves the caller's pointer past them, without a bounds check. The copy
// through memcpy is needed because the bytes may lie at any alignment.
std::int32_t Take(const std::uint8_t*& data) {
    std::uint32_t v = 0;
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    return static_cast<std::int32_t>(v);
}

// The text of n/d is the quotient itself, or with decimals its rounding to the fewest places.
void CheckQuotient(const std::string& text, Int128 n, Int128 d, bool decimals,
                   const std::string& separator) {
    const auto number = numbertext::ParseNumberText(text, separator);
    Require(number.has_value());
    // A whole quotient must be written as an integer in either format: 6/3 reads as 2. The divisor
    // must not be zero here.
    const bool whole = n % d == 0;
    if (whole) {
        Require(number->form == numbertext::TForm::Integer && number->num == n / d);
        return;
    }
    if (!decimals) {
        Require(number->form == numbertext::TForm::Fraction);
        // Equality is tested by cross-multiplying, so nothing is rounded: for -10/4 shown as -5/2,
        // both -5 * 4 and -10 * 2 are -20.
        Require(number->num * d == n * number->den);
        Require(numbertext::Gcd(number->num, number->den) == 1);
        return;
    }
    Require(number->form == numbertext::TForm::Decimal);
    // Size and sign are checked apart; the sign comes last.
    const Int128 an = numbertext::Abs(n);
    const Int128 ad = numbertext::Abs(d);
    const Int128 scaled = an * number->den;  // |n/d| in units of the last place, times |d|
    const Int128 shown = numbertext::Abs(number->num) * ad;
    // One or two places must be exact, and two are allowed only where one would not do: 1/4 is
    // 0.25, since 10 % 4 is not 0.
    if (number->places < 3) {
        Require(shown == scaled);
        Require(number->places == 1 || an * 10 % ad != 0);
    } else {
        // Three places are for quotients that two cannot hold. 1/16 is 0.0625 and must show as
        // 0.063: shown is 63 * 16 = 1008, scaled is 1000, and the error of 8 is exactly half of 16
        // and positive.
        Require(an * 100 % ad != 0);
        const Int128 error = shown - scaled;  // within half a unit, ties away from zero
        Require(2 * numbertext::Abs(error) <= ad);
        Require(2 * numbertext::Abs(error) != ad || error > 0);
    }
    // A quotient that rounds to zero, such as 1/5000, has no sign to compare.
    if (number->num != 0) Require((number->num < 0) == ((n < 0) != (d < 0)));
}

// Without a "; " the search gives npos and the whole text is returned; After then gives an empty
// string.
std::string Before(const std::string& text) { return text.substr(0, text.find("; ")); }
std::string After(const std::string& text) {
    const auto at = text.find("; ");
    return at == std::string::npos ? std::string() : text.substr(at + 2);
}

}  // namespace

// Bit 0 of the mode byte asks for decimals, bit 1 forces them, bit 2 picks the comma, and the rest
// modulo 3 picks the function. Mode 13 means decimals with a comma in SolveLinear.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One mode byte and three integers of four bytes.
    if (size < 13) return 0;
    const std::uint8_t mode = *data++;
    const bool decimal = (mode & 1) != 0;
    const bool force = (mode & 2) != 0;
    const std::string separator = (mode & 4) != 0 ? "," : ".";
    const TResultFormatScope format(decimal, separator);
    const std::int32_t a = Take(data);
    const std::int32_t b = Take(data);
    const std::int32_t c = Take(data);

    switch ((mode >> 3) % 3) {
        case 0:
            if (b == 0) {
                bool rejected = false;
                try {
                    (void)QuotientText(a, b, force);
                } catch (const std::invalid_argument&) {
                    rejected = true;
                }
                Require(rejected);
            } else {
                CheckQuotient(QuotientText(a, b, force), a, b, decimal || force, separator);
            }
            break;
        case 1: {
            const TEquationResult result = SolveLinear(a, b);
            // The root is b/a. With a = 0 the remark is repeated as the solution, whereas the
            // quadratic remarks for a = 0 and a negative discriminant come with an empty solution.
            if (a == 0) {
                Require(result.Remark == (b == 0 ? "infinity of solutions" : "no solution"));
                Require(result.Solution == result.Remark);
            } else {
                Require(result.Remark.empty());
                CheckQuotient(result.Solution, b, a, decimal, separator);
            }
            break;
        }
        default: {
            const TEquationResult result = SolveQuadratic(a, b, c);
            // 4ac can reach 2^64, too much for 64 bits.
            const Int128 discriminant = Int128{b} * b - Int128{4} * a * c;
            if (a == 0) {
                Require(result.Remark == "no 2nd degree equation" && result.Solution.empty());
                break;
            }
            if (discriminant < 0) {
                Require(result.Remark == "no real solution" && result.Solution.empty());
                break;
            }
            // D < 2^65, so its square root lies below 2^34; low^2 <= D < high^2 throughout.
            Int128 low = 0;
            Int128 high = Int128{1} << 34;
            while (high - low > 1) {
                const Int128 mid = (low + high) / 2;
                (mid * mid <= discriminant ? low : high) = mid;
            }
            const Int128 s = low;
            if (s * s != discriminant) {
                Require(result.Remark == "no integer square root");
                // Rounds the root to the nearest integer, as (s + 1/2)^2 is s^2 + s + 1/4. For 5,
                // s is 2 and the rest 1, so r is 2; for 7 the rest is 3, so r is 3.
                const Int128 r = discriminant - s * s <= s ? s : s + 1;
                // Such roots are approximations and must be decimals in either format, hence the
                // fixed true.
                CheckQuotient(Before(result.Solution), -Int128{b} + r, Int128{2} * a, true,
                              separator);
                CheckQuotient(After(result.Solution), -Int128{b} - r, Int128{2} * a, true,
                              separator);
                break;
            }
            Require(result.Remark.empty());
            CheckQuotient(Before(result.Solution), -Int128{b} + s, Int128{2} * a, decimal,
                          separator);
            // A double root is written once.
            if (s == 0) {
                Require(After(result.Solution).empty());
            } else {
                CheckQuotient(After(result.Solution), -Int128{b} - s, Int128{2} * a, decimal,
                              separator);
            }
            break;
        }
    }
    return 0;
}

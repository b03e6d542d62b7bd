#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarnello_u1 {

// How results are written, asked afresh at every call that writes or reads a decimal: the window
// answers from its "Decimal" check mark and the regional settings, the worksheet tool from its
// options, the tests from a fixture. This is the engine's only way to learn either.
class TResultFormat {
public:
    virtual ~TResultFormat() = default;
    // True when quotients that are not whole are written as decimals, false for reduced fractions.
    [[nodiscard]] virtual bool Decimal() const = 0;
    // The decimal separator, one character (UTF-8), "." when the user's settings name none.
    [[nodiscard]] virtual std::string DecimalSeparator() const = 0;
};

// Installs the format the engine asks; nullptr restores the built-in one (fractions, ".").
// The object must outlive its installation: TResultFormatScope pairs the two for you.
void SetResultFormat(const TResultFormat* format);
[[nodiscard]] const TResultFormat& ResultFormat();

// A format fixed when it is made, installed for the life of the object: the worksheet tool's
// options, a benchmark's or a test's choice. Leaving the scope, by return or by exception, puts
// back the format that was installed before it.
class TResultFormatScope final : public TResultFormat {
public:
    explicit TResultFormatScope(bool decimal, std::string separator = ".");
    ~TResultFormatScope() override;
    TResultFormatScope(const TResultFormatScope&) = delete;
    TResultFormatScope& operator=(const TResultFormatScope&) = delete;

    [[nodiscard]] bool Decimal() const override { return decimal_; }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator_; }

    // As the window's check mark and regional settings may change between two calls.
    void SetDecimal(bool decimal) { decimal_ = decimal; }
    void SetSeparator(std::string separator) { separator_ = std::move(separator); }

private:
    bool decimal_;
    std::string separator_;
    const TResultFormat* previous_;
};

// The two fixed pieces of a solution text: the text of an equation without solution (also the
// remark of a*x = b with a = 0 and b != 0), and what joins two values.
inline constexpr std::string_view NoSolutionText = "no solution";
inline constexpr std::string_view ValueSeparator = "; ";

struct TEquationResult {
    std::string Solution;
    std::string Remark;  // empty when Solution holds one or two number texts
};

// +-gcd(|x|, |y|) by Euclid with truncating division: the sign is that of the last divisor.
// Throws std::invalid_argument when y is 0.
[[nodiscard]] std::int32_t GCD(std::int32_t x, std::int32_t y);

// The number text of n/d: an integer when d divides n, else a decimal with 1 to 3 places (when
// forced or chosen, the third rounded half away from zero), else a reduced fraction.
// Throws std::invalid_argument when d is 0.
[[nodiscard]] std::string QuotientText(std::int32_t n, std::int32_t d, bool forceDecimal);

// The same for 64-bit terms, as the solvers need them; every input is written exactly.
[[nodiscard]] std::string QuotientText64(std::int64_t n, std::int64_t d, bool forceDecimal);

// a*x = b.
[[nodiscard]] TEquationResult SolveLinear(std::int32_t a, std::int32_t b);

// a*x^2 + b*x + c = 0, the root with +sqrt(D) first.
[[nodiscard]] TEquationResult SolveQuadratic(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace tarnello_u1

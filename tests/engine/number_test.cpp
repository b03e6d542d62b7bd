/*
 * Pins down the exact texts the number engine writes for quotients and for the solutions of linear
 * and quadratic equations. Most cases are table rows run by a parameterized test, which first
 * opens a format scope (fractions or decimals) and then calls the engine, because the functions
 * read the format from shared state instead of taking it as an argument. Further tests cover the
 * life of those scopes, zero divisors and values at the ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The expected signs are those of Euclid's algorithm with C++ remainders, which take the sign of
// the dividend. For (-6, 4): -6 % 4 = -2, then 4 % -2 = 0, so the last divisor is -2. For (6, -4)
// the remainder is 2 and the result is positive.
TEST(GCD, SignFollowsTheLastDivisor) {
    struct Row {
        std::int32_t x, y, gcd;
    };
    // The row (kMin, -1) matters because kMin % -1 is undefined in 32 bits: its quotient,
    // 2147483648, does not fit. In (kMax, kMin) the first step only swaps the two, and kMin % kMax
    // = -1 then gives -1.
    for (const Row row : {Row{-6, 4, -2}, Row{6, -4, 2}, Row{6, 4, 2}, Row{-6, -4, -2},
                          Row{0, 7, 7}, Row{0, -7, -7}, Row{7, 7, 7}, Row{12, 18, 6},
                          Row{kMin, -1, -1}, Row{kMin, kMin, kMin}, Row{kMax, kMin, -1}}) {
        EXPECT_EQ(GCD(row.x, row.y), row.gcd) << row.x << ", " << row.y;
    }
}

TEST(GCD, ZeroDivisorIsRejected) { EXPECT_THROW((void)GCD(5, 0), std::invalid_argument); }

struct QuotientRow {
    std::int32_t n, d;
    bool decimal;  // the result format
    // Asks for decimals even while the format is set to fractions: 1/3 becomes "0.333". A whole
    // quotient is still written as an integer, so 4/2 stays "2".
    bool force;
    const char* separator;
    const char* text;
};

class QuotientTextTable : public testing::TestWithParam<QuotientRow> {};

TEST_P(QuotientTextTable, WritesTheNumberText) {
    const QuotientRow row = GetParam();
    // Must be open before QuotientText runs and lives to the end of the test, so no row passes its
    // format on to the next.
    const TResultFormatScope format(row.decimal, row.separator);
    EXPECT_EQ(QuotientText(row.n, row.d, row.force), row.text);
}

// A zero numerator loses the sign of its denominator, and kMin / -1 gives 2147483648, one more
// than a 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(Integers, QuotientTextTable,
                         testing::Values(QuotientRow{6, -3, false, false, ".", "-2"},
                                         QuotientRow{0, -5, false, false, ".", "0"},
                                         QuotientRow{0, -5, true, true, ".", "0"},
                                         QuotientRow{4, 2, false, true, ".", "2"},
                                         QuotientRow{4, 2, true, false, ",", "2"},
                                         QuotientRow{-12, 1, false, false, ".", "-12"},
                                         QuotientRow{kMin, -1, false, false, ".", "2147483648"},
                                         QuotientRow{kMin, 1, false, false, ".", "-2147483648"}));

// Fractions are reduced and carry their sign in front, wherever it stood: 3/-6 and -3/6 both give
// "-1/2". Making the denominator kMin positive needs more than 32 bits. The separator plays no
// part here.
INSTANTIATE_TEST_SUITE_P(Fractions, QuotientTextTable,
                         testing::Values(QuotientRow{3, -6, false, false, ".", "-1/2"},
                                         QuotientRow{-3, 6, false, false, ".", "-1/2"},
                                         QuotientRow{-4, -6, false, false, ".", "2/3"},
                                         QuotientRow{10, 4, false, false, ",", "5/2"},
                                         QuotientRow{-191, 105, false, false, ".", "-191/105"},
                                         QuotientRow{kMin, 6, false, false, ".", "-1073741824/3"},
                                         QuotientRow{1, kMin, false, false, ".", "-1/2147483648"},
                                         QuotientRow{kMax, kMin, false, false, ".",
                                                     "-2147483647/2147483648"}));

// Decimals have at most three places, with halves rounded away from zero: 1/80 = 0.0125 gives
// "0.013" and -1/16 = -0.0625 gives "-0.063". An exact value drops its trailing zeros ("0.25"),
// while a rounded one keeps all three places ("0.190", "1.000") and so shows that it is rounded. A
// value that rounds to zero has no minus: -1/3000 gives "0.000".
INSTANTIATE_TEST_SUITE_P(Decimals, QuotientTextTable,
                         testing::Values(QuotientRow{5, 2, true, false, ".", "2.5"},
                                         QuotientRow{1, 4, true, false, ".", "0.25"},
                                         QuotientRow{1, 8, true, false, ".", "0.125"},
                                         QuotientRow{11, 20, true, false, ".", "0.55"},
                                         QuotientRow{2, 3, true, false, ".", "0.667"},
                                         QuotientRow{-2, 3, true, false, ".", "-0.667"},
                                         QuotientRow{1, 80, true, false, ".", "0.013"},
                                         QuotientRow{4, 21, true, false, ".", "0.190"},
                                         QuotientRow{-1, 2, true, false, ".", "-0.5"},
                                         QuotientRow{1, 16, true, false, ".", "0.063"},
                                         QuotientRow{-1, 16, true, false, ".", "-0.063"},
                                         QuotientRow{1, -16, true, false, ".", "-0.063"},
                                         QuotientRow{2000, 2001, true, false, ".", "1.000"},
                                         QuotientRow{-1, 3000, true, false, ".", "0.000"},
                                         QuotientRow{1, 3, false, true, ".", "0.333"},
                                         QuotientRow{1, 4, true, false, ",", "0,25"},
                                         QuotientRow{-7, 3, true, false, ",", "-2,333"},
                                         QuotientRow{kMax, 2, true, false, ".", "1073741823.5"},
                                         QuotientRow{kMin, 3, true, false, ".", "-715827882.667"},
                                         QuotientRow{1, kMin, true, false, ".", "0.000"}));

TEST(QuotientText, ZeroDenominatorIsRejected) {
    EXPECT_THROW((void)QuotientText(1, 0, false), std::invalid_argument);
    // A zero numerator does not excuse the zero denominator: 0/0 must throw too, and not come out
    // as "0".
    EXPECT_THROW((void)QuotientText(0, 0, true), std::invalid_argument);
}

TEST(QuotientText, ReadsTheFormatAtEveryCall) {
    TResultFormatScope format(false);
    EXPECT_EQ(QuotientText(1, 2, false), "1/2");
    format.SetDecimal(true);
    EXPECT_EQ(QuotientText(1, 2, false), "0.5");
}

// A scope puts back what was there before it, also when it is left by an exception.
TEST(ResultFormatScope, RestoresTheFormatBeforeIt) {
    const TResultFormatScope outer(true, ",");
    try {
        const TResultFormatScope inner(false);
        EXPECT_EQ(QuotientText(1, 2, false), "1/2");
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    // Unwinding has destroyed the inner scope before the handler ran, so both settings of the
    // outer one, decimals and the comma, are in force again.
    EXPECT_EQ(QuotientText(1, 2, false), "0,5");
    // The current format is the innermost living scope itself, not a copy of its settings, hence
    // the comparison of addresses.
    EXPECT_EQ(&ResultFormat(), &outer);
}

struct SolverRow {
    std::int32_t a, b, c;  // c is unused by the linear solver
    bool decimal;
    const char* solution;
    const char* remark;
};

class SolveLinearTable : public testing::TestWithParam<SolverRow> {};

TEST_P(SolveLinearTable, SolvesOrRemarks) {
    const SolverRow row = GetParam();
    const TResultFormatScope format(row.decimal);
    // Solves a*x = b, not a*x + b = 0: the row (2, 3) expects 3/2. With a = 0 there is no single
    // root, and the same words go into both Solution and Remark.
    const TEquationResult result = SolveLinear(row.a, row.b);
    EXPECT_EQ(result.Solution, row.solution);
    EXPECT_EQ(result.Remark, row.remark);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveLinearTable,
    testing::Values(SolverRow{2, 3, 0, false, "3/2", ""}, SolverRow{2, 3, 0, true, "1.5", ""},
                    SolverRow{-3, 0, 0, false, "0", ""},
                    SolverRow{-1, kMin, 0, false, "2147483648", ""},
                    SolverRow{0, 0, 0, false, "infinity of solutions", "infinity of solutions"},
                    SolverRow{0, 5, 0, false, "no solution", "no solution"}));

class SolveQuadraticTable : public testing::TestWithParam<SolverRow> {};

TEST_P(SolveQuadraticTable, SolvesOrRemarks) {
    const SolverRow row = GetParam();
    const TResultFormatScope format(row.decimal);
    const TEquationResult result = SolveQuadratic(row.a, row.b, row.c);
    EXPECT_EQ(result.Solution, row.solution);
    EXPECT_EQ(result.Remark, row.remark);
}

// The root with +sqrt(D) comes first, so the sign of a decides the order: 1, -5, 6 gives "3; 2",
// but -1, 5, -6 gives "2; 3". A double root is written once. When D is no perfect square, its root
// is rounded to an integer and the result is written as a decimal in either format: D = 8 gives 3,
// hence "1.5; -1.5", with a remark. With a = 0 the solution is empty; the linear solver does not
// step in.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveQuadraticTable,
    testing::Values(SolverRow{1, -5, 6, false, "3; 2", ""}, SolverRow{-1, 5, -6, false, "2; 3", ""},
                    SolverRow{1, -4, 4, false, "2", ""}, SolverRow{2, 3, -2, false, "1/2; -2", ""},
                    SolverRow{2, 3, -2, true, "0.5; -2", ""},
                    SolverRow{63, 88, 0, false, "0; -88/63", ""},
                    SolverRow{0, 1, 2, false, "", "no 2nd degree equation"},
                    SolverRow{1, 0, 1, false, "", "no real solution"},
                    SolverRow{1, 0, -2, false, "1.5; -1.5", "no integer square root"},
                    SolverRow{1, 0, -2, true, "1.5; -1.5", "no integer square root"}));

// D = k^2 + k lies just below (k + 1/2)^2, so its root rounds down to k; one more rounds up.
INSTANTIATE_TEST_SUITE_P(
    RoundedRootBoundary, SolveQuadraticTable,
    testing::Values(SolverRow{1, 4, 1, false, "-0.5; -3.5", "no integer square root"},  // D = 12
                    SolverRow{1, 1, -3, false, "1.5; -2.5", "no integer square root"},  // D = 13
                    SolverRow{1, 2, -4, false, "1; -3", "no integer square root"},      // D = 20
                    // D = 46340^2 + 46340, where the root is nearest to its half
                    SolverRow{1, 0, -536860485, false, "23170; -23170", "no integer square root"}));

// Coefficients at the ends of the 32-bit range: the discriminant needs more than 64 bits.
INSTANTIATE_TEST_SUITE_P(
    WideRange, SolveQuadraticTable,
    testing::Values(SolverRow{1, kMin, 0, false, "2147483648; 0", ""},
                    SolverRow{kMin, 0, kMin, false, "", "no real solution"},
                    SolverRow{kMin, 0, kMax, false, "-1.000; 1.000", "no integer square root"},
                    SolverRow{kMax, kMax, kMin, false, "0.618; -1.618", "no integer square root"},
                    SolverRow{1, 0, kMin, false, "46341; -46341", "no integer square root"},
                    SolverRow{-1, 0, kMax, false, "-46341; 46341", "no integer square root"},
                    // (x - 46340)(x + 46341): D = 92681^2
                    SolverRow{1, 1, -2147441940, false, "46340; -46341", ""},
                    SolverRow{kMin, kMin, 0, false, "-1; 0", ""}));

}  // namespace

/*
 * Checks the generator of logarithmic equations from its text and random helpers up to whole
 * seeded series. The random engine is shared state, so tests that sample it call SeedRandom first,
 * and the number and order of the draws after that decide what they see. Hand-built equations go
 * straight to EquationText and SolveEquation, without drawing, to pin layouts, roots and domain
 * decisions. Drawn equations are then compared line by line with fixed series, or tested by the
 * thousand for rules that must hold for any draw. A result format is set before solutions are
 * produced, because it decides whether a root is written as a fraction or a decimal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "make_equation.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"

using namespace tarnello_u1;

namespace {

TEST(LinearText, WritesTheArgument) {
    struct Row {
        std::int32_t a, b;
        const char* text;
    };
    // The rows cover the places where the text departs from plain printing: a coefficient of 1 or
    // -1 loses its digit, a zero part disappears unless both are zero, and the sign of b becomes
    // the operator, so {3, -5} reads 3x - 5.
    for (const Row row : {Row{0, 0, "0"}, Row{0, 7, "7"}, Row{0, -7, "-7"}, Row{1, 0, "x"},
                          Row{-1, 0, "-x"}, Row{-1, 4, "-x + 4"}, Row{3, -5, "3x - 5"},
                          Row{-10, 10, "-10x + 10"}, Row{1, -1, "x - 1"}, Row{10, 0, "10x"}}) {
        EXPECT_EQ(LinearText(row.a, row.b), row.text) << row.a << ", " << row.b;
    }
}

TEST(SubscriptDigits, AreTheUnicodeSubscripts) {
    for (std::size_t i = 0; i < SubscriptDigits.size(); ++i) {
        // The subscript digits are U+2080 to U+2089, which UTF-8 encodes as E2 82 followed by 80
        // plus the digit. The array index must therefore equal the digit it shows, since a base is
        // used directly as an index.
        const std::string expected{'\xE2', '\x82', static_cast<char>(0x80 + i)};
        EXPECT_EQ(SubscriptDigits[i], expected) << i;
    }
}

TEST(LogTerm, DrawsOnlyUsableArgumentsOfOneBase) {
    SeedRandom(11);
    std::set<std::int32_t> bases;
    for (int i = 0; i < 5000; ++i) {
        std::int32_t base = 0, a = 0, b = 0;
        // With true the call draws a new base and writes it back through the reference; with
        // false, further down, it must leave the base alone, so that the terms of one equation
        // share it.
        const std::string first = LogTerm(base, true, a, b);
        ASSERT_GE(base, 2);
        ASSERT_LE(base, 9);
        bases.insert(base);
        EXPECT_EQ(first, "log" + std::string(SubscriptDigits[static_cast<std::size_t>(base)]) +
                             "(" + LinearText(a, b) + ")");
        const std::int32_t kept = base;
        (void)LogTerm(base, false, a, b);
        ASSERT_EQ(base, kept);
        ASSERT_TRUE(a >= -10 && a <= 10 && b >= -10 && b <= 10);
        // With a at 0 the argument is the constant b, which has a logarithm only when positive.
        // Terms such as 0x - 3 or a plain 0 must have been drawn again inside LogTerm.
        ASSERT_FALSE(a == 0 && b <= 0) << a << ", " << b;
    }
    // 2 to 9 are eight bases; together with the range checks in the loop, a count of eight proves
    // that each of them turns up.
    EXPECT_EQ(bases.size(), 8U);
}

TEST(RandomExponent, KeepsThePowerWithinAHundred) {
    SeedRandom(12);
    for (const std::int32_t base : {2, 3, 4, 5, 9}) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(RandomExponent(base));
        std::int32_t largest = 1;
        // Counts up while the next power still fits in 100. For base 2 the powers 4, 8, 16, 32 and
        // 64 raise largest from 1 to 6 and 128 stops the loop; for base 9 only 81 fits, giving 2.
        for (std::int64_t p = base * base; p <= 100; p *= base) ++largest;
        EXPECT_EQ(*seen.begin(), 1) << base;
        EXPECT_EQ(*seen.rbegin(), largest) << base;
        // Smallest 1, largest as computed and as many distinct values as largest mean that no
        // exponent in between is missing.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(largest)) << base;
    }
}

// The benchmarks count draws with RandomDraws(): every R(n) must add one, the draws of a term or
// exponent that is thrown away and drawn again included. A copy of the generator run on by the
// counted number of draws then gives the same next draw as the engine.
TEST(RandomDraws, CountsEveryDrawRejectedOnesIncluded) {
    const std::uint32_t seed = 4242;
    SeedRandom(seed);
    // A second engine with the same seed, moved only by inStep. It stays level with the
    // generator's engine as long as the counted draws are the real ones.
    std::mt19937 copy(seed);
    // Skips the copy over the draws counted since before, then compares one further draw on each
    // side. That comparison uses up one number in both engines, so they remain level, but before
    // has to be read afresh for the next section.
    const auto inStep = [&](std::uint64_t before) {
        copy.discard(RandomDraws() - before);
        // The largest 32-bit signed value keeps nearly all bits of the draw in the result, so
        // engines that are out of step will hardly agree by chance.
        const std::int32_t n = 2147483647;
        // Scales a 32-bit draw to 0..n-1 by taking the high half of the 64-bit product. The
        // widening must come before the multiplication, or the high half would be lost.
        const auto expected = static_cast<std::int32_t>((std::uint64_t{copy()} * n) >> 32U);
        return Random(n) == expected;
    };

    std::uint64_t before = RandomDraws();
    for (int i = 0; i < 10; ++i) (void)Random(7);
    EXPECT_EQ(RandomDraws() - before, 10U);
    EXPECT_TRUE(inStep(before));

    before = RandomDraws();
    for (int i = 0; i < 200; ++i) {
        std::int32_t base = 0, a = 0, b = 0;
        (void)LogTerm(base, true, a, b);
    }
    // A term accepted at once costs three draws, for the base, a and b. A total above 600 shows
    // that rejection really happened, without which the inStep check would say nothing about
    // rejected draws.
    EXPECT_GT(RandomDraws() - before, 200U * 3U) << "no term was drawn again";
    EXPECT_TRUE(inStep(before));

    before = RandomDraws();
    for (int i = 0; i < 200; ++i) (void)RandomExponent(2);
    EXPECT_GT(RandomDraws() - before, 200U) << "no exponent was drawn again";
    EXPECT_TRUE(inStep(before));

    before = RandomDraws();
    std::int32_t attempts = 0;
    for (int i = 0; i < 200; ++i) attempts += DrawEquation(3, 10).attempts;
    // The attempts of 200 equations add up to exactly 200 if each first try is kept, so a larger
    // sum proves that whole equations were discarded, and their draws have to be counted too.
    EXPECT_GT(attempts, 200) << "no equation was drawn again";
    EXPECT_TRUE(inStep(before));
}

// One hand-made equation with its exact expected text. With decimal false the solution is a
// fraction or an integer, otherwise a decimal number.
struct WorkedRow {
    TEquation equation;
    bool decimal;
    const char* text;
    const char* solution;
};

class WorkedExamples : public testing::TestWithParam<WorkedRow> {};

TEST_P(WorkedExamples, ReduceSolveAndKeepTheDomain) {
    const WorkedRow& row = GetParam();
    // The format must be set before solving, since SolveEquation already returns finished text. A
    // rounded root keeps three decimals, as 0.200 for 100/499, while an exact one is written
    // short, as 1.5 for 3/2.
    const TResultFormatScope format(row.decimal);
    EXPECT_EQ(EquationText(row.equation), row.text);
    const TEquationResult result = SolveEquation(row.equation);
    EXPECT_EQ(result.Remark, "");
    EXPECT_EQ(result.Solution, row.solution);
}

// In the last two rows, -5x - 3 = 64(-5x - 9) gives 315x = -573, hence -191/105 or -1.819. Rows
// also pin the dropping of roots: -9x + 7 = -6x - 1 gives 8/3, where both arguments are negative,
// so nothing is left; in the first kind 3 row the second root, -88/63, makes 7x + 1 negative and
// only 0 stays.
INSTANTIATE_TEST_SUITE_P(
    EveryKindAndLayout, WorkedExamples,
    testing::Values(WorkedRow{Make(1, 0, 0, 3, {{7, -7}, {1, 8}}), false,
                              "log₃(7x - 7) = log₃(x + 8)", "5/2"},
                    WorkedRow{Make(1, 2, 1, 5, {{-9, 7}, {-6, -1}}), false,
                              "log₅(-9x + 7) = log₅(-6x - 1)", "no solution"},
                    WorkedRow{Make(2, 1, 0, 2, {{4, 1}}, 3), false, "log₂(4x + 1) = 3", "7/4"},
                    WorkedRow{Make(3, 0, 1, 2, {{-9, 10}, {7, 1}, {9, 10}}), false,
                              "log₂(-9x + 10) = log₂(7x + 1) + log₂(9x + 10)", "0"},
                    WorkedRow{Make(3, 1, 0, 2, {{1, 0}, {1, 2}, {0, 8}}), false,
                              "log₂(x) + log₂(x + 2) = log₂(8)", "2"},
                    WorkedRow{Make(3, 0, 0, 2, {{1, 0}, {5, 12}, {1, 1}}), false,
                              "log₂(x) = log₂(5x + 12) - log₂(x + 1)", "6"},
                    WorkedRow{Make(3, 2, 1, 3, {{5, 6}, {1, 0}, {1, 0}}), false,
                              "log₃(5x + 6) - log₃(x) = log₃(x)", "6"},
                    WorkedRow{Make(4, 0, 0, 3, {{1, 5}, {-1, 5}}, 2), false,
                              "log₃(x + 5) + log₃(-x + 5) = 2", "-4; 4"},
                    WorkedRow{Make(4, 1, 1, 8, {{-5, -3}, {-5, -9}}, 2), false,
                              "log₈(-5x - 3) - log₈(-5x - 9) = 2", "-191/105"},
                    WorkedRow{Make(4, 1, 1, 8, {{-5, -3}, {-5, -9}}, 2), true,
                              "log₈(-5x - 3) - log₈(-5x - 9) = 2", "-1.819"}));

// Rounded decimals must not decide the domain: -7/3 zeroes both arguments although -2.333 does
// not, and 100/499 keeps 10x - 2 positive although 0.200 would zero it.
INSTANTIATE_TEST_SUITE_P(
    ExactDomain, WorkedExamples,
    testing::Values(
        WorkedRow{Make(1, 0, 0, 5, {{3, 7}, {6, 14}}), true, "log₅(3x + 7) = log₅(6x + 14)",
                  "no solution"},
        WorkedRow{Make(1, 0, 0, 5, {{3, 7}, {6, 14}}), false, "log₅(3x + 7) = log₅(6x + 14)",
                  "no solution"},
        WorkedRow{Make(4, 0, 1, 7, {{-9, 2}, {10, -2}}, 2), true,
                  "log₇(-9x + 2) - log₇(10x - 2) = 2", "0.200"},
        WorkedRow{Make(4, 0, 1, 7, {{-9, 2}, {10, -2}}, 2), false,
                  "log₇(-9x + 2) - log₇(10x - 2) = 2", "100/499"},
        // The roots are 0 and -1; at -1 two arguments are exactly zero and none is negative.
        WorkedRow{Make(3, 1, 0, 2, {{1, 1}, {1, 4}, {4, 4}}), false,
                  "log₂(x + 1) + log₂(x + 4) = log₂(4x + 4)", "0"},
        WorkedRow{Make(1, 0, 0, 3, {{1, 2}, {2, 4}}), false, "log₃(x + 2) = log₃(2x + 4)",
                  "no solution"}));

TEST(SolveEquation, PassesOnTheSolversRemark) {
    // The variable cancels in the first two rows: 1 = 5 is a contradiction, while two identical
    // sides hold for any x in the domain.
    EXPECT_EQ(SolveEquation(Make(1, 0, 0, 3, {{2, 1}, {2, 5}})).Remark, "no solution");
    EXPECT_EQ(SolveEquation(Make(1, 0, 0, 3, {{2, 1}, {2, 1}})).Remark, "infinity of solutions");
    // 3(x + 1) = 4 has no square term, although this kind normally leads to a quadratic.
    EXPECT_EQ(SolveEquation(Make(4, 0, 0, 2, {{0, 3}, {1, 1}}, 2)).Remark,
              "no 2nd degree equation");
    // x · x = 2 has only irrational roots, which cannot be written as fractions; in the row below,
    // x · (-x) = 2 would need a negative square.
    EXPECT_EQ(SolveEquation(Make(3, 1, 0, 2, {{1, 0}, {1, 0}, {0, 2}})).Remark,
              "no integer square root");
    EXPECT_EQ(SolveEquation(Make(4, 0, 0, 2, {{1, 0}, {-1, 0}}, 1)).Remark, "no real solution");
}

TEST(NewEquation, RejectsLevelsAndCountsNoSeriesHas) {
    // Both outputs start with a marker so that the checks at the end can show that a rejected call
    // leaves them untouched.
    std::string equation = "kept", solution = "kept";
    for (const auto& [level, count] : {std::pair{0, 10}, {4, 10}, {-1, 10}, {3, 0}, {1, -5}}) {
        EXPECT_THROW(NewEquation(level, count, equation, solution), std::invalid_argument)
            << level << ", " << count;
    }
    try {
        NewEquation(7, 10, equation, solution);
    } catch (const std::invalid_argument& e) {
        // The count passed is 10, so a 7 in the message can only stem from the level.
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos) << e.what();
    }
    EXPECT_EQ(equation, "kept");
    EXPECT_EQ(solution, "kept");
}

// One pinned series: the seed is set once and lines lists the equations in drawing order. The
// separator is the decimal mark, so 13/8 appears as 1,625 in the row that uses a comma.
struct SeriesRow {
    std::int32_t level;
    bool decimal;
    const char* separator;
    std::uint32_t seed;
    std::int32_t count;
    std::vector<std::string> lines;  // equation, a tab, solution
};

class SeededSeries : public testing::TestWithParam<SeriesRow> {};

// The generator is seeded once for the whole row, not per line. One draw added, dropped or
// reordered anywhere therefore shifts the lines that follow, which makes this the test that fails
// when a change alters existing series.
TEST_P(SeededSeries, IsTheSameDrawForDraw) {
    const SeriesRow& row = GetParam();
    const TResultFormatScope format(row.decimal, row.separator);
    SeedRandom(row.seed);
    for (const std::string& line : row.lines) {
        std::string equation, solution;
        NewEquation(row.level, row.count, equation, solution);
        EXPECT_EQ(equation + "\t" + solution, line);
    }
}

// Rows with equal level and seed that differ only in decimal must list the same equations, because
// the output format may not influence the draws; only the solution text changes, such as 3/2
// against 1.5.
INSTANTIATE_TEST_SUITE_P(
    Pinned, SeededSeries,
    testing::Values(
        SeriesRow{1,
                  false,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = log₉(4x)\t3/2", "log₈(9x - 4) = log₈(x - 9)\tno solution",
                   "log₅(4x - 4) = log₅(x + 8)\t4", "log₇(-4x + 9) = log₇(-9x - 10)\t-19/5"}},
        SeriesRow{1,
                  true,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = log₉(4x)\t1.5", "log₈(9x - 4) = log₈(x - 9)\tno solution",
                   "log₅(4x - 4) = log₅(x + 8)\t4", "log₇(-4x + 9) = log₇(-9x - 10)\t-3.8"}},
        SeriesRow{2,
                  false,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = log₉(4x)\t3/2", "log₈(9x - 4) = log₈(x - 9)\tno solution",
                   "log₅(4x - 4) = 1\t9/4", "log₃(-3x - 4) = 4\t-85/3"}},
        SeriesRow{2,
                  true,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = log₉(4x)\t1.5", "log₈(9x - 4) = log₈(x - 9)\tno solution",
                   "log₅(4x - 4) = 1\t2.25", "log₃(-3x - 4) = 4\t-28.333"}},
        SeriesRow{3,
                  false,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = 1\t9/5", "log₉(-4x + 1) + log₉(-9x + 6) = 1\t-1/12",
                   "log₃(9x - 1) - log₃(-9x + 9) = 2\t41/45",
                   "log₈(-9x + 5) + log₈(-8x - 5) = log₈(5x + 7)\t-2/3"}},
        SeriesRow{3,
                  true,
                  ".",
                  2026,
                  10,
                  {"log₉(10x - 9) = 1\t1.8", "log₉(-4x + 1) + log₉(-9x + 6) = 1\t-0.083",
                   "log₃(9x - 1) - log₃(-9x + 9) = 2\t0.911",
                   "log₈(-9x + 5) + log₈(-8x - 5) = log₈(5x + 7)\t-0.667"}},
        // Seeds above 16 bits that share their low 16: a seed cut short would draw these two
        // series alike.
        SeriesRow{
            3,
            false,
            ".",
            4294967295,
            10,
            {"log₈(x + 6) = 1\t2", "log₆(-10x + 7) - log₆(-6x + 5) = log₆(-7x + 5)\t2/3; 9/14",
             "log₂(9x + 6) = 5\t26/9", "log₈(4x + 1) - log₈(-4x + 9) = log₈(3x + 3)\t2",
             "log₆(-7x + 5) + log₆(-4x + 1) = 1\t-1/28"}},
        SeriesRow{
            3,
            false,
            ".",
            4294901759,
            10,
            {"log₆(9x + 6) + log₆(-8x) = 1\t-1/2; -1/6", "log₆(6) - log₆(-9x - 10) = 1\t-11/9",
             "log₄(4x - 7) - log₄(-x + 7) = log₄(6x - 1)\t13/2", "log₅(2x - 5) = 2\t15",
             "log₄(-6x + 6) - log₄(9) = 1\t-5"}},
        SeriesRow{
            3,
            true,
            ",",
            5,
            1,
            {"log₃(-3x + 9) = 1\t2", "log₄(-6x - 2) + log₄(-8x - 4) = log₄(8x + 3)\tno solution",
             "log₄(7x - 7) + log₄(8x - 7) = log₄(10x + 10)\t1,625",
             "log₂(-3x) - log₂(4x + 7) = log₂(6x)\tno solution",
             "log₂(6x + 2) + log₂(5x + 10) = log₂(4x + 8)\t-0,2",
             "log₉(-3x - 3) - log₉(-x - 9) = 1\t-13"}}));

// A root read back from a fraction or integer text, as num / den with den > 0.
struct Rational {
    std::int64_t num;
    std::int64_t den;
};

// Expects fraction format: a decimal such as 1.5 would be read as 1, since stoll stops at the
// point. The sign belongs to the numerator, so -19/5 becomes -19 and 5, and an integer gets the
// denominator 1.
Rational ParseRoot(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return {std::stoll(text), 1};
    return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
}

// Two parts are enough because the equations are at most quadratic; "-4; 4" yields "-4" and "4",
// and a single root comes back as it is.
std::vector<std::string> SplitValues(const std::string& solution) {
    const auto at = solution.find("; ");
    if (at == std::string::npos) return {solution};
    return {solution.substr(0, at), solution.substr(at + 2)};
}

// Every "log" of the text with the subscript digit that follows it.
std::vector<std::string> Subscripts(const std::string& text) {
    std::vector<std::string> digits;
    for (auto at = text.find("log"); at != std::string::npos; at = text.find("log", at + 1)) {
        // Skips the three letters of "log" and takes three bytes, the UTF-8 length of one
        // subscript digit.
        digits.push_back(text.substr(at + 3, 3));
    }
    return digits;
}

// The parameter is the level, which also goes into the seed, so the three levels run on different
// series.
class SeriesProperties : public testing::TestWithParam<std::int32_t> {};

TEST_P(SeriesProperties, HoldForManySeededEquations) {
    const std::int32_t level = GetParam();
    // Fractions are required here: ParseRoot needs exact roots, and a rounded one could fall on
    // the wrong side of a domain limit.
    const TResultFormatScope format(false);
    SeedRandom(static_cast<std::uint32_t>(1000 + level));
    std::set<std::int32_t> kinds;
    int withoutSolution = 0;
    for (int i = 0; i < 20000; ++i) {
        // Runs through the counts 1 to 12, so that different shares of allowed equations without
        // solution are mixed within one series.
        const std::int32_t count = 1 + i % 12;
        const TDrawnEquation drawn = DrawEquation(level, count);
        const TEquation& e = drawn.equation;
        kinds.insert(e.kind);

        const std::vector<std::string> digits = Subscripts(drawn.Equation);
        ASSERT_EQ(digits.size(), e.kind == 2 ? 1U : e.kind == 3 ? 3U : 2U) << drawn.Equation;
        for (const std::string& digit : digits) {
            ASSERT_EQ(digit, SubscriptDigits[static_cast<std::size_t>(e.base)]) << drawn.Equation;
        }
        ASSERT_GE(e.base, 2);
        ASSERT_LE(e.base, 9);
        // A pair of zeros is let through because unused term slots hold it; a zero argument that
        // is really part of the equation is caught by the search for "(0)" below.
        for (const TTerm term : e.terms) ASSERT_FALSE(term.a == 0 && term.b < 0);
        ASSERT_EQ(drawn.Equation.find("(0)"), std::string::npos) << drawn.Equation;
        ASSERT_EQ(drawn.Equation, EquationText(e));

        if (drawn.Solution == "no solution") {
            // An equation without solution may leave DrawEquation only if its own draw allowed it;
            // otherwise it should have been drawn again. Kind 2 sets ax + b equal to a power of
            // the base, which is positive, so its root cannot leave the domain.
            ASSERT_TRUE(drawn.noSolutionAllowed) << drawn.Equation;
            ASSERT_NE(e.kind, 2) << drawn.Equation;
            ++withoutSolution;
            continue;
        }
        for (const std::string& value : SplitValues(drawn.Solution)) {
            const Rational root = ParseRoot(value);
            ASSERT_GT(root.den, 0) << value;
            for (const TTerm term : e.terms) {
                // An unused slot would evaluate to 0 and fail the strict comparison.
                if (term.a == 0 && term.b == 0) continue;
                // This is a · num / den + b > 0 multiplied by den, which keeps the sign because
                // den is positive and stays in exact integers. For 10x - 9 at 3/2 it is 10 · 3 - 9
                // · 2 = 12.
                ASSERT_GT(term.a * root.num + term.b * root.den, 0)
                    << drawn.Equation << " at " << value;
            }
        }
    }
    // Comparing whole sets checks both directions: a level draws no kind above its own range, and
    // each kind within it does occur.
    const std::set<std::int32_t> expected = level == 1   ? std::set<std::int32_t>{1}
                                            : level == 2 ? std::set<std::int32_t>{1, 2}
                                                         : std::set<std::int32_t>{1, 2, 3, 4};
    EXPECT_EQ(kinds, expected);
    // Guards the branch above against passing merely because it was never reached.
    EXPECT_GT(withoutSolution, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SeriesProperties, testing::Values(1, 2, 3));

// An equation without solution is allowed with probability (m + 1) / count, m the nearest
// integer to count / 5; the counts whose fifth rounds up (3, 4, 8, 9) tell that from a fifth
// rounded down.
struct AllowanceRow {
    std::int32_t count;
    // The expected rounding result is written out rather than computed, so the test does not
    // repeat the rule it checks.
    std::int32_t m;
};

class NoSolutionAllowance : public testing::TestWithParam<AllowanceRow> {};

// Measures the flag itself rather than the missing solutions, since an allowed equation usually
// has a solution all the same. For count 3, 0.6 rounds to m = 1 and the share is 2/3; rounding
// down would give 1/3.
TEST_P(NoSolutionAllowance, HasItsShareOfTheDraws) {
    const auto [count, m] = GetParam();
    const TResultFormatScope format(false);
    SeedRandom(static_cast<std::uint32_t>(700 + count));
    const int draws = 20000;
    int allowed = 0;
    for (int i = 0; i < draws; ++i) allowed += DrawEquation(1, count).noSolutionAllowed ? 1 : 0;
    // For count 1 this is exactly 1 and the tolerance becomes 0, so there a single refused draw
    // fails the test.
    const double p = static_cast<double>(m + 1) / count;
    // Five standard deviations: the nearest wrong share is more than twenty away.
    const double tolerance = 5 * std::sqrt(p * (1 - p) / draws);
    EXPECT_NEAR(static_cast<double>(allowed) / draws, p, tolerance) << "count " << count;
}

INSTANTIATE_TEST_SUITE_P(Counts, NoSolutionAllowance,
                         testing::Values(AllowanceRow{1, 0}, AllowanceRow{2, 0}, AllowanceRow{3, 1},
                                         AllowanceRow{4, 1}, AllowanceRow{5, 1}, AllowanceRow{8, 2},
                                         AllowanceRow{9, 2}, AllowanceRow{10, 2}));

// Repeats the certain case of count 1 at level 3, as the share test above draws at level 1 only.
TEST(NewEquation, OneEquationSeriesAlwaysAllowsNoSolution) {
    SeedRandom(3);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(DrawEquation(3, 1).noSolutionAllowed);
}

}  // namespace

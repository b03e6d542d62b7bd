// Practice aimed at weak spots draws kinds by weight and is otherwise an ordinary series draw.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tarnello/generator.hpp"
#include "tarnello/random.hpp"

using namespace tarnello_u1;

namespace {

using TWeights = std::array<std::int32_t, 4>;

class WeightedDraw : public testing::TestWithParam<TWeights> {};

// Over many seeded series of ten, each kind's share stays within four standard deviations of
// its weight's share, and a kind of weight 0 never comes.
TEST_P(WeightedDraw, SharesFollowTheWeights) {
    const TWeights weights = GetParam();
    std::int64_t total = 0;
    for (const std::int32_t weight : weights) total += weight;
    std::array<std::int64_t, 4> drawn{};
    std::int64_t draws = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        SeedRandom(seed);
        for (int i = 0; i < 10; ++i, ++draws) {
            const TDrawnEquation equation = DrawWeightedEquation(weights, 10);
            ASSERT_GE(equation.equation.kind, 1);
            ASSERT_LE(equation.equation.kind, 4);
            ++drawn[static_cast<std::size_t>(equation.equation.kind - 1)];
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const double p = static_cast<double>(weights[k]) / static_cast<double>(total);
        const double expected = p * static_cast<double>(draws);
        const double spread = 4 * std::sqrt(static_cast<double>(draws) * p * (1 - p));
        if (weights[k] == 0) {
            EXPECT_EQ(drawn[k], 0) << "kind " << k + 1;
        } else {
            EXPECT_NEAR(static_cast<double>(drawn[k]), expected, spread) << "kind " << k + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, WeightedDraw,
                         testing::Values(TWeights{1, 1, 1, 1}, TWeights{1, 16, 21, 3},
                                         TWeights{21, 1, 0, 0}, TWeights{0, 0, 0, 7},
                                         TWeights{2, 0, 9, 1}));

// Apart from its kind it is drawn as every series equation is: solved, its texts built, "no
// solution" only where the allowance let it through, and the same seed gives the same series.
TEST(WeightedDraw, IsAnOrdinarySeriesEquation) {
    const TWeights weights{3, 1, 4, 1};
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        const TDrawnEquation first = DrawWeightedEquation(weights, 5);
        SeedRandom(seed);
        const TDrawnEquation again = DrawWeightedEquation(weights, 5);
        EXPECT_EQ(first.Equation, again.Equation);
        EXPECT_EQ(first.Solution, again.Solution);
        EXPECT_EQ(first.Equation, EquationText(first.equation));
        const TEquationResult solved = SolveEquation(first.equation);
        EXPECT_TRUE(solved.Remark.empty()) << first.Equation;
        EXPECT_EQ(first.Solution, solved.Solution) << first.Equation;
        if (!first.noSolutionAllowed) {
            EXPECT_NE(first.Solution, "no solution") << first.Equation;
        }
        EXPECT_GE(first.attempts, 1);
    }
}

TEST(WeightedDraw, RefusesWeightsThatCannotBeDrawn) {
    for (const TWeights weights :
         {TWeights{0, 0, 0, 0}, TWeights{-1, 2, 0, 0}, TWeights{0x7fffffff, 1, 0, 0}}) {
        EXPECT_THROW((void)DrawWeightedEquation(weights, 10), std::invalid_argument)
            << weights[0] << " " << weights[1];
    }
    EXPECT_THROW((void)DrawWeightedEquation(TWeights{1, 1, 1, 1}, 0), std::invalid_argument);
}

TEST(LevelDraws, NamesTheKindsOfEachLevel) {
    const std::array<std::array<bool, 6>, 3> table = {{
        {false, true, false, false, false, false},  // kinds 0 to 5 at level 1
        {false, true, true, false, false, false},
        {false, true, true, true, true, false},
    }};
    for (std::int32_t level = 1; level <= 3; ++level) {
        for (std::int32_t kind = 0; kind <= 5; ++kind) {
            EXPECT_EQ(LevelDraws(level, kind),
                      table[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(kind)])
                << level << " " << kind;
        }
    }
}

}  // namespace

/*
 * Holds the line breaking of equation texts to a table: a row gives the text, the width, the
 * indent and the expected lines, and one parameterized test compares the whole result with them,
 * so a break in the wrong place, a lost character or an extra line fails alike. Width and indent
 * count in characters, since the measuring function passed in returns the length of the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tarnello/lines.hpp"

namespace {

using tarnello_u1::BreakBetweenExpressions;

// One unit a character, as a fixed-width font measures.
double Characters(std::string_view text) { return static_cast<double>(text.size()); }

struct TBreakCase {
    const char* name;
    const char* text;
    double width;
    // Taken from the room of further lines, not of the first: with width 13 and indent 4, "a = 1,
    // b = 2," may fill all 13 units of the first line, while "c = 3" has 9 left.
    double indent;
    // The blank at a break belongs to neither line, and an empty text gives no line at all, not
    // one empty line.
    std::vector<std::string> lines;
};

std::string CaseName(const testing::TestParamInfo<TBreakCase>& param) { return param.param.name; }

class Lines : public testing::TestWithParam<TBreakCase> {};

TEST_P(Lines, BreakOnlyBetweenExpressions) {
    const TBreakCase& c = GetParam();
    EXPECT_EQ(BreakBetweenExpressions(c.text, c.width, c.indent, Characters), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    testing::Values(
        TBreakCase{"Fits", "Root: x = 2", 40, 0, {"Root: x = 2"}},
        TBreakCase{"Empty", "", 40, 0, {}},
        // Today's fault: "(6x -" and "10)(-2x + 10) = 32" on two lines.
        TBreakCase{"AfterTheColon",
                   "The product: (6x - 10)(-2x + 10) = 32",
                   30,
                   0,
                   {"The product:", "(6x - 10)(-2x + 10) = 32"}},
        TBreakCase{"SeveralOnALine",
                   "x = 1: 8x - 7 = 1 > 0, 7x - 3 = 4 > 0, 8x - 4 = 4 > 0; kept",
                   38,
                   0,
                   {"x = 1: 8x - 7 = 1 > 0, 7x - 3 = 4 > 0,", "8x - 4 = 4 > 0; kept"}},
        TBreakCase{"IndentTakesRoom", "a = 1, b = 2, c = 3", 13, 4, {"a = 1, b = 2,", "c = 3"}},
        TBreakCase{"IndentTakesRoomOfEachFurtherLine",
                   "a = 1, b = 2, c = 3",
                   8,
                   2,
                   {"a = 1,", "b = 2,", "c = 3"}},
        TBreakCase{"Sentences",
                   "x = 2 is right. x = 3 is not.",
                   18,
                   0,
                   {"x = 2 is right.", "x = 3 is not."}},
        // No comma inside a number: "1,5" stays whole.
        TBreakCase{"DecimalComma", "x = 1,5; x = 2,25", 10, 0, {"x = 1,5;", "x = 2,25"}},
        // Only what no line can hold is broken at its blanks.
        TBreakCase{"TooLongAlone",
                   "Roots: (10x - 9)(8x + 7)(6x - 5) = 1",
                   12,
                   0,
                   {"Roots:", "(10x - 9)(8x", "+ 7)(6x - 5)", "= 1"}}),
    CaseName);

}  // namespace

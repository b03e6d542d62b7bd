/*
 * Pins down how a typed answer is tidied, compared with the engine's solution and shown, and how a
 * count is read from text. The tidying takes no format argument: a TResultFormatScope declared
 * beforehand decides whether decimals or fractions apply and which regional separator counts, so
 * each test creates its scope before calling. Comparison is by text, not by numeric value, and the
 * tables hold both the forgiven spellings and their nearest refused neighbours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

TEST(NormaliseAnswer, ForgivesTrailingZerosOfDecimalsOnly) {
    const TResultFormatScope format(true);
    struct Row {
        const char* typed;
        const char* normalised;
    };
    // At most three trailing zeros go, then a separator left at the end: "2.000" becomes "2", but
    // "2.0000" keeps one zero and ends as "2.0". Zeros with no separator before them stay, so
    // "100" is untouched. One pass is made, so "1,0.0" stops at "1,0", and a space after the
    // zeros, as in "2.50 ", shields them.
    for (const Row row : {Row{"2", "2"},          Row{"2.5", "2.5"},    Row{"2.50", "2.5"},
                          Row{"2.500", "2.5"},    Row{"2.5000", "2.5"}, Row{"2.50000", "2.50"},
                          Row{"2.000", "2"},      Row{"2.0000", "2.0"}, Row{"2.", "2"},
                          Row{"100.0", "100"},    Row{"100", "100"},    Row{"2,50", "2,5"},
                          Row{"0.1250", "0.125"}, Row{"-0.50", "-0.5"}, Row{"3/4", "3/4"},
                          Row{".", ""},           Row{"", ""},          Row{" 2.50", " 2.5"},
                          Row{"2.50 ", "2.50 "},  Row{"1,0.0", "1,0"},  Row{"abc.0", "abc"}}) {
        EXPECT_EQ(NormaliseAnswer(row.typed), row.normalised) << '"' << row.typed << '"';
    }
}

// A regional separator that is neither "," nor "." is forgiven its zeros like those two, which
// still count beside it.
TEST(NormaliseAnswer, ForgivesTheZerosAfterARegionalSeparatorOfItsOwn) {
    // U+066B takes two bytes in UTF-8, unlike the point and comma, so the rows ending in it show
    // that the separator is removed whole and not by its last byte.
    const TResultFormatScope format(true, "\u066B");
    struct Row {
        const char* typed;
        const char* normalised;
    };
    for (const Row row :
         {Row{"0\u066B50", "0\u066B5"}, Row{"0\u066B190", "0\u066B19"}, Row{"2\u066B000", "2"},
          Row{"2\u066B", "2"}, Row{"2\u066B0000", "2\u066B0"}, Row{"100", "100"},
          Row{"2.50", "2.5"}, Row{"2,0", "2"}, Row{"\u066B", ""}}) {
        EXPECT_EQ(NormaliseAnswer(row.typed), row.normalised) << '"' << row.typed << '"';
    }
    const TResultFormatScope fractions(false, "\u066B");
    EXPECT_EQ(NormaliseAnswer("0\u066B50"), "0\u066B50");
}

TEST(NormaliseAnswer, LeavesEveryTextAloneWithFractions) {
    const TResultFormatScope format(false);
    // With decimals in force each of these texts would be shortened, "." even to nothing, so a
    // rule leaking into the fraction format shows up here.
    for (const char* typed : {"2.50", "2.", "100.0", ".", "2,000"}) {
        EXPECT_EQ(NormaliseAnswer(typed), typed);
    }
}

TEST(SwappedSolution, SwapsAtTheFirstSeparator) {
    // The text is cut once, at the first "; ", and the remainder moves as one piece: "a; b; c"
    // gives "b; c; a", not a full reversal. Text without a separator comes back unchanged.
    EXPECT_EQ(SwappedSolution("3; -1"), "-1; 3");
    EXPECT_EQ(SwappedSolution("5/2"), "5/2");
    EXPECT_EQ(SwappedSolution("no solution"), "no solution");
    EXPECT_EQ(SwappedSolution("a; b; c"), "b; c; a");
}

// One comparison, run under the format the row itself names. Rows that leave out the separator use
// the point, yet zeros after a comma are still forgiven: "0,50" matches "0,5".
struct CheckRow {
    bool decimal;
    const char* answer;  // as built from the normalised boxes
    const char* solution;
    bool correct;
    const char* separator = ".";  // the regional one
};

class AnswerCheck : public testing::TestWithParam<CheckRow> {};

TEST_P(AnswerCheck, ComparesTextsExactly) {
    const CheckRow row = GetParam();
    const TResultFormatScope format(row.decimal, row.separator);
    // Only the answer is normalised; the solution goes in as written. So when "0.19" is accepted
    // for "0.190", it is AnswerIsCorrect that allows for the zero in the solution.
    EXPECT_EQ(AnswerIsCorrect(NormaliseValues(row.answer), row.solution), row.correct)
        << '"' << row.answer << "\" against \"" << row.solution << '"';
}

// "2.5000" sheds three zeros and matches, while "2.50000" is left as "2.50" and does not. Equal
// value is not enough: "5/2" fails against "2.5", and so does a comma typed for a point.
INSTANTIATE_TEST_SUITE_P(
    Decimals, AnswerCheck,
    testing::Values(CheckRow{true, "2.5", "2.5", true}, CheckRow{true, "2.50", "2.5", true},
                    CheckRow{true, "2.500", "2.5", true}, CheckRow{true, "2.5000", "2.5", true},
                    CheckRow{true, "2.50000", "2.5", false}, CheckRow{true, "2,5", "2.5", false},
                    CheckRow{true, "5/2", "2.5", false}, CheckRow{true, " 2.5", "2.5", false},
                    CheckRow{true, "2.5 ", "2.5", false}, CheckRow{true, "2", "2", true},
                    CheckRow{true, "2.", "2", true}, CheckRow{true, "2.000", "2", true},
                    CheckRow{true, "2.0000", "2", false}, CheckRow{true, "0,50", "0,5", true},
                    CheckRow{true, "0.5", "0,5", false}));

// A solution rounded to three places whose last is 0: typed with or without that zero.
INSTANTIATE_TEST_SUITE_P(
    TrailingZeroOfTheSolution, AnswerCheck,
    testing::Values(CheckRow{true, "0.19", "0.190", true}, CheckRow{true, "0.190", "0.190", true},
                    CheckRow{true, "0.1900", "0.190", true}, CheckRow{true, "0.1", "0.190", false},
                    CheckRow{true, "0,19", "0,190", true}, CheckRow{true, "1", "1.000", true},
                    CheckRow{true, "-0.19; 2", "2; -0.190", true},
                    // The whole solution typed into one box keeps the zero inside it.
                    CheckRow{true, "0.190; 0.5", "0.190; 0.5", true},
                    CheckRow{true, "0.5; 0.190", "0.190; 0.5", true},
                    CheckRow{false, "0.190", "0.190", true},
                    CheckRow{false, "0.19", "0.190", false}));

// Two values in one box are normalised one by one: a zero that ends the first or is the second
// is never taken for a trailing zero of the whole text.
INSTANTIATE_TEST_SUITE_P(TwoValuesInOneBox, AnswerCheck,
                         testing::Values(CheckRow{true, "0,393; 10", "0,393; 1", false},
                                         CheckRow{true, "4,4; 10", "4,4; 1", false},
                                         CheckRow{true, "4,4; 10", "1; 4,4", false},
                                         CheckRow{true, "-0,556; 0", "-0,556; 0", true},
                                         CheckRow{true, "0,786; 0", "0; 0,786", true},
                                         CheckRow{true, "0,50; 2,0", "2; 0,5", true},
                                         CheckRow{true, "10; 0,393", "0,393; 1", false}));

// The three-zero limit holds with the comma as the regional separator too, and the last row shows
// that the fraction format forgives nothing, whatever the separator.
INSTANTIATE_TEST_SUITE_P(DecimalComma, AnswerCheck,
                         testing::Values(CheckRow{true, "2,000", "2", true, ","},
                                         CheckRow{true, "2,", "2", true, ","},
                                         CheckRow{true, "2,0000", "2", false, ","},
                                         CheckRow{true, "0,250", "0,25", true, ","},
                                         CheckRow{false, "2,000", "2", false, ","}));

INSTANTIATE_TEST_SUITE_P(RegionalSeparatorOfItsOwn, AnswerCheck,
                         testing::Values(CheckRow{true, "0\u066B50", "0\u066B5", true, "\u066B"},
                                         CheckRow{true, "0\u066B19", "0\u066B190", true, "\u066B"},
                                         CheckRow{true, "0\u066B190", "0\u066B190", true, "\u066B"},
                                         CheckRow{true, "2\u066B000", "2", true, "\u066B"},
                                         CheckRow{true, "0\u066B1", "0\u066B190", false, "\u066B"},
                                         CheckRow{true, "0.5", "0\u066B5", false, "\u066B"},
                                         CheckRow{false, "0\u066B50", "0\u066B5", false,
                                                  "\u066B"}));

// Two values may come in either order, but their spelling must be exact: "2; 1" matches "1; 2",
// while a second space after the semicolon spoils it. "6/8" is refused for "3/4" because nothing
// is reduced, and "No solution" because case counts.
INSTANTIATE_TEST_SUITE_P(
    FractionsAndShapes, AnswerCheck,
    testing::Values(CheckRow{false, "2.0", "2", false}, CheckRow{false, "6/8", "3/4", false},
                    CheckRow{false, "3/4", "3/4", true}, CheckRow{false, "1; 2", "1; 2", true},
                    CheckRow{false, "2; 1", "1; 2", true}, CheckRow{false, "2;  1", "1; 2", false},
                    CheckRow{false, "; 2", "1; 2", false}, CheckRow{false, "1", "1; 2", false},
                    CheckRow{false, "no solution", "no solution", true},
                    CheckRow{false, "No solution", "no solution", false},
                    CheckRow{false, "?", "no solution", false}, CheckRow{false, "?", "?", true}));

// Each value gets its own "x = ", two being joined by "or"; "no solution" is no value and goes
// without it.
TEST(SolutionDisplay, WritesTheCorrectAnswerForTheVerdict) {
    EXPECT_EQ(SolutionDisplay("5/2"), "x = 5/2");
    EXPECT_EQ(SolutionDisplay("3; -1"), "x = 3 or x = -1");
    EXPECT_EQ(SolutionDisplay("no solution"), "no solution");
}

TEST(CountFromText, ConvertsOrNamesTheText) {
    struct Row {
        const char* text;
        std::int32_t count;
    };
    // Empty text counts as 0, and leading zeros do not switch to octal. The smallest value is
    // written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int literal before the
    // minus is applied.
    for (const Row row : {Row{"", 0}, Row{"0", 0}, Row{"10", 10}, Row{"007", 7}, Row{"-5", -5},
                          Row{"2147483647", 2147483647}, Row{"-2147483648", -2147483647 - 1}}) {
        EXPECT_EQ(CountFromText(row.text), row.count) << row.text;
    }
    // The second and third texts lie just one past the limits accepted above. The whole text must
    // be the number, so a space, a newline, a plus sign or an exponent rejects it, and a
    // full-width 5 is not taken for a digit.
    for (const char* text : {"abc", "2147483648", "-2147483649", "99999999999999999999", "-", " 5",
                             "5 ", "+5", "1e3", "0x10", "５", "1\n"}) {
        // Caught by hand because the message is checked as well, and it must quote the text
        // unchanged. ADD_FAILURE is reached only when the conversion did not throw.
        try {
            (void)CountFromText(text);
            ADD_FAILURE() << '"' << text << "\" converted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(text) + "\" is an invalid integer");
        }
    }
    // Pasted text may hold a NUL; it converts no more than any other letter.
    EXPECT_THROW((void)CountFromText(std::string_view("1\0", 2)), std::invalid_argument);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "make_equation.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

std::vector<std::string> Explain(const TEquation& e) {
    return WorkedSolution(e, SolveEquation(e).Solution);
}

TEST(WorkedSolution, NamesTheArgumentsThatRejectARoot) {
    const TResultFormatScope format(false);
    EXPECT_EQ(
        Explain(Make(3, 0, 1, 2, {{-9, 10}, {7, 1}, {9, 10}})),
        (std::vector<std::string>{
            "log₂(-9x + 10) = log₂(7x + 1) + log₂(9x + 10)",
            "A sum of logarithms is the logarithm of the product: -9x + 10 = (7x + 1)(9x + 10)",
            "Reduced equation: 63x² + 88x = 0",
            "Roots: x = 0 and x = -88/63",
            "x = 0: -9x + 10 = 10 > 0, 7x + 1 = 1 > 0, 9x + 10 = 10 > 0; kept",
            "x = -88/63: -9x + 10 = 158/7 > 0, 7x + 1 = -79/9 < 0, 9x + 10 = -18/7 < 0; "
            "rejected, 7x + 1 and 9x + 10 are negative there",
            "Solution: 0",
        }));
    EXPECT_EQ(Explain(Make(3, 1, 0, 2, {{1, 1}, {1, 4}, {4, 4}}))[5],
              "x = -1: x + 1 = 0, x + 4 = 3 > 0, 4x + 4 = 0; rejected, x + 1 and 4x + 4 are zero "
              "there");
    EXPECT_EQ(Explain(Make(3, 2, 0, 3, {{5, 6}, {1, 0}, {1, 0}}))[5],
              "x = -1: 5x + 6 = 1 > 0, x = -1 < 0, x = -1 < 0; rejected, x is negative there");
    EXPECT_EQ(Explain(Make(3, 1, 0, 2, {{1, 0}, {2, 0}, {3, 0}}))[5],
              "x = 0: x = 0, 2x = 0, 3x = 0; rejected, x, 2x and 3x are zero there");
}

TEST(WorkedSolution, ShowsTheRoundedTextOfADecimalSolution) {
    const TResultFormatScope format(true);
    const std::vector<std::string> lines = Explain(Make(4, 0, 1, 8, {{-5, -3}, {-5, -9}}, 2));
    EXPECT_EQ(lines[2], "Reduced equation: 315x = -573; divided by 3: 105x = -191");
    EXPECT_EQ(lines[3], "Root: x = -191/105 (written -1.819)");
    EXPECT_EQ(lines[4], "x = -191/105: -5x - 3 = 128/21 > 0, -5x - 9 = 2/21 > 0; kept");
    EXPECT_EQ(lines.back(), "Solution: -1.819");

    // -7/3 zeroes both arguments: rounded to -2.333 it would not.
    const std::vector<std::string> none = Explain(Make(1, 0, 0, 5, {{3, 7}, {6, 14}}));
    EXPECT_EQ(none[4],
              "x = -7/3: 3x + 7 = 0, 6x + 14 = 0; rejected, 3x + 7 and 6x + 14 are zero "
              "there");
    EXPECT_EQ(none.back(), "Solution: no solution");
}

struct StepRow {
    TEquation equation;
    const char* removal;  // the step that takes the logarithms away
    const char* reduced;
};

class RemovalSteps : public testing::TestWithParam<StepRow> {};

TEST_P(RemovalSteps, FollowTheKindAndLayout) {
    const TResultFormatScope format(false);
    const std::vector<std::string> lines = Explain(GetParam().equation);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[1], GetParam().removal);
    EXPECT_EQ(lines[2], GetParam().reduced);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, RemovalSteps,
    testing::Values(
        StepRow{Make(1, 0, 0, 3, {{7, -7}, {1, 8}}),
                "Equal logarithms of one base have equal arguments: 7x - 7 = x + 8",
                "Reduced equation: 6x = 15; divided by 3: 2x = 5"},
        StepRow{Make(2, 0, 0, 2, {{4, 1}}, 3), "log₂(A) = 3 means A = 2³ = 8: 4x + 1 = 8",
                "Reduced equation: 4x = 7"},
        StepRow{Make(3, 0, 0, 2, {{1, 0}, {5, 12}, {1, 1}}),
                "A difference of logarithms is the logarithm of the quotient: x = (5x + 12) / "
                "(x + 1); cleared of the fraction: x(x + 1) = 5x + 12",
                "Reduced equation: x² - 4x - 12 = 0"},
        StepRow{Make(3, 1, 1, 2, {{1, 1}, {1, 4}, {4, 4}}),
                "A sum of logarithms is the logarithm of the product: (x + 1)(x + 4) = 4x + 4",
                "Reduced equation: x² + x = 0"},
        StepRow{Make(3, 2, 1, 3, {{5, 6}, {1, 0}, {1, 0}}),
                "A difference of logarithms is the logarithm of the quotient: (5x + 6) / x = x; "
                "cleared of the fraction: 5x + 6 = x²",
                "Reduced equation: x² - 5x - 6 = 0"},
        StepRow{Make(4, 2, 0, 3, {{1, 5}, {-1, 5}}, 2),
                "A sum of logarithms is the logarithm of the product, and log₃(A) = 2 means A = "
                "3² = 9: (x + 5)(-x + 5) = 9",
                "Reduced equation: -x² + 16 = 0; times -1: x² - 16 = 0"},
        StepRow{Make(4, 0, 1, 8, {{-5, -3}, {-5, -9}}, 2),
                "A difference of logarithms is the logarithm of the quotient, and log₈(A) = 2 "
                "means A = 8² = 64: (-5x - 3) / (-5x - 9) = 64; cleared of the fraction: -5x - 3 "
                "= 64(-5x - 9)",
                "Reduced equation: 315x = -573; divided by 3: 105x = -191"},
        // Numbers worked out, no single number or term in brackets.
        StepRow{Make(4, 0, 1, 5, {{1, -8}, {0, 8}}, 1),
                "A difference of logarithms is the logarithm of the quotient, and log₅(A) = 1 "
                "means A = 5¹ = 5: (x - 8) / 8 = 5; cleared of the fraction: x - 8 = 40",
                "Reduced equation: x = 48"},
        StepRow{Make(4, 0, 1, 2, {{3, 1}, {-1, 0}}, 2),
                "A difference of logarithms is the logarithm of the quotient, and log₂(A) = 2 "
                "means A = 2² = 4: (3x + 1) / (-x) = 4; cleared of the fraction: 3x + 1 = -4x",
                "Reduced equation: 7x = -1"},
        StepRow{Make(3, 1, 0, 3, {{-1, 0}, {2, 3}, {0, 7}}),
                "A sum of logarithms is the logarithm of the product: -x(2x + 3) = 7",
                "Reduced equation: -2x² - 3x - 7 = 0; times -1: 2x² + 3x + 7 = 0"},
        StepRow{Make(3, 2, 1, 2, {{5, 6}, {-1, 0}, {-1, 0}}),
                "A difference of logarithms is the logarithm of the quotient: (5x + 6) / (-x) = "
                "-x; cleared of the fraction: 5x + 6 = x²",
                "Reduced equation: x² - 5x - 6 = 0"},
        // The common factor divided out, the leading coefficient made positive.
        StepRow{Make(1, 0, 0, 2, {{8, 2}, {-8, -2}}),
                "Equal logarithms of one base have equal arguments: 8x + 2 = -8x - 2",
                "Reduced equation: 16x = -4; divided by 4: 4x = -1"},
        StepRow{Make(3, 1, 0, 2, {{4, 4}, {-6, -9}, {-2, -3}}),
                "A sum of logarithms is the logarithm of the product: (4x + 4)(-6x - 9) = -2x - 3",
                "Reduced equation: -24x² - 58x - 33 = 0; times -1: 24x² + 58x + 33 = 0"},
        StepRow{Make(3, 1, 0, 2, {{2, 2}, {-2, 2}, {0, 4}}),
                "A sum of logarithms is the logarithm of the product: (2x + 2)(-2x + 2) = 4",
                "Reduced equation: -4x² = 0; divided by -4: x² = 0"}));

struct NoteRow {
    bool decimal;
    const char* separator;
    TEquation equation;
    const char* answer;  // as typed: one box, or two joined by "; "
    const char* note;
};

class OtherForm : public testing::TestWithParam<NoteRow> {};

TEST_P(OtherForm, IsToldOnlyForTheRightValues) {
    const NoteRow& row = GetParam();
    const TResultFormatScope format(row.decimal, row.separator);
    const std::string solution = SolveEquation(row.equation).Solution;
    EXPECT_EQ(OtherFormNote(row.answer, row.equation, solution), row.note)
        << row.answer << " for " << solution;
}

const TEquation fiveHalves = Make(1, 0, 0, 3, {{7, -7}, {1, 8}});              // 5/2
const TEquation threeQuarters = Make(2, 0, 0, 2, {{4, -1}}, 1);                // 3/4
const TEquation minusFourAndFour = Make(4, 0, 0, 3, {{1, 5}, {-1, 5}}, 2);     // -4; 4
const TEquation two = Make(3, 1, 0, 2, {{1, 0}, {1, 2}, {0, 8}});              // 2
const TEquation twoThirds = Make(1, 0, 0, 2, {{4, 0}, {1, 2}});                // 2/3
const TEquation elevenOver28AndOne = Make(4, 0, 0, 3, {{-7, 8}, {4, -1}}, 1);  // 11/28; 1

INSTANTIATE_TEST_SUITE_P(
    Answers, OtherForm,
    testing::Values(
        NoteRow{false, ".", fiveHalves, "2.5",
                "Right value, written in another form: results are asked for as reduced "
                "fractions, here 5/2."},
        NoteRow{false, ".", fiveHalves, "10/4",
                "Right value, written in another form: results are asked for as reduced "
                "fractions, here 5/2."},
        NoteRow{false, ".", threeQuarters, "6/8",
                "Right value, written in another form: results are asked for as reduced "
                "fractions, here 3/4."},
        NoteRow{true, ".", fiveHalves, "2,5",
                "Right value, written in another form: results are asked for as decimals rounded "
                "to 3 places with \".\" as separator, here 2.5."},
        NoteRow{true, ",", twoThirds, "0.667",
                "Right value, written in another form: results are asked for as decimals rounded "
                "to 3 places with \",\" as separator, here 0,667."},
        NoteRow{true, ".", fiveHalves, "5/2",
                "Right value, written in another form: results are asked for as decimals rounded "
                "to 3 places with \".\" as separator, here 2.5."},
        NoteRow{false, ".", two, "2.0",
                "Right value, written in another form: whole numbers are asked for without "
                "decimals or fractions, here 2."},
        NoteRow{false, ".", minusFourAndFour, "4;-4",
                "Right values, written in another form: whole numbers are asked for without "
                "decimals or fractions, here -4; 4."},
        NoteRow{false, ".", minusFourAndFour, "-4 or 4",
                "Right values, written in another form: whole numbers are asked for without "
                "decimals or fractions, here -4; 4."},
        // Right answers, wrong values, half answers and other shapes get no note.
        NoteRow{false, ".", fiveHalves, "5/2", ""}, NoteRow{false, ".", fiveHalves, "2.4", ""},
        NoteRow{false, ".", twoThirds, "0.667", ""}, NoteRow{false, ".", minusFourAndFour, "4", ""},
        NoteRow{false, ".", minusFourAndFour, "4; 5", ""}, NoteRow{false, ".", fiveHalves, "?", ""},
        NoteRow{false, ".", fiveHalves, "no solution", ""},
        // The values as typed: the check forgives the zero of "0,393;10" as a trailing zero of the
        // whole box, yet 10 is not 1.
        NoteRow{true, ",", elevenOver28AndOne, "0,393;10", ""},
        NoteRow{true, ",", elevenOver28AndOne, "0,3930;1",
                "Right values, written in another form: results are asked for as decimals rounded "
                "to 3 places with \",\" as separator, here 0,393; 1."},
        NoteRow{true, ",", elevenOver28AndOne, "1 or 0,393",
                "Right values, written in another form: results are asked for as decimals rounded "
                "to 3 places with \",\" as separator, here 0,393; 1."},
        NoteRow{true, ",", elevenOver28AndOne, "0,393; 1,0", ""},
        NoteRow{false, ".", Make(1, 0, 0, 5, {{3, 7}, {6, 14}}), "-7/3", ""}));

}  // namespace

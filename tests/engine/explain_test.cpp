/*
 * Checks the worked solution line by line, the short note for right values in another form, and,
 * over many seeded equations, the arithmetic of the steps. The fixed cases compare whole lines,
 * while the seeded test reads the printed equations back into whole-number coefficients and
 * verifies each reduction and root from them. Lines are picked by position: the equation, the step
 * that removes the logarithms, the reduced equation, then the formula for two roots, the roots and
 * their domain checks. The result format has to be set before an equation is solved or explained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "make_equation.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"

using namespace tarnello_u1;

namespace {

// Solves and explains under the format in force at the call, so a test opens its format scope
// first. Otherwise the last line could come out in another form than the one expected.
std::vector<std::string> Explain(const TEquation& e) {
    return WorkedSolution(e, SolveEquation(e).Solution);
}

// The product gives 63x² + 79x + 10, and moving -9x + 10 over leaves 63x² + 88x = 0. At x = -88/63
// the arguments are 158/7, -79/9 and -18/7, so one positive argument does not save the root, and
// just the failing two are named as the reason.
TEST(WorkedSolution, NamesTheArgumentsThatRejectARoot) {
    const TResultFormatScope format(false);
    EXPECT_EQ(
        Explain(Make(3, 0, 1, 2, {{-9, 10}, {7, 1}, {9, 10}})),
        (std::vector<std::string>{
            "log₂(-9x + 10) = log₂(7x + 1) + log₂(9x + 10)",
            "A sum of logarithms is the logarithm of the product: -9x + 10 = (7x + 1)(9x + 10); "
            "multiplied out: -9x + 10 = 63x² + 79x + 10",
            "Reduced equation: 63x² + 88x = 0",
            "D = b² - 4ac = 88² - 4·63·0 = 7744; x = (-b ± √D) / (2a) = (-88 ± 88) / 126",
            "Roots: x = 0 and x = -88/63",
            "x = 0: -9x + 10 = 10 > 0, 7x + 1 = 1 > 0, 9x + 10 = 10 > 0; kept",
            "x = -88/63: -9x + 10 = 158/7 > 0, 7x + 1 = -79/9 < 0, 9x + 10 = -18/7 < 0; "
            "rejected, 7x + 1 and 9x + 10 are negative there",
            "Solution: 0",
        }));
    EXPECT_EQ(Explain(Make(3, 1, 0, 2, {{1, 1}, {1, 4}, {4, 4}}))[6],
              "x = -1: x + 1 = 0, x + 4 = 3 > 0, 4x + 4 = 0; rejected, x + 1 and 4x + 4 are zero "
              "there");
    // x stands in two logarithms but is checked and named once. The roots of x² - 5x - 6 = 0 are 6
    // and -1, and the kept 6 comes first.
    EXPECT_EQ(Explain(Make(3, 2, 0, 3, {{5, 6}, {1, 0}, {1, 0}}))[6],
              "x = -1: 5x + 6 = 1 > 0, x = -1 < 0; rejected, x is negative there");
    // 2x² = 3x has the roots 3/2 and 0. Three failing arguments test how the list is joined: a
    // comma, then "and".
    EXPECT_EQ(Explain(Make(3, 1, 0, 2, {{1, 0}, {2, 0}, {3, 0}}))[6],
              "x = 0: x = 0, 2x = 0, 3x = 0; rejected, x, 2x and 3x are zero there");
}

// Two logarithms of one argument subtracted cancel: what is left is the other argument equal
// to 1, with the one root it has.
TEST(WorkedSolution, LetsLogarithmsOfOneArgumentCancel) {
    const TResultFormatScope format(false);
    // With 3x + 5 gone, 6x - 10 = 1 gives 11/6, where 3x + 5 = 21/2. The cancelled argument is
    // still checked, because its logarithms must exist, but only once although it appears twice.
    EXPECT_EQ(Explain(Make(3, 2, 0, 8, {{3, 5}, {3, 5}, {6, -10}})),
              (std::vector<std::string>{
                  "log₈(3x + 5) - log₈(3x + 5) = log₈(6x - 10)",
                  "The two logarithms cancel: log₈(3x + 5) - log₈(3x + 5) = 0 = log₈(1), so 6x - "
                  "10 = 1",
                  "Reduced equation: 6x = 11",
                  "Root: x = 11/6",
                  "x = 11/6: 3x + 5 = 21/2 > 0, 6x - 10 = 1 > 0; kept",
                  "Solution: 11/6",
              }));
    // Here the equal logarithms stand on the right side, and the step must still start from them
    // and set the left argument to 1.
    EXPECT_EQ(Explain(Make(3, 0, 0, 2, {{2, 3}, {-1, 4}, {-1, 4}}))[1],
              "The two logarithms cancel: log₂(-x + 4) - log₂(-x + 4) = 0 = log₂(1), so 2x + 3 "
              "= 1");
}

// Subtracted from itself, a logarithm leaves 0, which no x makes a number other than 0.
TEST(WorkedSolution, LetsLogarithmsOfOneArgumentCancelToANumber) {
    const TResultFormatScope format(false);
    // There are just four lines: without an x left there is no reduced equation, no root and no
    // domain check.
    EXPECT_EQ(Explain(Make(4, 0, 1, 3, {{5, -7}, {5, -7}}, 2)),
              (std::vector<std::string>{
                  "log₃(5x - 7) - log₃(5x - 7) = 2",
                  "The two logarithms cancel: log₃(5x - 7) - log₃(5x - 7) = 0, so the equation "
                  "says 0 = 2",
                  "No x satisfies 0 = 2",
                  "Solution: no solution",
              }));
}

// A quotient of ax and cx is a number wherever x ≠ 0, and is written as one.
TEST(WorkedSolution, CancelsAQuotientOfMonomials) {
    const TResultFormatScope format(false);
    // Cancelling gives 4x = -7 and the single root -7/4. Multiplying by 2x instead would give 8x²
    // + 14x = 0 and bring in the false root 0. At -7/4 the quotient is fine but 2x = -7/2 is not,
    // so nothing is kept.
    EXPECT_EQ(Explain(Make(3, 0, 0, 2, {{4, 4}, {-6, 0}, {2, 0}})),
              (std::vector<std::string>{
                  "log₂(4x + 4) = log₂(-6x) - log₂(2x)",
                  "A difference of logarithms is the logarithm of the quotient: 4x + 4 = -6x / "
                  "(2x); where x ≠ 0, -6x / (2x) = -3: 4x + 4 = -3",
                  "Reduced equation: 8x = -14; divided by 2: 4x = -7",
                  "Root: x = -7/4",
                  "x = -7/4: 4x + 4 = -3 < 0, -6x = 21/2 > 0, 2x = -7/2 < 0; rejected, 4x + 4 "
                  "and 2x are negative there",
                  "Solution: no solution",
              }));
    // The same step with the quotient on the left; the number it cancels to must stay on that
    // side.
    EXPECT_EQ(Explain(Make(3, 2, 0, 3, {{4, 0}, {2, 0}, {1, 1}}))[1],
              "A difference of logarithms is the logarithm of the quotient: 4x / (2x) = x + 1; "
              "where x ≠ 0, 4x / (2x) = 2: 2 = x + 1");
}

TEST(WorkedSolution, ShowsTheRoundedTextOfADecimalSolution) {
    // Decimals are on, yet the steps below are expected in exact fractions. Only the remark after
    // the root and the last line show the rounded text.
    const TResultFormatScope format(true);
    const std::vector<std::string> lines = Explain(Make(4, 0, 1, 8, {{-5, -3}, {-5, -9}}, 2));
    // -5x - 3 = 64(-5x - 9) becomes 315x = -573, and 3 divides both numbers.
    EXPECT_EQ(lines[2], "Reduced equation: 315x = -573; divided by 3: 105x = -191");
    // -191/105 = -1.81904…, so the remark gives -1.819, the text the solution line ends with.
    EXPECT_EQ(lines[3], "Root: x = -191/105 (written -1.819)");
    // Worked from the exact root: 191/21 - 3 = 128/21 and 191/21 - 9 = 2/21. The rounded root
    // would give neither fraction.
    EXPECT_EQ(lines[4], "x = -191/105: -5x - 3 = 128/21 > 0, -5x - 9 = 2/21 > 0; kept");
    EXPECT_EQ(lines.back(), "Solution: -1.819");

    // -7/3 zeroes both arguments: rounded to -2.333 it would not.
    const std::vector<std::string> none = Explain(Make(1, 0, 0, 5, {{3, 7}, {6, 14}}));
    EXPECT_EQ(none[4],
              "x = -7/3: 3x + 7 = 0, 6x + 14 = 0; rejected, 3x + 7 and 6x + 14 are zero "
              "there");
    EXPECT_EQ(none.back(), "Solution: no solution");
}

// Only the first steps are compared, so a row may use an equation without a solution, such as
// -x(2x + 3) = 7.
struct StepRow {
    TEquation equation;
    const char* removal;  // the step that takes the logarithms away
    const char* reduced;
};

class RemovalSteps : public testing::TestWithParam<StepRow> {};

TEST_P(RemovalSteps, FollowTheKindAndLayout) {
    const TResultFormatScope format(false);
    const std::vector<std::string> lines = Explain(GetParam().equation);
    // Stops this row if lines are absent; with a check that goes on, the two reads below would run
    // past the end of the vector.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[1], GetParam().removal);
    EXPECT_EQ(lines[2], GetParam().reduced);
}

// Numbers and signs are worked out before they are written: clearing (x - 8) / 8 = 5 gives 40 and
// not 5·8, and -x times -x gives x². In the reduced equation the divisor carries the sign. In -4x²
// = 0 the common factor 4 joins the negative lead to "divided by -4", while -24x² - 58x - 33 = 0
// has no common factor and becomes "times -1". A linear equation keeps its number on the right, as
// in 16x = -4, divided by 4.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RemovalSteps,
    testing::Values(
        StepRow{Make(1, 0, 0, 3, {{7, -7}, {1, 8}}),
                "Equal logarithms of one base have equal arguments: 7x - 7 = x + 8",
                "Reduced equation: 6x = 15; divided by 3: 2x = 5"},
        StepRow{Make(2, 0, 0, 2, {{4, 1}}, 3), "log₂(A) = 3 means A = 2³ = 8: 4x + 1 = 8",
                "Reduced equation: 4x = 7"},
        StepRow{
            Make(3, 0, 0, 2, {{1, 0}, {5, 12}, {1, 1}}),
            "A difference of logarithms is the logarithm of the quotient: x = (5x + 12) / "
            "(x + 1); cleared of the fraction: x(x + 1) = 5x + 12; multiplied out: x² + x = 5x + "
            "12",
            "Reduced equation: x² - 4x - 12 = 0"},
        StepRow{Make(3, 1, 1, 2, {{1, 1}, {1, 4}, {4, 4}}),
                "A sum of logarithms is the logarithm of the product: (x + 1)(x + 4) = 4x + 4; "
                "multiplied out: x² + 5x + 4 = 4x + 4",
                "Reduced equation: x² + x = 0"},
        StepRow{Make(3, 2, 1, 3, {{5, 6}, {1, 0}, {1, 0}}),
                "A difference of logarithms is the logarithm of the quotient: (5x + 6) / x = x; "
                "cleared of the fraction: 5x + 6 = x²",
                "Reduced equation: x² - 5x - 6 = 0"},
        StepRow{Make(4, 2, 0, 3, {{1, 5}, {-1, 5}}, 2),
                "A sum of logarithms is the logarithm of the product, and log₃(A) = 2 means A = "
                "3² = 9: (x + 5)(-x + 5) = 9; multiplied out: -x² + 25 = 9",
                "Reduced equation: -x² + 16 = 0; times -1: x² - 16 = 0"},
        StepRow{Make(4, 0, 1, 8, {{-5, -3}, {-5, -9}}, 2),
                "A difference of logarithms is the logarithm of the quotient, and log₈(A) = 2 "
                "means A = 8² = 64: (-5x - 3) / (-5x - 9) = 64; cleared of the fraction: -5x - 3 "
                "= 64(-5x - 9); multiplied out: -5x - 3 = -320x - 576",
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
        StepRow{
            Make(3, 1, 0, 3, {{-1, 0}, {2, 3}, {0, 7}}),
            "A sum of logarithms is the logarithm of the product: -x(2x + 3) = 7; multiplied out: "
            "-2x² - 3x = 7",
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
                "A sum of logarithms is the logarithm of the product: (4x + 4)(-6x - 9) = -2x - 3; "
                "multiplied out: -24x² - 60x - 36 = -2x - 3",
                "Reduced equation: -24x² - 58x - 33 = 0; times -1: 24x² + 58x + 33 = 0"},
        StepRow{Make(3, 1, 0, 2, {{2, 2}, {-2, 2}, {0, 4}}),
                "A sum of logarithms is the logarithm of the product: (2x + 2)(-2x + 2) = 4; "
                "multiplied out: -4x² + 4 = 4",
                "Reduced equation: -4x² = 0; divided by -4: x² = 0"}));

// The format comes first because it decides what counts as another form: "5/2" is right in one row
// and gets a note in another.
struct NoteRow {
    bool decimal;
    const char* separator;
    TEquation equation;
    const char* answer;  // as typed: one box, or two joined by "; "
    // Empty means that no note is expected. The failure message adds the answer and the solution,
    // since an empty note alone would tell little.
    const char* note;
};

class OtherForm : public testing::TestWithParam<NoteRow> {};

TEST_P(OtherForm, IsToldOnlyForTheRightValues) {
    const NoteRow& row = GetParam();
    // Opened before solving, so that the solution text which the note quotes after "here" is in
    // the asked form.
    const TResultFormatScope format(row.decimal, row.separator);
    const std::string solution = SolveEquation(row.equation).Solution;
    // The typed text is read by ReadAnswerText first, which also takes joints such as ";" and " or
    // ", and the note is then made from what was read together with the solution.
    EXPECT_EQ(OtherFormNote(ReadAnswerText(row.answer), row.equation, solution), row.note)
        << row.answer << " for " << solution;
}

const TEquation fiveHalves = Make(1, 0, 0, 3, {{7, -7}, {1, 8}});              // 5/2
// 4x - 1 = 2¹ gives 4x = 3.
const TEquation threeQuarters = Make(2, 0, 0, 2, {{4, -1}}, 1);                // 3/4
// Two solutions in ascending order; the rows type them in the other order as well, which must not
// matter.
const TEquation minusFourAndFour = Make(4, 0, 0, 3, {{1, 5}, {-1, 5}}, 2);     // -4; 4
// x(x + 2) = 8 has the roots 2 and -4, and -4 is outside the domain. A whole solution is needed
// for the "2.0" row.
const TEquation two = Make(3, 1, 0, 2, {{1, 0}, {1, 2}, {0, 8}});              // 2
const TEquation twoThirds = Make(1, 0, 0, 2, {{4, 0}, {1, 2}});                // 2/3
// (-7x + 8)(4x - 1) = 3 gives 28x² - 39x + 11 = 0. 11/28 = 0.392857… is rounded to 0,393 while 1
// is whole, so one answer holds both sorts.
const TEquation elevenOver28AndOne = Make(4, 0, 0, 3, {{-7, 8}, {4, -1}}, 1);  // 11/28; 1

// In fractions 2.5 equals 5/2 exactly and gets a note, but 0.667 only comes close to 2/3 and gets
// none. In decimals the same 0.667 is the asked text apart from its separator, so it does get one.
// 20x² - 7x - 3 = 0 has the roots (7 ± 17) / 40, hence -1/4 and 3/5. The 21 digits of the longest
// value, taken as one whole number, would not fit in 64 bits.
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
        // "rounded to 3 places" only where the solution is rounded.
        NoteRow{true, ".", fiveHalves, "2,5",
                "Right value, written in another form: results are asked for as decimals, with "
                "\".\" as separator, here 2.5."},
        NoteRow{true, ",", twoThirds, "0.667",
                "Right value, written in another form: results are asked for as decimals rounded "
                "to 3 places, with \",\" as separator, here 0,667."},
        NoteRow{true, ".", fiveHalves, "5/2",
                "Right value, written in another form: results are asked for as decimals, with "
                "\".\" as separator, here 2.5."},
        NoteRow{false, ".", two, "2.0",
                "Right value, written in another form: whole numbers are asked for without "
                "decimals or fractions, here 2."},
        // The note tells what the diagnosis tells: here that the joint is not "; ".
        NoteRow{false, ".", minusFourAndFour, "4;-4",
                "Right values, written in another form: two values in one box are written with a "
                "semicolon and a blank between them, here -4; 4."},
        NoteRow{false, ".", minusFourAndFour, "-4 or 4",
                "Right values, written in another form: two values in one box are written with a "
                "semicolon and a blank between them, here -4; 4."},
        NoteRow{false, ".", Make(4, 0, 0, 3, {{-4, 3}, {5, 2}}, 1), "-1/4 or 3/5",
                "Right values, written in another form: two values in one box are written with a "
                "semicolon and a blank between them, here -1/4; 3/5."},
        NoteRow{false, ".", twoThirds, " 2/3",
                "Right value, written in another form: the box takes the value without blanks, "
                "here 2/3."},
        NoteRow{false, ".", twoThirds, "x = 2/3",
                "Right value, written in another form: the box takes the value alone, here 2/3."},
        // Right answers, wrong values, half answers and other shapes get no note.
        NoteRow{false, ".", fiveHalves, "5/2", ""}, NoteRow{false, ".", fiveHalves, "2.4", ""},
        NoteRow{false, ".", twoThirds, "0.667", ""}, NoteRow{false, ".", minusFourAndFour, "4", ""},
        NoteRow{false, ".", minusFourAndFour, "4; 5", ""}, NoteRow{false, ".", fiveHalves, "?", ""},
        NoteRow{false, ".", fiveHalves, "no solution", ""},
        // The values as typed: the check forgives the zero of "0,393;10" as a trailing zero of the
        // whole box, yet 10 is not 1.
        NoteRow{true, ",", elevenOver28AndOne, "0,393;10", ""},
        NoteRow{true, ",", elevenOver28AndOne, "0,3930;1",
                "Right values, written in another form: two values in one box are written with a "
                "semicolon and a blank between them, here 0,393; 1."},
        NoteRow{true, ",", elevenOver28AndOne, "1 or 0,393",
                "Right values, written in another form: two values in one box are written with a "
                "semicolon and a blank between them, here 0,393; 1."},
        NoteRow{true, ",", elevenOver28AndOne, "0,393; 1,0", ""},
        // As many digits as a value may have on either side: read without overflow, and wrong.
        NoteRow{true, ".", fiveHalves, "999999999999.999999999", ""},
        NoteRow{false, ".", Make(1, 0, 0, 5, {{3, 7}, {6, 14}}), "-7/3", ""}));

}  // namespace

namespace {

// The coefficients of one side or equation, x², x and the number: "24x² + 58x + 33 = 0", "4x = -1".
using Coefficients = std::array<long long, 3>;

// Reads one printed side into {x², x, number}, so "x² - 4x - 12" gives {1, -4, -12}. It expects
// terms already multiplied out, joined by " + " or " - ". The text is taken by value because it is
// rewritten while being read.
Coefficients Side(std::string text) {
    Coefficients side{};
    // Turns each subtraction into adding a negative term, so "x² - 4x" becomes "x² + -4x" and one
    // separator is enough below. The new text holds no " - ", so the loop ends.
    for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ")) {
        text.replace(at, 3, " + -");
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last term find returns npos, which the minimum brings down to the length of
        // the text. The next start then lies beyond the end and stops the loop.
        const std::size_t end = std::min(text.find(" + ", start), text.size());
        std::string term = text.substr(start, end - start);
        int power = 0;
        // "x²" takes three bytes in UTF-8, one for x and two for the raised 2, hence the length of
        // three. Its last byte is not 'x', so the test for a plain x below cannot match it.
        if (term.size() >= 3 && term.substr(term.size() - 3) == "x²") {
            power = 2;
            term.resize(term.size() - 3);
        } else if (!term.empty() && term.back() == 'x') {
            power = 1;
            term.pop_back();
        }
        // What is left of the term is its coefficient, and a coefficient of 1 is not printed: ""
        // means 1 and "-" means -1. A plain number is converted first, since for it an empty text
        // has no such meaning and makes stoll throw.
        const long long c = power == 0     ? std::stoll(term)
                            : term.empty() ? 1
                            : term == "-"  ? -1
                                           : std::stoll(term);
        // The power 2 goes to index 0, 1 to index 1 and 0 to index 2. Adding instead of assigning
        // lets like terms sum up.
        side[static_cast<std::size_t>(2 - power)] += c;
        start = end + 3;
    }
    return side;
}

// Brings everything to the left side, which makes equations comparable however they are written:
// "4x = -1" gives {0, 4, 1}. The text must contain " = ", and the first one splits it.
Coefficients Equation(const std::string& text) {
    const std::size_t at = text.find(" = ");
    const Coefficients left = Side(text.substr(0, at));
    const Coefficients right = Side(text.substr(at + 3));
    return {left[0] - right[0], left[1] - right[1], left[2] - right[2]};
}

// The coefficient whose sign the simplified equation must make positive. It is 0 only if no x is
// left, and the check for a positive lead then fails as well.
long long Lead(const Coefficients& c) { return c[0] != 0 ? c[0] : c[1]; }

// A zero coefficient drops out, because gcd(0, n) is n: {0, 6, -15} gives 3. The result is 0 only
// if all three are zero.
long long CommonFactor(const Coefficients& c) {
    return std::gcd(std::gcd(std::llabs(c[0]), std::llabs(c[1])), std::llabs(c[2]));
}

// Over seeded equations, each step reads as a teacher writes it and the reduced equation, as
// simplified, still has exactly the roots the worked solution lists.
TEST(WorkedSolution, ReadsAsATeacherWritesItAndStaysTrue) {
    // Roots must be printed as fractions here, because the end of the loop reads them back as
    // numerator and denominator.
    const TResultFormatScope format(false);
    // A logarithm's brackets may hold a single term, so each logarithm is replaced before brackets
    // are judged. "[^(]*" also passes over the bytes of the small base digits.
    const std::regex logarithm("log[^(]*\\([^)]*\\)");
    // Matches a lone term or number in brackets, such as "(4x)", "(-8)" or "(-x)", but not "(x +
    // 1)". The raised 2 is in a group of its own because it is more than one byte, and the "?" has
    // to cover all of it.
    const std::regex bracketedSingle("\\((\\d*x(²)?|-?\\d+|-\\d*x(²)?)\\)");
    // Finds "1x" and "0x" only at the start of a line or after a blank, a bracket or a minus, so
    // the end of "11x" or "10x" is not taken for one.
    const std::regex unitCoefficient("(^|[ (-])[01]x");
    // A fixed seed repeats the same draws in each run, so a failure can be reproduced.
    SeedRandom(20240601);
    for (int i = 0; i < 20000; ++i) {
        const TDrawnEquation drawn = DrawEquation(2 + i % 2, 10);
        const std::vector<std::string> lines = WorkedSolution(drawn.equation, drawn.Solution);
        // The line of the formula, where there is one, and of the roots after it.
        const bool formula = lines[3].rfind("D = b² - 4ac = ", 0) == 0;
        // For logarithms that cancel to a number this is the solution line, not a line of roots,
        // but that case leaves the loop before it is used.
        const std::string& rootsLine = lines[formula ? 4 : 3];
        // Starts after the equation itself, as only the steps are judged for how they are written.
        for (std::size_t n = 1; n < lines.size(); ++n) {
            // The formula writes its negative numbers in brackets, as a teacher does.
            if (formula && n == 3) continue;
            // A single term keeps its brackets only as a divisor of more than x: "/ (-x)", "/
            // (2x)".
            std::string line = std::regex_replace(lines[n], logarithm, "L");
            // Hides the opening bracket of a divisor, so that "-6x / (2x)" passes the check for
            // needless brackets. The replacement no longer matches the search, which ends the
            // loop.
            for (std::size_t at = line.find("/ ("); at != std::string::npos;
                 at = line.find("/ (")) {
                line.replace(at, 3, "/ [");
            }
            EXPECT_FALSE(std::regex_search(line, bracketedSingle)) << lines[n];
            EXPECT_FALSE(std::regex_search(line, unitCoefficient)) << lines[n];
            // A negative term must be joined as a subtraction: "x - 3", not "x + -3". The next
            // check rejects a doubled minus in the same way.
            EXPECT_EQ(line.find("+ -"), std::string::npos) << lines[n];
            EXPECT_EQ(line.find("- -"), std::string::npos) << lines[n];
        }
        // Logarithms of one argument that cancel to a number leave no equation to reduce.
        if (lines[2].rfind("No x satisfies 0 = ", 0) == 0) {
            EXPECT_EQ(lines.size(), 4U) << lines[0];
            EXPECT_EQ(lines.back(), "Solution: no solution") << lines[0];
            continue;
        }

        const std::string reduced = lines[2].substr(std::string("Reduced equation: ").size());
        // Holds if the equation was already in lowest terms with a positive lead and no
        // simplifying step was printed.
        std::string simplest = reduced;
        for (const std::string step : {"; divided by ", "; times "}) {
            const std::size_t at = reduced.find(step);
            if (at == std::string::npos) continue;
            const std::size_t colon = reduced.find(": ", at);
            // Reads as far as the colon, so "; divided by 3: 2x = 5" gives 3. For "; times -1" the
            // same number serves, because multiplying by -1 and dividing by -1 are one and the
            // same.
            const long long divisor = std::stoll(reduced.substr(at + step.size()));
            simplest = reduced.substr(colon + 2);
            const Coefficients before = Equation(reduced.substr(0, at));
            const Coefficients after = Equation(simplest);
            // Dividing by 1 would be an empty step, which should not be printed.
            ASSERT_NE(divisor, 1) << lines[2];
            // Compared by multiplying back, which stays in whole numbers: 6x = 15 and 2x = 5 give
            // {0, 6, -15} = 3·{0, 2, -5}.
            for (std::size_t k = 0; k < 3; ++k)
                ASSERT_EQ(before[k], divisor * after[k]) << lines[2];
        }
        const Coefficients c = Equation(simplest);
        // Proves the step complete: dividing 4x = 10 by anything less than 2 would leave a common
        // factor behind. A failure from here on ends the test instead of moving to the next
        // equation.
        ASSERT_EQ(CommonFactor(c), 1) << lines[2];
        ASSERT_GT(Lead(c), 0) << lines[2];

        // The discriminant and the formula are those of the simplified equation.
        if (formula) {
            const long long d = c[1] * c[1] - 4 * c[0] * c[2];
            // The square root is computed in floating point and rounded, so it proves nothing by
            // itself. Squaring it again below shows whether the discriminant really is a perfect
            // square.
            const auto root = std::llround(std::sqrt(static_cast<double>(d)));
            const auto number = [](long long n) {
                return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
            };
            // For x² - 4x - 12 = 0 the line reads (-4)² - 4·1·(-12) = 64 and then (4 ± 8) / 2.
            // Negative values are bracketed where they are put in for a, b and c, but -b is
            // already worked out and stands bare.
            EXPECT_EQ(lines[3], "D = b² - 4ac = " + number(c[1]) + "² - 4·" + number(c[0]) + "·" +
                                    number(c[2]) + " = " + std::to_string(d) +
                                    "; x = (-b ± √D) / (2a) = (" + std::to_string(-c[1]) + " ± " +
                                    std::to_string(root) + ") / " + std::to_string(2 * c[0]));
            EXPECT_EQ(root * root, d) << lines[3];
        }

        // Every listed root solves the simplified equation: c2 p² + c1 p q + c0 q² = 0.
        const std::string roots = rootsLine.substr(rootsLine.find("x = "));
        // Takes each root after "x = " up to the next blank. For the last root there is no blank,
        // and the length computed from npos is so large that substr takes the rest of the line.
        for (std::size_t at = roots.find("x = "); at != std::string::npos;
             at = roots.find("x = ", at + 1)) {
            const std::string value =
                roots.substr(at + 4, roots.find_first_of(" ", at + 4) - at - 4);
            const std::size_t slash = value.find('/');
            const long long p = std::stoll(value.substr(0, slash));
            // A whole number has no slash and counts as p / 1.
            const long long q =
                slash == std::string::npos ? 1 : std::stoll(value.substr(slash + 1));
            // Multiplying by q² avoids any division. For 2x = 5 and the root 5/2, 0·25 + 2·5·2 -
            // 5·4 = 0, so one formula serves linear and quadratic equations.
            EXPECT_EQ(c[0] * p * p + c[1] * p * q + c[2] * q * q, 0)
                << lines[2] << "; " << rootsLine;
        }
    }
}

}  // namespace

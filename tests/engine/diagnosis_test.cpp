/*
 * Checks the feedback a learner gets on a typed answer and the hints offered before one. Each
 * diagnosis row is solved first, then the typed answer is diagnosed against that solution text,
 * and the kind of mistake and usually the whole sentence are compared. The hint rows go from the
 * equation straight to three texts that give away one step after another. Both tables draw on the
 * equations defined as constants here. The result format, fractions or decimals and their
 * separator, must be set before solving, because the solution text depends on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "make_equation.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

// Roots before the domain check, and what the domain keeps.
const TEquation quarter = Make(3, 1, 0, 3, {{4, 5}, {10, -2}, {-4, 4}});    // 1/4, -7/5: 1/4
// In these calls the fourth argument is the base, each pair {a, b} is an argument ax + b, and a
// number after the list is the right side. With three logarithms, a second argument of 0 puts the
// single one on the left, 1 gives a sum on the left and 2 a difference on the left. Here (x + 1)(x
// + 4) = 4x + 4 leaves x² + x = 0, and -1 turns two arguments to zero.
const TEquation zero = Make(3, 1, 0, 2, {{1, 1}, {1, 4}, {4, 4}});          // 0, -1: 0
// (x + 5)(-x + 5) = 3² gives x² = 16. Both roots lie between -5 and 5, so this is the equation for
// answers that need two values.
const TEquation fours = Make(4, 0, 0, 3, {{1, 5}, {-1, 5}}, 2);             // -4, 4: both
// 7x - 7 = x + 8 gives 6x = 15. The root ends after one decimal, so its decimal text 2.5 is exact
// and not rounded.
const TEquation fiveHalves = Make(1, 0, 0, 3, {{7, -7}, {1, 8}});           // 5/2
// 4x = x + 2 gives 3x = 2. The decimal never ends, so 0.667 is a rounded text, which the rows on
// cutting off and rounding need.
const TEquation twoThirds = Make(1, 0, 0, 2, {{4, 0}, {1, 2}});             // 2/3
// 3x + 7 = 6x + 14 has the root -7/3, where both arguments are exactly zero, so the domain keeps
// nothing.
const TEquation none = Make(1, 0, 0, 5, {{3, 7}, {6, 14}});                 // -7/3: none
// x - 1 > 0 needs x > 1 and -x - 1 > 0 needs x < -1, so both roots of x² + 3x = 0, -3 and 0, are
// rejected.
const TEquation noneOfTwo = Make(3, 1, 0, 2, {{1, -1}, {-1, -1}, {3, 1}});  // none of two
// 4x + 1 = 2³ = 8. The base 2 and the number 3 differ, so the slips 3·2 = 6 and 3² = 9 lead to
// different wrong roots.
const TEquation sevenQuarters = Make(2, 0, 0, 2, {{4, 1}}, 3);              // 7/4
// For two logarithms equal to a number, a third argument of 1 makes a difference, 0 a sum. Here
// (5x + 1) / (x + 1) = 2 gives 3x = 1.
const TEquation third = Make(4, 0, 1, 2, {{5, 1}, {1, 1}}, 1);              // 1/3
// x(x + 1) = 5x + 12 gives x² - 4x - 12 = 0. The root -2 makes x and x + 1 negative.
const TEquation six = Make(3, 0, 0, 2, {{1, 0}, {5, 12}, {1, 1}});          // 6, -2: 6
// -9x + 10 = (7x + 1)(9x + 10) gives 63x² + 88x = 0, so one root is 0 and the other fails the
// domain.
const TEquation zeroOfSum = Make(3, 0, 1, 2, {{-9, 10}, {7, 1}, {9, 10}});  // 0, -88/63: 0
// 8x = 1, and 0.125 fills all three decimal places exactly, so a shorter answer falls short of an
// exact value, not of a rounded one.
const TEquation eighths = Make(1, 0, 0, 2, {{8, 0}, {0, 1}});               // 1/8
// log₃(3x + 5) - log₃(3x + 5) = log₃(6x - 10): the logarithms cancel, 11/6
const TEquation cancelling = Make(3, 2, 0, 3, {{3, 5}, {3, 5}, {6, -10}});
// log₃(5x - 7) - log₃(5x - 7) = 2: the logarithms cancel to 0, which is never 2: none
const TEquation vanishing = Make(4, 0, 1, 3, {{5, -7}, {5, -7}}, 2);
// log₈(8x + 1) = log₈(4x) - log₈(-9x): the quotient is -4/9, none
const TEquation quotientNone = Make(3, 0, 0, 8, {{8, 1}, {4, 0}, {-9, 0}});

// An aggregate, so a row may stop after the text: the defaults then select reduced fractions and
// leave the separator at a point. Only rows that need decimals spell out more.
struct Row {
    TEquation equation;
    // One box, or two joined by "; ". An empty box leaves its side of the joint empty, as in ";
    // -4" and "0; ". "no solution" and "?" stand for claiming none and for choosing nothing.
    const char* answer;  // as Solve builds it
    TMistake kind;
    // An empty string is still compared: it demands that a right answer gets no text at all.
    const char* text;  // the whole diagnosis; nullptr where only the kind is checked
    // Decides which form counts as the asked one: "2.5" for 5/2 is a fault of form in fractions,
    // and "5/2" is one in decimals.
    bool decimal = false;
    const char* separator = ".";
};

// One fixture for all the tables below. Each instantiation adds its own prefix, so a failing row
// shows which group it belongs to.
class Diagnosis : public testing::TestWithParam<Row> {};

TEST_P(Diagnosis, NamesTheMistake) {
    const Row& row = GetParam();
    // Must come before SolveEquation, whose text for one equation is "2/3" or "0.667" depending on
    // the format. It needs a name: an unnamed temporary would be destroyed at the end of this
    // line, before anything used it.
    const TResultFormatScope format(row.decimal, row.separator);
    const std::string solution = SolveEquation(row.equation).Solution;
    // Gets the same solution text the equation was just solved to, so that the diagnosis and the
    // expected sentence speak of one form.
    const TDiagnosis diagnosis = Diagnose(row.answer, row.equation, solution);
    // Comparing names lets a failure print words instead of enumerator values. The streamed part
    // adds the answer, the equation, the solution and the actual sentence, which is what tells one
    // row of a large table from another.
    EXPECT_EQ(MistakeName(diagnosis.kind), MistakeName(row.kind))
        << row.answer << " for " << EquationText(row.equation) << " (" << solution
        << "): " << diagnosis.Text();
    // Without this guard a row that checks only the kind would compare a string with a null
    // pointer, which is undefined.
    if (row.text != nullptr) {
        EXPECT_EQ(diagnosis.Text(), row.text);
    }
}

// Answers that are roots before the domain check. For the quarter equation, -7/5 gives 4x + 5 =
// -3/5 and 10x - 2 = -16, while -4x + 4 stays positive and is not named. Clearing the fraction in
// the cancelling equation gives 3x + 5 = (3x + 5)(6x - 10), hence the false root -5/3 beside 11/6.
// Where no solution exists at all, the kind is NoneLeft and not Domain, even for a typed root such
// as 7/5.
INSTANTIATE_TEST_SUITE_P(
    Domain, Diagnosis,
    testing::Values(
        Row{quarter, "-7/5", TMistake::Domain,
            "x = -7/5 solves 20x² + 23x - 7 = 0, but there 4x + 5 = -3/5 < 0 and 10x - 2 = -16 < "
            "0, so log₃(4x + 5) and log₃(10x - 2) are not defined."},
        Row{zero, "-1", TMistake::Domain,
            "x = -1 solves x² + x = 0, but there x + 1 = 0 and 4x + 4 = 0, so log₂(x + 1) and "
            "log₂(4x + 4) are not defined."},
        Row{six, "-2", TMistake::Domain,
            "x = -2 solves x² - 4x - 12 = 0, but there x = -2 < 0 and x + 1 = -1 < 0, so log₂(x) "
            "and log₂(x + 1) are not defined."},
        // A rejected root typed rounded, as results in decimals are.
        Row{quarter, "-1.4", TMistake::Domain, nullptr, true},
        // Where the worked solution cancels, the root only clearing the fraction leads to is
        // named so, and the equations quoted are the ones the worked solution shows.
        Row{cancelling, "-5/3", TMistake::Domain,
            "x = -5/3 comes from clearing the fraction instead of cancelling it, but there 3x + 5 "
            "= 0 and 6x - 10 = -20 < 0, so log₃(3x + 5) and log₃(6x - 10) are not defined."},
        Row{cancelling, "-1.667", TMistake::Domain,
            "x = -1.667 rounds a root that comes from clearing the fraction instead of cancelling "
            "it, but there 3x + 5 = 0 and 6x - 10 = -20 < 0, so log₃(3x + 5) and log₃(6x - 10) "
            "are not defined.",
            true},
        Row{vanishing, "7/5", TMistake::NoneLeft,
            "There is no solution: the two logarithms cancel, so the equation says 0 = 2, which "
            "no x satisfies."},
        Row{quotientNone, "0", TMistake::NoneLeft,
            "There is no solution: 72x = -13 gives x = -13/72, but there 8x + 1 = -4/9 < 0 and 4x "
            "= -13/18 < 0, so log₈(8x + 1) and log₈(4x) are not defined."}));

// What counts is how many different solutions were typed against how many exist. "4; 4" misses -4,
// so it is Missing, while "5/2; 5/2" has everything and is Extra. "-4" alone is also 4 with its
// sign flipped, but as it is a solution itself the row expects Missing. For x + 2 = 3x the root is
// 1, so -1 is a true sign slip. With no solution, a value that is no root, such as 5, still gets
// NoneLeft and the real reason.
INSTANTIATE_TEST_SUITE_P(
    HowManyValues, Diagnosis,
    testing::Values(
        Row{fours, "4", TMistake::Missing,
            "x = 4 is one solution; the other, x = -4, lies inside the domain too."},
        Row{fours, "; -4", TMistake::Missing, nullptr},
        Row{fours, "-4; 5", TMistake::Mixed,
            "x = -4 is right, but the other value is not. x = 5 is not a solution, and none of the "
            "usual slips leads to it; the worked solution shows each step."},
        Row{fours, "4; 4", TMistake::Missing,
            "x = 4 is given twice; the other solution, x = -4, lies inside the domain too."},
        Row{fiveHalves, "5/2; 5/2", TMistake::Extra, "x = 5/2 is the only solution, given twice."},
        Row{fours, "4; -4; 5", TMistake::Extra,
            "There are two solutions, x = -4 and x = 4. x = 5 is not a solution, and none of the "
            "usual slips leads to it; the worked solution shows each step."},
        Row{fours, "-4", TMistake::Missing, nullptr}, Row{fours, "-5", TMistake::Unknown, nullptr},
        Row{Make(1, 0, 0, 2, {{1, 2}, {3, 0}}), "-1", TMistake::Sign,
            "x = -1 has the sign flipped: the solution is x = 1."},
        Row{quarter, "1/4; -7/5", TMistake::Extra,
            "x = 1/4 is the only solution. x = -7/5 solves 20x² + 23x - 7 = 0, but there 4x + 5 "
            "= -3/5 < 0 and 10x - 2 = -16 < 0, so log₃(4x + 5) and log₃(10x - 2) are not "
            "defined."},
        Row{zero, "0; ", TMistake::Extra,
            "x = 0 is the only solution, but two were claimed with one box left empty."},
        Row{fours, "no solution", TMistake::NoneClaimed,
            "There are two solutions, x = -4 and x = 4: both solve x² - 16 = 0, and every "
            "argument is positive at each."},
        Row{quarter, "no solution", TMistake::NoneClaimed,
            "There is a solution, x = 1/4: it solves 20x² + 23x - 7 = 0, and there 4x + 5 = 6, "
            "10x - 2 = 1/2 and -4x + 4 = 3 are positive."},
        Row{none, "-7/3", TMistake::NoneLeft,
            "There is no solution: 3x = -7 gives x = -7/3, but there 3x + 7 = 0 and 6x + 14 = "
            "0, so log₅(3x + 7) and log₅(6x + 14) are not defined."},
        Row{noneOfTwo, "5", TMistake::NoneLeft,
            "There is no solution: x² + 3x = 0 gives x = -3 and x = 0, but x - 1 = -4 < 0 at x = "
            "-3 and x - 1 = -1 < 0 at x = 0, so neither lies inside the domain."},
        Row{fiveHalves, "?", TMistake::Unanswered,
            "No answer was chosen: one solution, two solutions or no solution."},
        Row{fiveHalves, "", TMistake::Unanswered, "The answer box was left empty."},
        Row{fours, "; ", TMistake::Unanswered, "Both answer boxes were left empty."}));

// Each wrong value is the root of one slip. Adding the arguments, 2x + 5 = 4x + 4 gives 1/2, and
// -9x + 10 = 16x + 11 gives -1/25. Subtracting them, x = 4x + 11 gives -11/3, and 4x = 2 gives
// 1/2. For the powers, 25 - x² = 6 has the root √19 = 4.3589 and 25 - x² = 2³ = 8 has √17 =
// 4.1231. Both are matched rounded to three places, so 4.358, which is √19 cut off, stays Unknown.
INSTANTIATE_TEST_SUITE_P(
    BrokenRules, Diagnosis,
    testing::Values(
        Row{zero, "1/2", TMistake::SumRule,
            "x = 1/2 solves (x + 1) + (x + 4) = 4x + 4, as if log₂(A) + log₂(B) were log₂(A + "
            "B). But a sum of logarithms is the logarithm of the product: log₂(A) + log₂(B) = "
            "log₂(A·B)."},
        Row{zeroOfSum, "-1/25", TMistake::SumRule, nullptr},
        Row{six, "-11/3", TMistake::DifferenceRule,
            "x = -11/3 solves x = (5x + 12) - (x + 1), as if log₂(A) - log₂(B) were log₂(A - B). "
            "But a difference of logarithms is the logarithm of the quotient: log₂(A) - log₂(B) "
            "= log₂(A / B)."},
        Row{third, "1/2", TMistake::DifferenceRule, nullptr},
        Row{sevenQuarters, "5/4", TMistake::PowerRule,
            "x = 5/4 solves 4x + 1 = 6, as if log₂(A) = 3 meant A = 3·2. But log₂(A) = 3 means "
            "A = 2³ = 8."},
        Row{sevenQuarters, "2", TMistake::PowerRule,
            "x = 2 solves 4x + 1 = 9, as if log₂(A) = 3 meant A = 3². But log₂(A) = 3 means A = "
            "2³ = 8."},
        Row{third, "0", TMistake::PowerRule,
            "x = 0 solves 5x + 1 = x + 1, as if log₂(A) = 1 meant A = 1². But log₂(A) = 1 means "
            "A = 2¹ = 2."},
        // Irrational roots of the slip, typed rounded to three places.
        Row{fours, "4.359", TMistake::PowerRule,
            "x = 4.359 rounds a root of (x + 5)(-x + 5) = 6, as if log₃(A) = 2 meant A = 2·3. "
            "But log₃(A) = 2 means A = 3² = 9."},
        Row{fours, "4.123", TMistake::PowerRule, nullptr},
        Row{fours, "4.358", TMistake::Unknown, nullptr},
        Row{fiveHalves, "-5/2", TMistake::Sign,
            "x = -5/2 has the sign flipped: the solution is x = 5/2."},
        Row{twoThirds, "-0.667", TMistake::Sign, nullptr, true},
        Row{fiveHalves, "5/3", TMistake::Unknown,
            "x = 5/3 is not a solution, and none of the usual slips leads to it; the worked "
            "solution shows each step."},
        Row{fiveHalves, "abc", TMistake::Unknown, "\"abc\" is not a number."}));

INSTANTIATE_TEST_SUITE_P(
    Forms, Diagnosis,
    testing::Values(
        Row{twoThirds, "0.666", TMistake::Truncated,
            "0.666 is cut off after 3 decimal places instead of rounded: 0.667.", true},
        Row{eighths, "0.12", TMistake::Truncated,
            "0.12 is cut off after 2 decimal places; written in full it is 0.125.", true},
        Row{twoThirds, "0.67", TMistake::FewerPlaces,
            "0.67 is rounded to 2 decimal places, where results are rounded to 3 places: 0.667.",
            true},
        Row{twoThirds, "0.7", TMistake::FewerPlaces, nullptr, true},
        Row{eighths, "0.13", TMistake::FewerPlaces,
            "0.13 is rounded to 2 decimal places; the solution is exactly 0.125.", true},
        Row{twoThirds, "0,667", TMistake::Separator,
            "0,667 is written with \",\", but the decimal separator here is \".\": 0.667.", true},
        Row{fiveHalves, "2.5", TMistake::Separator, nullptr, true, ","},
        Row{fiveHalves, "10/4", TMistake::NotReduced, "10/4 is not reduced: it is 5/2."},
        Row{zero, "0/3", TMistake::NotReduced, nullptr},
        Row{fiveHalves, "2.5", TMistake::DecimalTyped,
            "2.5 is right in value, but results are asked for as reduced fractions: 5/2."},
        Row{twoThirds, "0.667", TMistake::DecimalTyped,
            "0.667 is 2/3 rounded to 3 decimal places, but results are asked for as reduced "
            "fractions: 2/3."},
        Row{fiveHalves, "5/2", TMistake::OtherForm,
            "5/2 is right in value, but results are asked for as decimals, with \".\" as "
            "separator: 2.5.",
            true},
        Row{fiveHalves, "x = 5/2", TMistake::OtherForm,
            "x = 5/2 is right in value, but the box takes the value alone: 5/2."},
        Row{zero, "-0", TMistake::OtherForm, "-0 is right in value, but it is written 0."},
        Row{zero, "0.0", TMistake::OtherForm,
            "0.0 is right in value, but whole numbers are asked for without decimals or "
            "fractions: 0."},
        Row{fours, "4;-4", TMistake::OtherForm,
            "The values are right, but two values in one box are written with a semicolon and a "
            "blank between them: -4; 4."},
        Row{fours, "4 or -4", TMistake::OtherForm, nullptr},
        // Read as typed, "-4,0" is -4 whatever the zeros: the joint is what is wrong.
        Row{fours, "-4,0;4", TMistake::OtherForm, nullptr, true},
        Row{fours, "-4,0;40", TMistake::Mixed, nullptr, true},
        // The answer check's verdict stands: what it calls right gets no diagnosis.
        Row{fiveHalves, "5/2", TMistake::None, ""}, Row{fours, "4; -4", TMistake::None, ""},
        Row{none, "no solution", TMistake::None, ""}));

// The values as they were typed, never as the answer check normalised them, and quoted once.
const TEquation fourteenThirteenths = Make(1, 0, 0, 2, {{13, 0}, {0, 14}});  // 14/13
// 1/13 = 0.0769…, so "0.0" is its first decimal cut off. Read as plain 0, that answer would lose
// the sign that it was cut.
const TEquation oneThirteenth = Make(1, 0, 0, 2, {{13, 0}, {0, 1}});         // 1/13
// -10/7 = -1.428571…, which gives -1.4286 at four places and -1.429 at three: correct rounding,
// but one place too many.
const TEquation minusTenSevenths = Make(1, 0, 0, 2, {{-7, 0}, {0, 10}});     // -10/7
// 8/17 = 0.470588…. The typed 0.470 has three places and is cut off; without its last zero it
// would look like a correct rounding to two.
const TEquation eightSeventeenths = Make(1, 0, 0, 2, {{17, 0}, {0, 8}});     // 8/17
// -0.25 ends, so the text for the cut-off -0.2 can give the value in full.
const TEquation minusQuarter = Make(1, 0, 0, 2, {{-4, 0}, {0, 1}});          // -1/4
const TEquation three = Make(1, 0, 0, 2, {{1, 0}, {0, 3}});                  // 3
// log₂(x) = 3 leaves x = 8 as soon as the logarithm is gone, so the equation to quote would be the
// solution itself.
const TEquation eight = Make(2, 0, 0, 2, {{1, 0}}, 3);                       // 8
// x = 2x has only the root 0, where both arguments are zero.
const TEquation onlyZero = Make(1, 0, 0, 2, {{1, 0}, {2, 0}});               // 0: none
// A sum slip whose root, -19/16 = -1.1875, is exactly halfway and shown -1.188.
const TEquation tie = Make(3, 1, 0, 2, {{-10, -10}, {-10, -6}, {-4, 3}});

// Zeros and blanks count as they stand in the box. "1.0" for 14/13 = 1.0769… is therefore one
// place cut off. "-0.400" is not -3/8 at three places, which would be -0.375, but it is -0.4, the
// rounding to one place. The pair equation reduces to 15x² + 46x + 32 = 0 with roots -2 and -16/15
// = -1.0667, so only "-1.0" is at fault. The sum slip -20x - 16 = -4x + 3 gives -19/16, and its
// half rounds away from zero, which leaves -1.187 Unknown.
INSTANTIATE_TEST_SUITE_P(
    AsTyped, Diagnosis,
    testing::Values(
        Row{fourteenThirteenths, "1.0", TMistake::Truncated,
            "1.0 is cut off after 1 decimal place, where results are rounded to 3 places: "
            "1.077.",
            true},
        Row{oneThirteenth, "0.0", TMistake::Truncated, nullptr, true},
        // Beside a right -2, the other root cut off.
        Row{Make(4, 0, 0, 2, {{-5, -2}, {3, 8}}, 4), "-2; -1.0", TMistake::Truncated,
            "-1.0 is cut off after 1 decimal place, where results are rounded to 3 places: "
            "-1.067.",
            true},
        Row{fourteenThirteenths, "1.0", TMistake::DecimalTyped,
            "1.0 is 14/13 cut off after 1 decimal place, but results are asked for as reduced "
            "fractions: 14/13."},
        Row{Make(1, 0, 0, 2, {{-8, 0}, {0, 3}}), "-0.400", TMistake::DecimalTyped,
            "-0.400 is -3/8 rounded to 1 decimal place, but results are asked for as reduced "
            "fractions: -3/8."},
        Row{minusTenSevenths, "-1.4286", TMistake::MorePlaces,
            "-1.4286 is rounded to 4 decimal places, where results are rounded to 3 places: "
            "-1.429.",
            true},
        Row{eightSeventeenths, "0.470", TMistake::Truncated,
            "0.470 is cut off after 3 decimal places instead of rounded: 0.471.", true},
        Row{minusQuarter, "-0.2", TMistake::Truncated,
            "-0.2 is cut off after 1 decimal place; written in full it is -0.25.", true},
        Row{tie, "-1.188", TMistake::SumRule,
            "x = -1.188 rounds a root of (-10x - 10) + (-10x - 6) = -4x + 3, as if log₂(A) + "
            "log₂(B) were log₂(A + B). But a sum of logarithms is the logarithm of the product: "
            "log₂(A) + log₂(B) = log₂(A·B).",
            true},
        Row{tie, "-1.187", TMistake::Unknown, nullptr, true},
        Row{fiveHalves, "x = 7", TMistake::Unknown,
            "x = 7 is not a solution, and none of the usual slips leads to it; the worked "
            "solution shows each step."},
        Row{fiveHalves, "x = -5/2", TMistake::Sign,
            "x = -5/2 has the sign flipped: the solution is x = 5/2."},
        Row{twoThirds, " 2/3", TMistake::OtherForm,
            "2/3 is right, but the box holds a blank before it."},
        Row{twoThirds, "2/3  ", TMistake::OtherForm,
            "2/3 is right, but the box holds 2 blanks after it."},
        Row{fours, "-4;  4", TMistake::OtherForm,
            "4 is right, but the box holds a blank before it."},
        Row{fiveHalves, " 2.5 ", TMistake::OtherForm,
            "2.5 is right, but the box holds a blank before it and a blank after it.", true},
        // A blank beside a wrong value is not what makes it wrong.
        Row{fiveHalves, " 7", TMistake::Unknown,
            "x = 7 is not a solution, and none of the usual slips leads to it; the worked "
            "solution shows each step."},
        // A box of blanks is a box left empty.
        Row{three, "3;   ", TMistake::Extra,
            "x = 3 is the only solution, but two were claimed with one box left empty."},
        Row{three, "  ;  ", TMistake::Unanswered, "Both answer boxes were left empty."},
        Row{three, "   ", TMistake::Unanswered, "The answer box was left empty."},
        // No sentence repeats the value as what it solves.
        Row{eight, "no solution", TMistake::NoneClaimed,
            "There is a solution, x = 8, and every argument is positive there."},
        Row{onlyZero, "1", TMistake::NoneLeft,
            "There is no solution: x = 0 is the only candidate, but there x = 0 and 2x = 0, so "
            "log₂(x) and log₂(2x) are not defined."},
        Row{onlyZero, "0", TMistake::NoneLeft, nullptr},
        Row{twoThirds, "no solution", TMistake::NoneClaimed,
            "There is a solution, x = 2/3: it solves 3x = 2, and there 4x = 8/3 and x + 2 = 8/3 "
            "are positive."},
        Row{twoThirds, "no solution", TMistake::NoneClaimed,
            "There is a solution, x = 0.667: it rounds the root of 3x = 2, and there 4x = 8/3 "
            "and x + 2 = 8/3 are positive.",
            true}));

// The texts stand in the order the hints are given. The first tells only where x may lie, the
// second how the logarithms go, and the third gives the roots before the domain check.
struct HintRow {
    TEquation equation;
    const char* domain;
    const char* removal;
    const char* reduced;
};

// A second fixture, because its rows carry three texts and no answer.
class HintsOf : public testing::TestWithParam<HintRow> {};

TEST_P(HintsOf, GiveAwayOneStepAtATime) {
    const HintRow& row = GetParam();
    // Only the equation goes in, no solution text: the last hint stops at the roots and leaves
    // testing them to the learner.
    const std::array<std::string, 3> hints = Hints(row.equation);
    // The checks do not stop the test, so one run shows each of the three hints that differs.
    EXPECT_EQ(hints[0], row.domain);
    EXPECT_EQ(hints[1], row.removal);
    EXPECT_EQ(hints[2], row.reduced);
}

// The tighter bounds win: 7x - 7 > 0 and x + 8 > 0 ask for x > 1 and x > -8, so only x > 1 is
// told. For the quarter equation the bounds -5/4, 1/5 and 1 give 1/5 < x < 1. The row with base 5
// and the root 8/3 needs x < -1/6, yet its last hint does not say that the root fails, since the
// domain is not empty.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, HintsOf,
    testing::Values(
        HintRow{fiveHalves, "Each argument must be positive: 7x - 7 > 0 and x + 8 > 0, so x > 1.",
                "Equal logarithms of one base have equal arguments: 7x - 7 = x + 8",
                "Reduced equation: 6x = 15; divided by 3: 2x = 5. Its root before the domain "
                "check: x = 5/2."},
        HintRow{sevenQuarters, "The argument must be positive: 4x + 1 > 0, that is x > -1/4.",
                "log₂(A) = 3 means A = 2³ = 8: 4x + 1 = 8",
                "Reduced equation: 4x = 7. Its root before the domain check: x = 7/4."},
        HintRow{fours, "Each argument must be positive: x + 5 > 0 and -x + 5 > 0, so -5 < x < 5.",
                "A sum of logarithms is the logarithm of the product, and log₃(A) = 2 means A = "
                "3² = 9: (x + 5)(-x + 5) = 9; multiplied out: -x² + 25 = 9",
                "Reduced equation: -x² + 16 = 0; times -1: x² - 16 = 0. Its roots before the "
                "domain check: x = -4 and x = 4."},
        HintRow{quarter,
                "Each argument must be positive: 4x + 5 > 0, 10x - 2 > 0 and -4x + 4 > 0, so 1/5 "
                "< x < 1.",
                "A sum of logarithms is the logarithm of the product: (4x + 5)(10x - 2) = -4x + "
                "4; multiplied out: 40x² + 42x - 10 = -4x + 4",
                "Reduced equation: 40x² + 46x - 14 = 0; divided by 2: 20x² + 23x - 7 = 0. Its "
                "roots before the domain check: x = 1/4 and x = -7/5."},
        HintRow{Make(1, 2, 1, 5, {{-9, 7}, {-6, -1}}),
                "Each argument must be positive: -9x + 7 > 0 and -6x - 1 > 0, so x < -1/6.",
                "Equal logarithms of one base have equal arguments: -9x + 7 = -6x - 1",
                "Reduced equation: -3x = -8; times -1: 3x = 8. Its root before the domain check: "
                "x = 8/3."},
        HintRow{noneOfTwo,
                // The conditions alone: the conclusion comes with the last hint.
                "Each argument must be positive: x - 1 > 0, -x - 1 > 0 and 3x + 1 > 0. Check "
                "which x satisfies them all.",
                "A sum of logarithms is the logarithm of the product: (x - 1)(-x - 1) = 3x + 1; "
                "multiplied out: -x² + 1 = 3x + 1",
                "Reduced equation: -x² - 3x = 0; times -1: x² + 3x = 0. Its roots before the "
                "domain check: x = -3 and x = 0. No x makes every argument positive."},
        // Bounds that meet leave no x either, never "2 < x < 2".
        HintRow{Make(1, 0, 0, 3, {{1, -2}, {-1, 2}}),
                "Each argument must be positive: x - 2 > 0 and -x + 2 > 0. Check which x "
                "satisfies both.",
                "Equal logarithms of one base have equal arguments: x - 2 = -x + 2",
                "Reduced equation: 2x = 4; divided by 2: x = 2. Its root before the domain check: "
                "x = 2. No x makes every argument positive."},
        // Where taking the logarithms away leaves the root itself, the hint names the step alone.
        HintRow{Make(2, 0, 0, 2, {{1, 0}}, 4), "The argument must be positive: x > 0.",
                "log₂(A) = 4 means A = 2⁴ = 16",
                "Reduced equation: x = 16. Its root before the domain check: x = 16."},
        HintRow{Make(1, 0, 0, 5, {{0, 7}, {1, 0}}), "The argument must be positive: x > 0.",
                "Equal logarithms of one base have equal arguments",
                "Reduced equation: -x = -7; times -1: x = 7. Its root before the domain check: x "
                "= 7."},
        // Logarithms of one argument that cancel to a number: only the last hint concludes.
        HintRow{vanishing, "The argument must be positive: 5x - 7 > 0, that is x > 7/5.",
                "The two logarithms cancel: log₃(5x - 7) - log₃(5x - 7) = 0, so the equation says "
                "0 = 2",
                "No x satisfies 0 = 2"}));

}  // namespace

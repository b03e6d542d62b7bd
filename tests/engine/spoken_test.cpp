/*
 * Checks how the engine turns displayed mathematics into words for speech. Spoken takes a shown
 * text, and its result becomes a string through English or, with a translating callback, through
 * Render. A table pins exact English wordings, a second test puts a small German dictionary behind
 * Render, and a third draws seeded equations and searches the speech of the texts written about
 * them for leftover symbols.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tarnello/diagnosis.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/random.hpp"
#include "tarnello/spoken.hpp"

namespace {

using tarnello_u1::English;
using tarnello_u1::Render;
using tarnello_u1::Spoken;

// One row of the table. The name becomes the last part of the test's name, so it must be unique
// and made of letters and digits.
struct TSpokenCase {
    const char* name;
    const char* shown;
    const char* spoken;
};

class SpokenText : public testing::TestWithParam<TSpokenCase> {};

// The comparison is exact, so a change of wording, spacing or punctuation fails just the rows it
// touches.
TEST_P(SpokenText, SaysTheMathematicsInWords) {
    EXPECT_EQ(English(Spoken(GetParam().shown)), GetParam().spoken);
}

// Neighbouring rows mark where one reading gives way to another: -10/9 is "minus ten ninths" but
// 52/9 is "52 over 9", and 06/8 keeps its zero and is read with "over". A hyphen is "minus" in
// front of 8x yet stays as it is in "well-made".
INSTANTIATE_TEST_SUITE_P(
    Table, SpokenText,
    testing::Values(
        // The base and the minus sign were lost: "log, seven x, seven".
        TSpokenCase{"Equation", "log₃(7x - 7) = log₃(x + 8)",
                    "log base 3 of 7x minus 7 equals log base 3 of x plus 8"},
        TSpokenCase{"ThreeLogarithms", "log₉(x - 4) + log₉(3x + 8) = log₉(4x + 3)",
                    "log base 9 of x minus 4 plus log base 9 of 3x plus 8 equals log base 9 of "
                    "4x plus 3"},
        TSpokenCase{"NegativeArgument", "log₂(-8x - 3) = 2",
                    "log base 2 of minus 8x minus 3 equals 2"},
        // "ten slash nine".
        TSpokenCase{"NegativeFraction", "-10/9", "minus ten ninths"},
        TSpokenCase{"TwoValues", "x = 1/2 or x = -2", "x equals one half or x equals minus 2"},
        TSpokenCase{"SolutionText", "5; -7/3", "5 or minus seven thirds"},
        TSpokenCase{"Quarters", "x = 3/4", "x equals three quarters"},
        TSpokenCase{"OneOverTen", "1/10", "one tenth"},
        TSpokenCase{"LargeDenominator", "x = -29/20", "x equals minus 29 over 20"},
        TSpokenCase{"LargeNumerator", "52/9", "52 over 9"},
        TSpokenCase{"LeadingZeroAsWritten", "06/8", "06 over 8"},
        TSpokenCase{"DecimalPoint", "x = 0.393", "x equals 0 point 3 9 3"},
        TSpokenCase{"DecimalComma", "x = -2,5", "x equals minus 2 comma 5"},
        TSpokenCase{"NoSolution", "no solution", "no solution"},
        TSpokenCase{"Verdict", "False! Correct answer: x = 5/9",
                    "False! Correct answer: x equals five ninths"},
        TSpokenCase{"Score", "Correct answers = 7; Success = 70%",
                    "Correct answers equals 7; Success equals 70 percent"},
        TSpokenCase{"Domain",
                    "Each argument must be positive: 10x + 5 > 0 and -x + 10 > 0, "
                    "so -1/2 < x < 10.",
                    "Each argument must be positive: 10x plus 5 is greater than 0 and minus x "
                    "plus 10 is greater than 0, so minus one half is less than x is less than "
                    "10."},
        TSpokenCase{"Product", "(x - 4)(3x + 8) = 4x + 3",
                    "open bracket x minus 4 close bracket times open bracket 3x plus 8 close "
                    "bracket equals 4x plus 3"},
        TSpokenCase{"ScaledProduct", "-x(x + 1) = 8",
                    "minus x times open bracket x plus 1 close bracket equals 8"},
        TSpokenCase{"Quotient", "5x + 8 = (-8x - 8) / (-4x - 1)",
                    "5x plus 8 equals open bracket minus 8x minus 8 close bracket divided by "
                    "open bracket minus 4x minus 1 close bracket"},
        TSpokenCase{"Powers", "log₇(A) = 2 means A = 7² = 49: 20x² + 29x = 0",
                    "log base 7 of A equals 2 means A equals 7 squared equals 49: 20x squared "
                    "plus 29x equals 0"},
        TSpokenCase{"HigherPowers", "2³ = 8, 2⁶ = 64, 3¹⁰",
                    "2 cubed equals 8, 2 to the power 6 "
                    "equals 64, 3 to the power 10"},
        TSpokenCase{"Steps", "-20x² - 29x = 0; times -1: 20x² + 29x = 0",
                    "minus 20x squared minus 29x equals 0; times minus 1: 20x squared plus 29x "
                    "equals 0"},
        TSpokenCase{"Relations", "x ≠ 2, x ≤ 3, x ≥ -1, ±√5, 2·3",
                    "x is not equal to 2, x is less than or equal to 3, x is greater than or "
                    "equal to minus 1, plus or minus the square root of 5, 2 times 3"},
        TSpokenCase{"LogNamedAlone", "the base of log₅ is 5", "the base of log base 5 is 5"},
        TSpokenCase{"HyphenInAWord", "a well-made step", "a well-made step"},
        TSpokenCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<TSpokenCase>& row) { return std::string(row.param.name); });

// The words are translated, the learner's own texts and the numbers are not: a translated text
// is spoken from the translation.
TEST(Spoken, TranslatesTheWordsOnly) {
    // Keyed by context and English source. The sources are whole phrases with %1 and %2 for their
    // parts, which lets a language put the parts in its own order.
    const std::map<std::pair<std::string, std::string>, std::string> german{
        {{"Spoken", "log base %1 of %2"}, "Logarithmus zur Basis %1 von %2"},
        {{"Spoken", "minus"}, "minus"},
        {{"Spoken", "equals"}, "gleich"},
        {{"Spoken", "%1 ninths"}, "%1 Neuntel"},
        {{"Spoken", "ten"}, "zehn"},
        {{"Spoken", "%1 comma %2"}, "%1 Komma %2"},
    };
    // A phrase without an entry comes back in English, so a source text that changes in the engine
    // shows up here as an English word in the German sentence.
    const auto translate = [&](std::string_view context, std::string_view source) {
        const auto found = german.find({std::string(context), std::string(source)});
        return found == german.end() ? std::string(source) : found->second;
    };
    // "Falsch!" and "oder" have no entry and pass through untouched. The fraction is built from
    // the inside out: "ten" becomes "zehn", which fills "%1 ninths" to give "zehn Neuntel", with
    // the minus in front.
    EXPECT_EQ(Render(Spoken("Falsch! log₃(7x - 7) = -10/9 oder 2,5"), translate),
              "Falsch! Logarithmus zur Basis 3 von 7x minus 7 gleich minus zehn Neuntel oder 2 "
              "Komma 5");
}

// No sign, bracket, subscript or superscript is left for a screen reader to drop, in any text
// the engine writes for an equation: the equation, its hints, its worked steps, and the
// diagnosis of a few wrong answers.
TEST(Spoken, LeavesNoNotationInAnyText) {
    // The fixed seed makes the same 300 equations come up on each run, so a failure can be
    // repeated.
    tarnello_u1::SeedRandom(20261225);
    // Strings and not single characters, because the raised and lowered digits take several bytes
    // each in UTF-8 and must be matched as a whole.
    const std::string_view notation[] = {"=", "<", ">", "+", "(", ")", "/", "²", "₂", "₃", "₉"};
    for (int i = 0; i < 300; ++i) {
        // The first argument runs through 1, 2 and 3, a hundred draws for each.
        const tarnello_u1::TDrawnEquation drawn = tarnello_u1::DrawEquation(1 + i % 3, 10);
        // Equation with a capital is the text, equation without one is the structure it was
        // written from; the calls below take the structure.
        std::vector<std::string> texts = {drawn.Equation, drawn.Solution};
        for (const std::string& hint : tarnello_u1::Hints(drawn.equation)) texts.push_back(hint);
        for (const std::string& step :
             tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution)) {
            texts.push_back(step);
        }
        // Answers of different shapes, to bring out different diagnoses: an unreadable one, a
        // whole number, the phrase for no solution, two values, a decimal, and a fraction not in
        // lowest terms, as 6/8 is 3/4.
        for (const char* answer : {"?", "1", "no solution", "-1; 2", "2.5", "6/8"}) {
            texts.push_back(tarnello_u1::Diagnose(answer, drawn.equation, drawn.Solution).Text());
        }
        for (const std::string& text : texts) {
            const std::string spoken = English(Spoken(text));
            for (const std::string_view sign : notation) {
                EXPECT_EQ(spoken.find(sign), std::string::npos)
                    << sign << " left in \"" << spoken << "\" from \"" << text << '"';
            }
            // A minus sign stays only inside a word.
            for (std::size_t at = spoken.find('-'); at != std::string::npos;
                 at = spoken.find('-', at + 1)) {
                // The test at > 0 keeps the look back inside the string. The look ahead needs no
                // such test: one past the last character a std::string yields a NUL, which is no
                // letter. The casts are needed because isalpha is undefined for negative values.
                EXPECT_TRUE(at > 0 && std::isalpha(static_cast<unsigned char>(spoken[at - 1])) &&
                            std::isalpha(static_cast<unsigned char>(spoken[at + 1])))
                    << "\"" << spoken << "\" from \"" << text << '"';
            }
        }
    }
}

}  // namespace

// The worksheet and the tab-separated lines on stdout: the real binary against the series the
// engine draws in this process from the same seed and format.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "run.hpp"

namespace {

using namespace sheet_test;

// Runs the worksheet program with chosen options and checks what it prints. The parameterised
// suites take a case that pairs command-line arguments with an expectation: a TSeries handed to
// EngineSeries, lines written out by hand, or a title. RunSheet yields status, output and error
// text, Lines splits the output, and the result is compared as a whole list, so order and spelling
// count as well as values. Two plain tests compare runs with each other instead, one across number
// formats and one across a seed read back from a printed title. Apart from the constant cases no
// state is shared, so the tests can run in any order.
struct TTsvCase {
    const char* name;
    Args args;
    TSeries series;
};

// GoogleTest finds this overload through the argument's type and calls it to describe a parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const TTsvCase& c, std::ostream* out) { *out << c.name; }

class SheetTsv : public testing::TestWithParam<TTsvCase> {};

TEST_P(SheetTsv, IsTheEngineSeriesLineByLine) {
    const TTsvCase& c = GetParam();
    // GetParam() gives a const case, so the option is appended to a copy.
    Args args = c.args;
    args.push_back("--tsv");
    const TRun run = RunSheet(args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.back(), '\n');
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.series.count));
    // The tab is the only divider between equation and solution, so a second one inside either
    // text would make the line ambiguous.
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1);
    EXPECT_EQ(lines, TsvLines(EngineSeries(c.series)));
}

// Each series spells out what its arguments leave to the defaults: level 3, 10 equations,
// fractions and "." as separator. Level1 passes no --count and so expects 10. LeadingZeros expects
// "00004294967295" to be read as decimal 4294967295, and LastValueWins expects the second --level,
// 3, to replace the first.
INSTANTIATE_TEST_SUITE_P(
    Options, SheetTsv,
    testing::Values(
        TTsvCase{"Level1", {"--level", "1", "--seed", "7"}, {1, 10, 7, false, "."}},
        TTsvCase{"Level2Decimal",
                 {"--level", "2", "--count", "25", "--seed", "123", "--decimal"},
                 {2, 25, 123, true, "."}},
        TTsvCase{"Level3DecimalComma",
                 {"--count", "40", "--seed", "4294967295", "--decimal", "--separator", ","},
                 {3, 40, 4294967295U, true, ","}},
        TTsvCase{"ArabicSeparator",
                 {"--count", "30", "--seed", "99", "--decimal", "--separator", "\u066b"},
                 {3, 30, 99, true, "\u066b"}},
        TTsvCase{"OneEquationSeedZero", {"--count", "1", "--seed", "0"}, {3, 1, 0, false, "."}},
        TTsvCase{"LeadingZeros",
                 {"--level", "02", "--count", "007", "--seed", "00004294967295"},
                 {2, 7, 4294967295U, false, "."}},
        TTsvCase{"LastValueWins",
                 {"--level", "1", "--level", "3", "--count", "5", "--seed", "8"},
                 {3, 5, 8, false, "."}},
        TTsvCase{"EqualsForm", {"--level=1", "--count=4", "--seed=11"}, {1, 4, 11, false, "."}}),
    CaseName<TTsvCase>);

// The expectation is literal text, so a deliberate change to how equations are drawn or written
// means new lines here, and old seeds then give different sheets.
struct TPinnedCase {
    const char* name;
    Args args;
    std::vector<std::string> lines;
};

void PrintTo(const TPinnedCase& c, std::ostream* out) { *out << c.name; }

class SheetPinned : public testing::TestWithParam<TPinnedCase> {};

// Written out rather than drawn in this process: an engine that lost the upper bits of a seed
// would agree with itself, yet no longer reprint a sheet handed out before.
TEST_P(SheetPinned, ReprintsTheSheetOfItsSeed) {
    const TPinnedCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.err;
    // Solutions are compared as text, so the order of two roots is pinned too: "2/3; 9/14" puts
    // the larger first, "-1/2; -1/6" the smaller.
    EXPECT_EQ(Lines(run.out), c.lines);
}

// 4294967295 - 4294901759 = 65536, so the first two seeds differ only above the low 16 bits and
// still must give different sheets. 65536 itself has all of its low 16 bits zero. In its lines, 5x
// - 1 = 7 gives 8/5, printed as 1,6, while 10/9 is cut to three places as 1,111.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SheetPinned,
    testing::Values(
        TPinnedCase{
            "LargestSeed",
            {"--seed", "4294967295", "--count", "6", "--tsv"},
            {"log₈(x + 6) = 1\t2", "log₆(-10x + 7) - log₆(-6x + 5) = log₆(-7x + 5)\t2/3; 9/14",
             "log₂(9x + 6) = 5\t26/9", "log₈(4x + 1) - log₈(-4x + 9) = log₈(3x + 3)\t2",
             "log₆(-7x + 5) + log₆(-4x + 1) = 1\t-1/28", "log₉(3x) = log₉(9x + 4)\tno solution"}},
        // The same low 16 bits as the largest seed.
        TPinnedCase{
            "SameLow16Bits",
            {"--seed", "4294901759", "--count", "6", "--tsv"},
            {"log₆(9x + 6) + log₆(-8x) = 1\t-1/2; -1/6", "log₆(6) - log₆(-9x - 10) = 1\t-11/9",
             "log₄(4x - 7) - log₄(-x + 7) = log₄(6x - 1)\t13/2", "log₅(2x - 5) = 2\t15",
             "log₄(-6x + 6) - log₄(9) = 1\t-5", "log₄(-x + 2) = 2\t-14"}},
        TPinnedCase{
            "JustPast16BitsDecimalComma",
            {"--seed", "65536", "--level", "2", "--count", "5", "--decimal", "--separator", ",",
             "--tsv"},
            {"log₄(-6x - 7) = log₄(7x + 6)\tno solution", "log₇(5x - 1) = 1\t1,6",
             "log₄(-x) = 3\t-64", "log₉(10) = log₉(9x)\t1,111", "log₇(-4x + 7) = 2\t-10,5"}}),
    CaseName<TPinnedCase>);

// Reads a number with from_chars, which takes "." as the decimal point whatever the locale. The
// whole text must be used up: "1/2" would stop at the slash and fail the check. That failure does
// not end the test, and the caller still gets a value, 0 if nothing could be read.
double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// A value of a solution text and its decimal form, split at "; ".
std::vector<std::string> Values(const std::string& solution) {
    std::vector<std::string> values;
    const std::size_t split = solution.find("; ");
    // With no "; " in the text, split is npos and substr takes everything, so "no solution" comes
    // back as a single value.
    values.push_back(solution.substr(0, split));
    if (split != std::string::npos) values.push_back(solution.substr(split + 2));
    return values;
}

TEST(SheetFormat, ChangesOnlyNonWholeSolutions) {
    const Args base{"--count", "300", "--seed", "2024", "--tsv"};
    // Runs the base arguments plus some extra ones. The status check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    auto with = [&base](Args extra) {
        Args args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const TRun run = RunSheet(args);
        EXPECT_EQ(run.status, 0);
        return Lines(run.out);
    };
    const std::vector<std::string> fractions = with({});
    const std::vector<std::string> decimals = with({"--decimal"});
    // These two sizes must hold before the loop, which reads both lists at the same index.
    ASSERT_EQ(fractions.size(), 300U);
    ASSERT_EQ(decimals.size(), 300U);

    // Counts the fractions met, so that the test cannot pass on a series where the format had
    // nothing to change.
    int quotients = 0;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const std::size_t tab = fractions[i].find('\t');
        // The roots kept are decided exactly, so the format must not change which equations
        // are drawn.
        ASSERT_EQ(decimals[i].substr(0, tab + 1), fractions[i].substr(0, tab + 1)) << i;
        // The prefixes just compared include the tab, so the offset found in the fraction line
        // also fits the decimal line.
        const std::vector<std::string> exact = Values(fractions[i].substr(tab + 1));
        const std::vector<std::string> rounded = Values(decimals[i].substr(tab + 1));
        ASSERT_EQ(exact.size(), rounded.size()) << fractions[i] << " / " << decimals[i];
        for (std::size_t v = 0; v < exact.size(); ++v) {
            const std::size_t slash = exact[v].find('/');
            // Whole numbers and "no solution" contain no slash and must read the same in both
            // formats.
            if (slash == std::string::npos) {
                EXPECT_EQ(rounded[v], exact[v]);
                continue;
            }
            ++quotients;
            EXPECT_EQ(rounded[v].find('/'), std::string::npos) << rounded[v];
            EXPECT_NE(rounded[v].find('.'), std::string::npos) << rounded[v];
            // The sign stays with the numerator: "-1/28" is computed as -1 / 28.
            const double value =
                Number(exact[v].substr(0, slash)) / Number(exact[v].substr(slash + 1));
            // Rounding to three places moves a value by at most 0.0005: 26/9 = 2.8888... becomes
            // 2.889, about 0.0001 away. The extra 1e-12 leaves room for floating-point error on a
            // tie such as 1/16 = 0.0625.
            EXPECT_NEAR(Number(rounded[v]), value, 0.0005 + 1e-12) << exact[v];
        }
    }
    EXPECT_GT(quotients, 30);

    std::vector<std::string> commas = decimals;
    for (std::string& line : commas) std::replace(line.begin(), line.end(), '.', ',');
    // The separator may change nothing but the decimal point, so the comma run must equal the
    // point run with each "." replaced.
    EXPECT_EQ(with({"--decimal", "--separator", ","}), commas);
    // Without --decimal there is no decimal point to write, so the separator option must leave the
    // output untouched.
    EXPECT_EQ(with({"--separator", ","}), fractions);
}

struct TLocaleCase {
    const char* name;
    // Environment settings in NAME=value form, handed to the program through TRunOptions.
    std::vector<std::string> locale;
    const char* separator;
};

void PrintTo(const TLocaleCase& c, std::ostream* out) { *out << c.name; }

class SheetLocale : public testing::TestWithParam<TLocaleCase> {};

// No --separator is passed, so the expected "." or "," can come only from the locale settings of
// the case.
TEST_P(SheetLocale, GivesTheDefaultSeparator) {
    const TLocaleCase& c = GetParam();
    TRunOptions options;
    options.locale = c.locale;
    const TRun run = RunSheet({"--count", "40", "--seed", "31", "--decimal", "--tsv"}, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected =
        TsvLines(EngineSeries({3, 40, 31, true, c.separator}));
    EXPECT_EQ(Lines(run.out), expected);
    // Both series come from the engine and do not depend on the case; if they were equal, the
    // comparison above would hold for either separator.
    EXPECT_NE(TsvLines(EngineSeries({3, 40, 31, true, "."})),
              TsvLines(EngineSeries({3, 40, 31, true, ","})))
        << "this seed draws no decimal, so it cannot tell separators apart";
}

// The cases follow the usual POSIX precedence: LC_NUMERIC decides over LANG, so French numbers
// under an English LANG give a comma, and LANG counts when nothing more specific is set.
INSTANTIATE_TEST_SUITE_P(Environment, SheetLocale,
                         testing::Values(TLocaleCase{"C", {"LC_ALL=C"}, "."},
                                         TLocaleCase{"German", {"LC_ALL=de_DE.UTF-8"}, ","},
                                         TLocaleCase{"English", {"LC_ALL=en_US.UTF-8"}, "."},
                                         TLocaleCase{"NumericOverLang",
                                                     {"LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"},
                                                     ","},
                                         TLocaleCase{"LangOnly", {"LANG=de_DE.UTF-8"}, ","}),
                         CaseName<TLocaleCase>);

struct TSheetCase {
    const char* name;
    Args args;
    TSeries series;
    // The complete first line of the sheet, including the wording that depends on the options.
    const char* title;
};

void PrintTo(const TSheetCase& c, std::ostream* out) { *out << c.name; }

class SheetWorksheet : public testing::TestWithParam<TSheetCase> {};

TEST_P(SheetWorksheet, HasTitleNumberedEquationsAndKey) {
    const TSheetCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");

    const auto series = EngineSeries(c.series);
    // Numbers are padded to the digits of the largest one: with 10 equations the width is 2,
    // giving " 1. " and "10. ".
    const std::size_t width = std::to_string(series.size()).size();
    // Needs i to be no greater than the series size; a longer number would make the unsigned
    // subtraction wrap round to a huge padding.
    auto numbered = [width](std::size_t i, const std::string& text) {
        const std::string number = std::to_string(i);
        return std::string(width - number.size(), ' ') + number + ". " + text;
    };
    std::vector<std::string> expected{c.title, ""};
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].first));
    // The key repeats the numbering of the equations, so entry n in it answers equation n.
    expected.insert(expected.end(), {"", "Answer key", ""});
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].second));
    EXPECT_EQ(Lines(run.out), expected);
}

// The titles cover the singular "1 equation", a separator named only when results are decimals,
// and a seed of 4000000000, which is beyond a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Options, SheetWorksheet,
    testing::Values(
        TSheetCase{"Defaults",
                   {"--seed", "5"},
                   {3, 10, 5, false, "."},
                   "Tarnello worksheet: level 3 (Intermediate), 10 equations, results as "
                   "fractions, seed 5"},
        TSheetCase{"Elementary",
                   {"--level", "1", "--count", "3", "--seed", "17"},
                   {1, 3, 17, false, "."},
                   "Tarnello worksheet: level 1 (Elementary), 3 equations, results as "
                   "fractions, seed 17"},
        TSheetCase{"SimpleDecimalComma",
                   {"--level", "2", "--count", "12", "--seed", "4000000000", "--decimal",
                    "--separator", ","},
                   {2, 12, 4000000000U, true, ","},
                   "Tarnello worksheet: level 2 (Simple), 12 equations, results as decimals "
                   "with \",\", seed 4000000000"},
        TSheetCase{"OneEquation",
                   {"--count", "1", "--seed", "0", "--decimal"},
                   {3, 1, 0, true, "."},
                   "Tarnello worksheet: level 3 (Intermediate), 1 equation, results as "
                   "decimals with \".\", seed 0"}),
    CaseName<TSheetCase>);

// The seed is not known beforehand, so the first run is checked by reading its seed from the title
// and passing it to a second run.
TEST(SheetWorksheetSeed, ClockSeedIsPrintedAndPrintsTheSameSheetAgain) {
    const TRun first = RunSheet({"--level", "2", "--count", "6"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string title = Lines(first.out).at(0);
    const std::size_t at = title.rfind("seed ");
    ASSERT_NE(at, std::string::npos) << title;
    // Skips the five characters of "seed " and takes the rest of the line, so anything printed
    // after the number would fail the digit check.
    const std::string seed = title.substr(at + 5);
    // all_of is true for an empty range, so an absent number has to be caught separately.
    ASSERT_FALSE(seed.empty());
    ASSERT_TRUE(std::all_of(seed.begin(), seed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << title;
    const TRun again = RunSheet({"--level", "2", "--count", "6", "--seed", seed});
    EXPECT_EQ(again.out, first.out);
}

}  // namespace

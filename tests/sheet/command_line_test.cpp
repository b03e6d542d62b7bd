// The options themselves: help and version, every refused argument, and a reader that goes away.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "run.hpp"
#include "tarnello/version.hpp"

namespace {

using namespace sheet_test;

TEST(SheetCommandLine, HelpNamesEveryOption) {
    const TRun run = RunSheet({"--help"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--level", "--count", "--seed", "--decimal", "--separator", "--tsv",
                               "--pdf", "--worked", "--students", "--help", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(SheetCommandLine, VersionIsTheProjectVersion) {
    const TRun run = RunSheet({"--version"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tarnello-sheet " TARNELLO_VERSION "\n");
}

struct TBadCase {
    const char* name;
    Args args;
    std::vector<std::string> named;  // what the message must name: the option, the value
};

void PrintTo(const TBadCase& c, std::ostream* out) { *out << c.name; }

class SheetBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(SheetBadInput, IsRefusedWithOneLineAndStatus2) {
    const TBadCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    for (const std::string& part : c.named)
        EXPECT_NE(run.err.find(part), std::string::npos)
            << "\"" << part << "\" missing from: " << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetBadInput,
    testing::Values(
        TBadCase{"LevelZero", {"--level", "0"}, {"--level", "\"0\""}},
        TBadCase{"LevelFour", {"--level", "4"}, {"--level", "\"4\""}},
        TBadCase{"LevelEmpty", {"--level", ""}, {"--level", "\"\""}},
        TBadCase{"LevelPlus", {"--level", "+3"}, {"--level", "\"+3\""}},
        TBadCase{"LevelDecimal", {"--level", "1.0"}, {"--level", "\"1.0\""}},
        TBadCase{"LevelWord", {"--level", "three"}, {"--level", "\"three\""}},
        TBadCase{"LevelTakesNextOption", {"--level", "--tsv"}, {"--level", "\"--tsv\""}},
        TBadCase{"CountZero", {"--count", "0"}, {"--count", "\"0\""}},
        TBadCase{"CountNegative", {"--count", "-1"}, {"--count", "\"-1\""}},
        TBadCase{"CountPlus", {"--count", "+5"}, {"--count", "\"+5\""}},
        TBadCase{"CountLeadingBlank", {"--count", " 5"}, {"--count", "\" 5\""}},
        TBadCase{"CountTrailingBlank", {"--count", "5 "}, {"--count", "\"5 \""}},
        TBadCase{"CountTrailingLetter", {"--count", "5x"}, {"--count", "\"5x\""}},
        TBadCase{"CountHex", {"--count", "0x10"}, {"--count", "\"0x10\""}},
        TBadCase{"CountExponent", {"--count", "1e3"}, {"--count", "\"1e3\""}},
        TBadCase{"CountPastInt32", {"--count", "2147483648"}, {"--count", "\"2147483648\""}},
        TBadCase{"CountPast64Bits",
                 {"--count", "99999999999999999999"},
                 {"--count", "\"99999999999999999999\""}},
        TBadCase{"CountArabicDigits", {"--count", "\u0665"}, {"--count", "\"\u0665\""}},
        TBadCase{"SeedNegative", {"--seed", "-1"}, {"--seed", "\"-1\""}},
        TBadCase{"SeedPast32Bits", {"--seed", "4294967296"}, {"--seed", "\"4294967296\""}},
        TBadCase{"SeedPlus", {"--seed", "+5"}, {"--seed", "\"+5\""}},
        TBadCase{"SeedHex", {"--seed", "0x10"}, {"--seed", "\"0x10\""}},
        TBadCase{"SeedEmpty", {"--seed", ""}, {"--seed", "\"\""}},
        TBadCase{"SeparatorEmpty", {"--separator", ""}, {"--separator", "\"\""}},
        TBadCase{"SeparatorTwo", {"--separator", ".."}, {"--separator", "\"..\""}},
        TBadCase{"SeparatorTwoWide", {"--separator", "\u066b,"}, {"--separator", "\"\u066b,\""}},
        TBadCase{"SeparatorTab", {"--separator", "\t"}, {"--separator", "\"\t\""}},
        TBadCase{"UnknownOption", {"--bogus"}, {"bogus"}},
        TBadCase{"UnknownShortOption", {"-x"}, {"x"}},
        TBadCase{"LevelMissingValue", {"--level"}, {"--level"}},
        TBadCase{"CountMissingValue", {"--tsv", "--count"}, {"--count"}},
        TBadCase{"SeedMissingValue", {"--seed"}, {"--seed"}},
        TBadCase{"SeparatorMissingValue", {"--decimal", "--separator"}, {"--separator"}},
        TBadCase{"FlagWithValue", {"--tsv=yes"}, {"--tsv"}},
        TBadCase{"PdfMissingValue", {"--seed", "1", "--pdf"}, {"--pdf"}},
        TBadCase{"PdfWithTsv", {"--pdf", "sheet.pdf", "--tsv"}, {"--pdf", "--tsv"}},
        TBadCase{"PdfEmptyName", {"--pdf", ""}, {"--pdf", "\"\""}},
        TBadCase{"StudentsZero", {"--students", "0"}, {"--students", "\"0\""}},
        TBadCase{"StudentsPastMost", {"--students", "501"}, {"--students", "\"501\""}},
        TBadCase{"StudentsNegative", {"--students", "-3"}, {"--students", "\"-3\""}},
        TBadCase{"StudentsWord", {"--students", "ten"}, {"--students", "\"ten\""}},
        TBadCase{"StudentsEmpty", {"--students", ""}, {"--students", "\"\""}},
        TBadCase{"StudentsMissingValue", {"--students"}, {"--students"}},
        TBadCase{"StudentsWithTsv", {"--students", "3", "--tsv"}, {"--students", "--tsv"}},
        TBadCase{"StrayArgument", {"--count", "3", "worksheet"}, {"\"worksheet\""}}),
    CaseName<TBadCase>);

struct TPipeCase {
    const char* name;
    Args args;
    bool ignoreSigpipe;
};

void PrintTo(const TPipeCase& c, std::ostream* out) { *out << c.name; }

class SheetClosedPipe : public testing::TestWithParam<TPipeCase> {};

// Like `tarnello-sheet --count 2147483647 --tsv | head -n 3`: the first lines arrive at once and
// the tool ends when the reader goes away, by SIGPIPE or, with SIGPIPE ignored, by itself.
TEST_P(SheetClosedPipe, EndsTheLongestSeries) {
    const TPipeCase& c = GetParam();
    TRunOptions options;
    options.ignoreSigpipe = c.ignoreSigpipe;
    options.keepLines = 3;
    const TRun run = RunSheet(c.args, options);
    if (c.ignoreSigpipe) {
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_FALSE(run.exited);
        EXPECT_EQ(run.status, SIGPIPE);
    }
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3U);
    const auto series = EngineSeries({3, 2147483647, 3, false, "."}, 1);
    const bool tsv = std::find(c.args.begin(), c.args.end(), "--tsv") != c.args.end();
    EXPECT_EQ(tsv ? lines[0] : lines[2],
              tsv ? TsvLines(series)[0] : "         1. " + series[0].first);
}

INSTANTIATE_TEST_SUITE_P(
    Longest, SheetClosedPipe,
    testing::Values(
        TPipeCase{"Tsv", {"--count", "2147483647", "--seed", "3", "--tsv"}, false},
        TPipeCase{"TsvSigpipeIgnored", {"--count", "2147483647", "--seed", "3", "--tsv"}, true},
        TPipeCase{"Worksheet", {"--count", "2147483647", "--seed", "3"}, false},
        TPipeCase{"WorksheetSigpipeIgnored", {"--count", "2147483647", "--seed", "3"}, true}),
    CaseName<TPipeCase>);

}  // namespace

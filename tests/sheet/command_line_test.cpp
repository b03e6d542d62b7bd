// The options themselves: help and version, every refused argument and separator, and writes
// that fail: a reader that goes away, a full device, a closed descriptor.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "pdf_reader.hpp"
#include "run.hpp"
#include "tarnello/version.hpp"

namespace {

using namespace sheet_test;

// The status is an exit code only when the tool exited by itself; after a signal it holds the
// signal number, so the tests here look at exited first. The options are searched as plain
// substrings, and a missing one is named in the failure.
TEST(SheetCommandLine, HelpNamesEveryOption) {
    const TRun run = RunSheet({"--help"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--level", "--count", "--seed", "--decimal", "--separator",
                               "--language", "--tsv", "--pdf", "--latex", "--moodle", "--stack",
                               "--worked", "--students", "--help", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // Qt's own help option offers it for toolkit options this tool does not take.
    EXPECT_EQ(run.out.find("--help-all"), std::string::npos);
}

// The whole output is compared, so an extra line or a missing line break fails. TARNELLO_VERSION
// has to be a string literal, since it is joined to its neighbours by the compiler.
TEST(SheetCommandLine, VersionIsTheProjectVersion) {
    const TRun run = RunSheet({"--version"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tarnello-sheet " TARNELLO_VERSION "\n");
}

// One refused command line. The options in args are passed to the tool as they stand, without a
// shell, so blanks, line breaks and empty values arrive unchanged.
struct TBadCase {
    const char* name;
    Args args;
    std::vector<std::string> named;  // what the message must name: the option, the value
};

// GoogleTest finds this overload through the namespace of the type and shows the case's name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const TBadCase& c, std::ostream* out) { *out << c.name; }

class SheetBadInput : public testing::TestWithParam<TBadCase> {};

// Nothing may reach stdout, so a pipeline never takes a refusal for a sheet. Exactly one line
// break, and that as the last character, together mean that the message is one complete line.
TEST_P(SheetBadInput, IsRefusedWithOneLineAndStatus2) {
    const TBadCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    // Each part is looked for separately, so the wording around the option and the value is free
    // to change.
    for (const std::string& part : c.named)
        EXPECT_NE(run.err.find(part), std::string::npos)
            << "\"" << part << "\" missing from: " << run.err;
}

// Expected values carry their quotes, because a bare 0 could turn up elsewhere in a message. The
// numeric rows sit at the edges: 2147483648 is one past the largest 32-bit signed count,
// 4294967296 is 2 to the power 32 and so one past the largest 32-bit seed, and the twenty nines do
// not fit 64 bits either. An option that needs a value takes the next argument even if it looks
// like an option, so "--level --tsv" complains about the level "--tsv", while the MissingValue
// rows put the option last. Two output formats together must both be named.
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
        TBadCase{"SeparatorTab", {"--separator", "\t"}, {"--separator", "\"\\t\""}},
        // A quoted value keeps the message on one line, its control characters escaped.
        TBadCase{"CountLineBreak", {"--count", "5\n6"}, {"--count", "\"5\\n6\""}},
        TBadCase{"SeedCarriageReturn", {"--seed", "7\r"}, {"--seed", "\"7\\r\""}},
        TBadCase{"UnknownOptionLineBreak", {"--bo\ngus"}, {"bo\\ngus"}},
        TBadCase{"PdfLineBreak",
                 {"--pdf", "missing\nfolder/sheet.pdf"},
                 {"--pdf \"missing\\nfolder/sheet.pdf\""}},
        TBadCase{"SeparatorLineSeparator", {"--separator", "\u2028"}, {"\"\\u2028\""}},
        TBadCase{"HelpAll", {"--help-all"}, {"help-all"}},
        TBadCase{"LanguageUnknown", {"--language", "xx"}, {"--language", "\"xx\""}},
        TBadCase{"LanguageEmpty", {"--language", ""}, {"--language", "\"\""}},
        TBadCase{"LanguageMissingValue", {"--tsv", "--language"}, {"--language"}},
        // Taken by the toolkit before the tool saw it, it would pick a platform that cannot start.
        TBadCase{"ToolkitPlatformOption",
                 {"--pdf", "sheet.pdf", "-platform", "xcb"},
                 {"Unknown option"}},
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
        TBadCase{"PdfWithLatex", {"--pdf", "a.pdf", "--latex", "a.tex"}, {"--pdf", "--latex"}},
        TBadCase{
            "MoodleWithStack", {"--moodle", "a.xml", "--stack", "b.xml"}, {"--moodle", "--stack"}},
        TBadCase{"TsvWithMoodle", {"--tsv", "--moodle", "a.xml"}, {"--tsv", "--moodle"}},
        TBadCase{"LatexEmptyName", {"--latex", ""}, {"--latex", "\"\""}},
        TBadCase{"MoodleEmptyName", {"--moodle", ""}, {"--moodle", "\"\""}},
        TBadCase{"StackMissingValue", {"--stack"}, {"--stack"}},
        TBadCase{"LatexMissingFolder",
                 {"--latex", "missing/folder/a.tex"},
                 {"--latex \"missing/folder/a.tex\""}},
        TBadCase{"MoodleNotRegular", {"--moodle", "/dev/null"}, {"--moodle", "not a regular file"}},
        // pdflatex's own fonts have no Arabic decimal separator.
        TBadCase{"LatexArabicSeparator",
                 {"--decimal", "--separator", "\u066b", "--latex", "a.tex"},
                 {"--separator"}},
        TBadCase{"StudentsZero", {"--students", "0"}, {"--students", "\"0\""}},
        TBadCase{"StudentsPastMost", {"--students", "501"}, {"--students", "\"501\""}},
        TBadCase{"StudentsNegative", {"--students", "-3"}, {"--students", "\"-3\""}},
        TBadCase{"StudentsWord", {"--students", "ten"}, {"--students", "\"ten\""}},
        TBadCase{"StudentsEmpty", {"--students", ""}, {"--students", "\"\""}},
        TBadCase{"StudentsMissingValue", {"--students"}, {"--students"}},
        TBadCase{"StudentsWithTsv", {"--students", "3", "--tsv"}, {"--students", "--tsv"}},
        TBadCase{"StrayArgument", {"--count", "3", "worksheet"}, {"\"worksheet\""}}),
    CaseName<TBadCase>);

// The flag decides both how the tool is started and which ending is expected: killed by the
// signal, or an exit of its own after a failed write.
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
    // Three lines are the least that serve both formats, as the worksheet's first exercise is read
    // from its third line below.
    options.keepLines = 3;
    const TRun run = RunSheet(c.args, options);
    // With SIGPIPE ignored the write fails with an error instead of killing the process, and the
    // tool has to notice it, stop and stay silent. Otherwise the signal ends it, exited is false
    // and status holds the signal's number.
    if (c.ignoreSigpipe) {
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_FALSE(run.exited);
        EXPECT_EQ(run.status, SIGPIPE);
    }
    const std::vector<std::string> lines = Lines(run.out);
    // This must be fatal, since lines[2] is read below. More than three lines are allowed.
    ASSERT_GE(lines.size(), 3U);
    // Count, seed and separator repeat the run's arguments, and false stands for the absent
    // --decimal. Only the first exercise is compared, so the second argument can be as low as 1.
    const auto series = EngineSeries({3, 2147483647, 3, false, "."}, 1);
    const bool tsv = std::find(c.args.begin(), c.args.end(), "--tsv") != c.args.end();
    EXPECT_EQ(tsv ? lines[0] : lines[2],
              tsv ? TsvLines(series)[0] : "         1. " + series[0].first);
}

// Both formats run with SIGPIPE in each state. The count is the largest accepted one, so a tool
// that built the whole series before writing would not deliver its first lines in reasonable time.
INSTANTIATE_TEST_SUITE_P(
    Longest, SheetClosedPipe,
    testing::Values(
        TPipeCase{"Tsv", {"--count", "2147483647", "--seed", "3", "--tsv"}, false},
        TPipeCase{"TsvSigpipeIgnored", {"--count", "2147483647", "--seed", "3", "--tsv"}, true},
        TPipeCase{"Worksheet", {"--count", "2147483647", "--seed", "3"}, false},
        TPipeCase{"WorksheetSigpipeIgnored", {"--count", "2147483647", "--seed", "3"}, true}),
    CaseName<TPipeCase>);

// Into a pipe or a file the lines go in blocks, not a write call each; a terminal gets each
// line as it comes.
TEST(SheetTsv, WritesInBlocksWhereNoOneReadsAsItComes) {
    // Inside this test the name hides the function Lines used elsewhere in these tests, which is
    // why the line breaks are counted directly.
    constexpr int Lines = 20000;
    const TRun run = RunSheet({"--count", std::to_string(Lines), "--seed", "3", "--tsv"});
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    // A short output would need few write calls anyway, so the full number of lines is settled
    // before the calls are judged.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), Lines);
    // A negative number means that the calls could not be counted. Without this check it would
    // pass the upper bound below unnoticed.
    ASSERT_GE(run.writeCalls, 0) << "no /proc/PID/io to count write calls";
    // The bound is 20000 / 20 = 1000 calls, so on average a call has to carry more than 20 lines.
    // One call per line would make 20000.
    EXPECT_LT(run.writeCalls, Lines / 20) << "write calls for " << Lines << " lines";
}

// The files written to stdout end as the text sheet does when the reader goes away; with SIGPIPE
// ignored, quietly with status 1.
TEST(SheetFileToPipe, EndsTheLongestSeriesWhenTheReaderGoes) {
    // The file name "-" sends each format to stdout. The checks in the loop are not fatal and
    // carry the option's name, so a failure in one format does not hide the others.
    for (const char* option : {"--latex", "--moodle", "--stack"}) {
        TRunOptions options;
        options.ignoreSigpipe = true;
        options.keepLines = 3;
        const TRun run = RunSheet({"--count", "2147483647", "--seed", "3", option, "-"}, options);
        EXPECT_TRUE(run.exited) << option;
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, "") << option;
        // The lines must have come through before the reader left; an early exit with status 1 and
        // no output would satisfy the other checks.
        EXPECT_GE(Lines(run.out).size(), 3U) << option;
    }
}

// One run whose standard streams are spoiled beforehand. A row uses either stdoutFile or closed,
// and leaves the other empty.
struct TWriteCase {
    const char* name;
    Args args;
    std::string stdoutFile;
    // Descriptor numbers to close: 0 is stdin, 1 stdout and 2 stderr.
    std::vector<int> closed;
    int status;
    // Compared with the whole of stderr, so "" demands silence.
    std::string err;
};

void PrintTo(const TWriteCase& c, std::ostream* out) { *out << c.name; }

class SheetFailedWrite : public testing::TestWithParam<TWriteCase> {};

// A write that fails is reported with its true reason and a failing status, the help and the
// version as much as a sheet. A closed stdout must fail as such, not write into whatever the
// process opened next on descriptor 1.
TEST_P(SheetFailedWrite, IsReportedTruly) {
    const TWriteCase& c = GetParam();
    TRunOptions options;
    options.stdoutFile = c.stdoutFile;
    options.closed = c.closed;
    const TRun run = RunSheet(c.args, options);
    // A tool killed by a signal fails here with the signal's number, before that number could be
    // mistaken for an exit status.
    ASSERT_TRUE(run.exited) << "signal " << run.status;
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
}

// The endings are the system's texts for ENOSPC and EBADF. As stderr is compared whole, the
// program name, the wording and the line break all count.
const std::string NoSpace = "tarnello-sheet: cannot write: No space left on device\n";
const std::string Closed = "tarnello-sheet: cannot write: Bad file descriptor\n";

// /dev/full opens normally and refuses the data only when it is written, so buffered output may
// fail as late as the last flush; a tool that ignored that result would end with status 0. The
// help and version rows matter for this reason, their text being short enough to stay in a buffer
// until the end. Closing stdin must change nothing, hence status 0 and no message. With stderr
// closed, the refused level still has to give 2, not the 1 of a failed write.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetFailedWrite,
    testing::Values(
        TWriteCase{"HelpOntoFullDevice", {"--help"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{"VersionOntoFullDevice", {"--version"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{"WorksheetOntoFullDevice",
                   {"--count", "3", "--seed", "1"},
                   "/dev/full",
                   {},
                   1,
                   NoSpace},
        TWriteCase{"TsvOntoFullDevice", {"--tsv", "--seed", "1"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{"HelpStdoutClosed", {"--help"}, "", {1}, 1, Closed},
        TWriteCase{"WorksheetStdoutClosed", {"--count", "3", "--seed", "1"}, "", {1}, 1, Closed},
        TWriteCase{"TsvStdoutClosed", {"--tsv", "--seed", "1"}, "", {1}, 1, Closed},
        TWriteCase{"PdfOntoFullDevice", {"--pdf", "-", "--seed", "1"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{
            "LatexOntoFullDevice", {"--latex", "-", "--seed", "1"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{
            "MoodleOntoFullDevice", {"--moodle", "-", "--seed", "1"}, "/dev/full", {}, 1, NoSpace},
        TWriteCase{"StackStdoutClosed", {"--stack", "-", "--seed", "1"}, "", {1}, 1, Closed},
        TWriteCase{"TsvStdinClosed", {"--tsv", "--count", "1", "--seed", "1"}, "", {0}, 0, ""},
        // Nothing can say why, but the status still does.
        TWriteCase{"BadLevelStderrClosed", {"--level", "4"}, "", {2}, 2, ""}),
    CaseName<TWriteCase>);

// The two flags are separate because a character can be a valid separator and still be missing
// from the PDF's font.
struct TSeparatorCase {
    const char* name;
    const char* separator;
    bool text;  // accepted for the text sheet and --tsv
    bool pdf;   // accepted for --pdf, whose font must draw it
};

void PrintTo(const TSeparatorCase& c, std::ostream* out) { *out << c.name; }

// PdfFolder is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in testing::Test a second time and make the base ambiguous.
class SheetSeparator : public PdfFolder, public testing::WithParamInterface<TSeparatorCase> {};

TEST_P(SheetSeparator, IsAcceptedOnlyWhereItReadsAsOne) {
    const TSeparatorCase& c = GetParam();
    // --decimal is needed for the separator to show up in the exercises. The TSV run stands for
    // the text formats, and the same separator then goes to the PDF run.
    const TRun text = RunSheet(
        {"--count", "40", "--seed", "31", "--decimal", "--separator", c.separator, "--tsv"});
    ASSERT_TRUE(text.exited);
    const fs::path pdf = folder_ / "sheet.pdf";
    const TRun printed = RunSheet({"--count", "3", "--seed", "31", "--decimal", "--separator",
                                   c.separator, "--pdf", pdf.string()});
    ASSERT_TRUE(printed.exited) << "signal " << printed.status;
    // Both runs pass through the same checks, each with its own flag. Pointers keep the captured
    // output from being copied into the pairs.
    for (const auto& [run, accepted] : {std::pair{&text, c.text}, std::pair{&printed, c.pdf}}) {
        if (accepted) {
            EXPECT_EQ(run->status, 0) << run->err;
            EXPECT_EQ(run->err, "");
        } else {
            EXPECT_EQ(run->status, 2);
            EXPECT_EQ(run->out, "");
            EXPECT_EQ(std::count(run->err.begin(), run->err.end(), '\n'), 1) << run->err;
            // The search stops at the opening quote because the value after it may be written in
            // escaped form, as U+2028 is in the table of refused arguments.
            EXPECT_NE(run->err.find("invalid --separator \""), std::string::npos) << run->err;
        }
    }
    // Status 0 alone would not show that the separator was used, so all 40 lines are compared with
    // the engine's own series for the same seed and separator.
    if (c.text) {
        EXPECT_EQ(Lines(text.out), TsvLines(EngineSeries({3, 40, 31, true, c.separator})));
    }
    // The folder must hold the sheet and nothing else, or nothing at all after a refusal. For
    // U+3002 the text run succeeds while the PDF run has to leave the folder empty.
    EXPECT_EQ(Listing(),
              c.pdf ? std::vector<std::string>{"sheet.pdf"} : std::vector<std::string>{});
}

// The refused rows are characters that would blur a number: a digit merges with its neighbours, so
// 0.4 would read 054 with the separator 5, a minus or slash looks like arithmetic, and a
// zero-width space cannot be seen at all. Digits and letters beyond ASCII are refused as well, so
// a test for 0 to 9 and a to z would not be enough. U+066B is accepted for both outputs here
// although --latex refuses it above, since each format answers for its own fonts.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetSeparator,
    testing::Values(
        TSeparatorCase{"Comma", ",", true, true}, TSeparatorCase{"Point", ".", true, true},
        TSeparatorCase{"ArabicDecimal", "\u066b", true, true},
        // DejaVu Sans has no CJK punctuation; a fallback
        // font that has it (fonts-droid-fallback) is never
        // asked.
        TSeparatorCase{"IdeographicFullStop", "\u3002", true, false},
        TSeparatorCase{"Digit", "5", false, false},
        // "0x455" reads as hexadecimal, "0e455" as a power of
        // ten.
        TSeparatorCase{"LetterX", "x", false, false}, TSeparatorCase{"LetterE", "e", false, false},
        TSeparatorCase{"CapitalE", "E", false, false},
        TSeparatorCase{"GreekAlpha", "\u03b1", false, false},
        TSeparatorCase{"Ideograph", "\u4e00", false, false},
        TSeparatorCase{"ModifierLetter", "\u02b9", false, false},
        TSeparatorCase{"ArabicDigit", "\u0665", false, false},
        TSeparatorCase{"Superscript", "\u00b2", false, false},
        TSeparatorCase{"Minus", "-", false, false}, TSeparatorCase{"Plus", "+", false, false},
        TSeparatorCase{"Slash", "/", false, false}, TSeparatorCase{"Semicolon", ";", false, false},
        TSeparatorCase{"Blank", " ", false, false},
        TSeparatorCase{"NoBreakSpace", "\u00a0", false, false},
        TSeparatorCase{"ZeroWidthSpace", "\u200b", false, false},
        TSeparatorCase{"LeftToRightMark", "\u200e", false, false},
        TSeparatorCase{"LineSeparator", "\u2028", false, false},
        TSeparatorCase{"CombiningAcute", "\u0301", false, false},
        TSeparatorCase{"PrivateUse", "\ue000", false, false}),
    CaseName<TSeparatorCase>);

}  // namespace

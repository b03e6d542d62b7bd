// Runs the real tarnello-sheet binary and compares what it prints with the series the engine
// draws in this process from the same seed and format.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarnello/engine.hpp"

extern char** environ;

namespace {

using Args = std::vector<std::string>;

struct TRun {
    bool exited = false;
    int status = -1;  // the exit status when exited, else the signal that ended the process
    std::string out;
    std::string err;
};

struct TRunOptions {
    // Replaces every locale variable of the test's own environment; empty means LC_ALL=C.
    std::vector<std::string> locale;
    bool ignoreSigpipe = false;
    // Close the read end of stdout once this many lines have arrived, as `head` does.
    std::size_t keepLines = 0;
};

bool IsLocaleVariable(std::string_view entry) {
    return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=");
}

TRun RunSheet(const Args& args, const TRunOptions& options = {}) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!IsLocaleVariable(*entry)) env.emplace_back(*entry);
    if (options.locale.empty())
        env.emplace_back("LC_ALL=C");
    else
        env.insert(env.end(), options.locale.begin(), options.locale.end());

    std::vector<char*> argv;
    std::string program = TARNELLO_SHEET;
    argv.push_back(program.data());
    std::vector<std::string> argCopies = args;
    for (std::string& arg : argCopies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) std::abort();
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (options.ignoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);

    TRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            std::abort();
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
            const bool enough = i == 0 && options.keepLines > 0 &&
                                static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(),
                                                                    '\n')) >= options.keepLines;
            if (n <= 0 || enough) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) std::abort();
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    return info.param.name;
}

class TFixedFormat final : public tarnello_u1::TResultFormat {
public:
    TFixedFormat(bool decimal, std::string separator)
        : decimal_(decimal), separator_(std::move(separator)) {}
    [[nodiscard]] bool Decimal() const override { return decimal_; }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator_; }

private:
    bool decimal_;
    std::string separator_;
};

struct TSeries {
    std::int32_t level = 3;
    std::int32_t count = 10;
    std::uint32_t seed = 0;
    bool decimal = false;
    std::string separator = ".";
};

// The first `first` equations of the series, as the window's series would draw them.
std::vector<std::pair<std::string, std::string>> EngineSeries(const TSeries& series,
                                                              std::int32_t first = 0) {
    const TFixedFormat format(series.decimal, series.separator);
    tarnello_u1::SetResultFormat(&format);
    tarnello_u1::SeedRandom(series.seed);
    std::vector<std::pair<std::string, std::string>> lines;
    const std::int32_t n = first > 0 ? first : series.count;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string equation;
        std::string solution;
        tarnello_u1::NewEquation(series.level, series.count, equation, solution);
        lines.emplace_back(equation, solution);
    }
    tarnello_u1::SetResultFormat(nullptr);
    return lines;
}

std::vector<std::string> TsvLines(const std::vector<std::pair<std::string, std::string>>& series) {
    std::vector<std::string> lines;
    for (const auto& [equation, solution] : series) lines.push_back(equation + "\t" + solution);
    return lines;
}

// --- The TSV form ---------------------------------------------------------------------------

struct TTsvCase {
    const char* name;
    Args args;
    TSeries series;
};

void PrintTo(const TTsvCase& c, std::ostream* out) { *out << c.name; }

class SheetTsv : public testing::TestWithParam<TTsvCase> {};

TEST_P(SheetTsv, IsTheEngineSeriesLineByLine) {
    const TTsvCase& c = GetParam();
    Args args = c.args;
    args.push_back("--tsv");
    const TRun run = RunSheet(args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.back(), '\n');
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.series.count));
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1);
    EXPECT_EQ(lines, TsvLines(EngineSeries(c.series)));
}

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
    values.push_back(solution.substr(0, split));
    if (split != std::string::npos) values.push_back(solution.substr(split + 2));
    return values;
}

TEST(SheetFormat, ChangesOnlyNonWholeSolutions) {
    const Args base{"--count", "300", "--seed", "2024", "--tsv"};
    auto with = [&base](Args extra) {
        Args args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const TRun run = RunSheet(args);
        EXPECT_EQ(run.status, 0);
        return Lines(run.out);
    };
    const std::vector<std::string> fractions = with({});
    const std::vector<std::string> decimals = with({"--decimal"});
    ASSERT_EQ(fractions.size(), 300U);
    ASSERT_EQ(decimals.size(), 300U);

    int quotients = 0;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const std::size_t tab = fractions[i].find('\t');
        // The roots kept are decided exactly, so the format must not change which equations
        // are drawn.
        ASSERT_EQ(decimals[i].substr(0, tab + 1), fractions[i].substr(0, tab + 1)) << i;
        const std::vector<std::string> exact = Values(fractions[i].substr(tab + 1));
        const std::vector<std::string> rounded = Values(decimals[i].substr(tab + 1));
        ASSERT_EQ(exact.size(), rounded.size()) << fractions[i] << " / " << decimals[i];
        for (std::size_t v = 0; v < exact.size(); ++v) {
            const std::size_t slash = exact[v].find('/');
            if (slash == std::string::npos) {
                EXPECT_EQ(rounded[v], exact[v]);
                continue;
            }
            ++quotients;
            EXPECT_EQ(rounded[v].find('/'), std::string::npos) << rounded[v];
            EXPECT_NE(rounded[v].find('.'), std::string::npos) << rounded[v];
            const double value =
                Number(exact[v].substr(0, slash)) / Number(exact[v].substr(slash + 1));
            EXPECT_NEAR(Number(rounded[v]), value, 0.0005 + 1e-12) << exact[v];
        }
    }
    EXPECT_GT(quotients, 30);

    std::vector<std::string> commas = decimals;
    for (std::string& line : commas) std::replace(line.begin(), line.end(), '.', ',');
    EXPECT_EQ(with({"--decimal", "--separator", ","}), commas);
    EXPECT_EQ(with({"--separator", ","}), fractions);
}

struct TLocaleCase {
    const char* name;
    std::vector<std::string> locale;
    const char* separator;
};

void PrintTo(const TLocaleCase& c, std::ostream* out) { *out << c.name; }

class SheetLocale : public testing::TestWithParam<TLocaleCase> {};

TEST_P(SheetLocale, GivesTheDefaultSeparator) {
    const TLocaleCase& c = GetParam();
    TRunOptions options;
    options.locale = c.locale;
    const TRun run = RunSheet({"--count", "40", "--seed", "31", "--decimal", "--tsv"}, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected =
        TsvLines(EngineSeries({3, 40, 31, true, c.separator}));
    EXPECT_EQ(Lines(run.out), expected);
    EXPECT_NE(TsvLines(EngineSeries({3, 40, 31, true, "."})),
              TsvLines(EngineSeries({3, 40, 31, true, ","})))
        << "this seed draws no decimal, so it cannot tell separators apart";
}

INSTANTIATE_TEST_SUITE_P(Environment, SheetLocale,
                         testing::Values(TLocaleCase{"C", {"LC_ALL=C"}, "."},
                                         TLocaleCase{"German", {"LC_ALL=de_DE.UTF-8"}, ","},
                                         TLocaleCase{"English", {"LC_ALL=en_US.UTF-8"}, "."},
                                         TLocaleCase{"NumericOverLang",
                                                     {"LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"},
                                                     ","},
                                         TLocaleCase{"LangOnly", {"LANG=de_DE.UTF-8"}, ","}),
                         CaseName<TLocaleCase>);

// --- The worksheet --------------------------------------------------------------------------

struct TSheetCase {
    const char* name;
    Args args;
    TSeries series;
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
    const std::size_t width = std::to_string(series.size()).size();
    auto numbered = [width](std::size_t i, const std::string& text) {
        const std::string number = std::to_string(i);
        return std::string(width - number.size(), ' ') + number + ". " + text;
    };
    std::vector<std::string> expected{c.title, ""};
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].first));
    expected.insert(expected.end(), {"", "Answer key", ""});
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].second));
    EXPECT_EQ(Lines(run.out), expected);
}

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

TEST(SheetWorksheetSeed, ClockSeedIsPrintedAndPrintsTheSameSheetAgain) {
    const TRun first = RunSheet({"--level", "2", "--count", "6"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string title = Lines(first.out).at(0);
    const std::size_t at = title.rfind("seed ");
    ASSERT_NE(at, std::string::npos) << title;
    const std::string seed = title.substr(at + 5);
    ASSERT_FALSE(seed.empty());
    ASSERT_TRUE(std::all_of(seed.begin(), seed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << title;
    const TRun again = RunSheet({"--level", "2", "--count", "6", "--seed", seed});
    EXPECT_EQ(again.out, first.out);
}

// --- Help and version -----------------------------------------------------------------------

TEST(SheetCommandLine, HelpNamesEveryOption) {
    const TRun run = RunSheet({"--help"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--level", "--count", "--seed", "--decimal", "--separator", "--tsv",
                               "--help", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(SheetCommandLine, VersionIsTheProjectVersion) {
    const TRun run = RunSheet({"--version"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tarnello-sheet " TARNELLO_VERSION "\n");
}

// --- Bad input ------------------------------------------------------------------------------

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
        TBadCase{"StrayArgument", {"--count", "3", "worksheet"}, {"\"worksheet\""}}),
    CaseName<TBadCase>);

// --- A closed stdout ------------------------------------------------------------------------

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

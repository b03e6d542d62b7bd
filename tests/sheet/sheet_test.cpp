// Runs the real tarnello-sheet binary and compares what it prints, or the text poppler reads
// back from the PDF it writes, with the series the engine draws in this process from the same
// seed and format.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarnello/engine.hpp"
#include "tarnello/version.hpp"

// The environment of the test process, which a program has to declare itself; RunProgram passes a
// filtered copy of it to the child.
extern char** environ;

namespace {

using Args = std::vector<std::string>;

// What is left of a child after it ended. The defaults describe no real run: exited is false, and
// -1 is neither an exit status nor a signal number.
struct TRun {
    bool exited = false;
    int status = -1;  // the exit status when exited, else the signal that ended the process
    std::string out;
    std::string err;
};

// The defaults give a plain run that is read to its end, in the C locale and without a file size
// limit.
struct TRunOptions {
    // Replaces every locale variable of the test's own environment; empty means LC_ALL=C.
    std::vector<std::string> locale;
    // The setting survives exec, so a write into a closed pipe then returns EPIPE to the program
    // instead of ending it.
    bool ignoreSigpipe = false;
    // Close the read end of stdout once this many lines have arrived, as `head` does.
    std::size_t keepLines = 0;
    // Added to an environment that never has a display, a Qt platform or a runtime folder of its
    // own, as in a cron job.
    std::vector<std::string> env;
    // In bytes, for each file the child writes. RLIM_INFINITY means that the limit is not touched.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// Takes a whole NAME=value entry. LC_ is matched as a prefix to catch each category, while the
// equals signs keep other names that begin with LANG out.
bool IsLocaleVariable(std::string_view entry) {
    return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=");
}

// With these dropped, a test behaves the same on a desktop and on a machine without one. A case
// that needs such a variable puts it back through TRunOptions::env.
bool IsSessionVariable(std::string_view entry) {
    return entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
           entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("XDG_RUNTIME_DIR=");
}

// Prepares all strings, forks, redirects and execs in the child, then drains both pipes in the
// parent and waits last. It aborts when a pipe, fork, poll or wait fails, because then there is no
// run to judge. program is taken by value because exec wants writable characters.
TRun RunProgram(std::string program, const Args& args, const TRunOptions& options = {}) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!IsLocaleVariable(*entry) && !IsSessionVariable(*entry)) env.emplace_back(*entry);
    // Without a locale of the caller's, LC_ALL=C overrides the other locale settings, so the
    // result does not depend on the machine.
    if (options.locale.empty())
        env.emplace_back("LC_ALL=C");
    else
        env.insert(env.end(), options.locale.begin(), options.locale.end());
    // Added after the filter above, so DISPLAY=:4711 from a case reaches the child although an
    // inherited DISPLAY was dropped.
    env.insert(env.end(), options.env.begin(), options.env.end());

    std::vector<char*> argv;
    argv.push_back(program.data());
    // args is const and exec takes char*, so the arguments are copied. From here on argCopies, env
    // and program must stay unchanged, since argv and envp hold pointers into their strings.
    std::vector<std::string> argCopies = args;
    for (std::string& arg : argCopies) argv.push_back(arg.data());
    // exec finds the end of the list by this null pointer; envp needs one too.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    // Close-on-exec, so the program does not inherit the pipe ends themselves. A read end left
    // open in the child would keep its writes from failing after the parent has closed its own.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) std::abort();
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        // The copies made by dup2 do not carry close-on-exec, so the program starts with the pipes
        // at 1 and 2 and with nothing else of them.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (options.ignoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
        // Soft and hard limit are the same, so an unprivileged program cannot raise its limit
        // again.
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        // 126 and 127 are the statuses a shell uses for a command that cannot be run, so they
        // stand apart from the 0, 1 and 2 that the tests expect.
        if (options.fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(126);
        // A bare name, such as a poppler tool that was missing when the build was configured, is
        // looked up on the PATH now.
        if (program.find('/') == std::string::npos)
            execvpe(argv[0], argv.data(), envp.data());
        else
            execve(argv[0], argv.data(), envp.data());
        // On the child's stderr, so that a test whose helper program is missing fails saying why.
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        // _exit, not exit: the child still has the test program's exit handlers and buffered
        // output, which must not run or be written a second time. stderr is unbuffered, so the
        // message above is already out.
        _exit(127);
    }
    // The parent must give up its write ends, or read would wait for more even after the child has
    // ended.
    close(out[1]);
    close(err[1]);

    TRun run;
    // Both streams are read as they fill. Reading stdout to its end first could block for good if
    // the child meanwhile filled the stderr pipe.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            // A signal interrupted the wait and nothing was lost, so poll is simply called again.
            if (errno == EINTR) continue;
            std::abort();
        }
        for (int i = 0; i < 2; ++i) {
            // Any event counts, a hang-up included: read then returns what is left in the pipe and
            // after that 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
            // Only stdout can be cut short. One read may bring up to 4096 bytes, so run.out can
            // hold more than keepLines lines and end in the middle of one; a test should look only
            // at the first keepLines.
            const bool enough = i == 0 && options.keepLines > 0 &&
                                static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(),
                                                                    '\n')) >= options.keepLines;
            if (n <= 0 || enough) {
                // For stdout cut short this is the moment the reader goes away: the child's next
                // write raises SIGPIPE or fails with EPIPE. stderr is still read to its end.
                close(fds[i].fd);
                // poll passes over a negative descriptor, and the loop ends when both are
                // negative.
                fds[i].fd = -1;
            }
        }
    }
    int status = 0;
    // Only after both pipes are done, since a child stuck on a full pipe would never end. It also
    // reaps the child, so no zombie is left.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) std::abort();
    run.exited = WIFEXITED(status);
    // Each macro is meaningful only for its own kind of ending, so exited decides which one is
    // read. A child ended by SIGPIPE gives exited false and status SIGPIPE.
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return run;
}

TRun RunSheet(const Args& args, const TRunOptions& options = {}) {
    return RunProgram(TARNELLO_SHEET, args, options);
}

// getline drops the newline, and a newline at the very end adds no empty line: "a\nb\n" gives two
// lines and an empty text none. Blank lines in between are kept, which the worksheet comparison
// relies on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Passed to INSTANTIATE_TEST_SUITE_P to name the tests. GoogleTest wants names that are unique
// within a suite and made of letters, digits and underscores, so the name fields in the tables
// must keep to that.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    return info.param.name;
}

// Tests fill this by position, as in {3, 40, 31, true, ","}, so the order of the fields matters.
// Level 3 and 10 equations are also what the tool is expected to use when those options are left
// out.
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
    // A named object and not a temporary, so it lives until the function returns and spans each
    // NewEquation call.
    const tarnello_u1::TResultFormatScope format(series.decimal, series.separator);
    // Seeding comes before the first draw. The random state belongs to the engine in this process,
    // so each call starts the series afresh and two calls with the same arguments can be compared.
    tarnello_u1::SeedRandom(series.seed);
    std::vector<std::pair<std::string, std::string>> lines;
    // Zero means the whole series. A smaller number only shortens the loop, while NewEquation
    // still gets the full count, so the start of a series of 2147483647 can be had by drawing one
    // equation.
    const std::int32_t n = first > 0 ? first : series.count;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string equation;
        std::string solution;
        tarnello_u1::NewEquation(series.level, series.count, equation, solution);
        lines.emplace_back(equation, solution);
    }
    return lines;
}

// No newline at the end of a line, to match what Lines returns.
std::vector<std::string> TsvLines(const std::vector<std::pair<std::string, std::string>>& series) {
    std::vector<std::string> lines;
    for (const auto& [equation, solution] : series) lines.push_back(equation + "\t" + solution);
    return lines;
}

// --- The TSV form ---------------------------------------------------------------------------

struct TTsvCase {
    // Becomes part of the test's name through CaseName.
    const char* name;
    // Without --tsv, which the test body adds.
    Args args;
    // What the tool should make of args, with the options left out filled in by hand.
    TSeries series;
};

// Makes GoogleTest show the case's name in its messages instead of the bytes of the struct.
void PrintTo(const TTsvCase& c, std::ostream* out) { *out << c.name; }

class SheetTsv : public testing::TestWithParam<TTsvCase> {};

// The child and the engine in this process draw from the same seed separately, and the two results
// must agree line for line.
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
    // One tab a line means that neither part contains one, so a reader can split a line at the tab
    // without doubt.
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1);
    EXPECT_EQ(lines, TsvLines(EngineSeries(c.series)));
}

// 4294967295 is the largest 32-bit seed. LeadingZeros checks that 007 is read as seven in decimal,
// LastValueWins that a repeated option replaces the earlier value, and EqualsForm that a value may
// be joined to its option.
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

// from_chars ignores the locale of the test process, so '.' is the decimal point. The whole text
// must be used up: "12x" is reported, though the value read so far is still returned.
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
    // Without "; " the position is npos and substr takes the whole text. "1/2; 3" gives "1/2" and
    // "3"; only the first separator splits, so there are at most two parts.
    values.push_back(solution.substr(0, split));
    if (split != std::string::npos) values.push_back(solution.substr(split + 2));
    return values;
}

// Draws one series in both formats and compares it value by value, then checks that the separator
// changes the decimals and nothing else.
TEST(SheetFormat, ChangesOnlyNonWholeSolutions) {
    const Args base{"--count", "300", "--seed", "2024", "--tsv"};
    // Each run starts from a fresh copy of base, so two results differ only by the extra options.
    auto with = [&base](Args extra) {
        Args args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const TRun run = RunSheet(args);
        EXPECT_EQ(run.status, 0);
        return Lines(run.out);
    };
    const std::vector<std::string> fractions = with({});
    const std::vector<std::string> decimals = with({"--decimal"});
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(fractions.size(), 300U);
    ASSERT_EQ(decimals.size(), 300U);

    // Counts the fractions met, so that the test cannot pass on a series without any.
    int quotients = 0;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const std::size_t tab = fractions[i].find('\t');
        // The roots kept are decided exactly, so the format must not change which equations
        // are drawn.
        ASSERT_EQ(decimals[i].substr(0, tab + 1), fractions[i].substr(0, tab + 1)) << i;
        // The part after the tab is the solution text; the part up to it was just found equal.
        const std::vector<std::string> exact = Values(fractions[i].substr(tab + 1));
        const std::vector<std::string> rounded = Values(decimals[i].substr(tab + 1));
        ASSERT_EQ(exact.size(), rounded.size()) << fractions[i] << " / " << decimals[i];
        for (std::size_t v = 0; v < exact.size(); ++v) {
            const std::size_t slash = exact[v].find('/');
            // Whole numbers have no slash and must look the same in both formats.
            if (slash == std::string::npos) {
                EXPECT_EQ(rounded[v], exact[v]);
                continue;
            }
            ++quotients;
            EXPECT_EQ(rounded[v].find('/'), std::string::npos) << rounded[v];
            EXPECT_NE(rounded[v].find('.'), std::string::npos) << rounded[v];
            // Numerator and denominator are parsed apart and divided here, which gives a reference
            // that does not come from the tool's own rounding.
            const double value =
                Number(exact[v].substr(0, slash)) / Number(exact[v].substr(slash + 1));
            // Half a unit of the third decimal, plus a little for binary rounding. For 2/3,
            // "0.667" is 0.00033 off and passes, while "0.67" is 0.0033 off and fails.
            EXPECT_NEAR(Number(rounded[v]), value, 0.0005 + 1e-12) << exact[v];
        }
    }
    // Over 300 equations a healthy share must have been fractions, or the checks in the loop say
    // little.
    EXPECT_GT(quotients, 30);

    // Exchanges each '.' in the lines, so it holds only while equations and whole solutions
    // contain none.
    std::vector<std::string> commas = decimals;
    for (std::string& line : commas) std::replace(line.begin(), line.end(), '.', ',');
    EXPECT_EQ(with({"--decimal", "--separator", ","}), commas);
    // Without --decimal a separator is accepted and has no effect.
    EXPECT_EQ(with({"--separator", ","}), fractions);
}

// An environment and the decimal separator the tool should derive from it.
struct TLocaleCase {
    const char* name;
    // Whole NAME=value entries; being non-empty, they take the place of LC_ALL=C in RunProgram.
    std::vector<std::string> locale;
    const char* separator;
};

void PrintTo(const TLocaleCase& c, std::ostream* out) { *out << c.name; }

class SheetLocale : public testing::TestWithParam<TLocaleCase> {};

// The run is given no --separator, so the environment alone decides.
TEST_P(SheetLocale, GivesTheDefaultSeparator) {
    const TLocaleCase& c = GetParam();
    TRunOptions options;
    options.locale = c.locale;
    const TRun run = RunSheet({"--count", "40", "--seed", "31", "--decimal", "--tsv"}, options);
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected text has the separator set directly, so this process needs no locale of its
    // own.
    const std::vector<std::string> expected =
        TsvLines(EngineSeries({3, 40, 31, true, c.separator}));
    EXPECT_EQ(Lines(run.out), expected);
    EXPECT_NE(TsvLines(EngineSeries({3, 40, 31, true, "."})),
              TsvLines(EngineSeries({3, 40, 31, true, ","})))
        << "this seed draws no decimal, so it cannot tell separators apart";
}

// LC_ALL outranks the other variables, LC_NUMERIC outranks LANG, and LANG counts when neither is
// set. NumericOverLang sets the two against each other: English would give a point, French gives a
// comma.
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
    // Names the test; the sheet's own heading is in title.
    const char* name;
    Args args;
    TSeries series;
    // The whole first line, written out by hand so that its wording is checked and not computed.
    const char* title;
};

void PrintTo(const TSheetCase& c, std::ostream* out) { *out << c.name; }

class SheetWorksheet : public testing::TestWithParam<TSheetCase> {};

// Builds the whole worksheet from the engine's series and compares it line by line, blank lines
// included.
TEST_P(SheetWorksheet, HasTitleNumberedEquationsAndKey) {
    const TSheetCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");

    const auto series = EngineSeries(c.series);
    // The number of digits in the last number. With 10 equations it is 2, so the lines begin " 1.
    // " and "10. ".
    const std::size_t width = std::to_string(series.size()).size();
    auto numbered = [width](std::size_t i, const std::string& text) {
        const std::string number = std::to_string(i);
        // i is at most series.size(), so its text is no longer than width and the subtraction
        // cannot wrap around.
        return std::string(width - number.size(), ' ') + number + ". " + text;
    };
    std::vector<std::string> expected{c.title, ""};
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].first));
    // The key is set off by a blank line on each side of its heading; its numbers use the same
    // width as the equations.
    expected.insert(expected.end(), {"", "Answer key", ""});
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(numbered(i + 1, series[i].second));
    EXPECT_EQ(Lines(run.out), expected);
}

// OneEquation also checks the singular "1 equation", and SimpleDecimalComma a seed too large for a
// signed 32-bit integer.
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

// No --seed in the first run, so the tool picks one. The title is the only place to learn it, and
// it must be enough to print the sheet again.
TEST(SheetWorksheetSeed, ClockSeedIsPrintedAndPrintsTheSameSheetAgain) {
    const TRun first = RunSheet({"--level", "2", "--count", "6"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string title = Lines(first.out).at(0);
    // Searched from the end, because the seed is the last thing in the title.
    const std::size_t at = title.rfind("seed ");
    ASSERT_NE(at, std::string::npos) << title;
    // "seed " is five characters long; the rest of the line is the number.
    const std::string seed = title.substr(at + 5);
    ASSERT_FALSE(seed.empty());
    // Only digits may follow, or the second run would be given something that is no seed.
    ASSERT_TRUE(std::all_of(seed.begin(), seed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << title;
    // The full outputs are compared, title included, so giving the seed by hand must leave no
    // trace on the sheet.
    const TRun again = RunSheet({"--level", "2", "--count", "6", "--seed", seed});
    EXPECT_EQ(again.out, first.out);
}

// --- The PDF sheet -------------------------------------------------------------------------

namespace fs = std::filesystem;

// A fresh folder per test, so that "nothing left behind" means an unchanged listing.
class PdfFolder : public testing::Test {
protected:
    // mkdtemp replaces the X's in place and creates the folder, so pattern must be writable and
    // holds the real name only afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarnello-sheet-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Some tests leave read-only folders, whose entries could not be removed. The iterator gives a
    // folder before it enters it, so its permissions are restored in time for the descent. Errors
    // go to ignored, so cleaning up neither throws nor fails a test.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    // Names relative to folder_, subfolders included. They are sorted because a directory is read
    // in no particular order and two listings have to be comparable. Only names are listed, so a
    // test that cares about a file's bytes must also look at Contents.
    [[nodiscard]] std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            names.push_back(fs::relative(entry.path(), folder_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Set by SetUp and removed with all it holds by TearDown.
    fs::path folder_;
};

// A file that cannot be opened reads as empty, so a comparison with expected text fails instead of
// throwing.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// pdftotext -layout pads columns with blanks of its own choosing; only the words and their order
// are the sheet's.
std::string Squeezed(std::string_view line) {
    // Runs of blanks and tabs shrink to one blank, with none at either end: "  1.   x =  2 "
    // becomes "1. x = 2".
    std::string out;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            // A blank is added only after a visible character, which drops leading ones and merges
            // runs.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    // At most one blank can be left at the end, so removing one is enough.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The non-empty lines of each page, squeezed; pdftotext ends every page with a form feed.
std::vector<std::vector<std::string>> PdfPages(const fs::path& pdf) {
    // The last "-" sends the text to the standard output, so no text file appears in the test's
    // folder.
    const TRun run = RunProgram(PDFTOTEXT, {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> pages;
    std::istringstream stream(run.out);
    // Splits at the form feeds, so each round of the loop is one page.
    for (std::string page; std::getline(stream, page, '\f');) {
        pages.emplace_back();
        for (const std::string& line : Lines(page))
            if (const std::string text = Squeezed(line); !text.empty())
                pages.back().push_back(text);
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    // Only empty pages at the end were dropped. One in the middle stays, so the page numbers
    // remain right and the caller notices it.
    return pages;
}

// Finds the row "field: value" in what pdfinfo prints and returns the value with its padding
// squeezed. The colon must follow the field directly, so "Page" does not match the row "Pages:". A
// field that is not there gives an empty string.
std::string PdfInfo(const fs::path& pdf, std::string_view field) {
    const TRun run = RunProgram(PDFINFO, {pdf.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& line : Lines(run.out))
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return Squeezed(line.substr(field.size() + 1));
    return {};
}

// args for the tool and series for the engine describe the same sheet and have to be changed
// together.
struct TPdfCase {
    const char* name;
    Args args;
    TSeries series;
    // The line under the sheet's title, written out by hand.
    const char* description;
    // Equation pages plus key pages. 40 equations take 5 on the first page and the other 35 at six
    // a page on 6 more; the 40 answers take 34 + 6 on two pages, 9 in all.
    int pages;
    // Variables for the child, put back after RunProgram has removed those of the session.
    std::vector<std::string> env;
};

// Used by GoogleTest when it reports a parameter.
void PrintTo(const TPdfCase& c, std::ostream* out) { *out << c.name; }

// The folder comes from PdfFolder, which is already a testing::Test, so only the parameter
// interface is added; TestWithParam would bring in a second testing::Test.
class SheetPdf : public PdfFolder, public testing::WithParamInterface<TPdfCase> {};

TEST_P(SheetPdf, HoldsTheSeriesThenTheKeyOnItsOwnPage) {
    const TPdfCase& c = GetParam();
    const fs::path pdf = folder_ / "sheet.pdf";
    Args args = c.args;
    // Added here because the folder's name is not known before SetUp has run.
    args.insert(args.end(), {"--pdf", pdf.string()});
    TRunOptions options;
    options.env = c.env;
    const TRun run = RunSheet(args, options);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    // The sheet goes to the file, so the standard output stays empty, and a warning from a library
    // on stderr would count as a failure.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
    // Asked of pdfinfo as well, because PdfPages drops empty pages at the end and would not show a
    // blank last page.
    EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(c.pages));

    const auto pages = PdfPages(pdf);
    // Fatal, so the footers are not held against a wrong total.
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
    std::vector<std::string> body;
    // 0 stands for a heading not found at the top of a page; the check after the loop then fails
    // as it does for page 1.
    std::size_t keyPage = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // One line of content and the footer; without this, front, back and end() - 1 could reach
        // into an empty page.
        ASSERT_GE(pages[p].size(), 2U) << "page " << p + 1;
        EXPECT_EQ(pages[p].back(), "Tarnello worksheet · seed " + std::to_string(c.series.seed) +
                                       " · page " + std::to_string(p + 1) + " of " +
                                       std::to_string(c.pages));
        if (pages[p].front() == "Answer key") keyPage = p + 1;
        // Leaves out the footer, the last line, and joins the pages, so that a list running over a
        // page break reads as one.
        body.insert(body.end(), pages[p].begin(), pages[p].end() - 1);
    }
    EXPECT_GT(keyPage, 1U) << "the answer key must open a page of its own";

    std::vector<std::string> expected{"Tarnello worksheet", c.description};
    const auto series = EngineSeries(c.series);
    // The engine's text is squeezed the same way as the lines from pdftotext, so padding cannot
    // make them differ.
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(std::to_string(i + 1) + ". " + Squeezed(series[i].first));
    expected.push_back("Answer key");
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(std::to_string(i + 1) + ". " + Squeezed(series[i].second));
    // The whole body at once, so that extra, missing and misplaced lines are all caught.
    EXPECT_EQ(body, expected);
}

// Pages: five equations under the title, six on each further page; the key holds 34 answers
// under its heading, 36 on each further page.
INSTANTIATE_TEST_SUITE_P(
    Options, SheetPdf,
    testing::Values(
        TPdfCase{"Defaults",
                 {"--seed", "5"},
                 {3, 10, 5, false, "."},
                 "Level 3 (Intermediate), 10 equations, results as fractions, seed 5",
                 3,
                 {}},
        TPdfCase{"OneEquation",
                 {"--count", "1", "--seed", "0", "--decimal"},
                 {3, 1, 0, true, "."},
                 "Level 3 (Intermediate), 1 equation, results as decimals with \".\", seed 0",
                 2,
                 {}},
        TPdfCase{"FirstPageFull",
                 {"--level", "1", "--count", "5", "--seed", "17"},
                 {1, 5, 17, false, "."},
                 "Level 1 (Elementary), 5 equations, results as fractions, seed 17",
                 2,
                 {}},
        TPdfCase{"OneOverTheFirstPage",
                 {"--level", "1", "--count", "6", "--seed", "17"},
                 {1, 6, 17, false, "."},
                 "Level 1 (Elementary), 6 equations, results as fractions, seed 17",
                 3,
                 {}},
        TPdfCase{"KeyOverTwoPages",
                 {"--level", "2", "--count", "40", "--seed", "4000000000", "--decimal",
                  "--separator", ","},
                 {2, 40, 4000000000U, true, ","},
                 "Level 2 (Simple), 40 equations, results as decimals with \",\", seed "
                 "4000000000",
                 9,
                 {}},
        TPdfCase{"ArabicSeparator",
                 {"--count", "12", "--seed", "99", "--decimal", "--separator", "\u066b"},
                 {3, 12, 99, true, "\u066b"},
                 "Level 3 (Intermediate), 12 equations, results as decimals with \"\u066b\", "
                 "seed 99",
                 4,
                 {}},
        // With a display named but no server behind it, the platform must still be offscreen.
        TPdfCase{"DisplayWithoutServer",
                 {"--count", "3", "--seed", "8"},
                 {3, 3, 8, false, "."},
                 "Level 3 (Intermediate), 3 equations, results as fractions, seed 8",
                 2,
                 {"DISPLAY=:4711"}},
        TPdfCase{"PlatformOfTheUser",
                 {"--count", "3", "--seed", "8"},
                 {3, 3, 8, false, "."},
                 "Level 3 (Intermediate), 3 equations, results as fractions, seed 8",
                 2,
                 {"QT_QPA_PLATFORM=offscreen"}}),
    CaseName<TPdfCase>);

// No state of its own, only a separate suite name.
class SheetPdfLook : public PdfFolder {};

// The named font must be the one embedded: a fallback may lack the subscript digits.
TEST_F(SheetPdfLook, EmbedsDejaVuSansAndRendersThePage) {
    const fs::path pdf = folder_ / "sheet.pdf";
    ASSERT_EQ(RunSheet({"--seed", "5", "--pdf", pdf.string()}).status, 0);
    const TRun fonts = RunProgram(PDFFONTS, {pdf.string()});
    ASSERT_EQ(fonts.status, 0) << fonts.err;
    const std::vector<std::string> rows = Lines(fonts.out);
    ASSERT_GT(rows.size(), 2U) << fonts.out;  // a heading, a rule, then one row per font
    // Starts at the third row, past the heading and the rule.
    for (std::size_t i = 2; i < rows.size(); ++i) {
        // A search and not a comparison, since an embedded subset carries a prefix before the
        // font's name.
        EXPECT_NE(rows[i].find("DejaVuSans"), std::string::npos) << rows[i];
        EXPECT_NE(rows[i].find(" yes "), std::string::npos) << "not embedded: " << rows[i];
    }

    // Written outside the test's folder, so the picture outlives the test. pdftoppm adds .png to
    // this name by itself.
    const fs::path png = fs::path(TARNELLO_SCREENSHOTS) / "worksheet-page1";
    fs::create_directories(png.parent_path());
    // Without this, a picture from an earlier run could pass the check below.
    fs::remove(png.string() + ".png");
    const TRun render = RunProgram(
        PDFTOPPM, {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf.string(), png});
    ASSERT_EQ(render.status, 0) << render.err;
    // The fixed signature at the start of a PNG file, enough to show that a picture was written.
    EXPECT_EQ(Contents(png.string() + ".png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A path the tool must turn down before it draws anything.
struct TBadFileCase {
    const char* name;
    std::string path;  // inside the test's folder
    // Marks the rows that depend on permission bits, which root is not held to.
    bool needsPermissions;
};

void PrintTo(const TBadFileCase& c, std::ostream* out) { *out << c.name; }

class SheetPdfBadFile : public PdfFolder, public testing::WithParamInterface<TBadFileCase> {};

// Prepares a read-only folder with a read-only file for each row, runs the tool on the row's path
// and checks that neither a name nor the old content has changed.
TEST_P(SheetPdfBadFile, IsRefusedBeforeDrawingAndLeavesNothing) {
    const TBadFileCase& c = GetParam();
    if (c.needsPermissions && geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders and files";
    // The file is written and protected before the folder, because afterwards an ordinary user
    // could no longer create it. Read and execute stay on the folder, so that its contents can be
    // listed and opened.
    fs::create_directory(folder_ / "locked");
    std::ofstream(folder_ / "locked" / "old.pdf") << "old";
    fs::permissions(folder_ / "locked" / "old.pdf", fs::perms::owner_read);
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Taken after the setup, so a later difference can only come from the run.
    const std::vector<std::string> before = Listing();

    const std::string path = (folder_ / c.path).string();
    // The longest series: a tool that drew before it opened FILE would not end.
    const TRun run = RunSheet({"--count", "2147483647", "--seed", "1", "--pdf", path});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // One newline, so the refusal is a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The path must be quoted as it was given, so a user can see which name was meant.
    EXPECT_NE(run.err.find("--pdf \"" + path + "\""), std::string::npos) << run.err;
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(Contents(folder_ / "locked" / "old.pdf"), "old");
}

// The path is missing its folder, is itself a folder with and without a slash, or is closed to
// writing at the folder or at the file.
INSTANTIATE_TEST_SUITE_P(Table, SheetPdfBadFile,
                         testing::Values(TBadFileCase{"MissingFolder", "missing/sheet.pdf", false},
                                         TBadFileCase{"Folder", "locked", false},
                                         TBadFileCase{"FolderWithSlash", "locked/", false},
                                         TBadFileCase{"ReadOnlyFolder", "locked/new.pdf", true},
                                         TBadFileCase{"ReadOnlyFile", "locked/old.pdf", true}),
                         CaseName<TBadFileCase>);

// A failing run with an older sheet already at its path, and how the failure must be reported.
struct TKeepCase {
    const char* name;
    Args args;
    std::vector<std::string> env;
    // Bytes; it reaches the child through TRunOptions, and the test process keeps its own limit.
    rlim_t fileSizeLimit;
    // In the table, 2 is for options that are refused and 1 for a run that fails later.
    int status;
    std::vector<std::string> named;  // what the message must name
};

void PrintTo(const TKeepCase& c, std::ostream* out) { *out << c.name; }

class SheetPdfKeepsOldFile : public PdfFolder, public testing::WithParamInterface<TKeepCase> {};

// A run that fails, before drawing or halfway through the file, leaves the old sheet as it was.
TEST_P(SheetPdfKeepsOldFile, WhenTheRunFails) {
    const TKeepCase& c = GetParam();
    const fs::path pdf = folder_ / "sheet.pdf";
    // Plain text, so any new content would be noticed.
    std::ofstream(pdf) << "old sheet";
    Args args = c.args;
    args.insert(args.end(), {"--pdf", pdf.string()});
    TRunOptions options;
    options.env = c.env;
    options.fileSizeLimit = c.fileSizeLimit;
    const TRun run = RunSheet(args, options);
    // A write past the file size limit raises SIGXFSZ, which ends a process by default. The tool
    // has to get past that to report the error and exit.
    ASSERT_TRUE(run.exited) << "signal " << run.status;
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Each part is searched for on its own, so the wording around it may change.
    for (const std::string& part : c.named)
        EXPECT_NE(run.err.find(part), std::string::npos)
            << "\"" << part << "\" missing from: " << run.err;
    // No other name may remain, such as that of a partly written file.
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
    EXPECT_EQ(Contents(pdf), "old sheet");
}

// --pdf is added to each row by the test body, which is what makes WithTsv a conflict.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetPdfKeepsOldFile,
    testing::Values(TKeepCase{"WithTsv", {"--tsv"}, {}, RLIM_INFINITY, 2, {"--pdf", "--tsv"}},
                    TKeepCase{"BadLevel", {"--level", "4"}, {}, RLIM_INFINITY, 2, {"--level"}},
                    // Like a full disk: writes fail once the file passes 16 KiB.
                    TKeepCase{"FileTooLarge",
                              {"--count", "300", "--seed", "1"},
                              {},
                              16384,
                              1,
                              {"--pdf", "sheet.pdf", "File too large"}},
                    // Qt's minimal platform has no fonts at all.
                    TKeepCase{"FontMissing",
                              {"--count", "3", "--seed", "1"},
                              {"QT_QPA_PLATFORM=minimal"},
                              RLIM_INFINITY,
                              1,
                              {"--pdf", "DejaVu Sans"}}),
    CaseName<TKeepCase>);

// Checks that protecting the old sheet from failures does not keep a successful run from replacing
// it.
TEST_F(PdfFolder, ReplacesAnOldSheetWhenItSucceeds) {
    const fs::path pdf = folder_ / "sheet.pdf";
    std::ofstream(pdf) << "old sheet";
    const TRun run = RunSheet({"--count", "2", "--seed", "3", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The marker at the start of a PDF, which the old text lacks.
    EXPECT_EQ(Contents(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
}

// --- Help and version -----------------------------------------------------------------------

TEST(SheetCommandLine, HelpNamesEveryOption) {
    // Help is an answer and not an error, so it is looked for on the standard output with status
    // 0.
    const TRun run = RunSheet({"--help"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--level", "--count", "--seed", "--decimal", "--separator", "--tsv",
                               "--pdf", "--help", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(SheetCommandLine, VersionIsTheProjectVersion) {
    const TRun run = RunSheet({"--version"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    // The macro must be a string literal, since it is joined to its neighbours when the test is
    // compiled. The whole output is compared, so nothing else may be printed.
    EXPECT_EQ(run.out, "tarnello-sheet " TARNELLO_VERSION "\n");
}

// --- Bad input ------------------------------------------------------------------------------

struct TBadCase {
    // Must differ from the other rows, as it becomes part of the test's name.
    const char* name;
    Args args;
    std::vector<std::string> named;  // what the message must name: the option, the value
};

void PrintTo(const TBadCase& c, std::ostream* out) { *out << c.name; }

// Needs no folder, so the plain parameterised base will do.
class SheetBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(SheetBadInput, IsRefusedWithOneLineAndStatus2) {
    const TBadCase& c = GetParam();
    const TRun run = RunSheet(c.args);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    // Nothing may reach the standard output before the refusal, or a pipe would receive part of a
    // sheet.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    // Values in the table carry their quotes, so "0" has to appear quoted in the message and
    // cannot be matched by a stray digit.
    for (const std::string& part : c.named)
        EXPECT_NE(run.err.find(part), std::string::npos)
            << "\"" << part << "\" missing from: " << run.err;
}

// The numbers sit just outside the ranges: 2147483648 is one past the largest signed 32-bit value
// and 4294967296 one past the largest unsigned one. 99999999999999999999 does not even fit 64
// bits, so it must not wrap into range. In LevelTakesNextOption, --tsv is taken as the value of
// --level and therefore quoted as one.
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
        TBadCase{"StrayArgument", {"--count", "3", "worksheet"}, {"\"worksheet\""}}),
    CaseName<TBadCase>);

// --- A closed stdout ------------------------------------------------------------------------

struct TPipeCase {
    // Tells which form is printed and whether SIGPIPE is ignored.
    const char* name;
    Args args;
    // Decides which ending the test expects: an exit with status 1, or death by the signal.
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
    // With the signal ignored, the tool learns of the closed pipe from a failed write. It must
    // then stop with status 1 and say nothing.
    if (c.ignoreSigpipe) {
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
    } else {
        // With the default action the signal ends the process inside its write, and RunProgram
        // reports the signal number as the status.
        EXPECT_FALSE(run.exited);
        EXPECT_EQ(run.status, SIGPIPE);
    }
    const std::vector<std::string> lines = Lines(run.out);
    // Fatal, because lines[2] is read below.
    ASSERT_GE(lines.size(), 3U);
    // The full count is passed, but only one equation is drawn; drawing the whole series here
    // would take far too long.
    const auto series = EngineSeries({3, 2147483647, 3, false, "."}, 1);
    const bool tsv = std::find(c.args.begin(), c.args.end(), "--tsv") != c.args.end();
    // 2147483647 has ten digits, so the worksheet pads the number 1 with nine blanks.
    EXPECT_EQ(tsv ? lines[0] : lines[2],
              tsv ? TsvLines(series)[0] : "         1. " + series[0].first);
}

// Both output forms with both treatments of SIGPIPE. Count and seed must match the series drawn in
// the test body, which is fixed there and not taken from the row.
INSTANTIATE_TEST_SUITE_P(
    Longest, SheetClosedPipe,
    testing::Values(
        TPipeCase{"Tsv", {"--count", "2147483647", "--seed", "3", "--tsv"}, false},
        TPipeCase{"TsvSigpipeIgnored", {"--count", "2147483647", "--seed", "3", "--tsv"}, true},
        TPipeCase{"Worksheet", {"--count", "2147483647", "--seed", "3"}, false},
        TPipeCase{"WorksheetSigpipeIgnored", {"--count", "2147483647", "--seed", "3"}, true}),
    CaseName<TPipeCase>);

}  // namespace

// Start-up of Tarnello's window beside its own form, shown bare and in the program's fonts, and the
// toolkit's floor: the time from spawning a process to its window drawn with the event loop idle,
// and the process's peak resident memory. The programs are spawned in turn, so that a slower
// moment of the machine weighs on all alike; each figure is the median of its run, and each ratio
// the median of the ratios within a round (targets against the bare form: at most 1.05 in time
// and 1.10 in memory). Every run keeps its history in a temporary data folder. The platform is
// offscreen; TARNELLO_BENCH_PLATFORM=xcb, under Xvfb, times the start up to the window drawn on
// an X display.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seed.hpp"

extern char** environ;

namespace {

struct TStart {
    double seconds = 0;    // spawn to idle
    double megabytes = 0;  // peak resident set
};

// A data folder for the runs, so that the window's history never lands in the learner's; and
// one with a history of 100,000 answers.
QString DataFolder(bool seeded) {
    static QTemporaryDir empty;
    static QTemporaryDir full;
    static bool made = false;
    if (seeded && !made) {
        made = true;
        if (!SeedHistory(full.filePath(QStringLiteral("tarnello")), 100000)) {
            qFatal("cannot seed a history");
        }
    }
    return seeded ? full.path() : empty.path();
}

// The environment of this process with the offscreen platform and the data folder, whatever
// was set before.
// The progress harness finds the plugin beside the program, through Qt's plugin path; the others
// are given none, so that no start looks in a folder more than the program does.
std::vector<char*> ChildEnvironment(bool seeded, bool plugins) {
    static std::string platform =
        std::string("QT_QPA_PLATFORM=") + (std::getenv("TARNELLO_BENCH_PLATFORM") != nullptr
                                               ? std::getenv("TARNELLO_BENCH_PLATFORM")
                                               : "offscreen");
    static std::string data[2];
    static std::string pluginPath = std::string("QT_PLUGIN_PATH=") + TARNELLO_PLUGIN_FOLDER;
    data[seeded] = "XDG_DATA_HOME=" + DataFolder(seeded).toStdString();
    // The options as at the first start, never the learner's own.
    static std::string config[2];
    config[seeded] = "XDG_CONFIG_HOME=" + DataFolder(seeded).toStdString() + "/config";
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).starts_with("QT_QPA_PLATFORM=")) continue;
        if (std::string_view(*entry).starts_with("XDG_DATA_HOME=")) continue;
        if (std::string_view(*entry).starts_with("XDG_CONFIG_HOME=")) continue;
        if (std::string_view(*entry).starts_with("QT_PLUGIN_PATH=")) continue;
        environment.push_back(*entry);
    }
    environment.push_back(platform.data());
    environment.push_back(data[seeded].data());
    environment.push_back(config[seeded].data());
    if (plugins) environment.push_back(pluginPath.data());
    environment.push_back(nullptr);
    return environment;
}

// Runs one harness to its end; empty when it could not be run or did not report being shown.
// printed: what it printed, for a harness that prints a time of its own.
std::optional<TStart> Start(const char* program, std::string& error, bool seeded = false,
                            std::string* printed = nullptr) {
    int output[2];
    if (pipe(output) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> environment = ChildEnvironment(seeded, printed != nullptr);
    char* arguments[] = {const_cast<char*>(program), nullptr};

    pid_t child = 0;
    const auto spawned = std::chrono::steady_clock::now();
    const int failed =
        posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed != 0) {
        close(output[0]);
        error = std::string("cannot start ") + program + ": " + std::strerror(failed);
        return std::nullopt;
    }

    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            said.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) {
        error = std::string(program) + " did not end normally after showing its window";
        return std::nullopt;
    }

    if (printed != nullptr) *printed = said;
    const std::chrono::steady_clock::time_point shown{
        std::chrono::nanoseconds(std::strtoll(said.c_str(), nullptr, 10))};
    return TStart{std::chrono::duration<double>(shown - spawned).count(),
                  static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The middle of a run's samples, which one slow moment of the machine does not move.
double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void StartupBench(benchmark::State& state) {
    struct THarness {
        const char* name;
        const char* program;
        std::vector<double> milliseconds;
        std::vector<double> megabytes;
    };
    std::array<THarness, 4> harnesses{{{"floor", TARNELLO_FLOOR, {}, {}},
                                       {"bare", TARNELLO_BARE, {}, {}},
                                       {"fonts", TARNELLO_FONTS, {}, {}},
                                       {"tarnello", TARNELLO_SHOWN, {}, {}}}};
    std::string error;
    // Once each untimed, so that all find the libraries in the page cache.
    for (const THarness& harness : harnesses) {
        if (!Start(harness.program, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (THarness& harness : harnesses) {
            const auto start = Start(harness.program, error);
            if (!start) {
                state.SkipWithError(error.c_str());
                return;
            }
            harness.milliseconds.push_back(start->seconds * 1000);
            harness.megabytes.push_back(start->megabytes);
        }
        state.SetIterationTime(harnesses.back().milliseconds.back() / 1000);
    }

    for (const THarness& harness : harnesses) {
        state.counters[std::string(harness.name) + "_ms"] = Median(harness.milliseconds);
        state.counters[std::string(harness.name) + "_MB"] = Median(harness.megabytes);
    }
    // A ratio is the median of the ratios within each round, whose starts ran a moment apart:
    // the machine's speed drifts, and jumps, between rounds far more than within one.
    const auto ratio = [](const std::vector<double>& of, const std::vector<double>& to) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < of.size() && i < to.size(); ++i)
            ratios.push_back(of[i] / to[i]);
        return Median(ratios);
    };
    const THarness& floor = harnesses[0];
    const THarness& bare = harnesses[1];
    const THarness& fonts = harnesses[2];
    const THarness& tarnello = harnesses[3];
    state.counters["time_ratio"] = ratio(tarnello.milliseconds, bare.milliseconds);
    state.counters["memory_ratio"] = ratio(tarnello.megabytes, bare.megabytes);
    state.counters["fonts_time_ratio"] = ratio(tarnello.milliseconds, fonts.milliseconds);
    state.counters["fonts_memory_ratio"] = ratio(tarnello.megabytes, fonts.megabytes);
    state.counters["bare_time_ratio"] = ratio(bare.milliseconds, floor.milliseconds);
}

// The timed time of an iteration is Tarnello's start-up alone; the others are in the counters, each
// the median of its samples. time_ratio and memory_ratio are Tarnello's to the bare form's;
// fonts_time_ratio and fonts_memory_ratio to the form in the program's fonts.
BENCHMARK(StartupBench)
    ->Name("Startup")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

// Tarnello with a history of 100,000 answers against Tarnello with none, spawned in turn
// (target: at most 1.10).
void StartupWithHistoryBench(benchmark::State& state) {
    std::string error;
    if (!Start(TARNELLO_SHOWN, error, false) || !Start(TARNELLO_SHOWN, error, true)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double none = 0;
    double full = 0;
    for (auto _ : state) {
        const auto n = Start(TARNELLO_SHOWN, error, false);
        const auto f = Start(TARNELLO_SHOWN, error, true);
        if (!n || !f) {
            state.SkipWithError(error.c_str());
            return;
        }
        none += n->seconds;
        full += f->seconds;
        state.SetIterationTime(f->seconds);
    }
    using benchmark::Counter;
    state.counters["none_ms"] = Counter(none * 1000, Counter::kAvgIterations);
    state.counters["history_ms"] = Counter(full * 1000, Counter::kAvgIterations);
    state.counters["time_ratio"] = full / none;
}

BENCHMARK(StartupWithHistoryBench)
    ->Name("StartupWithHistory")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

// Progress opened the first time with a history of 100,000 answers, in a program of its own each
// time, so that the plugin and Qt Charts are loaded anew (target: under 100 ms).
void ProgressFirstOpenBench(benchmark::State& state) {
    std::string error;
    std::string printed;
    if (!Start(TARNELLO_PROGRESS_SHOWN, error, true, &printed)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!Start(TARNELLO_PROGRESS_SHOWN, error, true, &printed)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(static_cast<double>(std::strtoll(printed.c_str(), nullptr, 10)) /
                               1e9);
    }
}

BENCHMARK(ProgressFirstOpenBench)
    ->Name("ProgressFirstOpen")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt SQL finds its SQLite driver through the application's plugin paths.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Export of a history of a million answers to CSV, beside the sqlite3 shell writing the same rows
// with -csv into a file: the export should take no longer than the shell.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "seed.hpp"
#include "texport.hpp"

namespace {

constexpr int Answers = 1000000;

// Seeds on the first call and hands later callers the same folder, so both benchmarks read one
// database.
QTemporaryDir& Folder() {
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        if (!SeedHistory(folder->path(), Answers)) qFatal("cannot seed the history");
    }
    return *folder;
}

QString Database() { return Folder().filePath(QStringLiteral("history.sqlite")); }
QString Output() { return Folder().filePath(QStringLiteral("out.csv")); }

void Export(benchmark::State& state) {
    // Asked for before the loop, so that seeding a million answers is not timed.
    const QString database = Database();
    for (auto _ : state) {
        TExportProgress progress;
        const TExportResult result = ExportHistory(database, Output(), true, &progress);
        if (result.outcome != TExportOutcome::Written) state.SkipWithError("not written");
        state.counters["rows"] = static_cast<double>(result.rows);
    }
    // Both benchmarks write the same out.csv, so the size is read before the other one replaces
    // it.
    state.counters["bytes"] = static_cast<double>(QFile(Output()).size());
}

void Sqlite3Shell(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) {
        state.SkipWithError("sqlite3 is missing");
        return;
    }
    const QString database = Database();
    for (auto _ : state) {
        QProcess shell;
        // The child writes to the file itself; its rows do not pass through a pipe to this
        // process.
        shell.setStandardOutputFile(Output());
        shell.start(program,
                    {QStringLiteral("-csv"), QStringLiteral("-header"), QStringLiteral("-readonly"),
                     database,
                     QStringLiteral("SELECT answered, series, level, format, separator, kind,"
                                    " equation, solution, answer, verdict, mistake, hints FROM"
                                    " answers ORDER BY id")});
        // -1 waits without limit, where the default gives up after 30 seconds. A shell that fails
        // to start also gives false here.
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0) state.SkipWithError("failed");
    }
    state.counters["bytes"] = static_cast<double>(QFile(Output()).size());
}

// Wall-clock time decides in both, since the shell's work is done in a child process and would be
// missing from this process's CPU time.
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(Sqlite3Shell)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Needed before the first seeding: Qt SQL finds its SQLite driver through the application's
    // plugin paths.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

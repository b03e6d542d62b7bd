// The history on the learner's path, with none and with 100,000 stored answers: Solve in the
// real window, which stores its verdict before it shows it (target: within one frame, 16 ms);
// storing alone; and the progress window opened and drawn (target: well under a second). Solve
// also while a second program holds the file's write lock: the verdict then waits in a queue
// rather than hold the window (target: under 100 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>

#include "seed.hpp"
#include "tarnello/engine.hpp"
#include "tfprogress.hpp"
#include "tftarnello.hpp"
#include "thistory.hpp"

namespace {

// One data folder for each size, seeded once for the run.
QString Folder(int answers) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[answers];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        if (answers > 0 && !SeedHistory(dir->filePath(QStringLiteral("tarnello")), answers)) {
            qFatal("cannot seed a history of %d answers", answers);
        }
    }
    return dir->path();
}

void SolveIn(benchmark::State& state, bool held) {
    qputenv("XDG_DATA_HOME", Folder(static_cast<int>(state.range(0))).toLocal8Bit());
    auto window = std::make_unique<TfTarnello>();
    fTarnello = window.get();
    window->show();
    QApplication::processEvents();
    auto* edQuestions = window->findChild<QLineEdit*>(QStringLiteral("edQuestions"));
    auto* edAnswer1 = window->findChild<QLineEdit*>(QStringLiteral("edAnswer1"));
    auto* btStart = window->findChild<QPushButton*>(QStringLiteral("btStart"));
    auto* btSolve = window->findChild<QPushButton*>(QStringLiteral("btSolve"));
    edQuestions->setText(QStringLiteral("1000000000"));
    tarnello_u1::SeedRandom(2026);
    QProcess other;
    QTimer dismiss;
    if (held) {
        btStart->click();
        btSolve->click();
        other.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
                    {THistory().FilePath()});
        other.write(".timeout 5000\nBEGIN IMMEDIATE;\nSELECT 'held';\n");
        if (!other.waitForReadyRead(5000)) {
            state.SkipWithError("sqlite3 could not hold the file");
            return;
        }
        // The one message that the file is held is closed as it opens.
        QObject::connect(&dismiss, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->done(QMessageBox::Ok);
            }
        });
        dismiss.start(0);
    }
    for (auto _ : state) {
        state.PauseTiming();
        btStart->click();
        edAnswer1->setText(QStringLiteral("1"));
        QApplication::processEvents();
        state.ResumeTiming();
        // The click, the verdict stored and shown, and the repaint it asks for.
        btSolve->click();
        window->repaint();
        QApplication::processEvents();
    }
    if (held) {
        other.write("COMMIT;\n.quit\n");
        other.waitForFinished(5000);
    }
    window.reset();
    THistory history;
    state.counters["stored"] = history.Open() ? static_cast<double>(history.AnswerCount()) : -1;
    fTarnello = nullptr;
}

void Solve(benchmark::State& state) { SolveIn(state, false); }
void SolveWhileHeld(benchmark::State& state) { SolveIn(state, true); }

void Store(benchmark::State& state) {
    THistory history(Folder(static_cast<int>(state.range(0))) + QStringLiteral("/tarnello"));
    if (!history.Open()) {
        state.SkipWithError("no history");
        return;
    }
    const auto series = history.BeginSeries(10, 3);
    THistoryAnswer answer;
    answer.series = *series;
    answer.level = 3;
    answer.separator = QStringLiteral(".");
    answer.kind = 4;
    answer.equation = QStringLiteral("log₂(x) + log₂(x + 2) = 3");
    answer.solution = QStringLiteral("2");
    answer.answer = QStringLiteral("2");
    answer.correct = true;
    for (auto _ : state) {
        if (!history.Store(answer)) state.SkipWithError("not stored");
    }
}

void Progress(benchmark::State& state) {
    THistory history(Folder(static_cast<int>(state.range(0))) + QStringLiteral("/tarnello"));
    if (!history.Open()) {
        state.SkipWithError("no history");
        return;
    }
    for (auto _ : state) {
        TfProgress dialog(history.Progress());
        dialog.show();
        dialog.repaint();
        QApplication::processEvents();
    }
}

BENCHMARK(Solve)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(SolveWhileHeld)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Store)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Progress)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

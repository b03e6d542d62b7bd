// The history on the learner's path, with none and with 100,000 stored answers: Solve in the
// real window, which stores its verdict before it shows it (target: within one frame, 16 ms);
// storing alone; and the progress window opened and drawn (target: well under a second).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

void Solve(benchmark::State& state) {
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
    THistory history;
    state.counters["stored"] = history.Open() ? static_cast<double>(history.AnswerCount()) : -1;
    fTarnello = nullptr;
}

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

// Stores answers into the history in folder argv[1], series after series, as fast as it can, and
// prints the number stored so far each time a Store has returned: what a window would have shown.
// The kill test ends it with SIGKILL at a random moment.

#include <QCoreApplication>
#include <cstdio>

#include "thistory.hpp"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    THistory history(QString::fromLocal8Bit(argv[1]));
    if (!history.Open()) return 1;
    THistoryAnswer answer;
    answer.level = 3;
    answer.separator = QStringLiteral(".");
    answer.equation = QStringLiteral("log₂(x) + log₂(x + 2) = 3");
    answer.solution = QStringLiteral("2");
    answer.answer = QStringLiteral("2");
    answer.correct = true;
    for (long stored = 0;;) {
        const auto series = history.BeginSeries(10, 3);
        if (!series) return 1;
        answer.series = *series;
        for (int i = 0; i < 10; ++i) {
            answer.kind = 1 + i % 4;
            if (!history.Store(answer)) return 1;
            std::printf("%ld\n", ++stored);
            std::fflush(stdout);
        }
        if (!history.EndSeries(*series, 10)) return 1;
    }
}

// A monkey for the practice window: for each seed a fresh window takes a thousand random actions
// (typing, pasting, clicks, menu items, shortcuts, Return) and, after every one, has to agree with
// a small model of the series kept from what the window itself shows.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "monkey.hpp"
#include "tapplication.hpp"

using namespace monkey;

namespace {

QtMessageHandler harness = nullptr;

// Refused keys and clicks on disabled buttons are part of the game, not news.
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.endsWith(QLatin1String("not accepted by receiving widget"))) {
        return;
    }
    // Said by the offscreen platform for every dialog.
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints"))) return;
    harness(type, context, message);
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    TTally tally;
    std::unique_ptr<TWatchdog> watchdog;

private slots:
    void initTestCase() {
        // Exit closes the window; that must not end the event loops the dialogs run.
        QApplication::setQuitOnLastWindowClosed(false);
        harness = qInstallMessageHandler(Messages);
        watchdog = std::make_unique<TWatchdog>(hangLimit);
    }

    void cleanupTestCase() {
        watchdog.reset();
        qInstallMessageHandler(harness);
        qInfo(
            "%lld actions: %lld series started, %lld evaluations, %lld verdicts (%lld right), "
            "%lld error dialogs, %lld other dialogs, %lld questions on closing, %lld closes, "
            "%lld hints, %lld diagnoses",
            tally.actions, tally.series, tally.evaluations, tally.verdicts, tally.rightVerdicts,
            tally.errorDialogs, tally.otherDialogs, tally.closeQuestions, tally.closes, tally.hints,
            tally.diagnoses);
        qInfo("slowest action %lld ms (%s)", static_cast<long long>(tally.slowest),
              qPrintable(tally.slowestAction));
    }

    void monkey_data() {
        QTest::addColumn<uint>("seed");
        const int first = EnvironmentNumber("TARNELLO_MONKEY_FIRST_SEED", 1);
        const int seeds = EnvironmentNumber("TARNELLO_MONKEY_SEEDS", 100);
        for (int seed = first; seed < first + seeds; ++seed) {
            QTest::addRow("seed %d", seed) << static_cast<uint>(seed);
        }
    }

    void monkey() {
        QFETCH(uint, seed);
        QString fault;
        {
            TMonkey monkey(seed, *watchdog, tally);
            fault = monkey.Run();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    }

    // What got past the count box's keyboard filter on all the seeds, a line for each kind.
    void countBoxTakesDigitsOnly() {
        QStringList faults;
        for (auto fault = tally.countBox.cbegin(); fault != tally.countBox.cend(); ++fault) {
            faults << QStringLiteral("  %1, typed %2; first %3")
                          .arg(fault.key(), fault->ways.join(QStringLiteral(", ")), fault->first);
        }
        if (!faults.isEmpty()) {
            QFAIL(qPrintable("the count box took from the keyboard what is no digit:\n" +
                             faults.join('\n')));
        }
    }
};

int main(int argc, char* argv[]) {
    // The history, on as it is by default, the options remembered and anything a dialog might
    // save go to folders of the run's own.
    const QTemporaryDir data;
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    // The program's own application object, so that an error escaping a handler reaches its
    // error dialog here as it would there.
    TApplication application(argc, argv);
    TApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"

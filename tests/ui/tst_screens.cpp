// Every window and dialog of the program on the screen the test runs on (see the ctests, one per
// screen): each opens inside the available area, large enough for all it holds.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>
#include <initializer_list>
#include <memory>

#include "tarnello/explain.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

QString Rect(const QRect& rect) {
    return QStringLiteral("%1x%2+%3+%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// The parts of a table or a scroll area are its own business: the area scrolls to them.
bool InsideScrollArea(const QWidget* control) {
    for (const QWidget* above = control->parentWidget(); above != nullptr && !above->isWindow();
         above = above->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(above) != nullptr) return true;
    }
    return false;
}

// What keeps a window from being used on this screen, or nothing.
QString Unreachable(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry())) {
        return QStringLiteral("%1 with its frame, on %2")
            .arg(Rect(window->frameGeometry()), Rect(area));
    }
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow() || InsideScrollArea(control))
            continue;
        if (qobject_cast<const QAbstractButton*>(control) == nullptr &&
            qobject_cast<const QAbstractScrollArea*>(control) == nullptr &&
            qobject_cast<const QLabel*>(control) == nullptr)
            continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(place)) {
            return QStringLiteral("%1 at %2 in %3")
                .arg(control->objectName(), Rect(place), Rect(window->rect()));
        }
        if (control->size().width() < control->minimumSizeHint().width() ||
            control->size().height() < control->minimumSizeHint().height()) {
            return QStringLiteral("%1 squeezed to %2").arg(control->objectName(), Rect(place));
        }
    }
    return {};
}

}  // namespace

class TestScreens : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<TfTarnello> window;

    void Trigger(const char* action) const { Child<QAction>(window.get(), action)->trigger(); }

    // A series of count equations, each answered with a value that no equation has, so that
    // each gets a diagnosis; the last is left waiting for its answer.
    void RunSeries(int count) const {
        edQuestions->setText(QString::number(count));
        Prepare(20, 3, count);
        Click(btStart);
        for (int i = 1; i < count; ++i) {
            QTest::keyClicks(edAnswer1, QStringLiteral("123456/7"));
            Click(btSolve);
            Click(btStart);
        }
    }

    // Opens the dialog, waits until it has its place, and says what keeps it from being used.
    QString Opened(const std::function<void()>& open) const {
        QString problem = QStringLiteral("nothing opened");
        const TModalWatch watch([&](QDialog* dialog) {
            if (!QTest::qWaitForWindowExposed(dialog)) return;
            // The frame is known after the first expose, and the dialog moves once more then.
            QTest::qWait(50);
            problem = Unreachable(dialog);
        });
        open();
        return problem;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() {
        window = std::make_unique<TfTarnello>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        TWindowControls::operator=(TWindowControls(*window));
    }

    void cleanup() { window.reset(); }

    void mainWindow() {
        QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QCOMPARE(Unreachable(window.get()), QString());
    }

    static QRect OnScreen(const QWidget* control) {
        return {control->mapToGlobal(QPoint(0, 0)), control->size()};
    }

    // All three hints, about the longest there are, with the window where it places itself: the
    // panel is inside the area and leaves the answer area, the verdict, the buttons and the
    // status bar in sight; where the screen has room beside the window, it leaves the window
    // whole. Escape and the next equation put it away.
    void hintsPanel() {
        QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        edQuestions->setText(QStringLiteral("2"));
        Prepare(20, 3, 2);
        Click(btStart);
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        }
        auto* panel = Child<QWidget>(window.get(), "TfHints");
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QTest::qWait(50);
        const QString problem = Unreachable(panel);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QRect covered = panel->frameGeometry();
        for (const QWidget* kept : std::initializer_list<const QWidget*>{
                 rbSolOne, rbSolTwo, edSolNone, edAnswer1, edAnswer21, edAnswer22, edEval, btStart,
                 btSolve, window->statusBar()}) {
            QVERIFY2(!covered.intersects(OnScreen(kept)),
                     qPrintable(QStringLiteral("%1 covers %2 at %3")
                                    .arg(Rect(covered), kept->objectName(), Rect(OnScreen(kept)))));
        }
        const QRect area = window->screen()->availableGeometry();
        if (area.width() >= 1024 && area.height() >= 768) {
            QVERIFY(!covered.intersects(window->frameGeometry()));
        }
        // The offscreen platform makes every window it shows the active one; under Xvfb the
        // panel leaves the keyboard where it was (tests/e2e).
        QVERIFY(edAnswer1->hasFocus() || QApplication::focusWidget() == nullptr);
    }

    void dialogs_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* dialog :
             {"About", "Close question", "Worked solution", "Longest worked solution", "Review",
              "Progress", "Clear history", "Error"}) {
            QTest::newRow(dialog) << dialog;
        }
    }

    void dialogs() {
        QFETCH(QString, dialog);
        RunSeries(10);
        std::function<void()> open;
        if (dialog == QLatin1String("About")) {
            open = [this] { Trigger("mHelpAbout"); };
        } else if (dialog == QLatin1String("Close question")) {
            open = [this] { Trigger("mFileExit"); };
        } else if (dialog == QLatin1String("Worked solution")) {
            QTest::keyClicks(edAnswer1, QStringLiteral("123456/7"));
            Click(btSolve);
            open = [this] { Trigger("mHelpWorked"); };
        } else if (dialog == QLatin1String("Longest worked solution")) {
            // The equation of the most steps among many, answered with a sum taken as the
            // logarithm of the sum where it has one: its diagnosis runs to two sentences.
            Click(btStart);
            std::uint32_t longest = 1;
            std::size_t most = 0;
            for (std::uint32_t seed = 1; seed < 3000; ++seed) {
                const TDrawnEquation drawn = Prepare(seed, 3, 1);
                const std::size_t steps = WorkedSteps(drawn.equation, drawn.Solution).size();
                if (steps > most) {
                    most = steps;
                    longest = seed;
                }
            }
            edQuestions->setText(QStringLiteral("1"));
            Prepare(longest, 3, 1);
            Click(btStart);
            QTest::keyClicks(edAnswer21, QStringLiteral("-123456/7"));
            QTest::keyClicks(edAnswer22, QStringLiteral("98765/4"));
            Click(btSolve);
            QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 1"));
            open = [this] { Trigger("mHelpWorked"); };
        } else if (dialog == QLatin1String("Review")) {
            Click(btStart);
            open = [this] { Trigger("mFileReview"); };
        } else if (dialog == QLatin1String("Progress")) {
            open = [this] { Trigger("mFileProgress"); };
        } else if (dialog == QLatin1String("Clear history")) {
            open = [this] { Trigger("mFileClear"); };
        } else {
            Click(btStart);
            edQuestions->setText(QStringLiteral("twelve"));
            open = [this] { Click(btStart); };
        }
        const QString problem = Opened(open);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

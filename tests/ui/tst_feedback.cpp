// What the window says beside the verdict: the diagnosis of a wrong answer in the status bar,
// and the hints taken before answering, in their panel.

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QtTest>
#include <memory>

#include "tarnello/diagnosis.hpp"
#include "tarnello/engine.hpp"
#include "tarnello/hints.hpp"
#include "tfhints.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

// The first seed whose level 3 equation has that many solutions (0, 1 or 2).
std::uint32_t SeedWith(int solutions, int count) {
    return FindSeed(3, count, [solutions](const TDrawnEquation& drawn) {
        const int found = drawn.Solution == "no solution"                  ? 0
                          : drawn.Solution.find("; ") != std::string::npos ? 2
                                                                           : 1;
        return found == solutions;
    });
}

// A text shown on several lines read as one: each break and the indent after it a blank.
QString Unbroken(QString text) {
    static const QRegularExpression breaks(QStringLiteral("\n *"));
    return text.replace(breaks, QStringLiteral(" "));
}

// Whether a text shown on several lines breaks only between expressions: never where one goes
// on with an operator, a bracket or a sign.
bool BrokenBetweenExpressions(const QString& text) {
    static const QRegularExpression inside(QStringLiteral("[-+=/(<>] *\n|\n *([+=/)<>·]|- )"));
    return !inside.match(text).hasMatch();
}

}  // namespace

class TestFeedback : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<TfTarnello> window;
    QStatusBar* bar = nullptr;
    QLabel* laDiagnosis = nullptr;
    QAction* mHelpHint = nullptr;

    TDrawnEquation Next(std::uint32_t seed, int count) const {
        TDrawnEquation drawn = Prepare(seed, 3, count);
        Click(btStart);
        return drawn;
    }

    // "(none)" picks No solution, "A|B" fills the two boxes, "" chooses nothing; the answer text
    // Solve builds from it comes back.
    std::string Answer(const QString& typed) const {
        std::string answer;
        if (typed == QLatin1String("(none)")) {
            Click(edSolNone);
            answer = "no solution";
        } else if (typed.contains(QLatin1Char('|'))) {
            QTest::keyClicks(edAnswer21, typed.section(QLatin1Char('|'), 0, 0));
            QTest::keyClicks(edAnswer22, typed.section(QLatin1Char('|'), 1));
            answer = typed.section(QLatin1Char('|'), 0, 0).toStdString() + "; " +
                     typed.section(QLatin1Char('|'), 1).toStdString();
        } else if (typed.isEmpty()) {
            answer = "?";
        } else {
            QTest::keyClicks(edAnswer1, typed);
            answer = typed.toStdString();
        }
        Click(btSolve);
        return answer;
    }

    static void PressHint() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    }

    QWidget* HintPanel() const { return Child<QWidget>(window.get(), "TfHints"); }

    // The panel is built the first time a hint is taken.
    bool HintsUp() const {
        const auto* panel = window->findChild<QWidget*>(QStringLiteral("TfHints"));
        return panel != nullptr && panel->isVisible();
    }

    QString HintsShown() const { return Child<QLabel>(HintPanel(), "laHints")->text(); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() {
        window = std::make_unique<TfTarnello>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        TWindowControls::operator=(TWindowControls(*window));
        bar = window->statusBar();
        laDiagnosis = Child<QLabel>(bar, "laDiagnosis");
        mHelpHint = Child<QAction>(window.get(), "mHelpHint");
    }

    void cleanup() { window.reset(); }

    void diagnosisInTheStatusBar_data() {
        QTest::addColumn<int>("solutions");
        QTest::addColumn<QString>("typed");  // {A}, {B}: the solution's values
        QTest::addColumn<bool>("right");
        QTest::newRow("right value") << 1 << "{A}" << true;
        QTest::newRow("right values swapped") << 2 << "{B}|{A}" << true;
        QTest::newRow("no solution, right") << 0 << "(none)" << true;
        QTest::newRow("wrong value") << 1 << "{A}7" << false;
        QTest::newRow("sign flipped") << 1 << "-{A}" << false;
        QTest::newRow("one of two") << 2 << "{A}" << false;
        QTest::newRow("nothing chosen") << 1 << "" << false;
        QTest::newRow("no solution, wrong") << 2 << "(none)" << false;
        QTest::newRow("a value where none is") << 0 << "5" << false;
    }

    void diagnosisInTheStatusBar() {
        QFETCH(int, solutions);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        edQuestions->setText(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(SeedWith(solutions, 2), 2);
        const QStringList values = Text(drawn.Solution).split(QStringLiteral("; "));
        typed.replace(QLatin1String("{A}"), values[0])
            .replace(QLatin1String("{B}"), values.value(1));
        typed.replace(QLatin1String("--"), QString());
        const std::string answer = Answer(typed);

        const QString expected =
            right ? QString() : Text(Diagnose(answer, drawn.equation, drawn.Solution).Text());
        QCOMPARE(!expected.isEmpty(), !right);
        QCOMPARE(bar->currentMessage(), expected);
        QCOMPARE(Unbroken(laDiagnosis->text()), expected);
        QVERIFY2(BrokenBetweenExpressions(laDiagnosis->text()), qPrintable(laDiagnosis->text()));
        // Shown whole: the label holds every line of it, each line within its width.
        QVERIFY(laDiagnosis->isVisible());
        const QStringList lines = laDiagnosis->text().split(QLatin1Char('\n'));
        const QFontMetrics metrics = laDiagnosis->fontMetrics();
        QVERIFY(static_cast<int>(lines.size()) * metrics.lineSpacing() <= laDiagnosis->height());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) + laDiagnosis->indent() <=
                         laDiagnosis->contentsRect().width(),
                     qPrintable(line));
        }
        QVERIFY(window->centralWidget()->geometry().bottom() < bar->geometry().top());
        // The verdict stays the one the answer check gives.
        QCOMPARE(edEval->text(), right ? QStringLiteral("Your answer is correct!")
                                       : QStringLiteral("False! Correct answer: ") +
                                             Text(SolutionDisplay(drawn.Solution)));

        // Hovering a menu item sends an empty status tip; the diagnosis stays.
        QStatusTipEvent tip{QString()};
        QApplication::sendEvent(window.get(), &tip);
        QCOMPARE(bar->currentMessage(), expected);

        // Until the next equation, and not past it.
        Next(1, 2);
        QVERIFY(bar->currentMessage().isEmpty());
        QVERIFY(laDiagnosis->text().isEmpty());
        Answer(QStringLiteral("12345"));
        QVERIFY(!bar->currentMessage().isEmpty());
        Click(btStart);
        QVERIFY(edEval->text().startsWith(QLatin1String("Correct answers = ")));
        QVERIFY(bar->currentMessage().isEmpty());
    }

    void panelPlace_data() {
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QPoint>("place");
        // The panel is 300 x 100; the answer area of a window at (x, y) starts 200 pixels below
        // its top, its equation 130 pixels below it.
        QTest::newRow("room on the right") << QRect(100, 156, 565, 470) << QPoint(665, 156);
        QTest::newRow("room on the left") << QRect(400, 156, 565, 470) << QPoint(100, 156);
        QTest::newRow("room below") << QRect(238, 156, 565, 470) << QPoint(238, 626);
        QTest::newRow("room above") << QRect(238, 250, 565, 470) << QPoint(238, 150);
        QTest::newRow("no room: over, above the equation")
            << QRect(238, 60, 565, 660) << QPoint(238, 90);
        QTest::newRow("no room above the equation: over it")
            << QRect(238, -50, 565, 800) << QPoint(238, 50);
        QTest::newRow("window past the top: left of it, slid down")
            << QRect(900, -20, 565, 740) << QPoint(600, 0);
        QTest::newRow("window past the bottom: right of it, slid up")
            << QRect(100, 700, 565, 470) << QPoint(665, 668);
        QTest::newRow("no room above the answers") << QRect(238, -150, 565, 900) << QPoint(238, 0);
    }

    void panelPlace() {
        QFETCH(QRect, beside);
        QFETCH(QPoint, place);
        const QRect area(0, 0, 1024, 768);
        const QSize panel(300, 100);
        const TKeepClear keep{QRect(beside.left() + 16, beside.top() + 200, 540, 260),
                              QRect(beside.left() + 160, beside.top() + 130, 396, 31)};
        const std::optional<QPoint> outside = PlaceBeside(beside, panel, area);
        const QPoint placed = outside ? *outside : PlaceOver(beside, panel, area, keep);
        QCOMPARE(placed, place);
        QVERIFY(area.contains(QRect(placed, panel)));
        if (placed.y() > area.top()) QVERIFY(!QRect(placed, panel).intersects(keep.always));
    }

    void hintEnabledWhileAnEquationWaits() {
        QCOMPARE(mHelpHint->text(), QStringLiteral("&Hint"));
        QCOMPARE(mHelpHint->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        edQuestions->setText(QStringLiteral("2"));
        QVERIFY(!mHelpHint->isEnabled());
        Next(1, 2);
        QVERIFY(mHelpHint->isEnabled());
        Answer(QStringLiteral("1"));
        QVERIFY(!mHelpHint->isEnabled());
        Next(2, 2);
        QVERIFY(mHelpHint->isEnabled());
        Click(btStart);  // the last passed over: the score
        QVERIFY(!mHelpHint->isEnabled());
        PressHint();
        QVERIFY(!HintsUp());
        // No hint was taken, so the start built no panel for one.
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("TfHints")) == nullptr);
    }

    void hintsOneAtATime() {
        edQuestions->setText(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(SeedWith(1, 2), 2);
        const std::array<std::string, 3> hints = Hints(drawn.equation);
        QStringList expected;
        for (int press = 0; press < 4; ++press) {
            QTest::keyClicks(edAnswer1, QStringLiteral("1"));
            PressHint();
            if (press < 3) {
                expected << QStringLiteral("%1. %2").arg(press + 1).arg(Text(hints[press]));
            }
            QCOMPARE(Unbroken(HintsShown()), expected.join(QLatin1Char(' ')));
            QVERIFY2(BrokenBetweenExpressions(HintsShown()), qPrintable(HintsShown()));
            // Each hint starts a line of its own with its number.
            for (int hint = 1; hint <= expected.size(); ++hint) {
                QVERIFY(HintsShown().startsWith(QStringLiteral("1. ")));
                QVERIFY(hint == 1 || HintsShown().contains(QStringLiteral("\n%1. ").arg(hint)));
            }
            // The panel sits beside the window and leaves it the keyboard.
            QWidget* panel = HintPanel();
            QVERIFY(panel->isVisible());
            QVERIFY(!panel->isModal());
            QVERIFY(panel->windowFlags().testFlag(Qt::Tool));
            QVERIFY(panel->screen()->availableGeometry().contains(panel->frameGeometry()));
            QCOMPARE(QApplication::activeWindow(), window.get());
            QVERIFY(edAnswer1->hasFocus());
        }
        QCOMPARE(edAnswer1->text(), QStringLiteral("1111"));

        // A right answer after hints counts as right; the next equation starts without hints.
        edAnswer1->clear();
        const QStringList values = Text(drawn.Solution).split(QStringLiteral("; "));
        Answer(values.size() == 2 ? values.join(QLatin1Char('|')) : values[0]);
        QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
        QVERIFY(HintsUp());
        const TDrawnEquation second = Next(1, 2);
        QVERIFY(!HintsUp());
        PressHint();
        QCOMPARE(Unbroken(HintsShown()), QStringLiteral("1. ") + Text(Hints(second.equation)[0]));
        Answer(QString());
        Click(btStart);
        QCOMPARE(edEval->text(), QStringLiteral("Correct answers = 1; Success = 50%"));
    }

    void escapeClosesHints_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("answered");
        QTest::newRow("in the answer box") << "edAnswer1" << false;
        QTest::newRow("on a choice") << "rbSolTwo" << false;
        QTest::newRow("on Start") << "btStart" << false;
        QTest::newRow("on the verdict") << "edEval" << true;
    }

    // Escape closes the panel from wherever the keyboard is, and leaves the keyboard, the
    // answer and the series as they were; the next equation opens without it.
    void escapeClosesHints() {
        QFETCH(QString, focus);
        QFETCH(bool, answered);
        edQuestions->setText(QStringLiteral("2"));
        Next(1, 2);
        QTest::keyClicks(edAnswer1, QStringLiteral("12"));
        PressHint();
        if (answered) Answer(QStringLiteral("3"));
        QVERIFY(HintsUp());
        auto* target = Child<QWidget>(window.get(), qPrintable(focus));
        target->setFocus();
        const QString verdict = edEval->text();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!HintsUp());
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(edAnswer1->text(), answered ? QStringLiteral("123") : QStringLiteral("12"));
        QCOMPARE(edEval->text(), verdict);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 2"));

        // Taken again, then moved on from with Return after the verdict: gone with the equation.
        if (!answered) Answer(QString());
        PressHint();
        QVERIFY(!HintsUp());
        edEval->setFocus();
        QTest::keyClick(edEval, Qt::Key_Return);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 2 / 2"));
        PressHint();
        QVERIFY(HintsUp());
        Answer(QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(edEval->text(), QStringLiteral("Correct answers = 0; Success = 0%"));
        QVERIFY(!HintsUp());
    }

    // Closing the panel loses nothing: the next press brings back the hints taken so far.
    void closedPanelComesBack() {
        edQuestions->setText(QStringLiteral("1"));
        const TDrawnEquation drawn = Next(1, 1);
        PressHint();
        PressHint();
        HintPanel()->close();
        QVERIFY(edAnswer1->hasFocus());
        PressHint();
        const std::array<std::string, 3> hints = Hints(drawn.equation);
        QCOMPARE(Unbroken(HintsShown()), QStringLiteral("1. %1 2. %2 3. %3")
                                             .arg(Text(hints[0]), Text(hints[1]), Text(hints[2])));
    }
};

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

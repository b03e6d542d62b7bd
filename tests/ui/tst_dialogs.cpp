/*
 * Plays series of equations in the main window as a learner would and checks the two dialogs that
 * explain them afterwards: the worked solution and the series review. The tests that play a series
 * set the count, make the next draw known through a seed, answer in the boxes and compare what a
 * dialog shows with what the engine's functions return for the same equation. The dialogs are
 * modal, so a TModalWatch has to stand ready before the key or menu item that opens one; its
 * callback copies the contents into plain structs, and the checks run on those once the dialog has
 * gone. The window and the pointers to its controls are renewed before each test, so no test
 * depends on another.
 */
#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "tarnello/diagnosis.hpp"
#include "tarnello/engine.hpp"
#include "tarnello/explain.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

// Makes a test on the written solution for FindSeed. The match may lie anywhere in the text, so a
// pattern that means the whole solution has to bring its own ^ and $; "; " alone finds two values
// of whatever kind. The expression is captured by value, as the returned function outlives this
// call.
TFits Solution(const char* pattern) {
    const QRegularExpression shape{QString::fromLatin1(pattern)};
    return [shape](const TDrawnEquation& drawn) {
        return shape.match(Text(drawn.Solution)).hasMatch();
    };
}

// An equation with a root that falls outside the domain, and still one inside it.
bool RejectsARoot(const TDrawnEquation& drawn) {
    // An equation that loses all its roots is written "no solution". Let through, it would give
    // the "{A}9" row the text "no solution9" to type instead of a wrong number.
    if (drawn.Solution == "no solution") return false;
    // The solution text lists the values that hold, so a dropped root has to be looked for in the
    // worked steps.
    for (const std::string& line : WorkedSolution(drawn.equation, drawn.Solution)) {
        if (line.find("; rejected") != std::string::npos) return true;
    }
    return false;
}

// A copy of the worked solution dialog, taken while it is open. The flags start as false and the
// texts empty, so a dialog that never opened fails the checks instead of passing them.
struct TWorkedShown {
    QString diagnosis;
    bool diagnosisVisible = false;
    QString steps;
    bool stepsWhole = false;  // every step on one line, none cut off
    bool fits = false;        // the dialog as large as its content and no larger
    bool onScreen = false;    // and no wider than the screen
    QString note;
    bool noteVisible = false;
    QString family;
    bool subscriptsInFont = false;
};

// One row of the review. The flags that start as true are and-ed over the row's cells or lines, so
// a single exception turns them false; anyColoured is or-ed and starts as false.
struct TRowShown {
    QStringList cells;
    QString below;  // the diagnosis under the table while the row is chosen
    bool belowFits = true;
    bool allRed = true;
    bool anyColoured = false;
    bool onBlack = true;  // red reads at 4.5:1 only on a near-black
};

}  // namespace

// The private slots are the tests Qt Test runs, and a slot ending in _data supplies the rows for
// its namesake. The inherited control pointers belong to the window of the current test and are
// good from init to cleanup. A QVERIFY that fails inside a helper returns from that helper alone,
// not from the test that called it.
class TestDialogs : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<TfTarnello> window;
    // Both actions belong to the window, so init looks them up anew for each test.
    QAction* mHelpWorked = nullptr;
    QAction* mFileReview = nullptr;

    void SetCount(int count) const { edQuestions->setText(QString::number(count)); }

    // Prepare has to come before the click, because the click makes the draw. The same button is
    // Start, Next, Evaluation or Restart by turns, so this begins a series as well as going on
    // with one; where the click brings the score, the returned equation is not shown.
    TDrawnEquation Next(std::uint32_t seed, int level, int count) const {
        TDrawnEquation drawn = Prepare(seed, level, count);
        Click(btStart);
        return drawn;
    }

    // Types an answer: "A|B" goes into the two boxes, "(none)" picks No solution, "" nothing.
    void Type(const QString& typed) const {
        // No choice is clicked for typed values: they rely on the window taking the choice from
        // the box that is typed into. The keys add to what a box already holds.
        if (typed == QLatin1String("(none)")) {
            Click(edSolNone);
        } else if (typed.contains(QLatin1Char('|'))) {
            QTest::keyClicks(edAnswer21, typed.section(QLatin1Char('|'), 0, 0));
            QTest::keyClicks(edAnswer22, typed.section(QLatin1Char('|'), 1));
        } else if (!typed.isEmpty()) {
            QTest::keyClicks(edAnswer1, typed);
        }
    }

    // What Type typed, read as Solve reads it.
    static TTypedAnswer Reading(const QString& typed) {
        // The cases and their order mirror Type, and the two have to change together. The bar
        // alone decides on two values: "3|-2" is read as Two with "3" and "-2", while "3 and -2"
        // went into the single box and is read as One.
        if (typed == QLatin1String("(none)")) return ReadAnswer(TChoice::NoSolution, {});
        if (typed.isEmpty()) return ReadAnswer(TChoice::Nothing, {});
        if (typed.contains(QLatin1Char('|'))) {
            return ReadAnswer(TChoice::Two, typed.section(QLatin1Char('|'), 0, 0).toStdString(),
                              typed.section(QLatin1Char('|'), 1).toStdString());
        }
        return ReadAnswer(TChoice::One, typed.toStdString());
    }

    // The answer text Solve builds from what Type typed.
    static QString AnswerText(const QString& typed) {
        // This text is for AnswerIsCorrect, which takes a single string, whereas Diagnose and
        // OtherFormNote get the Reading. Two values are joined as the solution joins them: "3|-2"
        // becomes "3; -2". Solve pressed with nothing chosen stands as "?".
        auto normal = [](const QString& value) {
            return Text(NormaliseAnswer(value.toStdString()));
        };
        if (typed == QLatin1String("(none)")) return QStringLiteral("no solution");
        if (typed.contains(QLatin1Char('|'))) {
            return normal(typed.section(QLatin1Char('|'), 0, 0)) + "; " +
                   normal(typed.section(QLatin1Char('|'), 1));
        }
        return typed.isEmpty() ? QStringLiteral("?") : normal(typed);
    }

    // The way back from a written solution to what Type understands: "3; -2" becomes "3|-2", "no
    // solution" becomes "(none)", and a single value passes through unchanged.
    static QString RightAnswer(const std::string& solution) {
        if (solution == "no solution") return QStringLiteral("(none)");
        return Text(solution).replace(QLatin1String("; "), QLatin1String("|"));
    }

    void Answer(const QString& typed) const {
        Type(typed);
        Click(btSolve);
    }

    // The offscreen platform does not hand activation back when a modal dialog closes.
    void Reactivate() const {
        // The key helpers send to the focus widget, and there is one only while a window of the
        // application is active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Sent to the widget with the focus, as a real key press would be. The window has to be active
    // with a control focused, since there is no fallback here.
    static void PressHint() {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    }

    // The window itself takes the key where no control has the focus. F1 is the shortcut of
    // mHelpWorked, so it opens nothing while that action is disabled, which itemsEnabled relies
    // on.
    void PressF1() const {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_F1);
    }

    // Opens the worked solution with F1 and returns what it showed. PressF1 comes back only when
    // the modal dialog has closed, so all reading happens in the callback, and the watch has to
    // exist before the key is sent.
    TWorkedShown OpenWorked() const {
        TWorkedShown shown;
        const TModalWatch watch([&](QDialog* dialog) {
            auto* steps = Child<QLabel>(dialog, "laSteps");
            auto* note = Child<QLabel>(dialog, "laNote");
            auto* diagnosis = Child<QLabel>(dialog, "laDiagnosis");
            shown.diagnosis = diagnosis->text();
            shown.diagnosisVisible = diagnosis->isVisible();
            shown.steps = steps->text();
            // The lines are measured in the label's own font, as any other would give widths that
            // say nothing about clipping.
            const QFontMetrics lines(steps->font());
            int widest = 0;
            for (const QString& line : shown.steps.split(QLatin1Char('\n'))) {
                widest = std::max(widest, lines.horizontalAdvance(line));
            }
            // contentsRect leaves out the frame but not the label's margin, which has to be taken
            // off each side to get the room the text really has.
            const QRect room = steps->contentsRect().marginsRemoved(
                QMargins(steps->margin(), steps->margin(), steps->margin(), steps->margin()));
            // Without word wrap a line that is too wide would be cut off, so the widest one has to
            // fit. The height counts one line more than there are newlines: five newlines make six
            // lines.
            shown.stepsWhole = !steps->wordWrap() && room.width() >= widest &&
                               room.height() >= lines.lineSpacing() *
                                                    static_cast<int>(shown.steps.count('\n') + 1);
            // Equality catches both faults: a smaller dialog would cut its content, a larger one
            // would leave empty space.
            shown.fits = dialog->size() == dialog->layout()->totalSizeHint();
            shown.onScreen =
                dialog->frameGeometry().width() <= dialog->screen()->availableGeometry().width();
            shown.note = note->text();
            shown.noteVisible = note->isVisible();
            // QFontInfo names the font really in use; the QFont itself would name the one asked
            // for, even where it is not installed.
            shown.family = QFontInfo(steps->font()).family();
            shown.subscriptsInFont = true;
            const QFontMetrics metrics(steps->font());
            // Goes through the subscript digits from 2 to 9; one without a glyph leaves the flag
            // false.
            for (char32_t digit = U'\u2082'; digit <= U'\u2089'; ++digit) {
                shown.subscriptsInFont = shown.subscriptsInFont && metrics.inFontUcs4(digit);
            }
        });
        PressF1();
        // The warnings only put the cause in the log. The test fails through the empty values in
        // shown.
        if (!watch.seen) qWarning("F1 opened no dialog");
        if (watch.title != QLatin1String("Worked solution")) qWarning("F1 opened another dialog");
        Reactivate();
        return shown;
    }

    // The table's rows; closed with its own Close button.
    std::vector<TRowShown> OpenReview() const {
        // Chooses the rows one after another, copies their cells and the diagnosis below, and
        // closes the dialog. The rows are collected outside the callback, so they outlive the
        // dialog.
        std::vector<TRowShown> rows;
        const TModalWatch watch([&](QDialog* dialog) {
            auto* table = Child<QTableWidget>(dialog, "tbSeries");
            // Returning here leaves the list empty, so the callers' comparison of the row count
            // fails.
            if (table->editTriggers() != QAbstractItemView::NoEditTriggers) {
                qWarning("the review can be edited");
                return;
            }
            auto* below = Child<QLabel>(dialog, "laDiagnosis");
            for (int row = 0; row < table->rowCount(); ++row) {
                TRowShown shown;
                // The label below follows the current row, so the row has to be chosen before the
                // label is read.
                table->setCurrentCell(row, 2);
                shown.below = below->text();
                for (const QString& line : below->text().split(QLatin1Char('\n'))) {
                    shown.belowFits = shown.belowFits && below->fontMetrics().horizontalAdvance(
                                                             line) <= below->width();
                }
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* item = table->item(row, column);
                    shown.cells << item->text();
                    // A cell with no colour of its own returns a brush of style NoBrush, whose
                    // colour means nothing. The style therefore tells whether a colour was set,
                    // and the colour is compared only together with it.
                    const QBrush brush = item->foreground();
                    shown.allRed =
                        shown.allRed && brush.style() != Qt::NoBrush && brush.color() == clRed;
                    shown.anyColoured = shown.anyColoured || brush.style() != Qt::NoBrush;
                    // A default brush also reports black as its colour, so an unpainted cell would
                    // pass on the colour alone. SolidPattern proves that the black was really set.
                    shown.onBlack = shown.onBlack && item->background().color() == clBlack &&
                                    item->background().style() == Qt::SolidPattern;
                }
                rows.push_back(shown);
            }
            // This ends the modal dialog and lets the trigger below return.
            Click(Child<QPushButton>(dialog, "btClose"));
        });
        mFileReview->trigger();
        if (watch.title != QLatin1String("Series review")) qWarning("no review dialog opened");
        Reactivate();
        return rows;
    }

    // What opening a dialog must leave as it was. The defaulted comparison covers each member, so
    // a field added here is checked as soon as Shown fills it.
    struct TWindowShown {
        QString eval;
        QColor colour;
        QString caption;
        bool solve;
        QString question;
        QString equation;
        bool worked;
        bool review;

        bool operator==(const TWindowShown&) const = default;
    };

    // The values are given in the order in which TWindowShown declares its members; eval and
    // colour together make up the verdict as the learner sees it.
    TWindowShown Shown() const {
        return {edEval->text(),           edEval->palette().color(QPalette::Text),
                btStart->text(),          btSolve->isEnabled(),
                edQuestion->text(),       edEquation->text(),
                mHelpWorked->isEnabled(), mFileReview->isEnabled()};
    }

private slots:
    // Each test closes its own window, the last one open. Without this, that could ask the
    // application to quit while tests are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Runs before each test and each data row. The window has to be active before any key is sent,
    // and the assignment replaces the control pointers left from the window before.
    void init() {
        window = std::make_unique<TfTarnello>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        TWindowControls::operator=(TWindowControls(*window));
        mHelpWorked = Child<QAction>(window.get(), "mHelpWorked");
        mFileReview = Child<QAction>(window.get(), "mFileReview");
    }

    // Runs after a failed test too. The control and action pointers dangle from here until the
    // next init.
    void cleanup() { window.reset(); }

    // The new items lead their menus, with Exit and About last, as desktop programs have them.
    void itemsInTheMenus() {
        auto* mFile = Child<QMenu>(window.get(), "mFile");
        auto* mHelp = Child<QMenu>(window.get(), "mHelp");
        QCOMPARE(mFileReview->text(), QStringLiteral("&Review series"));
        QCOMPARE(mFile->actions().indexOf(mFileReview), 0);
        // Counted from the end, so items may be added in between without breaking the test. A
        // missing action has index -1 and fails.
        QCOMPARE(mFile->actions().indexOf(Child<QAction>(window.get(), "mFileExit")),
                 mFile->actions().size() - 1);
        QCOMPARE(mHelpWorked->text(), QStringLiteral("&Worked solution"));
        QCOMPARE(mHelpWorked->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(mHelp->actions().indexOf(mHelpWorked), 0);
        QCOMPARE(mHelp->actions().indexOf(Child<QAction>(window.get(), "mHelpAbout")),
                 mHelp->actions().size() - 1);
    }

    // A step is either a caption of btStart, which is then clicked, or one of "right", "wrong" and
    // "count 0". The rows fix two spans: the worked solution is on from Solve until the next click
    // on btStart, and the review from the evaluation until a new series begins.
    void itemsEnabled_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("worked");
        QTest::addColumn<bool>("review");
        // A series of two; "count 0" asks for a series of none before the click.
        const QStringList answered = {"Start", "wrong", "Next", "right"};
        const QStringList finished = answered + QStringList{"Evaluation"};
        QTest::newRow("fresh window") << QStringList() << false << false;
        QTest::newRow("after Start") << QStringList{"Start"} << false << false;
        QTest::newRow("after Solve") << QStringList{"Start", "wrong"} << true << false;
        QTest::newRow("after Next") << QStringList{"Start", "wrong", "Next"} << false << false;
        QTest::newRow("after Solve on the last") << answered << true << false;
        QTest::newRow("after the evaluation") << finished << false << true;
        // Start brings the first equation, Next the second, and the second Next the score. The
        // caption is still Next there because the last equation was not solved; a series with no
        // answers can be reviewed all the same.
        QTest::newRow("last passed over") << QStringList{"Start", "Next", "Next"} << false << true;
        QTest::newRow("after Restart") << finished + QStringList{"Restart"} << false << false;
        QTest::newRow("Solve after Restart")
            << finished + QStringList{"Restart", "right"} << true << false;
        // With a count of 0 Restart begins nothing, so the finished series stays open to review.
        QTest::newRow("no series at Restart")
            << finished + QStringList{"count 0", "Restart"} << false << true;
        QTest::newRow("no series at Start") << QStringList{"count 0", "Start"} << false << false;
    }

    void itemsEnabled() {
        QFETCH(QStringList, steps);
        QFETCH(bool, worked);
        QFETCH(bool, review);
        SetCount(2);
        // Each click gets a seed of its own, and solution follows the latest draw, so "right"
        // answers the equation now shown.
        std::uint32_t seed = 1;
        std::string solution;
        for (const QString& step : steps) {
            if (step == QLatin1String("count 0")) {
                SetCount(0);
            } else if (step == QLatin1String("right")) {
                Answer(RightAnswer(solution));
                QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
            } else if (step == QLatin1String("wrong")) {
                Answer(QString());
            } else {
                // The caption is compared before the click, so a row also fails when the button is
                // not in the state its steps describe.
                QCOMPARE(btStart->text(), step);
                solution = Next(seed++, 3, 2).Solution;
            }
        }
        QCOMPARE(mHelpWorked->isEnabled(), worked);
        QCOMPARE(mFileReview->isEnabled(), review);

        {
            // The braces end this watch before the next one is set up, so each sees only the
            // dialog of its own action.
            const TModalWatch byKey;
            PressF1();
            QCOMPARE(byKey.seen, worked);
            if (worked) QCOMPARE(byKey.title, QStringLiteral("Worked solution"));
        }
        Reactivate();
        const TModalWatch byMenu;
        mFileReview->trigger();
        QCOMPARE(byMenu.seen, review);
        if (review) QCOMPARE(byMenu.title, QStringLiteral("Series review"));
    }

    // noted marks the three rows where the right values come in a form the rules count as wrong:
    // 2.5 for 5/2, 6/8 for 3/4, and two values joined with "and". A digit put after a value makes
    // it wrong: 4 with "{A}7" is typed as 47.
    void workedSolution_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("noted");
        // {A} and {B} stand for the solution's values, {A.} for a half written as a decimal
        // and {A2} for a fraction with numerator and denominator doubled.
        auto row = [](const char* name, const char* shape, bool decimal, const char* typed,
                      bool noted) { QTest::newRow(name) << shape << decimal << typed << noted; };
        row("one value, right", "integer", false, "{A}", false);
        row("one value, wrong", "integer", false, "{A}7", false);
        row("two values, swapped", "two", false, "{B}|{A}", false);
        row("two values, one wrong", "two", false, "{A}|{A}1", false);
        row("no solution, nothing chosen", "none", false, "", false);
        row("a root rejected, wrong", "rejected", false, "{A}9", false);
        row("decimals, wrong", "decimal", true, "{A}9", false);
        row("decimals, format changed after the draw", "decimal", true, "(switch)", false);
        row("2.5 for 5/2", "half", false, "{A.}", true);
        row("6/8 for 3/4", "fraction", false, "{A2}", true);
        row("two values joined with and", "two", false, "{A} and {B}", true);
        // Read as one value, "{A};{B}0" would lose the zero of its second value.
        row("decimals, a zero after the second value", "decimal and integer", true, "{A};{B}0",
            false);
    }

    void workedSolution() {
        QFETCH(QString, shape);
        QFETCH(bool, decimal);
        QFETCH(QString, typed);
        QFETCH(bool, noted);
        // "half" asks for the denominator 2 because {A.} is made by dividing by 2.0: 5/2 gives
        // 2.5, while another denominator would give a different value.
        const QHash<QString, TFits> shapes = {
            {"integer", Solution("^-?\\d+$")},
            {"half", Solution("^-?\\d+/2$")},
            {"fraction", Solution("^-?\\d+/\\d+$")},
            {"decimal", Solution("^-?\\d+\\.\\d*[1-9]$")},
            {"two", Solution("^-?\\d+; -?\\d+$")},
            {"decimal and integer", Solution("^-?\\d+\\.\\d+; -?\\d+$")},
            {"none", Solution("^no solution$")},
            {"rejected", RejectsARoot},
        };
        // Switched before the search and the draw, as the patterns are matched against the
        // solution as written, and one with a decimal point turns up only with this option on.
        if (decimal) Child<QAction>(window.get(), "mOptionsResultDecimal")->trigger();
        const std::uint32_t seed = FindSeed(3, 1, shapes[shape]);
        QVERIFY2(seed != 0, "no equation of that shape");
        SetCount(1);
        const TDrawnEquation drawn = Next(seed, 3, 1);
        const QStringList values = Text(drawn.Solution).split(QStringLiteral("; "));
        if (typed == QLatin1String("(switch)")) {
            // The steps follow the solution as it was written, not the option of the moment.
            Child<QAction>(window.get(), "mOptionsResultFraction")->trigger();
            typed = values[0] + "9";
        }
        // Without a slash the list has one part, so the size is checked before the denominator is
        // used. A replacement does nothing in rows that lack its mark.
        const QStringList fraction = values[0].split(QLatin1Char('/'));
        typed.replace(QLatin1String("{A.}"), QString::number(fraction[0].toInt() / 2.0));
        if (fraction.size() == 2) {
            typed.replace(
                QLatin1String("{A2}"),
                QStringLiteral("%1/%2").arg(fraction[0].toInt() * 2).arg(fraction[1].toInt() * 2));
        }
        typed.replace(QLatin1String("{A}"), values[0]);
        // value(1) gives an empty string where the solution has a single value; values[1] would
        // reach past the end.
        typed.replace(QLatin1String("{B}"), values.value(1));
        Answer(typed);
        // Kept from before the dialog opens, to show at the end that it did not change the
        // verdict.
        const QString verdict = edEval->text();

        const TWorkedShown shown = OpenWorked();
        // The equation heads the steps, numbered from 1.
        QStringList steps;
        // The number is the count of lines so far: none at the equation, which gets no number,
        // then 1 at the first step.
        for (const std::string& line : WorkedSolution(drawn.equation, drawn.Solution)) {
            steps << (steps.isEmpty() ? QString() : QStringLiteral("%1. ").arg(steps.size())) +
                         Text(line);
        }
        // A step too wide for the screen goes on in indented lines, broken between expressions.
        static const QRegularExpression goesOn(QStringLiteral("\n +"));
        // A continuation line is indented and a new step is not, so only the breaks within a step
        // are folded into a space before comparing.
        QCOMPARE(QString(shown.steps).replace(goesOn, QStringLiteral(" ")),
                 steps.join(QLatin1Char('\n')));
        // Finds a break after an operator or an opening bracket, or before an operator or a
        // closing bracket. A minus at the start of a line counts only with a space after it: "- 3"
        // was torn from its left side, "-3" is a signed value.
        static const QRegularExpression inside(QStringLiteral("[-+=/(<>] *\n|\n *([+=/)<>·]|- )"));
        QVERIFY2(!inside.match(shown.steps).hasMatch(), qPrintable(shown.steps));
        QVERIFY(shown.onScreen);
        QVERIFY(shown.steps.startsWith(Text(drawn.Equation)));
        QVERIFY(shown.stepsWhole);
        QVERIFY(shown.fits);
        // What went wrong heads the steps; a right answer has nothing to head them with. Where
        // the status bar sends the learner to the worked solution, its heading says no more.
        const QString diagnosis =
            Text(Diagnose(Reading(typed), drawn.equation, drawn.Solution).Text())
                .replace(QLatin1String("; the worked solution shows each step."),
                         QLatin1String("."));
        QVERIFY2(!shown.diagnosis.contains(QLatin1String("worked solution")),
                 qPrintable(shown.diagnosis));
        // The heading may be broken into lines to fit, so its newlines are read as spaces.
        QCOMPARE(QString(shown.diagnosis).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 verdict.startsWith(QLatin1String("False")) ? diagnosis : QString());
        QCOMPARE(shown.diagnosisVisible, !shown.diagnosis.isEmpty());
        // The note reads the values as they were typed, and has nothing to say on a right answer.
        const bool right = AnswerIsCorrect(AnswerText(typed).toStdString(), drawn.Solution);
        const QString note =
            right ? QString() : Text(OtherFormNote(Reading(typed), drawn.equation, drawn.Solution));
        // Compared with the table's own column as well, or a note that the engine left empty would
        // match an empty label unnoticed.
        QCOMPARE(!note.isEmpty(), noted);
        QCOMPARE(QString(shown.note).replace(QLatin1Char('\n'), QLatin1Char(' ')), note);
        QCOMPARE(shown.noteVisible, noted);
        QCOMPARE(shown.family, QStringLiteral("DejaVu Sans"));
        QVERIFY(shown.subscriptsInFont);
        // The note explains; the verdict stays as the rules decided.
        QCOMPARE(edEval->text(), verdict);
    }

    // Five equations, five outcomes: right; right with the values swapped, after one hint; wrong;
    // passed over after two hints; and Solve with nothing chosen. Two of five are right, hence the
    // 40%.
    void reviewRows() {
        const int count = 5;
        // The seeds are sought with the level and count of the later draw. A failure stops the
        // program, as QVERIFY2 returns without a value and cannot stand in a lambda that has to
        // return one.
        auto seedFor = [&](const TFits& fits) {
            const std::uint32_t seed = FindSeed(3, count, fits);
            if (seed == 0) qFatal("no equation of that shape");
            return seed;
        };
        const std::uint32_t two = seedFor(Solution("; "));
        const std::uint32_t fraction = seedFor(Solution("/"));
        SetCount(count);

        const TDrawnEquation first = Next(1, 3, count);
        Answer(RightAnswer(first.Solution));
        const TDrawnEquation second = Next(two, 3, count);
        const QStringList values = Text(second.Solution).split(QStringLiteral("; "));
        PressHint();
        Answer(values[1] + "|" + values[0]);
        const TDrawnEquation third = Next(fraction, 3, count);
        // Five presses, but there are three hints, so the review has to show 3.
        for (int press = 0; press < 5; ++press) PressHint();
        Answer(QStringLiteral("7x"));
        const TDrawnEquation fourth = Next(4, 3, count);
        PressHint();
        PressHint();
        // The fourth equation had no answer, so this click passes it over and it is reviewed as
        // "not answered".
        const TDrawnEquation fifth = Next(5, 3, count);
        Answer(QString());
        Click(btStart);
        QCOMPARE(edEval->text(), QStringLiteral("Correct answers = 2; Success = 40%"));

        const std::vector<TRowShown> rows = OpenReview();
        QCOMPARE(rows.size(), std::size_t{5});
        // Builds the seven cells of a row as expected. No hints leave the cell empty, not "0", and
        // a diagnosis belongs only to an answer that was given and wrong; "?" from an empty Solve
        // counts as given.
        auto cells = [](int number, const TDrawnEquation& drawn, const QString& answer,
                        bool correct, const QString& hints = QString()) {
            const QString diagnosis =
                correct || answer == QLatin1String("not answered")
                    ? QString()
                    : Text(Diagnose(answer.toStdString(), drawn.equation, drawn.Solution).Text());
            return QStringList{QString::number(number),
                               Text(drawn.Equation),
                               answer,
                               Text(drawn.Solution),
                               correct ? "correct" : "wrong",
                               hints,
                               diagnosis};
        };
        QCOMPARE(rows[0].cells, cells(1, first, Text(first.Solution), true));
        QCOMPARE(rows[1].cells, cells(2, second, values[1] + "; " + values[0], true, "1"));
        QCOMPARE(rows[2].cells, cells(3, third, "7x", false, "3"));
        QCOMPARE(rows[3].cells, cells(4, fourth, "not answered", false, "2"));
        QCOMPARE(rows[4].cells, cells(5, fifth, "?", false));
        // Makes sure a diagnosis was really there, or the comparison above could have matched two
        // empty texts.
        QVERIFY(!rows[2].cells.last().isEmpty());
        // The chosen row's diagnosis stands whole below the table, however long.
        for (const TRowShown& row : rows) {
            QCOMPARE(QString(row.below).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                     row.cells.last());
            QVERIFY(row.belowFits);
        }
        // The first two rows are right and may have no colour of their own; the other three have
        // to be red on black in all their cells.
        for (int i = 0; i < 5; ++i) {
            const bool wrong = i >= 2;
            QVERIFY2(wrong ? rows[i].allRed : !rows[i].anyColoured, qPrintable(rows[i].cells[0]));
            QVERIFY2(!wrong || rows[i].onBlack, qPrintable(rows[i].cells[0]));
        }

        // The next series is reviewed alone.
        SetCount(1);
        const TDrawnEquation again = Next(6, 3, 1);
        Answer(RightAnswer(again.Solution));
        Click(btStart);
        const std::vector<TRowShown> after = OpenReview();
        // One row, numbered 1 again: nothing is left of the five before it.
        QCOMPARE(after.size(), std::size_t{1});
        QCOMPARE(after[0].cells, cells(1, again, Text(again.Solution), true));
    }

    void reviewAsTyped_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("correct");
        // {A} and {B} stand for the solution's values.
        QTest::newRow("zeros after a whole number") << "integer"
                                                    << "{A}.000" << true;
        QTest::newRow("zeros after a decimal") << "decimal"
                                               << "{A}0" << true;
        QTest::newRow("zeros in both boxes") << "two"
                                             << "{A}.0|{B}.00" << true;
        QTest::newRow("two values in one box") << "two"
                                               << "{B}.00; {A}." << true;
        // One zero more than in the first row: for the solution 4, "4.000" counts as right and
        // "4.0000" does not.
        QTest::newRow("four zeros") << "integer"
                                    << "{A}.0000" << false;
    }

    // The review shows what the learner typed, not the form it was compared in.
    void reviewAsTyped() {
        QFETCH(QString, shape);
        QFETCH(QString, typed);
        QFETCH(bool, correct);
        const QHash<QString, TFits> shapes = {
            {"integer", Solution("^-?\\d+$")},
            {"decimal", Solution("^-?\\d+\\.\\d+$")},
            {"two", Solution("^-?\\d+; -?\\d+$")},
        };
        // On for all the rows. Whole numbers are still written without a point, or the shapes
        // "integer" and "two" would find no seed.
        Child<QAction>(window.get(), "mOptionsResultDecimal")->trigger();
        const std::uint32_t seed = FindSeed(3, 1, shapes[shape]);
        QVERIFY2(seed != 0, "no equation of that shape");
        SetCount(1);
        const TDrawnEquation drawn = Next(seed, 3, 1);
        const QStringList values = Text(drawn.Solution).split(QStringLiteral("; "));
        typed.replace(QLatin1String("{A}"), values[0]);
        typed.replace(QLatin1String("{B}"), values.value(1));
        Answer(typed);
        QCOMPARE(edEval->text() == QLatin1String("Your answer is correct!"), correct);
        Click(btStart);
        const std::vector<TRowShown> rows = OpenReview();
        QCOMPARE(rows.size(), std::size_t{1});
        // Only the join between the boxes differs from what was typed: "3.0|-2.00" is shown as
        // "3.0; -2.00", zeros and all.
        QCOMPARE(rows[0].cells.at(2), QString(typed).replace(QLatin1Char('|'), "; "));
    }

    void dialogsLeaveTheWindowAlone_data() {
        QTest::addColumn<int>("answered");  // equations answered of the two, the first wrong
        QTest::addColumn<bool>("evaluated");
        QTest::newRow("worked solution, mid-series") << 1 << false;
        QTest::newRow("worked solution, last equation") << 2 << false;
        QTest::newRow("review, after the evaluation") << 2 << true;
    }

    void dialogsLeaveTheWindowAlone() {
        QFETCH(int, answered);
        QFETCH(bool, evaluated);
        SetCount(2);
        Next(1, 3, 2);
        Answer(QStringLiteral("7x"));
        // With one equation answered this stays empty until the series goes on below.
        TDrawnEquation drawn;
        if (answered == 2) {
            drawn = Next(2, 3, 2);
            Answer(RightAnswer(drawn.Solution));
        }
        if (evaluated) Click(btStart);

        const TWindowShown before = Shown();
        // Opened twice, so that something left over from the first time would show in the second.
        for (int twice = 0; twice < 2; ++twice) {
            if (evaluated) {
                QCOMPARE(OpenReview().size(), std::size_t{2});
            } else {
                QVERIFY(!OpenWorked().steps.isEmpty());
            }
            QVERIFY(Shown() == before);
        }

        // The series goes on as if nothing had been opened.
        if (answered == 1) {
            drawn = Next(2, 3, 2);
            QCOMPARE(edEquation->text(), Text(drawn.Equation));
            Answer(RightAnswer(drawn.Solution));
        }
        // All the rows end here with one wrong and one right answer. Where the score was already
        // out, it has to have outlasted both openings of the review.
        if (!evaluated) Click(btStart);
        QCOMPARE(edEval->text(), QStringLiteral("Correct answers = 1; Success = 50%"));
        const std::vector<TRowShown> rows = OpenReview();
        QCOMPARE(rows.size(), std::size_t{2});
        // value(4) gives an empty string for a row that is too short, so the comparison fails
        // instead of reaching past the end.
        QCOMPARE(rows[0].cells.value(4), QStringLiteral("wrong"));
        QCOMPARE(rows[1].cells.value(4), QStringLiteral("correct"));
    }

    // The record grows with the equations shown, not with the count typed.
    void largestSeries() {
        // The largest value of a signed 32-bit int. A record with room for the whole count would
        // need over two thousand million entries at Start.
        edQuestions->setText(QStringLiteral("2147483647"));
        {
            // Watches for an error message at Start, and ends with the braces so that OpenWorked
            // can set up its own watch.
            const TModalWatch error;
            const TDrawnEquation drawn = Next(1, 3, 2147483647);
            QVERIFY(!error.seen);
            QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 2147483647"));
            Answer(RightAnswer(drawn.Solution));
        }
        QCOMPARE(edEval->palette().color(QPalette::Text), clLime);
        QVERIFY(!OpenWorked().steps.isEmpty());
    }
};

// Supplies main and runs the slots. As the Q_OBJECT class stands in a .cpp file, its moc output
// has to be included below, or its meta-object would be missing at link time.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

// What a screen reader learns from the window: the choices as radio buttons, the equation, the
// verdict and the score in words, where the focus brings them; the diagnosis, the hints and the
// worked steps with their text.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "tarnello/diagnosis.hpp"
#include "tarnello/engine.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/spoken.hpp"
#include "tfhints.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

QString Said(const std::string& shown) { return Text(English(Spoken(shown))); }

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (accessible == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

// What a label read item by item says, an item a line.
QString ItemsSaid(QObject* label) {
    QAccessibleInterface* list = Accessible(label);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (item->role() != QAccessible::ListItem || item->parent() != list ||
            list->indexOfChild(item) != i)
            return QStringLiteral("item %1 is no item of the list").arg(i);
        items << item->text(QAccessible::Name);
    }
    return items.join(QLatin1Char('\n'));
}

// The item of the list that has the keyboard, as a reader finds it.
QString FocusedItem(QObject* label) {
    QAccessibleInterface* item = Accessible(label)->focusChild();
    if (item == nullptr) return QStringLiteral("no item");
    if (!item->state().focused) return QStringLiteral("an item not focused");
    return item->text(QAccessible::Name);
}

// A reader would garble or drop these; a spoken text holds none.
bool InWords(const QString& text) {
    static const QRegularExpression notation(QStringLiteral("[=<>+/()²₂-₉]| -|^-"));
    return !notation.match(text).hasMatch();
}

// The first seed whose level 3 equation has that many solutions (0, 1 or 2).
std::uint32_t SeedWith(int solutions, int count) {
    return FindSeed(3, count, [solutions](const TDrawnEquation& drawn) {
        const int found = drawn.Solution == "no solution"                  ? 0
                          : drawn.Solution.find("; ") != std::string::npos ? 2
                                                                           : 1;
        return found == solutions && drawn.Equation.find('-') != std::string::npos;
    });
}

}  // namespace

class TestAccessibility : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<TfTarnello> window;

    TDrawnEquation Next(std::uint32_t seed, int count) const {
        TDrawnEquation drawn = Prepare(seed, 3, count);
        Click(btStart);
        return drawn;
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

    // Qt reports a radio button that keeps no group of its own as a check box.
    void choicesAreRadioButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << "rbSolOne"
                             << "One solution:";
        QTest::newRow("two") << "rbSolTwo"
                             << "Two solutions:";
        QTest::newRow("none") << "edSolNone"
                              << "No solution";
    }

    void choicesAreRadioButtons() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        edQuestions->setText(QStringLiteral("2"));
        Next(1, 2);
        auto* chosen = Child<QRadioButton>(window.get(), qPrintable(button));
        QAccessibleInterface* accessible = Accessible(chosen);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(accessible->state().checkable);
        QVERIFY(!accessible->state().checked);

        // Pressed as a reader presses it, it is chosen and the other two are not.
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(chosen->isChecked());
        for (QRadioButton* choice : {rbSolOne, rbSolTwo, edSolNone}) {
            QCOMPARE(Accessible(choice)->state().checked, choice == chosen);
        }
    }

    // Each choice stays a stop of its own for Tab.
    void choicesAreThreeTabStops() {
        edQuestions->setText(QStringLiteral("2"));
        Next(1, 2);
        rbSolOne->setFocus(Qt::TabFocusReason);
        QList<QWidget*> reached{rbSolOne};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QCOMPARE(reached, (QList<QWidget*>{rbSolOne, edAnswer1, rbSolTwo, edAnswer21, edAnswer22,
                                           edSolNone}));
    }

    // The equation is said as the focus arrives in the answer box; the verdict, with the
    // diagnosis, as the focus moves to it; the score likewise, also when Return on the last
    // verdict brings it.
    void seriesInWords_data() {
        QTest::addColumn<int>("solutions");
        QTest::addColumn<QString>("typed");  // "(none)" picks No solution, {A} the first value
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << 1 << "{A}" << true;
        QTest::newRow("wrong") << 1 << "-{A}" << false;
        QTest::newRow("two values, one given") << 2 << "{A}" << false;
        QTest::newRow("no solution, right") << 0 << "(none)" << true;
        QTest::newRow("a value where none is") << 0 << "7/9" << false;
    }

    void seriesInWords() {
        QFETCH(int, solutions);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        edQuestions->setText(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(SeedWith(solutions, 2), 2);

        QCOMPARE(Accessible(edEquation)->role(), QAccessible::StaticText);
        QVERIFY(Accessible(edEquation)->textInterface() == nullptr);
        QCOMPARE(Name(edEquation), Said(drawn.Equation));
        QVERIFY2(InWords(Name(edEquation)), qPrintable(Name(edEquation)));
        QCOMPARE(QApplication::focusWidget(), edAnswer1);
        QCOMPARE(Name(edAnswer1),
                 QStringLiteral("Equation 1 of 2: %1. Solution").arg(Said(drawn.Equation)));

        std::string answer = "no solution";
        if (typed == QLatin1String("(none)")) {
            Click(edSolNone);
        } else {
            typed.replace(QLatin1String("{A}"),
                          Text(drawn.Solution).section(QLatin1String("; "), 0, 0));
            typed.replace(QLatin1String("--"), QString());
            QTest::keyClicks(edAnswer1, typed);
            answer = typed.toStdString();
        }
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        QCOMPARE(edEval->text().startsWith(QLatin1String("Your answer is correct!")), right);

        QCOMPARE(QApplication::focusWidget(), edEval);
        QCOMPARE(Accessible(edEval)->role(), QAccessible::StaticText);
        const std::string diagnosis =
            right ? std::string() : Diagnose(answer, drawn.equation, drawn.Solution).Text();
        const QString verdict = Said(edEval->text().toStdString());
        QCOMPARE(Name(edEval), right ? verdict : verdict + QStringLiteral(". ") + Said(diagnosis));
        QVERIFY2(InWords(Name(edEval)), qPrintable(Name(edEval)));
        // The status bar's diagnosis is there to read too.
        auto* laDiagnosis = Child<QLabel>(window->statusBar(), "laDiagnosis");
        QCOMPARE(Name(laDiagnosis), right ? QStringLiteral("Diagnosis") : Said(diagnosis));

        // Return on the verdict moves on, and the new equation comes to the answer box.
        const TDrawnEquation second = Prepare(7, 3, 2);
        QTest::keyClick(edEval, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edAnswer1);
        QCOMPARE(Name(edAnswer1),
                 QStringLiteral("Equation 2 of 2: %1. Solution").arg(Said(second.Equation)));
        QCOMPARE(Name(edEval), QStringLiteral("Verdict"));

        QTest::keyClicks(edAnswer1, QStringLiteral("12345"));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edEval);
        const QString score = QStringLiteral("Correct answers equals %1; Success equals %2 percent")
                                  .arg(right ? 1 : 0)
                                  .arg(right ? 50 : 0);
        QTest::keyClick(edEval, Qt::Key_Return);
        QVERIFY(edEval->text().startsWith(QLatin1String("Correct answers = ")));
        QCOMPARE(Name(edEval), score);
        // The verdict had the focus, which would not move to the score: it goes to Restart,
        // which says the score.
        QCOMPARE(QApplication::focusWidget(), btStart);
        QCOMPARE(Accessible(btStart)->text(QAccessible::Description), score);
        QCOMPARE(Name(edAnswer1), QStringLiteral("Solution"));
        // And no further Return starts another series; a click on Restart does, and the score
        // goes with it.
        QTest::keyClick(btStart, Qt::Key_Return);
        QCOMPARE(btStart->text(), QStringLiteral("Restart"));
        Click(btStart);
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QVERIFY(Accessible(btStart)->text(QAccessible::Description).isEmpty());
    }

    // Where the score comes by a click on Evaluation, the focus moves to it.
    void scoreByClick() {
        edQuestions->setText(QStringLiteral("1"));
        Next(1, 1);
        Click(btSolve);
        Click(btStart);
        QCOMPARE(QApplication::focusWidget(), edEval);
        QCOMPARE(Name(edEval),
                 QStringLiteral("Correct answers equals 0; Success equals 0 percent"));
    }

    // The panel's label was named "Hints" and hid them; now each hint taken is there in words.
    void hintsInWords() {
        edQuestions->setText(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(SeedWith(2, 2), 2);
        const std::array<std::string, 3> hints = Hints(drawn.equation);
        QTest::keyClick(edAnswer1, Qt::Key_H, Qt::ControlModifier);
        auto* laHints = Child<QLabel>(Child<QWidget>(window.get(), "TfHints"), "laHints");
        QCOMPARE(Accessible(laHints)->role(), QAccessible::List);
        QCOMPARE(Name(laHints), QStringLiteral("Hints"));
        QCOMPARE(ItemsSaid(laHints), QStringLiteral("1. ") + Said(hints[0]));
        QTest::keyClick(edAnswer1, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(ItemsSaid(laHints),
                 QStringLiteral("1. %1\n2. %2").arg(Said(hints[0]), Said(hints[1])));
        QVERIFY2(InWords(ItemsSaid(laHints)), qPrintable(ItemsSaid(laHints)));
    }

    // The worked solution's labels were named "Steps" and "Diagnosis"; now they say their
    // text, the equation first and each step numbered on a line of its own.
    void workedSolutionInWords() {
        edQuestions->setText(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(SeedWith(2, 2), 2);
        QTest::keyClicks(edAnswer1, QStringLiteral("5"));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        const std::vector<std::string> steps = WorkedSolution(drawn.equation, drawn.Solution);
        QStringList expected{Said(steps[0])};
        for (std::size_t i = 1; i < steps.size(); ++i) {
            expected << QStringLiteral("%1. %2").arg(i).arg(Said(steps[i]));
        }
        QString stepsSaid;
        QString diagnosisSaid;
        TModalWatch watch([&](QDialog* dialog) {
            stepsSaid = ItemsSaid(Child<QLabel>(dialog, "laSteps"));
            diagnosisSaid = Name(Child<QLabel>(dialog, "laDiagnosis"));
        });
        Child<QAction>(window.get(), "mHelpWorked")->trigger();
        QVERIFY(watch.seen);
        QCOMPARE(stepsSaid, expected.join(QLatin1Char('\n')));
        QVERIFY2(InWords(stepsSaid), qPrintable(stepsSaid));
        // The heading of the worked solution sends the learner nowhere else.
        QCOMPARE(diagnosisSaid,
                 Said(QString::fromStdString(Diagnose("5", drawn.equation, drawn.Solution).Text())
                          .replace(QLatin1String("; the worked solution shows "
                                                 "each step."),
                                   QLatin1String("."))
                          .toStdString()));
    }

    // Where the panel has the keyboard (a screen reader gives it), the next hint is taken as in
    // the window (a tool window keeps its window's shortcuts) and is the item the keyboard is
    // on; Up and Down go back and forth.
    void hintsOneByOne() {
        const TDrawnEquation drawn = Next(SeedWith(2, 2), 2);
        const std::array<std::string, 3> hints = Hints(drawn.equation);
        const auto said = [&](int i) { return QStringLiteral("%1. ").arg(i + 1) + Said(hints[i]); };
        QTest::keyClick(edAnswer1, Qt::Key_H, Qt::ControlModifier);
        auto* panel = Child<QWidget>(window.get(), "TfHints");
        auto* laHints = Child<QLabel>(panel, "laHints");
        dynamic_cast<TfHints*>(panel)->TakeKeyboard();
        QTRY_COMPARE(QApplication::focusWidget(), laHints);
        QCOMPARE(FocusedItem(laHints), said(0));
        QTest::keyClick(laHints, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(ItemsSaid(laHints), said(0) + QLatin1Char('\n') + said(1));
        QTest::keyClick(laHints, Qt::Key_Down);
        QCOMPARE(FocusedItem(laHints), said(1));
        QTest::keyClick(laHints, Qt::Key_Down);
        QCOMPARE(FocusedItem(laHints), said(1));
        QTest::keyClick(laHints, Qt::Key_Up);
        QCOMPARE(FocusedItem(laHints), said(0));
        QTest::keyClick(laHints, Qt::Key_Up);
        QCOMPARE(FocusedItem(laHints), said(0));
    }

    // Up and Down go through the worked solution's steps one at a time, each placed on its own
    // lines; the dialog still closes on Return.
    void workedSolutionStepByStep() {
        const TDrawnEquation drawn = Next(SeedWith(2, 2), 2);
        QTest::keyClicks(edAnswer1, QStringLiteral("5"));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        const std::vector<std::string> steps = WorkedSolution(drawn.equation, drawn.Solution);
        QVERIFY(steps.size() >= 3);
        const auto said = [&](std::size_t i) {
            return i == 0 ? Said(steps[0]) : QStringLiteral("%1. %2").arg(i).arg(Said(steps[i]));
        };
        QStringList heard;
        bool placed = true;
        bool closed = false;
        TModalWatch watch([&](QDialog* dialog) {
            auto* laSteps = Child<QLabel>(dialog, "laSteps");
            QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, "btClose"));
            QTest::mouseClick(laSteps, Qt::LeftButton);
            heard << FocusedItem(laSteps);
            for (std::size_t i = 1; i < steps.size(); ++i) {
                QTest::keyClick(laSteps, Qt::Key_Down);
                heard << FocusedItem(laSteps);
            }
            QTest::keyClick(laSteps, Qt::Key_Up);
            heard << FocusedItem(laSteps);
            QAccessibleInterface* list = Accessible(laSteps);
            for (int i = 1; i < list->childCount(); ++i) {
                const QRect above = list->child(i - 1)->rect();
                const QRect below = list->child(i)->rect();
                placed = placed && !above.isEmpty() && above.bottom() < below.top() &&
                         list->rect().contains(below);
            }
            QTest::keyClick(laSteps, Qt::Key_Return);
            closed = !dialog->isVisible();
        });
        Child<QAction>(window.get(), "mHelpWorked")->trigger();
        QVERIFY(watch.seen);
        QStringList expected;
        for (std::size_t i = 0; i < steps.size(); ++i) expected << said(i);
        expected << said(steps.size() - 2);
        QCOMPARE(heard, expected);
        QVERIFY(placed);
        QVERIFY(closed);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

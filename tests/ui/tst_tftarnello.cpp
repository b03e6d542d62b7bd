/*
 * Drives a live TfTarnello window with simulated clicks and keys and compares what its widgets
 * show with equations drawn beforehand from the same seed. For each test, and for each data row,
 * init() shows a new window and refreshes the control pointers, and cleanup() destroys it and
 * restores the palette. A typical test fixes the seed, keeps the equation to expect, presses Start
 * or Next, answers, and reads the verdict or score. The seeding has to come before the press that
 * draws, and a dialog watch before the action that opens the dialog. Functions ending in _data
 * supply the rows for the function of the same name.
 */
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "brokentext.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/engine.hpp"
#include "tarnello/version.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

// Relative luminance and contrast ratio as WCAG defines them.
double Luminance(const QColor& colour) {
    // Turns a channel of 0 to 255 into linear light, because the weights below apply to light and
    // not to stored sRGB values. Grey 192 is 0.753 as stored and about 0.527 as light.
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        // Channels up to 10 take the straight branch (10 / 255 = 0.0392), those from 11 on the
        // power curve (11 / 255 = 0.0431).
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1, the range Contrast()
    // counts on.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The order of the two colours makes no difference, as the lighter one goes on top of the
// fraction. The result runs from 1 for equal luminance to 21 for black and white (1.05 / 0.05),
// and the added 0.05 keeps black from dividing by zero. Black on grey 192 comes to about 11.5.
double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The result of InkOf(). Both colours start out invalid and stay so if there were no pixels to
// count.
struct TInk {
    QColor text;
    QColor background;
};

// What a widget shows, from its pixels: the commonest colour inside its frame is the background,
// the one that stands out most from it is the text.
TInk InkOf(QWidget* widget) {
    // grab() paints the widget into an image of its own, so the measurement does not depend on
    // other windows covering it.
    const QImage image = widget->grab().toImage();
    // Four pixels go from each side so that the frame's lines are not taken for text. At a scale
    // of 1 a box of 548 x 31 leaves 540 x 23 to count.
    const QRect inside = image.rect().adjusted(4, 4, -4, -4);
    QHash<QRgb, int> counts;
    // bottom() and right() of a QRect name the last row and column inside it, hence the <= in both
    // loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    TInk ink;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        // This holds as long as the background covers more pixels than any other single colour. On
        // a tie the first in the hash's order wins, and that order is not fixed.
        if (count.value() > most) {
            most = count.value();
            ink.background = QColor(count.key());
        }
    }
    double best = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        // The blended pixels at the edges of smoothed letters lie between the text and the
        // background, so they contrast less than the full ink and lose to it here.
        const double contrast = Contrast(QColor(count.key()), ink.background);
        // The background is among the colours tried and scores 1, which beats the initial 0. A
        // widget of one flat colour therefore returns text equal to background, and contrast()
        // then sees a ratio of 1 and fails, as it should for a text that cannot be seen.
        if (contrast > best) {
            best = contrast;
            ink.text = QColor(count.key());
        }
    }
    return ink;
}

// A dark palette of the kind desktops offer: light text on dark faces.
QPalette DarkPalette() {
    // This constructor takes the button colour and then the window colour and derives the other
    // roles from them; the lines below replace the derived ones that matter here. contrast() waits
    // for the window colour, 45, to turn up as the Base of edEquation.
    QPalette palette(QColor(53, 53, 53), QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    // Grey 160 on the Base of 30 comes to about 6.4:1 by Contrast(), above the 4.5 that contrast()
    // asks for.
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Turns the solution as it is drawn into the wording of the verdict: "2; -3/4" becomes "x = 2 or x
// = -3/4", and "no solution" stays as it is. The replacing is done on a copy, as QString::replace
// changes the string it is called on.
QString ShownSolution(const QString& solution) {
    if (solution == QLatin1String("no solution")) return solution;
    return QStringLiteral("x = ") + QString(solution).replace(QLatin1String("; "), " or x = ");
}

}  // namespace

// The fixture that holds the one window under test. Controls used below without a declaration
// here, such as btStart and edEval, come from the private base. Those pointers and laResult point
// into the window, so they hold from init() until the window is reset.
class TestTfTarnello : public QObject, private TWindowControls {
    Q_OBJECT

    std::unique_ptr<TfTarnello> window;
    // The application's palette from before the first test, which cleanup() puts back after each
    // one.
    QPalette lightPalette;
    QLabel* laResult = nullptr;

    // Searches under the current window by object name, so it needs the window that init() has
    // made.
    template <typename T>
    T* Find(const char* name) const {
        return Child<T>(window.get(), name);
    }

    // Fires the action directly without opening its menu, and returns once the handler is done. If
    // the handler runs a modal dialog, a TModalWatch has to exist before this call.
    void Trigger(const char* action) const { Find<QAction>(action)->trigger(); }

    QRadioButton* Chosen() const {
        // Returns the first checked button and would not notice a second one; choicesExclusive()
        // lists them all for that reason. nullptr means that no choice is made.
        for (QRadioButton* button : {rbSolOne, rbSolTwo, edSolNone}) {
            if (button->isChecked()) return button;
        }
        return nullptr;
    }

    // setText goes past the filtering of typed keys, so a test can put "abc" or "-3" in the box.
    // What the keyboard may enter is tested in countBoxTakesDigitsFromKeyboard().
    void SetCount(const QString& text) const { edQuestions->setText(text); }

    // Shows the next equation with a known seed and says which it is.
    TDrawnEquation Next(std::uint32_t seed, int level, int count) const {
        // The seeding has to come before the click, which makes the window draw. Level and count
        // must be those the running series uses, not those the menu or the box may show by now, or
        // the returned equation is not the one on the screen.
        const TDrawnEquation drawn = Prepare(seed, level, count);
        Click(btStart);
        return drawn;
    }

    // Types the right answer in the boxes that fit it, without pressing Solve.
    QLineEdit* TypeRight(const QString& solution) const {
        // The returned box is one in which Return can submit the answer. For "no solution" nothing
        // is typed and edAnswer1 is returned all the same, since Return works from there too.
        if (solution == QLatin1String("no solution")) {
            Click(edSolNone);
            return edAnswer1;
        }
        // A single value gives a list of one and "A; B" a list of two. The keys are added to what
        // a box already holds, so the boxes should be empty when this is called.
        const QStringList values = solution.split(QStringLiteral("; "));
        if (values.size() == 1) {
            QTest::keyClicks(edAnswer1, solution);
            return edAnswer1;
        }
        QTest::keyClicks(edAnswer21, values[0]);
        QTest::keyClicks(edAnswer22, values[1]);
        return edAnswer22;
    }

    // QCOMPARE and QVERIFY return only from the function they stand in. When a helper like this
    // one fails, the failure is recorded but the calling test runs on.
    void VerifyDefaultColour(const QLineEdit* box) const {
        QCOMPARE(box->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
        // A line without a verdict has the window's own face as its ground, so a ground left over
        // from a coloured verdict shows up here.
        QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    }

    // The whole state expected after any press that shows an equation, whether it came from Start,
    // Next, Restart or Return. Numbers count from 1. The focus check needs an active window, which
    // is why init() waits for activation.
    void VerifyFreshEquation(const TDrawnEquation& drawn, int number, int count) const {
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation %1 / %2").arg(number).arg(count));
        QCOMPARE(edEquation->text(), Text(drawn.Equation));
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QVERIFY(btSolve->isEnabled());
        QVERIFY(edAnswer1->hasFocus());
        QVERIFY(edAnswer1->text().isEmpty());
        QVERIFY(edAnswer21->text().isEmpty());
        QVERIFY(edAnswer22->text().isEmpty());
        QCOMPARE(Chosen(), nullptr);
        QVERIFY(edEval->text().isEmpty());
        VerifyDefaultColour(edEval);
    }

    // The state once the score is out: the counter is back at 0 / 0, the equation is gone and
    // Solve is off. Since "Equation 0 / 0" cannot belong to a running series, it also proves that
    // no new one has begun.
    void VerifyEvaluation(const QString& text, const QColor& colour) const {
        QCOMPARE(edEval->text(), text);
        QCOMPARE(edEval->palette().color(QPalette::Text), colour);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 0 / 0"));
        QVERIFY(edEquation->text().isEmpty());
        QCOMPARE(btStart->text(), QStringLiteral("Restart"));
        QVERIFY(!btSolve->isEnabled());
    }

    // A series of one, answered right or left unanswered, ending at Restart.
    void RunShortSeries(bool right) const {
        // This assumes that level 3 is still the one marked, so it has to run before a test
        // changes the level. It leaves "1" in the count box.
        SetCount(QStringLiteral("1"));
        const TDrawnEquation drawn = Next(7, 3, 1);
        if (right) {
            TypeRight(Text(drawn.Solution));
            Click(btSolve);
        }
        // After Solve this press is the one on Evaluation. Without an answer the button still
        // reads Next, and on the last equation that leads to the score as well.
        Click(btStart);
        QCOMPARE(btStart->text(), QStringLiteral("Restart"));
    }

private slots:
    void initTestCase() {
        // Closing or deleting the window must not end the event loops that the dialogs run.
        QApplication::setQuitOnLastWindowClosed(false);
        lightPalette = QApplication::palette();
    }

    void init() {
        // The order matters: the focus checks need the window shown and active, and the pointers
        // can only be taken from a window that exists. If activation fails, QVERIFY leaves init()
        // early and Qt Test does not run the test function, so the old pointers are not used.
        window = std::make_unique<TfTarnello>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Assigns just the base part of this object, which replaces the inherited control pointers
        // in one go. Without it they would still point into the window of the test before.
        TWindowControls::operator=(TWindowControls(*window));
        laResult = Find<QLabel>("laResult");
    }

    void cleanup() {
        // The window goes first, so it does not have to handle the palette change. The palette
        // belongs to the application and outlives the window, so without this a dark row of
        // contrast() would colour the tests after it. A window that the test has already reset is
        // no problem here.
        window.reset();
        QApplication::setPalette(lightPalette);
    }

    void windowAsDesigned() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ovasto"));
        QCOMPARE(window->centralWidget()->size(), QSize(565, 398));
        // Minimum and maximum both equal to the current size mean that the learner cannot resize
        // the window.
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
        QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
        QCOMPARE(window->menuBar()->objectName(), QStringLiteral("mMenu"));
        // The status bar lies below the form and adds its height; the window keeps its size.
        const QStatusBar* bar = window->statusBar();
        QCOMPARE(bar->objectName(), QStringLiteral("sbStatus"));
        // QRect::bottom() is y + height - 1, so one more gives the first row below the form.
        QCOMPARE(bar->y(), window->centralWidget()->geometry().bottom() + 1);
        QCOMPARE(window->height(), window->menuBar()->height() + 398 + bar->height());
        QVERIFY(bar->currentMessage().isEmpty());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        QVERIFY(btStart->hasFocus());
        QVERIFY(!btSolve->isEnabled());
        QCOMPARE(Chosen(), nullptr);
        QVERIFY(edQuestions->alignment().testFlag(Qt::AlignHCenter));
        for (QLineEdit* box : {edQuestion, edEquation, edEval}) {
            QVERIFY(box->isReadOnly());
            VerifyDefaultColour(box);
        }
        // These boxes can take the focus in other ways but are passed over by Tab. They still
        // appear in Qt's focus chain, which is why tabOrder() finds them there.
        for (QLineEdit* box : {edQuestions, edQuestion, edEquation, edEval}) {
            QVERIFY(!(box->focusPolicy() & Qt::TabFocus));
        }
        for (QLineEdit* box :
             {edQuestions, edQuestion, edEquation, edEval, edAnswer1, edAnswer21, edAnswer22}) {
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        }
        // A QLabel paints its Window colour only when it fills its background, so the grey checked
        // next would stay unseen without this.
        QVERIFY(laResult->autoFillBackground());
        QCOMPARE(laResult->palette().color(QPalette::Window), QColor(192, 192, 192));
    }

    void controlsAsDesigned_data() {
        // Geometry is in pixels within the central widget. For labels and radio buttons the test
        // uses only its top left corner, as they are sized to their captions.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        auto row = [](const char* name, QRect geometry, const char* text, int pixels, bool bold) {
            // A plain C string streamed into a row is stored as a QString, which is the type the
            // columns declare. The order of the values must match that of the addColumn calls.
            QTest::newRow(name) << name << geometry << text << pixels << bold;
        };
        row("Label1", {199, 11, 167, 23}, "Logarithm Equations", 17, true);
        row("Label3", {8, 60, 163, 23}, "&Number of equations", 17, false);
        row("edQuestions", {180, 56, 44, 31}, "10", 17, false);
        row("edQuestion", {8, 104, 144, 31}, "Equation 0 / 0", 17, false);
        row("edEquation", {160, 104, 396, 31}, "", 17, false);
        row("Label2", {8, 152, 248, 23}, "Your solution to this equation ?", 17, true);
        row("rbSolOne", {16, 186, 131, 27}, " One solution:", 17, false);
        row("edAnswer1", {160, 184, 64, 31}, "", 17, false);
        row("rbSolTwo", {16, 226, 137, 27}, " Two solutions:", 17, false);
        row("edAnswer21", {160, 224, 64, 31}, "", 17, false);
        row("edAnswer22", {240, 224, 64, 31}, "", 17, false);
        row("edSolNone", {16, 264, 118, 27}, " No solution", 17, false);
        row("edEval", {8, 307, 548, 31}, "", 17, false);
        row("laResult", {8, 355, 187, 20}, "Results as reduced fractions!", 15, false);
        row("btStart", {336, 355, 100, 31}, "Start", 17, false);
        row("btSolve", {456, 355, 100, 31}, "Solve", 17, false);
    }

    void controlsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        auto* control = Find<QWidget>(qPrintable(name));
        QCOMPARE(control->parentWidget(), window->centralWidget());
        if (qobject_cast<QLabel*>(control) != nullptr ||
            qobject_cast<QRadioButton*>(control) != nullptr) {
            // Sized to the caption, from the form's place.
            QCOMPARE(control->pos(), geometry.topLeft());
            // Comparing with sizeHint() instead of the table's width and height keeps the test
            // independent of how wide the captions come out in the font.
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        // Labels, line edits and buttons all have a "text" property, so one line covers every kind
        // of control in the table.
        QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        // QFontInfo names the font that is really used, not the one asked for, so a silent
        // replacement fails here. The test needs DejaVu Sans on the machine.
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("DejaVu Sans"));
    }

    // A caption that outgrows its place would run under the box beside it.
    void captionsFitTheirPlaces() {
        // right() is the last column inside a control, so being below the neighbour's x means that
        // the two do not share a single column.
        QVERIFY(Find<QLabel>("Label3")->geometry().right() < edQuestions->x());
        QVERIFY(rbSolOne->geometry().right() < edAnswer1->x());
        QVERIFY(rbSolTwo->geometry().right() < edAnswer21->x());
        // The caption for decimals is the longer of the two that laResult can show, so it is the
        // one to measure against Start.
        Trigger("mOptionsResultDecimal");
        QVERIFY(laResult->geometry().right() < btStart->x());
    }

    void menuAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("under");
        // The place within the parent's list of actions, counted from 0 with the separators
        // included. In mFile that gives Review series 0, a separator 1, Progress 2, Export 3,
        // Clear 4, a separator 5 and Exit 6.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("mark");  // -1: no check mark; 0, 1: unmarked, marked
        auto row = [](const char* name, const char* under, int position, const char* caption,
                      int mark) {
            QTest::newRow(name) << name << under << position << caption << mark;
        };
        // The caption is shown without its "&", which marks the letter Alt reaches it by.
        row("mFile", "mMenu", 0, "&File", -1);
        // After Review series, the three history items and a separator after each group.
        row("mFileExit", "mFile", 6, "E&xit", -1);
        row("mFileProgress", "mFile", 2, "&Progress", -1);
        row("mFileExport", "mFile", 3, "&Export history…", -1);
        row("mFileClear", "mFile", 4, "&Clear history…", -1);
        row("mOptions", "mMenu", 1, "&Options", -1);
        row("mOptionsLevel", "mOptions", 0, "&Level", -1);
        row("mOptionsLevel1", "mOptionsLevel", 0, "&Elementary", 0);
        row("mOptionsLevel2", "mOptionsLevel", 1, "&Simple", 0);
        row("mOptionsLevel3", "mOptionsLevel", 2, "&Intermediate", 1);
        row("mOptionsResult", "mOptions", 1, "&Results", -1);
        row("mOptionsResultFraction", "mOptionsResult", 0, "&Fraction", 1);
        row("mOptionsResultDecimal", "mOptionsResult", 1, "&Decimal", 0);
        row("mOptionsWeakSpots", "mOptions", 3, "Practice &weak spots", 0);  // after a separator
        row("mOptionsKeepHistory", "mOptions", 4, "&Keep history", 1);
        row("mHelp", "mMenu", 2, "&Help", -1);
        row("mHelpHint", "mHelp", 1, "&Hint", -1);
        row("mHelpAbout", "mHelp", 3, "&About", -1);  // after Worked solution, Hint, a separator
    }

    void menuAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, under);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(int, mark);
        // The names stand for menus as well as for plain items. A menu is represented in its
        // parent by its menuAction(), and that is what carries the caption and the position.
        auto* menu = window->findChild<QMenu*>(name);
        QAction* item = menu != nullptr ? menu->menuAction() : Find<QAction>(qPrintable(name));
        QCOMPARE(item->text(), caption);
        // indexOf gives -1 for an action that sits under another parent, so this checks the parent
        // as well as the place.
        QCOMPARE(Find<QWidget>(qPrintable(under))->actions().indexOf(item), position);
        QCOMPARE(item->isCheckable(), mark >= 0);
        QCOMPARE(item->isChecked(), mark == 1);
        // Without a QActionGroup Qt does not clear the mark of the other items by itself. The
        // window has to do it, which levelMenuSequences() and resultMenu() check.
        QCOMPARE(item->actionGroup(), nullptr);
    }

    // The chain follows the form, each choice a stop of its own; the arrows still move between
    // the choices.
    void tabOrder() {
        const QStringList stops = {"btStart",     "btSolve",    "rbSolOne",   "edAnswer1",
                                   "rbSolTwo",    "edAnswer21", "edAnswer22", "edSolNone",
                                   "edQuestions", "edQuestion", "edEquation", "edEval"};
        QStringList chain;
        // The chain is a ring, so the walk ends when it comes back to btStart. It also passes
        // widgets that are no named stop, and these are filtered out; mid(1) drops btStart, where
        // the walk began.
        for (QWidget* w = btStart->nextInFocusChain(); w != btStart; w = w->nextInFocusChain()) {
            if (stops.contains(w->objectName())) chain << w->objectName();
        }
        QCOMPARE(chain, stops.mid(1));

        SetCount(QStringLiteral("3"));
        // A series has to be running, because Tab skips disabled widgets and btSolve is disabled
        // until there is an equation.
        Next(1, 3, 3);
        // A choice made first must not fold the others into one stop.
        QTest::keyClicks(edAnswer21, QStringLiteral("1"));
        btStart->setFocus();
        QStringList visited;
        // Eight steps go once round: seven other stops and back to btStart. The focus widget is
        // asked for anew at each step, as every Tab moves it.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"btSolve", "rbSolOne", "edAnswer1", "rbSolTwo", "edAnswer21",
                                       "edAnswer22", "edSolNone", "btStart"}));
        QStringList back;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(back, QStringList({"edSolNone", "edAnswer22", "edAnswer21"}));

        rbSolOne->setFocus();
        QTest::keyClick(rbSolOne, Qt::Key_Down);
        QVERIFY(rbSolTwo->hasFocus());
        QTest::keyClick(rbSolTwo, Qt::Key_Up);
        QVERIFY(rbSolOne->hasFocus());
        // Up on the first choice wraps round to the last one.
        QTest::keyClick(rbSolOne, Qt::Key_Up);
        QVERIFY(edSolNone->hasFocus());
    }

    // The choices stay one exclusive group, whichever way a choice is made.
    void choicesExclusive() {
        SetCount(QStringLiteral("3"));
        Next(1, 3, 3);
        // Lists every checked button, so that two at once, or none, make the comparison fail.
        auto checked = [this] {
            QStringList names;
            for (QRadioButton* button : {rbSolOne, rbSolTwo, edSolNone}) {
                if (button->isChecked()) names << button->objectName();
            }
            return names;
        };
        Click(edSolNone);
        QCOMPARE(checked(), QStringList{"edSolNone"});
        // A second click on the chosen one, or Space on it, leaves it chosen.
        Click(edSolNone);
        QCOMPARE(checked(), QStringList{"edSolNone"});
        edSolNone->setFocus();
        QTest::keyClick(edSolNone, Qt::Key_Space);
        QCOMPARE(checked(), QStringList{"edSolNone"});
        QTest::keyClicks(edAnswer1, QStringLiteral("2"));
        QCOMPARE(checked(), QStringList{"rbSolOne"});
        QTest::keyClicks(edAnswer22, QStringLiteral("3"));
        QCOMPARE(checked(), QStringList{"rbSolTwo"});
        edSolNone->setFocus();
        QTest::keyClick(edSolNone, Qt::Key_Space);
        QCOMPARE(checked(), QStringList{"edSolNone"});
        // From a chosen one, the arrows carry the choice along as they do in a Qt group.
        QTest::keyClick(edSolNone, Qt::Key_Down);
        QCOMPARE(checked(), QStringList{"rbSolOne"});
        Click(rbSolTwo);
        QCOMPARE(checked(), QStringList{"rbSolTwo"});
        // The next equation has to leave nothing chosen. That needs care in the window, because an
        // exclusive group in Qt does not let its checked button be cleared by setChecked(false)
        // alone.
        Click(btStart);
        QCOMPARE(checked(), QStringList());
    }

    void startShowsFirstEquation() {
        // No SetCount here: the count of 10 and level 3 are what a new window starts with.
        const TDrawnEquation drawn = Next(11, 3, 10);
        VerifyFreshEquation(drawn, 1, 10);
    }

    // Whatever the learner left in the boxes, the next equation starts clean.
    void nextClearsTheAnswer() {
        SetCount(QStringLiteral("3"));
        Next(1, 3, 3);
        QTest::keyClicks(edAnswer1, QStringLiteral("5"));
        QTest::keyClicks(edAnswer21, QStringLiteral("1"));
        QTest::keyClicks(edAnswer22, QStringLiteral("2"));
        QCOMPARE(Chosen(), rbSolTwo);
        Click(btSolve);
        // The red verdict needs an equation from seed 1 that is not solved by 1 and 2, the answer
        // left in the boxes of the chosen line.
        QCOMPARE(edEval->palette().color(QPalette::Text), clRed);
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QVERIFY(!btSolve->isEnabled());
        VerifyFreshEquation(Next(2, 3, 3), 2, 3);

        QTest::keyClicks(edAnswer1, QStringLiteral("5"));
        // This time the answer is left without Solve, so the clearing is checked after a skipped
        // equation as well as after a judged one.
        Click(edSolNone);
        VerifyFreshEquation(Next(3, 3, 3), 3, 3);
    }

    void evaluation_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The rows fix both the rounding and the colour limits. Percentages are cut off, not
        // rounded: 2 of 3 is 66.67 and shows 66, 10 of 17 is 58.8 and shows 58. 60 and above come
        // out lime, 50 and 58 yellow, 49 red.
        QTest::newRow("1 of 1") << 1 << 1 << "Correct answers = 1; Success = 100%" << clLime;
        QTest::newRow("0 of 1") << 1 << 0 << "Correct answers = 0; Success = 0%" << clRed;
        QTest::newRow("2 of 3") << 3 << 2 << "Correct answers = 2; Success = 66%" << clLime;
        QTest::newRow("3 of 5") << 5 << 3 << "Correct answers = 3; Success = 60%" << clLime;
        QTest::newRow("10 of 17") << 17 << 10 << "Correct answers = 10; Success = 58%" << clYellow;
        QTest::newRow("1 of 2") << 2 << 1 << "Correct answers = 1; Success = 50%" << clYellow;
        QTest::newRow("49 of 100") << 100 << 49 << "Correct answers = 49; Success = 49%" << clRed;
    }

    void evaluation() {
        QFETCH(int, count);
        QFETCH(int, correct);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        SetCount(QString::number(count));
        for (int i = 1; i <= count; ++i) {
            const TDrawnEquation drawn = Next(static_cast<std::uint32_t>(i), 3, count);
            QCOMPARE(edQuestion->text(), QStringLiteral("Equation %1 / %2").arg(i).arg(count));
            // The right answers first, then wrong ones: Solve with no choice made.
            if (i <= correct) TypeRight(Text(drawn.Solution));
            // Where nothing was typed, no choice is made, and Solve then counts the equation as
            // wrong.
            Click(btSolve);
            QCOMPARE(edEval->palette().color(QPalette::Text), i <= correct ? clLime : clRed);
            // After the verdict on the last equation the button changes to Evaluation, so the
            // click after the loop asks for the score and does not draw.
            QCOMPARE(btStart->text(),
                     i < count ? QStringLiteral("Next") : QStringLiteral("Evaluation"));
        }
        Click(btStart);
        VerifyEvaluation(text, colour);
    }

    void nextOnLastEquation() {
        SetCount(QStringLiteral("2"));
        const TDrawnEquation drawn = Next(1, 3, 2);
        TypeRight(Text(drawn.Solution));
        Click(btSolve);
        Next(2, 3, 2);
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        // The last equation is skipped with Next and no verdict. It still counts towards the
        // total, so 1 right answer of 2 gives 50%.
        Click(btStart);
        VerifyEvaluation(QStringLiteral("Correct answers = 1; Success = 50%"), clYellow);
    }

    void restartWithNewCountAndLevel() {
        // The right answer here is the trap. If it were carried over, the second series would end
        // at 2 of 3, which is 66% in lime, and not at 1 of 3, which is 33% in red.
        RunShortSeries(true);
        SetCount(QStringLiteral("3"));
        Trigger("mOptionsLevel1");
        const TDrawnEquation first = Next(5, 1, 3);
        VerifyFreshEquation(first, 1, 3);
        TypeRight(Text(first.Solution));
        Click(btSolve);
        // These two equations are passed over unanswered, so only the first can count as right.
        Next(6, 1, 3);
        Next(7, 1, 3);
        Click(btStart);
        // The right answer of the earlier series is not counted again.
        VerifyEvaluation(QStringLiteral("Correct answers = 1; Success = 33%"), clRed);
    }

    void changesDuringSeriesWaitForRestart() {
        const std::uint32_t seed = FindSeed(3, 10, [](const TDrawnEquation& drawn) {
            return drawn.Equation != Prepare(1, 2, 10).Equation;
        });
        Next(1, 3, 10);
        // Both changes come in the middle of a series. The bad count must not raise the error
        // dialog and the new level must not touch the next equation, which is still drawn at level
        // 3 and counted out of 10.
        edQuestions->setText(QStringLiteral("abc"));
        Trigger("mOptionsLevel2");
        const TModalWatch dialog;
        const TDrawnEquation drawn = Next(seed, 3, 10);
        QVERIFY(!dialog.seen);
        VerifyFreshEquation(drawn, 2, 10);
    }

    void countNotANumber_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("afterSeries");
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("digits and a letter") << "12a" << false;
        QTest::newRow("blank inside") << "1 0" << false;
        // 2147483647 is the largest signed 32-bit number, so this is the first value that no
        // longer fits.
        QTest::newRow("one above 32 bits") << "2147483648" << false;
        QTest::newRow("far above 32 bits") << "99999999999" << false;
        QTest::newRow("letters at Restart") << "abc" << true;
    }

    void countNotANumber() {
        QFETCH(QString, count);
        QFETCH(bool, afterSeries);
        if (afterSeries) RunShortSeries(false);
        // Caption, verdict line and colour are kept from before the click, since a refused count
        // has to leave all three as they were. In the row at Restart that is the red score of the
        // short series.
        const QString caption = btStart->text();
        const QString evaluation = edEval->text();
        const QColor colour = edEval->palette().color(QPalette::Text);
        SetCount(count);
        // The watch has to stand before the click, because a modal dialog runs inside the click
        // and holds it until the dialog is closed.
        const TModalWatch dialog;
        Click(btStart);
        QVERIFY(dialog.seen);
        QCOMPARE(dialog.text, QStringLiteral("\"%1\" is an invalid integer").arg(count));
        QCOMPARE(dialog.icon, QMessageBox::Critical);
        QCOMPARE(btStart->text(), caption);
        QCOMPARE(edEval->text(), evaluation);
        QCOMPARE(edEval->palette().color(QPalette::Text), colour);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 0 / 0"));
        QVERIFY(!btSolve->isEnabled());
        // The program goes on. (The offscreen platform does not hand activation back by itself.)
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        SetCount(QStringLiteral("2"));
        VerifyFreshEquation(Next(1, 3, 2), 1, 2);
    }

    void countBelowOne_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("afterSeries");
        // An empty box is treated like a number that is too small and not like a text that is no
        // number: it gets the hint in the verdict line and no dialog.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("empty at Restart") << "" << true;
        QTest::newRow("zero at Restart") << "0" << true;
    }

    void countBelowOne() {
        QFETCH(QString, count);
        QFETCH(bool, afterSeries);
        if (afterSeries) RunShortSeries(true);
        const QString caption = btStart->text();
        SetCount(count);
        const TModalWatch dialog;
        Click(btStart);
        QVERIFY(!dialog.seen);
        QCOMPARE(btStart->text(), caption);
        QCOMPARE(edEval->text(), QStringLiteral("Enter a number of equations from 1 upwards."));
        // After the short series the line held a score in lime, so this also checks that the hint
        // does not inherit that colour.
        VerifyDefaultColour(edEval);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 0 / 0"));
        QVERIFY(edEquation->text().isEmpty());
        QVERIFY(!btSolve->isEnabled());
        SetCount(QStringLiteral("2"));
        VerifyFreshEquation(Next(1, 3, 2), 1, 2);
    }

    void countBoxTakesDigitsFromKeyboard() {
        edQuestions->clear();
        // Only the 1, the 2 and the 5 of these keys get through; the sign, the point, the comma,
        // the blank and the letters are dropped.
        QTest::keyClicks(edQuestions, QStringLiteral("1a-2.5 x,"));
        QCOMPARE(edQuestions->text(), QStringLiteral("125"));
        // Digits of other scripts, an invisible space and a character beyond 16 bits stay out.
        for (const QString& typed : {QStringLiteral("\uFF13"), QStringLiteral("\u0663"),
                                     QStringLiteral("\u200B"), QStringLiteral("\U0001F600")}) {
            // The event is built by hand because keyClicks works with Latin-1 characters and
            // cannot send these. The full-width and the Arabic-Indic three count as digits in
            // Unicode, so a filter that asked for any digit would let them in. The last text is a
            // surrogate pair, two QChars in one key press.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(edQuestions, &press);
        }
        QCOMPARE(edQuestions->text(), QStringLiteral("125"));
        // Input methods commit text through an event of their own and not through key presses, so
        // the filter has to cover this way too.
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(QStringLiteral("\u221E"));
        QCoreApplication::sendEvent(edQuestions, &composed);
        QCOMPARE(edQuestions->text(), QStringLiteral("125"));
        // Editing keys must still work although letters are held back.
        QTest::keyClick(edQuestions, Qt::Key_Backspace);
        QCOMPARE(edQuestions->text(), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x7"));
        QTest::keyClick(edQuestions, Qt::Key_V, Qt::ControlModifier);
        // Pasted text comes in unfiltered. A text like "12x7" is then caught at Start, where
        // countNotANumber() expects the error dialog.
        QCOMPARE(edQuestions->text(), QStringLiteral("12x7"));
    }

    void answers_data() {
        // shape says what kind of solution the drawn equation must have. The two flags are the
        // result format while drawing and while solving, the three texts go into the boxes, and
        // none means that "No solution" is clicked after the typing.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("decimalAtDraw");
        QTest::addColumn<bool>("decimalAtSolve");
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed21");
        QTest::addColumn<QString>("typed22");
        QTest::addColumn<bool>("none");
        QTest::addColumn<bool>("correct");
        // {A} and {B} stand for the solution's values, {A,} for A with the other separator and
        // {A~} for A without its last character.
        auto row = [](const char* name, const char* shape, bool atDraw, bool atSolve,
                      const char* typed1, const char* typed21, const char* typed22, bool none,
                      bool correct) {
            QTest::newRow(name) << shape << atDraw << atSolve << typed1 << typed21 << typed22
                                << none << correct;
        };
        row("integer", "integer", false, false, "{A}", "", "", false, true);
        row("integer, blank after", "integer", false, false, "{A} ", "", "", false, false);
        row("integer, blank before", "integer", false, false, " {A}", "", "", false, false);
        row("fraction", "fraction", false, false, "{A}", "", "", false, true);
        // With results as fractions the text has to match exactly, so "2.0" is wrong for 2. The
        // rows after this one show what decimals forgive: a separator at the end and up to three
        // zeros more.
        row("fractions keep zeros", "integer", false, false, "{A}.0", "", "", false, false);
        row("decimals forgive a separator", "integer", true, true, "{A}.", "", "", false, true);
        row("decimals forgive three zeros", "integer", true, true, "{A}.000", "", "", false, true);
        // {S} is the regional separator: "2," and "2,000" under a decimal comma.
        row("decimals forgive the regional separator", "integer", true, true, "{A}{S}", "", "",
            false, true);
        row("decimals forgive three zeros after it", "integer", true, true, "{A}{S}000", "", "",
            false, true);
        row("four zeros are too many", "integer", true, true, "{A}.0000", "", "", false, false);
        row("decimal", "decimal", true, true, "{A}", "", "", false, true);
        row("decimal, zeros forgiven", "decimal", true, true, "{A}000", "", "", false, true);
        row("decimal, four zeros", "decimal", true, true, "{A}0000", "", "", false, false);
        row("decimal, other separator", "decimal", true, true, "{A,}", "", "", false, false);
        row("decimal ending in 0", "decimal0", true, true, "{A}", "", "", false, true);
        // For a solution shown as "0.250" this row types "0.25".
        row("decimal ending in 0, typed short", "decimal0", true, true, "{A~}", "", "", false,
            true);
        // The format at the time of Solve decides how strict the comparison is. This row draws
        // with decimals and solves with fractions, so the extra zero is not forgiven; the next row
        // goes the other way and it is.
        row("fractions chosen before Solve", "decimal", true, false, "{A}0", "", "", false, false);
        row("decimals chosen before Solve", "integer", false, true, "{A}.0", "", "", false, true);
        row("two in order", "two", false, false, "", "{A}", "{B}", false, true);
        row("two swapped", "two", false, false, "", "{B}", "{A}", false, true);
        row("two, blank before the second", "two", false, false, "", "{A}", " {B}", false, false);
        // The first box also accepts both values at once if they are written as the solution is,
        // with a semicolon and a blank.
        row("two in the first box", "two", false, false, "{A}; {B}", "", "", false, true);
        row("second box alone", "two", false, false, "", "", "{B}", false, false);
        row("one of two", "two", false, false, "{A}", "", "", false, false);
        row("no solution chosen", "none", false, false, "", "", "", true, true);
        row("no solution typed", "none", false, false, "no solution", "", "", false, true);
        row("value for no solution", "none", false, false, "1", "", "", false, false);
        row("no solution for a value", "integer", false, false, "", "", "", true, false);
        row("nothing chosen", "integer", false, false, "", "", "", false, false);
    }

    void answers() {
        QFETCH(QString, shape);
        QFETCH(bool, decimalAtDraw);
        QFETCH(bool, decimalAtSolve);
        QFETCH(QString, typed1);
        QFETCH(QString, typed21);
        QFETCH(QString, typed22);
        QFETCH(bool, none);
        QFETCH(bool, correct);

        const QString separator = QLocale::system().decimalPoint();
        const QString number = QStringLiteral("-?\\d+");
        // The separator is escaped because a bare "." in a pattern would match any character.
        const QString decimal = number + QRegularExpression::escape(separator);
        // These patterns sort the solutions by how they are written. "0.125" is a "decimal", as it
        // does not end in 0, and "0.250" is a "decimal0"; the two are kept apart because only the
        // second can lose its last character and keep its value.
        const QHash<QString, QRegularExpression> shapes = {
            {"integer", QRegularExpression("^" + number + "$")},
            {"fraction", QRegularExpression("^" + number + "/\\d+$")},
            {"decimal", QRegularExpression("^" + decimal + "\\d{0,2}[1-9]$")},
            {"decimal0", QRegularExpression("^" + decimal + "\\d\\d0$")},
            {"two", QRegularExpression("^\\S+; \\S+$")},
            {"none", QRegularExpression("^no solution$")},
        };
        // The format has to be set before the search, since the patterns match the solution as it
        // is written in the format in force.
        Trigger(decimalAtDraw ? "mOptionsResultDecimal" : "mOptionsResultFraction");
        const std::uint32_t seed = FindSeed(3, 1, [&](const TDrawnEquation& drawn) {
            return shapes[shape].match(Text(drawn.Solution)).hasMatch();
        });
        // A seed of 0 stands for a search without a result.
        QVERIFY2(seed != 0, "no equation of that shape");

        SetCount(QStringLiteral("1"));
        const TDrawnEquation drawn = Next(seed, 3, 1);
        const QStringList values = Text(drawn.Solution).split(QStringLiteral("; "));
        const QString other = separator == QLatin1String(".") ? QStringLiteral(",") : ".";
        // The braces keep the marks apart, so {A} does not match inside {A,} or {A~}. With
        // "0.125", {A,} gives "0,125"; with "0.250", {A~} gives "0.25"; with "2", {A}{S}000 gives
        // "2.000". value(1) yields an empty string when there is only one solution, where
        // values[1] would reach past the end.
        auto fill = [&](QString typed) {
            typed.replace(QLatin1String("{A,}"), QString(values[0]).replace(separator, other));
            typed.replace(QLatin1String("{A~}"), values[0].chopped(1));
            typed.replace(QLatin1String("{S}"), separator);
            typed.replace(QLatin1String("{A}"), values[0]);
            return typed.replace(QLatin1String("{B}"), values.value(1));
        };
        // Typing in a box makes the choice that the box belongs to, and the latest action wins.
        // This follows the order below: first box, then the two others, then the click on "No
        // solution".
        QRadioButton* chosen = nullptr;
        if (!typed1.isEmpty()) {
            QTest::keyClicks(edAnswer1, fill(typed1));
            chosen = rbSolOne;
        }
        if (!typed21.isEmpty()) {
            QTest::keyClicks(edAnswer21, fill(typed21));
            chosen = rbSolTwo;
        }
        if (!typed22.isEmpty()) {
            QTest::keyClicks(edAnswer22, fill(typed22));
            chosen = rbSolTwo;
        }
        if (none) {
            Click(edSolNone);
            chosen = edSolNone;
        }
        QCOMPARE(Chosen(), chosen);
        // The switch comes between typing and solving, so what the learner typed stays as it was
        // while the rules for judging it change.
        if (decimalAtSolve != decimalAtDraw) {
            Trigger(decimalAtSolve ? "mOptionsResultDecimal" : "mOptionsResultFraction");
        }

        Click(btSolve);
        if (correct) {
            QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
            QCOMPARE(edEval->palette().color(QPalette::Text), clLime);
        } else {
            // The verdict quotes the solution as it was drawn, even when the format was switched
            // before Solve.
            QCOMPARE(edEval->text(),
                     "False! Correct answer: " + ShownSolution(Text(drawn.Solution)));
            QCOMPARE(edEval->palette().color(QPalette::Text), clRed);
        }
        QVERIFY(!btSolve->isEnabled());
        QCOMPARE(btStart->text(), QStringLiteral("Evaluation"));
        Click(btStart);
        QCOMPARE(edEval->text(), correct ? QStringLiteral("Correct answers = 1; Success = 100%")
                                         : QStringLiteral("Correct answers = 0; Success = 0%"));
    }

    void decimalSeparator() {
        const QString separator = QString::fromStdString(window->DecimalSeparator());
        QCOMPARE(separator, QLocale::system().decimalPoint());
        // Under a German locale the separator is compared with a literal comma. The comparison
        // above could not tell if both sides ignored the locale in the same way.
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE"))) {
            QCOMPARE(separator, QStringLiteral(","));
        }
    }

    void levelMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("level");
        QTest::newRow("Elementary") << "mOptionsLevel1" << 1;
        QTest::newRow("Simple") << "mOptionsLevel2" << 2;
        // Triggering a checkable action flips its mark, so a click on the item already marked
        // would clear it unless the window sets it again.
        QTest::newRow("Intermediate, already marked") << "mOptionsLevel3" << 3;
    }

    void levelMenu() {
        QFETCH(QString, item);
        QFETCH(int, level);
        const QStringList items = {"mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3"};
        // An equation that only this level draws from the seed.
        const std::uint32_t seed = FindSeed(level, 10, [&](const TDrawnEquation& drawn) {
            for (int other = 1; other <= 3; ++other) {
                if (other != level && drawn.Equation == Prepare(1, other, 10).Equation) {
                    return false;
                }
            }
            return true;
        });
        Trigger(qPrintable(item));
        for (const QString& name : items) {
            QCOMPARE(Find<QAction>(qPrintable(name))->isChecked(), name == item);
        }
        VerifyFreshEquation(Next(seed, level, 10), 1, 10);
    }

    // Each choice clears the mark the one before left, whichever it was.
    void levelMenuSequences_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("level");
        auto row = [](const char* name, const QStringList& clicks, int level) {
            QTest::newRow(name) << clicks << level;
        };
        row("Elementary, then Simple", {"mOptionsLevel1", "mOptionsLevel2"}, 2);
        row("Simple, then Elementary", {"mOptionsLevel2", "mOptionsLevel1"}, 1);
        row("Elementary, then Intermediate", {"mOptionsLevel1", "mOptionsLevel3"}, 3);
        row("Simple, then Intermediate", {"mOptionsLevel2", "mOptionsLevel3"}, 3);
        // The second click flips the mark off in Qt, and the window has to restore it. The last
        // row does the same with Elementary after a change of level.
        row("Simple twice", {"mOptionsLevel2", "mOptionsLevel2"}, 2);
        row("all three, then Simple",
            {"mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3", "mOptionsLevel2"}, 2);
        row("Intermediate, Elementary, Elementary",
            {"mOptionsLevel3", "mOptionsLevel1", "mOptionsLevel1"}, 1);
    }

    void levelMenuSequences() {
        QFETCH(QStringList, clicks);
        QFETCH(int, level);
        const QStringList items = {"mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3"};
        for (const QString& item : clicks) Trigger(qPrintable(item));
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(Find<QAction>(qPrintable(items[i]))->isChecked() == (i + 1 == level),
                     qPrintable(items[i]));
        }
        // A seed from which each level draws another equation tells the level by the equation.
        std::uint32_t seed = 1;
        // The lambda holds seed by reference, so each ++seed below is seen by all three draws. The
        // search reseeds the generator many times, which does no harm because Next() seeds it once
        // more before the window draws.
        auto drawnAt = [&seed](int at) { return Prepare(seed, at, 10).Equation; };
        while (drawnAt(1) == drawnAt(2) || drawnAt(2) == drawnAt(3) || drawnAt(1) == drawnAt(3)) {
            ++seed;
        }
        VerifyFreshEquation(Next(seed, level, 10), 1, 10);
    }

    void resultMenu_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("decimal");
        // Lists of clicks are joined with +, so decimal + fraction means Decimal first and
        // Fraction after it.
        const QStringList fraction = {"mOptionsResultFraction"};
        const QStringList decimal = {"mOptionsResultDecimal"};
        QTest::newRow("Decimal") << decimal << true;
        QTest::newRow("Decimal twice") << decimal + decimal << true;
        QTest::newRow("Fraction, already marked") << fraction << false;
        QTest::newRow("Fraction after Decimal") << decimal + fraction << false;
    }

    void resultMenu() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, decimal);
        SetCount(QStringLiteral("3"));
        const TDrawnEquation drawn = Next(1, 3, 3);
        for (const QString& item : clicks) Trigger(qPrintable(item));
        QCOMPARE(Find<QAction>("mOptionsResultFraction")->isChecked(), !decimal);
        QCOMPARE(Find<QAction>("mOptionsResultDecimal")->isChecked(), decimal);
        QCOMPARE(laResult->text(), decimal
                                       ? QStringLiteral("Results as numbers rounded to 3 decimals!")
                                       : QStringLiteral("Results as reduced fractions!"));
        // The label was sized for the shorter caption. If it did not grow with the new one, the
        // end of the text would be cut off.
        QVERIFY(laResult->width() >= laResult->sizeHint().width());
        QCOMPARE(ResultFormat().Decimal(), decimal);
        // The series goes on untouched.
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 3"));
        QCOMPARE(edEquation->text(), Text(drawn.Equation));
        QVERIFY(btSolve->isEnabled());
    }

    void resultFormatLeavesWithTheWindow() {
        // The window is itself the TResultFormat in force. The cast is needed because a base part
        // of an object can lie at another address than the object.
        QCOMPARE(&ResultFormat(), static_cast<const TResultFormat*>(window.get()));
        Trigger("mOptionsResultDecimal");
        window.reset();
        // With the window gone, ResultFormat() must not refer to it any more. It has to fall back
        // to a default that gives fractions and a point.
        QVERIFY(!ResultFormat().Decimal());
        QCOMPARE(ResultFormat().DecimalSeparator(), std::string("."));
    }

    void about() {
        SetCount(QStringLiteral("3"));
        const TDrawnEquation drawn = Next(1, 3, 3);
        const TModalWatch dialog;
        Trigger("mHelpAbout");
        QVERIFY(dialog.seen);
        QCOMPARE(dialog.icon, QMessageBox::Information);
        QCOMPARE(dialog.title, QStringLiteral("About \"Tarnello\""));
        // The same folder the dialog is expected to name, asked for at run time since it depends
        // on the user and the platform.
        const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/tarnello/history.sqlite");
        QCOMPARE(dialog.text,
                 QStringLiteral("Ovasto: Logarithm equations.\n\nVersion " TARNELLO_VERSION
                                "\n\nEvery answer is kept in a history on this computer, %1; "
                                "Options, Keep history turns that off.")
                     .arg(file));
        QCOMPARE(dialog.buttons, QMessageBox::Ok);
        // The dialog came up in the middle of a series, so the rest checks that the equation can
        // still be answered.
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 3"));
        QCOMPARE(edEquation->text(), Text(drawn.Equation));
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QVERIFY(btSolve->isEnabled());
    }

    // Brings the window to a state of the series: "Start", "Next", "Evaluation" or "Restart".
    void Reach(const QString& caption) const {
        // Each state is a step further on the same path: a series of two, both equations answered
        // wrongly by Solve with nothing chosen, then the score. This function stands among the
        // private slots, but Qt Test does not run it by itself, because it takes a parameter.
        if (caption == QLatin1String("Start")) return;
        SetCount(QStringLiteral("2"));
        Next(1, 3, 2);
        if (caption == QLatin1String("Next")) return;
        Click(btSolve);
        Next(2, 3, 2);
        Click(btSolve);
        if (caption == QLatin1String("Evaluation")) return;
        Click(btStart);
    }

    // Answers the question on closing as the learner would, after looking at it.
    static void Answer(QDialog* dialog, const QString& answer, bool& asked) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        // Set as soon as the dialog proves to be a message box, so closing() can tell a real
        // question from some other dialog.
        asked = true;
        QCOMPARE(box->icon(), QMessageBox::Question);
        QVERIFY(box->text().endsWith(QLatin1Char('?')));
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        QVERIFY(cancel != nullptr);
        // Qt may put a mnemonic "&" into the caption, so it is removed before the comparison.
        QCOMPARE(cancel->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
        QCOMPARE(box->defaultButton(), cancel);
        QCOMPARE(box->escapeButton(), cancel);
        QCOMPARE(box->buttons().size(), 2);
        // The box has exactly two buttons, so the one that is not Cancel is the one that closes.
        // Their order depends on the platform's style, which is why it is looked up.
        QAbstractButton* closing = box->buttons().at(box->buttons().at(0) == cancel ? 1 : 0);
        if (answer == QLatin1String("Cancel")) {
            cancel->click();
        } else if (answer == QLatin1String("Close")) {
            closing->click();
        } else {
            // The keys go to the box itself. Return presses the default button and Escape the
            // escape button, and both were checked above to be Cancel.
            QTest::keyClick(box,
                            answer == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        }
    }

    void closing_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("caption");
        // An empty answer means that no question may appear. The others say how the question is
        // answered: a click on Cancel or on the closing button, or the key of that name.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        auto row = [](const char* way, const char* caption, const char* answer, bool closed) {
            QTest::addRow("%s at %s, %s", way, caption, answer)
                << way << caption << answer << closed;
        };
        for (const char* way : {"File, Exit", "close button"}) {
            row(way, "Start", "", true);
            row(way, "Restart", "", true);
            row(way, "Next", "Cancel", false);
            row(way, "Next", "Return", false);
            row(way, "Next", "Escape", false);
            row(way, "Next", "Close", true);
            row(way, "Evaluation", "Cancel", false);
            row(way, "Evaluation", "Close", true);
        }
    }

    // A series under way is asked about before it is dropped, with Cancel the default; before
    // the first series and once the score is out the window closes at once.
    void closing() {
        QFETCH(QString, way);
        QFETCH(QString, caption);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        Reach(caption);
        QCOMPARE(btStart->text(), caption);
        const QString shown = edQuestion->text();
        bool asked = false;
        // The lambda runs while the dialog is open, that is, inside the Trigger or sendEvent
        // below. It holds asked by reference, so the result can be read afterwards.
        const TModalWatch dialog([&](QDialog* opened) { Answer(opened, answer, asked); });
        if (way == QLatin1String("File, Exit")) {
            Trigger("mFileExit");
        } else {
            // What the window system sends for the close button and Alt+F4.
            QCloseEvent request;
            // Sent to the native window and not to the widget, so the request takes the way it has
            // from the window system.
            QApplication::sendEvent(window->windowHandle(), &request);
        }
        QCOMPARE(dialog.seen, !answer.isEmpty());
        QCOMPARE(asked, !answer.isEmpty());
        // Whether the window closed is read from its visibility, which the fixture can still ask
        // for because it owns the object.
        QCOMPARE(!window->isVisible(), closed);
        if (!closed) {
            QCOMPARE(btStart->text(), caption);
            QCOMPARE(edQuestion->text(), shown);
        }
    }

    // Escape leaves the menu but not the menu bar, so Return opens File and a second Return
    // reaches its first item that can be chosen, Progress: that must not drop the series.
    void escapeFromMenuThenReturns() {
        Reach(QStringLiteral("Next"));
        const TModalWatch dialog;
        QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        for (int i = 0; i < 2; ++i) {
            // Picks the widget that would get the key in real use: an open menu first, then the
            // widget with the focus, then the window. The first Return opens the menu, so the
            // second finds another target than the first.
            QWidget* target = QApplication::activePopupWidget();
            if (target == nullptr) target = QApplication::focusWidget();
            if (target == nullptr) target = window.get();
            QTest::keyClick(target, Qt::Key_Return);
        }
        QTRY_VERIFY(dialog.seen);
        QCOMPARE(dialog.title, QStringLiteral("Progress"));
        QVERIFY(window->isVisible());
        QCOMPARE(btStart->text(), QStringLiteral("Next"));
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 1 / 2"));
    }

    void returnPressesSolve_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("typed");
        // In typed rows the right answer is entered before Return; in the others nothing is chosen
        // and Solve must give the verdict for a wrong answer. An empty focus means that Solve is
        // clicked.
        QTest::newRow("One solution, chosen") << "rbSolOne" << true;
        QTest::newRow("One solution, nothing chosen") << "rbSolOne" << false;
        QTest::newRow("Two solutions") << "rbSolTwo" << true;
        QTest::newRow("No solution") << "edSolNone" << true;
        QTest::newRow("Solve") << "btSolve" << true;
        QTest::newRow("Solve, nothing chosen") << "btSolve" << false;
        QTest::newRow("Solve, clicked") << "" << true;
    }

    // Return on a focused choice or on Solve presses Solve while it can be pressed; the verdict
    // then has the keyboard, and Return there moves on to the next equation.
    void returnPressesSolve() {
        QFETCH(QString, focus);
        QFETCH(bool, typed);
        SetCount(QStringLiteral("3"));
        const TDrawnEquation drawn = Next(1, 3, 3);
        if (typed) TypeRight(Text(drawn.Solution));
        if (focus.isEmpty()) {
            Click(btSolve);
        } else {
            auto* target = Find<QWidget>(qPrintable(focus));
            // The answer stands before the focus moves here, and the focus alone must not change
            // the choice. The rows put it on all three choices, so at least two of them are not
            // the one that was made.
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        }
        QCOMPARE(edEval->text(),
                 typed ? QStringLiteral("Your answer is correct!")
                       : "False! Correct answer: " + ShownSolution(Text(drawn.Solution)));
        QVERIFY(!btSolve->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edEval);
        // The equation to expect has to be drawn before the key press, because Return makes the
        // window draw the next one.
        const TDrawnEquation second = Prepare(2, 3, 3);
        QTest::keyClick(edEval, Qt::Key_Return);
        VerifyFreshEquation(second, 2, 3);
    }

    // Where the keyboard can be once an equation has its verdict: each box, each choice, the
    // boxes that show the equation and the verdict, and Start reached with Tab.
    static QStringList AnswerAreaFocus() {
        // Qt Test does not take this for a test either, although it has no parameters, because it
        // returns a value.
        return {"edAnswer1", "edAnswer21", "edAnswer22", "rbSolOne", "rbSolTwo",
                "edSolNone", "edQuestion", "edEquation", "edEval",   "btStart"};
    }

    void returnMovesOn_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("last");
        for (const QString& focus : AnswerAreaFocus()) {
            QTest::addRow("%s, to the next equation", qPrintable(focus)) << focus << false;
            QTest::addRow("%s, to the score", qPrintable(focus)) << focus << true;
        }
    }

    // After a verdict Return moves on from wherever the focus is: to the next equation, and
    // after the last to the score; Returns after that leave the score on the screen.
    void returnMovesOn() {
        QFETCH(QString, focus);
        QFETCH(bool, last);
        SetCount(QStringLiteral("2"));
        TDrawnEquation drawn = Next(1, 3, 2);
        if (last) {
            // The first equation is given away by solving it with nothing chosen. With the second
            // one right, the score is 1 of 2, the 50% in yellow expected below.
            Click(btSolve);
            drawn = Next(2, 3, 2);
        }
        TypeRight(Text(drawn.Solution));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
        auto* target = Find<QWidget>(qPrintable(focus));
        target->setFocus();
        const TDrawnEquation second = Prepare(2, 3, 2);
        QTest::keyClick(target, Qt::Key_Return);
        if (!last) {
            VerifyFreshEquation(second, 2, 2);
            return;
        }
        const QString score = QStringLiteral("Correct answers = 1; Success = 50%");
        VerifyEvaluation(score, clYellow);
        for (int i = 0; i < 3; ++i) {
            // The focus is asked for again each time, since the score may have moved it. If no
            // widget has it, the key goes to the window.
            QWidget* now = QApplication::focusWidget();
            QTest::keyClick(now != nullptr ? now : window.get(), Qt::Key_Return);
            VerifyEvaluation(score, clYellow);
        }
    }

    void scoreStaysUnderReturn_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Evaluation clicked") << "click";
        QTest::newRow("Evaluation pressed with Space") << "space";
        QTest::newRow("Evaluation by Return") << "return";
    }

    // However the score came, no Return from any focus starts a new series over it: Tab walks
    // the keyboard through every stop of the window, with a Return at each. Space on Restart
    // does, as does Return in the count box.
    void scoreStaysUnderReturn() {
        QFETCH(QString, way);
        SetCount(QStringLiteral("1"));
        Next(1, 3, 1);
        Click(btSolve);
        if (way == QLatin1String("click")) {
            Click(btStart);
        } else if (way == QLatin1String("space")) {
            btStart->setFocus();
            QTest::keyClick(btStart, Qt::Key_Space);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const QString score = QStringLiteral("Correct answers = 0; Success = 0%");
        VerifyEvaluation(score, clRed);
        QSet<QWidget*> visited;
        // Solve is disabled here, which leaves seven of the eight stops seen in tabOrder(), so 24
        // steps go round more than three times. The two checks after the loop make sure that the
        // walk did get about.
        for (int i = 0; i < 24; ++i) {
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now != nullptr);
            visited.insert(now);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                // Return and Enter are two keys in Qt, and the one on the number pad comes with
                // the keypad modifier.
                QTest::keyClick(now, key,
                                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                QVERIFY2(edEval->text() == score &&
                             edQuestion->text() == QLatin1String("Equation 0 / 0"),
                         qPrintable(now->objectName()));
            }
            // The Tab goes to whatever has the focus now, which may no longer be the widget that
            // got the Return.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(visited.contains(btStart));
        QVERIFY(visited.contains(edAnswer1));

        btStart->setFocus();
        // Space on Restart is a deliberate press and does begin a series. The last lines check the
        // same for Return in the count box.
        TDrawnEquation drawn = Prepare(3, 3, 1);
        QTest::keyClick(btStart, Qt::Key_Space);
        VerifyFreshEquation(drawn, 1, 1);
        Click(btSolve);
        QTest::keyClick(edEval, Qt::Key_Return);
        VerifyEvaluation(score, clRed);
        drawn = Prepare(4, 3, 1);
        QTest::keyClick(edQuestions, Qt::Key_Return);
        VerifyFreshEquation(drawn, 1, 1);
    }

    // Keys as the learner presses them, each to whatever has the keyboard.
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // A series of ten by keyboard alone, with right and wrong answers of one value, of two and
    // of none: Return answers and moves on to the score, and the score stays under more Returns.
    void keyboardOnlySeries() {
        constexpr int count = 10;
        std::uint32_t found = 0;
        std::vector<TDrawnEquation> drawn;
        // Looks for one seed whose ten equations include at least one with two values and one
        // without a solution. The loop ends right after the match, so drawn still holds the ten
        // equations of the seed found.
        for (std::uint32_t candidate = 1; found == 0 && candidate < 5000; ++candidate) {
            SeedRandom(candidate);
            drawn.clear();
            bool two = false;
            bool none = false;
            for (int i = 0; i < count; ++i) {
                drawn.push_back(DrawEquation(3, count));
                two = two || drawn.back().Solution.find("; ") != std::string::npos;
                none = none || drawn.back().Solution == "no solution";
            }
            if (two && none) found = candidate;
        }
        QVERIFY(found != 0);
        // Seeded once for the whole series, unlike Next(), which seeds for every equation. The
        // window then has to draw the same ten in the same order, at level 3 and with a count of
        // 10.
        SeedRandom(found);

        // From the count box, reached with its Alt letter: ten equations.
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(edQuestions->hasFocus());
        // Two presses empty the box of its initial "10", whether the cursor stands behind it or
        // the shortcut has selected it all.
        Press(Qt::Key_Backspace);
        Press(Qt::Key_Backspace);
        Type(QStringLiteral("10"));
        Press(Qt::Key_Return);
        int right = 0;
        for (int i = 0; i < count; ++i) {
            QCOMPARE(edEquation->text(), Text(drawn[static_cast<std::size_t>(i)].Equation));
            QVERIFY(edAnswer1->hasFocus());
            const QString solution = Text(drawn[static_cast<std::size_t>(i)].Solution);
            // Every third answer is wrong, in the shape of the right one.
            const bool wrong = i % 3 == 1;
            const QStringList values = solution.split(QStringLiteral("; "));
            if (solution == QLatin1String("no solution")) {
                // From edAnswer1 the four Tabs pass rbSolTwo, edAnswer21 and edAnswer22 and end on
                // edSolNone.
                for (int tab = 0; tab < 4; ++tab) Press(Qt::Key_Tab);
                QVERIFY(edSolNone->hasFocus());
                if (wrong) {
                    // For a wrong answer the focus goes one choice up, and Space then picks "Two
                    // solutions" with both boxes empty.
                    Press(Qt::Key_Up);
                    QVERIFY(rbSolTwo->hasFocus());
                }
                Press(Qt::Key_Space);
            } else if (values.size() == 2) {
                Press(Qt::Key_Tab);
                Press(Qt::Key_Tab);
                QVERIFY(edAnswer21->hasFocus());
                Type(values[0]);
                Press(Qt::Key_Tab);
                // The first value is right even in a wrong answer, so the second one alone has to
                // make the difference.
                Type(wrong ? QStringLiteral("12345") : values[1]);
            } else {
                Type(wrong ? QStringLiteral("12345") : values[0]);
            }
            Press(Qt::Key_Return);
            QCOMPARE(edEval->text().startsWith(QLatin1String("Your answer is correct!")), !wrong);
            if (!wrong) ++right;
            // A second Return moves on, wherever the answer left the keyboard.
            Press(Qt::Key_Return);
        }
        const QString score =
            QStringLiteral("Correct answers = %1; Success = %2%").arg(right).arg(right * 10);
        VerifyEvaluation(score, clLime);
        // Fifteen Returns and fifteen Tabs in turn take the focus round the seven stops that are
        // left more than twice, with a Return at each stop.
        for (int i = 0; i < 30; ++i) {
            Press(i % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab);
            QCOMPARE(edEval->text(), score);
        }
    }

    void mnemonics_data() {
        // The first letter is pressed together with Alt and opens a menu; the rest are pressed
        // alone, one for each level below it.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("item");
        QTest::newRow("Alt+O, L, E") << "OLE"
                                     << "mOptionsLevel1";
        QTest::newRow("Alt+O, L, S") << "OLS"
                                     << "mOptionsLevel2";
        QTest::newRow("Alt+O, L, I") << "OLI"
                                     << "mOptionsLevel3";
        QTest::newRow("Alt+O, R, F") << "ORF"
                                     << "mOptionsResultFraction";
        QTest::newRow("Alt+O, R, D") << "ORD"
                                     << "mOptionsResultDecimal";
        QTest::newRow("Alt+H, A") << "HA"
                                  << "mHelpAbout";
        QTest::newRow("Alt+F, X") << "FX"
                                  << "mFileExit";
    }

    // Every menu and item is reached from the keyboard: Alt and the menu's letter, then the
    // letters of the items.
    void mnemonics() {
        QFETCH(QString, keys);
        QFETCH(QString, item);
        QSignalSpy triggered(Find<QAction>(qPrintable(item)), &QAction::triggered);
        // About opens a modal dialog, which would hold the key press without a watch. Exit asks
        // nothing here, since no series is running.
        const TModalWatch dialog;
        QTest::keyClick(window.get(), keys.at(0).toLatin1(), Qt::AltModifier);
        for (const QChar key : keys.mid(1)) {
            // The menu may take a moment to open, and when a submenu is open the active popup is
            // the innermost one, so the popup is asked for before each letter.
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            QTest::keyClick(QApplication::activePopupWidget(), key.toLower().toLatin1());
        }
        // Exactly one trigger is wanted: none would mean a wrong letter, two that the key had been
        // taken twice.
        QTRY_COMPARE(triggered.size(), 1);
    }

    // Alt+N reaches the count box, which Tab passes over.
    void countBoxByMnemonic() {
        // Starts a series first, so that the focus is in an answer box and the shortcut has to
        // work from there.
        Click(btStart);
        QVERIFY(!edQuestions->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(edQuestions->hasFocus());
        // The "&" in a label's text works as a shortcut only through its buddy, the widget that
        // gets the focus.
        QCOMPARE(Find<QLabel>("Label3")->buddy(), edQuestions);
        QVERIFY(!(edQuestions->focusPolicy() & Qt::TabFocus));
    }

    void placeInside_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QPoint given(238, 156);
        QTest::newRow("room enough") << QRect(0, 0, 1280, 1024) << given;
        // 238 + 565 = 803 and 156 + 423 = 579, so this area ends exactly where the window does.
        // One column less in the next row moves the window to 237.
        QTest::newRow("just enough") << QRect(0, 0, 803, 579) << given;
        QTest::newRow("a pixel short on the right") << QRect(0, 0, 802, 1024) << QPoint(237, 156);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QPoint(235, 156);
        // Both directions are short here: 640 - 565 = 75 and 480 - 423 = 57.
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QPoint(75, 57);
        QTest::newRow("1280 x 1024 at twice the scale") << QRect(0, 0, 640, 512) << QPoint(75, 89);
        QTest::newRow("a panel on top") << QRect(0, 300, 1280, 724) << QPoint(238, 300);
        QTest::newRow("a panel on the left") << QRect(400, 0, 880, 1024) << QPoint(400, 156);
        QTest::newRow("a second screen") << QRect(1280, 0, 1024, 768) << QPoint(1280, 156);
        // When the window cannot fit at all, the top left corner of the area wins, so the menu and
        // the title stay in reach.
        QTest::newRow("smaller than the window") << QRect(0, 0, 320, 240) << QPoint(0, 0);
    }

    // The window's place, moved just enough to lie inside the area; 565 x 423 with its bars.
    void placeInside() {
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceInside({238, 156}, {565, 423}, area), place);
    }

    void diagnosisLines_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("lines");
        // The window without its status bar: a 19 pixel menu bar, the 398 pixel form, and a frame
        // of 4 pixels (offscreen), 21 (a title bar) or none (no window manager).
        QTest::newRow("1024 x 768, a title bar") << 768 - 438 << 3;
        QTest::newRow("800 x 600, a title bar") << 600 - 438 << 3;
        QTest::newRow("1280 x 1024 at twice the scale, thin frame") << 512 - 421 << 3;
        QTest::newRow("640 x 480, no frame") << 480 - 417 << 3;
        // Three lines of 17 need 51 pixels and get 60, two need 43 and one 26, so the bar takes 9
        // pixels beyond its text. That puts the limits at 60 and 43.
        QTest::newRow("just three lines") << 60 << 3;
        QTest::newRow("a pixel short of three") << 59 << 2;
        QTest::newRow("640 x 480, thin frame") << 480 - 421 << 2;
        QTest::newRow("just two lines") << 43 << 2;
        QTest::newRow("640 x 480, a title bar") << 480 - 438 << 1;
        QTest::newRow("just one line") << 26 << 1;
        QTest::newRow("less than one line") << 10 << 1;
        // The room is negative here, 240 - 438 = -198, and one line must still come out.
        QTest::newRow("320 x 240, a title bar") << 240 - 438 << 1;
    }

    // The status bar is 60 pixels for three lines of 17; a screen that leaves less room takes
    // lines off the bar, down to one.
    void diagnosisLines() {
        QFETCH(int, room);
        QFETCH(int, lines);
        QCOMPARE(DiagnosisLines(room, 17), lines);
    }

    // On the screen the test runs on (see the ctests with other screens), the window with its
    // frame lies inside the available area, as near to its given place as that allows; its
    // status bar keeps three lines of the diagnosis where there is room for them.
    void placedOnTheScreen() {
        const QRect area = window->screen()->availableGeometry();
        // The frame is known once the window is shown, and the window moves after that.
        auto placed = [&] {
            const QRect frame = window->frameGeometry();
            // The expected place is the given one unless the right or bottom edge forces a smaller
            // value, and it is never below 0. A frame 573 pixels wide on a screen of 800 ends up
            // at 800 - 573 = 227. The formula takes the area to begin at 0, 0.
            return frame.x() == std::max(0, std::min(238, area.right() + 1 - frame.width())) &&
                   frame.y() == std::max(0, std::min(156, area.bottom() + 1 - frame.height()));
        };
        QTRY_VERIFY(placed());
        const QRect frame = window->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1x%2 with its frame on %3x%4")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        QCOMPARE(window->centralWidget()->size(), QSize(565, 398));
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
        const int bar = window->statusBar()->height();
        QCOMPARE(window->height(), window->menuBar()->height() + 398 + bar);
        // The same case as the first row of diagnosisLines(): a height of 768 leaves room for all
        // three lines.
        if (area.height() >= 768) QCOMPARE(bar, 60);
        if (area.contains(QRect(QPoint(238, 156), frame.size()))) {
            QCOMPARE(frame.topLeft(), QPoint(238, 156));
        }
    }

    // A diagnosis of three lines, about the longest there is: where the bar has fewer, the label
    // shows what fits, the last line ending in an ellipsis; its tip and the bar's message hold
    // the whole of it wherever it is shown.
    void longDiagnosisOnTheScreen() {
        // The window moves once its frame is known, so the test waits for it to settle before it
        // measures the label.
        QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        auto* label = Child<QLabel>(window->statusBar(), "laDiagnosis");
        const QFont font = DiagnosisFont(label->font());
        const QFontMetrics metrics(font);
        const int width = label->contentsRect().width() - label->indent();
        const std::uint32_t seed = FindSeed(3, 1, [&](const TDrawnEquation& drawn) {
            // drawn has two members that differ only in case: Equation is the text that the window
            // shows, and equation is what Diagnose() takes. The text is measured as one long line,
            // and more than twice the width means that it cannot fit on two lines.
            return drawn.Solution == "no solution" &&
                   metrics.horizontalAdvance(
                       Text(Diagnose("5", drawn.equation, drawn.Solution).Text())) > 2 * width;
        });
        QVERIFY(seed != 0);
        SetCount(QStringLiteral("1"));
        const TDrawnEquation drawn = Next(seed, 3, 1);
        QTest::keyClicks(edAnswer1, QStringLiteral("5"));
        Click(btSolve);

        const QString expected = Text(Diagnose("5", drawn.equation, drawn.Solution).Text());
        QCOMPARE(window->statusBar()->currentMessage(), expected);
        QCOMPARE(label->toolTip(), expected);
        QCOMPARE(label->font(), font);
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        // The whole lines that the label has height for; the division drops the rest. With room
        // for more than three, three is still the limit.
        const auto room = static_cast<qsizetype>(label->height() / metrics.lineSpacing());
        QCOMPARE(lines.size(), std::min<qsizetype>(room, 3));
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        }
        // The lines were broken at blanks, so joining them with blanks gives back the text as it
        // was.
        QString shown = lines.join(QLatin1Char(' '));
        if (room >= 3) {
            QCOMPARE(shown, expected);
        } else {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // Without the ellipsis the rest has to be the beginning of the full text, which shows
            // that nothing was left out in the middle.
            shown.chop(1);
            QVERIFY2(expected.startsWith(shown), qPrintable(shown));
        }

        // The whole of it is one click away on every screen: the bar opens the worked solution,
        // which it heads. Once the score is out there is none to open.
        QString heading;
        const TModalWatch worked([&heading](QDialog* dialog) {
            // Read while the dialog is still open, since its label may be gone afterwards. The
            // heading is wrapped too, so its line breaks are turned back into blanks.
            heading = Child<QLabel>(dialog, "laDiagnosis")->text().replace(u'\n', u' ');
        });
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(worked.seen);
        QCOMPARE(worked.title, QStringLiteral("Worked solution"));
        QCOMPARE(heading, expected);
        Click(btStart);
        QVERIFY(edEval->text().startsWith(QLatin1String("Correct answers")));
        // A watch of its own, because the first one has already seen a dialog and would not show
        // whether another came.
        const TModalWatch none;
        QTest::mouseClick(label, Qt::LeftButton);
        // Gives a dialog that opens with a delay the time to do so; otherwise its absence would
        // prove nothing.
        QTest::qWait(20);
        QVERIFY(!none.seen);
    }

    // A slip's diagnosis runs to two sentences. On a bar too low for both, the first, which says
    // what went wrong and names the rule the learner broke, is shown whole wherever its lines fit,
    // and the second after it as far as there is room.
    void firstSentenceWhole() {
        QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        const auto* label = Child<QLabel>(window->statusBar(), "laDiagnosis");
        const QFont font = DiagnosisFont(label->font());
        const QFontMetrics metrics(font);
        const int width = window->statusBar()->width() - 2 * label->indent() - 8;
        // Filled in by the search below as a side effect. The search stops at the first seed for
        // which the lambda returns true, so the value belongs to that seed.
        int typed = 0;
        const std::uint32_t seed = FindSeed(3, 1, [&](const TDrawnEquation& drawn) {
            // Tries the whole numbers from -20 to 20 as wrong answers until one is diagnosed as a
            // slip with the sum or the difference rule and its text needs more than three lines.
            // Such a text has to be cut on every bar, even the highest.
            for (int k = -20; k <= 20; ++k) {
                const TDiagnosis d = Diagnose(std::to_string(k), drawn.equation, drawn.Solution);
                if (d.kind != TMistake::SumRule && d.kind != TMistake::DifferenceRule) continue;
                if (BrokenText(d.Text(), metrics, width).size() <= 3) continue;
                typed = k;
                return true;
            }
            return false;
        });
        QVERIFY(seed != 0);
        SetCount(QStringLiteral("1"));
        const TDrawnEquation drawn = Next(seed, 3, 1);
        QTest::keyClicks(edAnswer1, QString::number(typed));
        Click(btSolve);

        const std::string expected =
            Diagnose(std::to_string(typed), drawn.equation, drawn.Solution).Text();
        // A sentence ends at a point followed by a blank, so a decimal point within a number does
        // not count. The point itself is kept, the blank is not; a text without such an end is
        // taken whole.
        const std::size_t end = expected.find(". ");
        const std::string first = end == std::string::npos ? expected : expected.substr(0, end + 1);
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        const auto room = static_cast<qsizetype>(label->height() / metrics.lineSpacing());
        QCOMPARE(lines.size(), std::min<qsizetype>(room, 3));
        const QString shown = lines.join(QLatin1Char(' '));
        // Two lines hold the first sentence of every slip, the rule it names included.
        if (room >= 2) {
            // First makes sure that the sentence can fit into the room there is, and then that the
            // label really begins with it.
            QVERIFY2(BrokenText(first, metrics, width).size() <= room, first.c_str());
            QVERIFY2(shown.startsWith(Text(first)), qPrintable(shown));
        }
        // What is shown is the start of the whole, cut off only at an ellipsis.
        QString start = shown;
        if (start.endsWith(QChar(0x2026))) start.chop(1);
        QVERIFY2(Text(expected).startsWith(start), qPrintable(shown));
        QCOMPARE(label->toolTip(), Text(expected));
    }

    void contrast_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("shows");
        // The exact colour that the text must have. An invalid colour means that none is given:
        // for the equation the test fills it in from the palette, for the placeholder only the
        // ratio counts.
        QTest::addColumn<QColor>("colour");
        for (const bool dark : {false, true}) {
            const char* palette = dark ? "dark" : "light";
            QTest::addRow("%s, right answer", palette) << dark << "right" << clLime;
            QTest::addRow("%s, wrong answer", palette) << dark << "wrong" << clRed;
            QTest::addRow("%s, score of 100%%", palette) << dark << "100%" << clLime;
            QTest::addRow("%s, score of 50%%", palette) << dark << "50%" << clYellow;
            QTest::addRow("%s, score of 0%%", palette) << dark << "0%" << clRed;
            QTest::addRow("%s, result label", palette) << dark << "label" << QColor(Qt::black);
            QTest::addRow("%s, equation", palette) << dark << "equation" << QColor();
            QTest::addRow("%s, form asked for", palette) << dark << "placeholder" << QColor();
        }
    }

    // Every text reads at 4.5:1 or better, measured on the rendered pixels; the verdict colours
    // are drawn exactly as given. The dark palette comes while the window is open.
    void contrast() {
        QFETCH(bool, dark);
        QFETCH(QString, shows);
        QFETCH(QColor, colour);
        if (dark) {
            QApplication::setPalette(DarkPalette());
            // The window takes over the new palette in response to an event, so the test waits
            // until the box shows the dark window colour as its ground.
            QTRY_COMPARE(edEquation->palette().color(QPalette::Base),
                         DarkPalette().color(QPalette::Window));
        }
        QWidget* measured = edEval;
        // Only the score of 50% needs two equations, one right and one left unanswered; the others
        // are done with one.
        const int count = shows == QLatin1String("50%") ? 2 : 1;
        SetCount(QString::number(count));
        const TDrawnEquation drawn = Next(1, 3, count);
        if (shows == QLatin1String("label")) {
            measured = laResult;
        } else if (shows == QLatin1String("equation")) {
            measured = edEquation;
            // Taken after the palette has been switched, so it is the text colour of the palette
            // in force.
            colour = QApplication::palette().color(QPalette::Text);
        } else if (shows == QLatin1String("placeholder")) {
            // Not the box with the keyboard, whose cursor would be the darkest ink.
            measured = edAnswer21;
            QVERIFY(edAnswer21->text().isEmpty() && !edAnswer21->placeholderText().isEmpty());
        } else {
            // The check for a leading 1 catches "100%". For "wrong" and "0%" nothing is typed, and
            // Solve judges an empty answer.
            const bool right = shows == QLatin1String("right") || shows.startsWith(u'1') ||
                               shows == QLatin1String("50%");
            if (right) TypeRight(Text(drawn.Solution));
            Click(btSolve);
            if (shows.endsWith(u'%')) {
                if (count == 2) Next(2, 3, 2);
                Click(btStart);
                QVERIFY(edEval->text().endsWith(shows));
            }
        }
        const TInk ink = InkOf(measured);
        // This compares with the colour found in the pixels and not with the palette, so a style
        // that dims or blends the text would be noticed.
        if (colour.isValid()) QCOMPARE(ink.text, colour);
        const double ratio = Contrast(ink.text, ink.background);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(ink.text.name(), ink.background.name())
                                              .arg(ratio, 0, 'f', 2)));
        // The next equation takes the verdict line back to the window's face.
        if (measured == edEval && count == 1 && btStart->text() == QLatin1String("Restart")) {
            // With the same count still in the box this press starts a new series, which has to
            // clear the colour of the score.
            Next(2, 3, count);
            VerifyDefaultColour(edEval);
        }
    }

    void textsFitTheirBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // True where the text fits in the usual font; false where the box has to change the font
        // to make the text fit.
        QTest::addColumn<bool>("standard");  // the window's own font
        QTest::newRow("no equation") << "edQuestion"
                                     << "Equation 0 / 0" << true;
        QTest::newRow("Equation 10 / 10") << "edQuestion"
                                          << "Equation 10 / 10" << true;
        QTest::newRow("Equation 100 / 120") << "edQuestion"
                                            << "Equation 100 / 120" << false;
        QTest::newRow("Equation 2000 / 9999") << "edQuestion"
                                              << "Equation 2000 / 9999" << false;
        QTest::newRow("short equation") << "edEquation"
                                        << "log₂(x + 1) = log₂(3)" << true;
        QTest::newRow("widest equation")
            << "edEquation"
            << "log₆(-10x + 10) + log₆(10x + 10) = log₆(10x + 10)" << false;
        QTest::newRow("long verdict")
            << "edEval"
            << "False! Correct answer: x = -1234/5678 or x = -8765/4321" << true;
    }

    // A text starts at its box's left edge and ends inside it: nothing scrolls out of sight.
    void textsFitTheirBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, standard);
        auto* box = Find<QLineEdit>(qPrintable(name));
        const QRect geometry = box->geometry();
        box->setText(text);
        // With the cursor at the end, a line edit scrolls a text that is too wide, so any overflow
        // becomes visible at the left edge.
        box->end(false);
        // A line edit works out its scroll position while painting, so it has to be painted once
        // before the position is asked for.
        box->grab();
        // Just inside the left edge the nearest cursor position must be the one before the first
        // character. If the text had scrolled, a later position would come back.
        QCOMPARE(box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2)),
                 0);
        QCOMPARE(box->geometry(), geometry);
        // 17 pixels and a stretch of 94 are the window's own font. For a text that is too wide one
        // of the two has to differ, while the box itself keeps its size.
        QCOMPARE(box->font().pixelSize() == 17 && box->font().stretch() == 94, standard);
        // A text that fits again gets the window's font back.
        box->setText(QStringLiteral("x"));
        QCOMPARE(box->font().pixelSize(), 17);
        QCOMPARE(box->font().stretch(), 94);
    }

    void placeholders_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("point");  // with the separator "."
        QTest::addColumn<QString>("comma");  // with the separator ","
        const QStringList fraction = {"mOptionsResultFraction"};
        const QStringList decimal = {"mOptionsResultDecimal"};
        QTest::newRow("at start") << QStringList() << "3/4"
                                  << "3/4";
        QTest::newRow("Decimal") << decimal << "0.25"
                                 << "0,25";
        QTest::newRow("Fraction after Decimal") << decimal + fraction << "3/4"
                                                << "3/4";
    }

    // The empty answer boxes show the form asked for, with the separator that counts.
    void placeholders() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        SetCount(QStringLiteral("3"));
        Next(1, 3, 3);
        for (const QString& item : clicks) Trigger(qPrintable(item));
        // Each row carries both spellings, and the system's locale decides which one applies, so
        // the same table serves runs under different locales.
        const bool decimalComma = QLocale::system().decimalPoint() == QLatin1String(",");
        for (QLineEdit* box : {edAnswer1, edAnswer21, edAnswer22}) {
            QCOMPARE(box->placeholderText(), decimalComma ? comma : point);
        }
    }

    // Return answers, then moves on; a second Return never scores an equation unseen.
    void keyboardLoop() {
        // Before the first series, Return in an answer box starts nothing.
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        QCOMPARE(btStart->text(), QStringLiteral("Start"));

        SetCount(QStringLiteral("2"));
        edQuestions->setFocus();
        TDrawnEquation drawn = Prepare(1, 3, 2);
        QTest::keyClick(edQuestions, Qt::Key_Return);
        VerifyFreshEquation(drawn, 1, 2);

        // With nothing typed or chosen, Return in an answer box does nothing at all: there is no
        // verdict and the equation stays. On a focused choice it does press Solve, as
        // returnPressesSolve() shows.
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        QVERIFY(edEval->text().isEmpty());
        QVERIFY(btSolve->isEnabled());

        // TypeRight() hands back the box it typed in, so Return comes from where the learner's
        // cursor would be.
        QTest::keyClick(TypeRight(Text(drawn.Solution)), Qt::Key_Return);
        QCOMPARE(edEval->text(), QStringLiteral("Your answer is correct!"));
        QVERIFY(!btSolve->isEnabled());

        drawn = Prepare(2, 3, 2);
        // edAnswer22 need not be the box that was used; after a verdict Return moves on from any
        // answer box.
        QTest::keyClick(edAnswer22, Qt::Key_Return);
        VerifyFreshEquation(drawn, 2, 2);

        // The count box starts series only.
        QTest::keyClick(edQuestions, Qt::Key_Return);
        QCOMPARE(edQuestion->text(), QStringLiteral("Equation 2 / 2"));

        QTest::keyClick(TypeRight(Text(drawn.Solution)), Qt::Key_Return);
        QCOMPARE(btStart->text(), QStringLiteral("Evaluation"));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        VerifyEvaluation(QStringLiteral("Correct answers = 2; Success = 100%"), clLime);
        // The score stays until the learner asks for a new series.
        for (QLineEdit* box : {edAnswer1, edAnswer21, edAnswer22}) {
            QTest::keyClick(box, Qt::Key_Return);
            VerifyEvaluation(QStringLiteral("Correct answers = 2; Success = 100%"), clLime);
        }

        drawn = Prepare(3, 3, 2);
        // The count box is the place where Return does begin a new series after the score, with
        // the count of 2 that it still holds.
        QTest::keyClick(edQuestions, Qt::Key_Return);
        VerifyFreshEquation(drawn, 1, 2);
    }
};

// Makes the main function, which creates a QApplication and runs the private slots that are tests.
// The .moc include after it is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestTfTarnello)
#include "tst_tftarnello.moc"

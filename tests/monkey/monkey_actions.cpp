// How the monkey runs a seed and the actions it takes: typing, pasting, clicks, menu items,
// shortcuts, Return and answers.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <vector>

#include "monkey.hpp"
#include "tarnello/engine.hpp"

using namespace tarnello_u1;

namespace monkey {

// Drives a real window with random keyboard, mouse, clipboard and menu input, with the choices
// drawn from dice seeded by the run's seed, so that a seed repeats its choices. Run resets the
// per-action state, seeds the engine, lets Act perform one action and has Check compare the window
// with the series model. Each action calls Describe before it touches the window, which feeds the
// trail, the slowest-action note and the watchdog. Several actions leave an expectation behind,
// such as expectRight, closing or expectSolve, for Check to judge. The signals connected in the
// constructor fire inside an action and record its clicks and hints.
TMonkey::TMonkey(std::uint32_t runSeed, TWatchdog& dog, TTally& totals)
    : seed(runSeed), dice(runSeed), closer(dice), watchdog(dog), tally(totals) {
    fTarnello = &window;
    SeedRandom(seed);
    // The window is a member, so the controls can only be found once it is built.
    TWindowControls::operator=(TWindowControls(window));
    // Two level items are enough: Took reads "neither checked" as level 3.
    levels = {Child<QAction>(&window, "mOptionsLevel1"), Child<QAction>(&window, "mOptionsLevel2")};
    resultDecimal = Child<QAction>(&window, "mOptionsResultDecimal");
    keepHistory = Child<QAction>(&window, "mOptionsKeepHistory");
    weakSpots = Child<QAction>(&window, "mOptionsWeakSpots");
    hint = Child<QAction>(&window, "mHelpHint");
    // Connected after the window's own handlers, so these run when they have returned.
    QObject::connect(btStart, &QPushButton::clicked, &window, [this] { Took(true); });
    QObject::connect(btSolve, &QPushButton::clicked, &window, [this] { Took(false); });
    QObject::connect(hint, &QAction::triggered, &window, [this] { Hinted(); });
    // The answer boxes are typed into with the system's decimal point. The other separator is the
    // comma where that is a point, and the point otherwise; Answer uses it for an answer that must
    // count as wrong.
    separator = QLocale::system().decimalPoint();
    otherSeparator = separator == QLatin1String(".") ? QStringLiteral(",") : ".";
}

QString TMonkey::Run() {
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) return {QStringLiteral("the window never opened")};
    CheckMnemonics(window.menuBar()->actions());
    // Judges the freshly opened window before any action, against the defaults of TSeries: "Start"
    // on the button, "Equation 0 / 0", Solve and Hint disabled.
    Check();
    // Stops after the first action that breaks something, because the model cannot be relied on
    // past a fault.
    for (action = 1; action <= actionsPerSeed && broken.isEmpty(); ++action) {
        // What one action recorded or expected must not leak into the next. countRefused is left
        // out here on purpose of its use: Act reads it one action later and clears it itself.
        closer.seen.clear();
        clicks.clear();
        expectRight.reset();
        closing.reset();
        expectNoStart = false;
        expectSolve = false;
        drawSeed = dice.Next();
        // Each action may draw an equation; with the engine seeded here, the check can draw
        // the same one and so know the right answer.
        SeedRandom(drawSeed);
        QElapsedTimer clock;
        clock.start();
        Act();
        // On actions 10, 20 and so on, pending events are delivered before the check; after the
        // other actions Check runs without this extra pass.
        if (action % 10 == 0) QCoreApplication::processEvents();
        Check();
        // The time covers the action, any event pass and its check, so a slow Check counts against
        // the action too.
        const qint64 took = clock.elapsed();
        // Closes what Describe began. An action that skipped Describe would leave the watchdog
        // without its text and recent.back() below naming an earlier step.
        watchdog.End();
        ++tally.actions;
        if (took > tally.slowest) {
            tally.slowest = took;
            tally.slowestAction =
                QStringLiteral("seed %1, action %2: %3").arg(seed).arg(action).arg(recent.back());
        }
    }
    // The loop has already counted on when it stops: a fault in action 7 leaves action at 8, hence
    // the minus one below. A fault in the check before the loop is reported as action 0.
    if (broken.isEmpty()) return {};
    QString trail;
    for (const QString& step : recent) trail += QStringLiteral("\n    ") + step;
    return QStringLiteral("action %1 of %2: %3\n  the actions up to it:%4")
        .arg(action - 1)
        .arg(actionsPerSeed)
        .arg(broken, trail);
}

// Keeps the first fault and drops later ones, which are often mere consequences. It does not stop
// the caller, so callers return by themselves after it.
void TMonkey::Break(const QString& fault) {
    if (broken.isEmpty()) broken = fault;
}

void TMonkey::JudgeCountBox(const QString& before, const QString& way) {
    const QString now = edQuestions->text();
    // A box that already held something else, for instance from a paste, proves nothing about the
    // keyboard, so a finding needs digits before and a stranger after.
    if (!AsciiDigits(before) || AsciiDigits(now)) return;
    char32_t intruder = 0;
    // Walks whole code points, so a character stored as two UTF-16 units is seen as one. The first
    // character outside 0 to 9 decides the kind.
    for (const char32_t c : now.toUcs4()) {
        if (c < U'0' || c > U'9') {
            intruder = c;
            break;
        }
    }
    const QChar::Category category = QChar::category(intruder);
    // The order decides the kind. U+1D7CE, a digit beyond 16 bits, is filed as a digit of another
    // script, since that test comes first; U+200B becomes a format character and U+00A0 a blank.
    const char* kind = QChar::isDigit(intruder)             ? "a digit of another script"
                       : intruder > 0xffff                  ? "a character beyond 16 bits"
                       : category == QChar::Other_Format    ? "an invisible format character"
                       : category == QChar::Separator_Space ? "a blank"
                                                            : "a letter or sign";
    // The tally belongs to the caller and outlives this monkey, so a kind already met under an
    // earlier seed gets at most a new way of typing here, while its first example stays.
    TSlip& slip = tally.countBox[QString::fromLatin1(kind)];
    if (!slip.ways.contains(way)) slip.ways << way;
    if (slip.first.isEmpty()) {
        slip.first = QStringLiteral("U+%1 at seed %2, action %3 (%4): the box reads %5")
                         .arg(QString::number(intruder, 16).toUpper(), QString::number(seed),
                              QString::number(action), recent.back(), Brief(now));
    }
}

// Must run before the action itself, so that a crash or a hang is reported with the step that
// caused it.
void TMonkey::Describe(const QString& what) {
    // A crash leaves no report of ours; TARNELLO_MONKEY_TRACE=1 prints each action first.
    static const bool trace = qEnvironmentVariableIntValue("TARNELLO_MONKEY_TRACE") != 0;
    if (trace) std::fprintf(stderr, "seed %u, action %d: %s\n", seed, action, qPrintable(what));
    recent.push_back(what);
    // Sixteen steps are kept, which bounds the trail that Run prints with a fault.
    if (recent.size() > 16) recent.pop_front();
    watchdog.Begin(
        QStringLiteral("seed %1, action %2: %3").arg(seed).arg(action).arg(what).toStdString());
}

// Read-only and disabled boxes are included, since input to those has to be harmless as well.
// Visibility is asked anew on every call because actions can show and hide boxes.
QList<QLineEdit*> TMonkey::Boxes() const {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box->isVisible()) boxes << box;
    }
    return boxes;
}

// Radio buttons are abstract buttons too, so the choices beside the answer boxes can be drawn as
// well as Start and Solve.
QList<QAbstractButton*> TMonkey::Buttons() const {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) buttons << button;
    }
    return buttons;
}

// Walks the menus with an explicit stack. An entry that opens a submenu is replaced by that
// submenu's items and is not listed itself; disabled items are listed, so callers filter for what
// they need.
QList<QAction*> TMonkey::MenuItems() const {
    QList<QAction*> items;
    std::vector<QList<QAction*>> open = {window.menuBar()->actions()};
    while (!open.empty()) {
        const QList<QAction*> level = open.back();
        open.pop_back();
        for (QAction* item : level) {
            if (item->menu() != nullptr) {
                open.push_back(item->menu()->actions());
            } else if (!item->isSeparator() && item->objectName() != QLatin1String("mFileExport")) {
                // The file dialog of Export has a test of its own; typed into at random it
                // would write anywhere.
                items << item;
            }
        }
    }
    return items;
}

// Picks an action by weight. The weights add up to 111 and need no fixed total, as the sum is
// taken here: a roll of 30 passes Type (20, leaving 10) and Count (7, leaving 3) and lands in
// Paste, since 3 is below 6.
void TMonkey::Act() {
    int total = 0;
    for (const TWeight& w : weights) total += w.weight;
    int roll = dice.Below(total);
    TAct act = TAct::Type;
    for (const TWeight& w : weights) {
        if (roll < w.weight) {
            act = w.act;
            break;
        }
        roll -= w.weight;
    }
    // A learner told that the count is no number mostly puts it right next.
    if (countRefused && dice.Chance(60)) act = TAct::Count;
    // The nudge towards a new count lasts for one action, whether or not it was followed.
    countRefused = false;
    lastAct = act;
    switch (act) {
        case TAct::Type:
            TypeSomething(dice.Pick(Boxes()));
            break;
        case TAct::Count:
            TypeCount();
            break;
        case TAct::Paste:
            // Favours the count box, where pasted text can be no number and Start then has to
            // refuse it.
            Paste(dice.Chance(70) ? edQuestions : dice.Pick(Boxes()));
            break;
        case TAct::Click:
            ClickButton(dice.Pick(Buttons()));
            break;
        case TAct::Menu:
            TriggerMenuItem();
            break;
        case TAct::Shortcut:
            PressShortcut();
            break;
        case TAct::Return: {
            QLineEdit* box = dice.Pick(Boxes());
            const bool enter = dice.Chance(20);
            // Return in an answer box moves on within a series only; a new series, which
            // wipes the score, starts from the button or the count box.
            const bool answerBox = box == edAnswer1 || box == edAnswer21 || box == edAnswer22;
            // Uses the model's caption, which still tells how the series stood before this key
            // press. Check then faults any click on Start recorded during the action.
            expectNoStart = answerBox && (series.caption == QLatin1String("Start") ||
                                          series.caption == QLatin1String("Restart"));
            Describe(QStringLiteral("%1 in %2").arg(enter ? "Enter" : "Return", box->objectName()));
            QTest::keyClick(box, enter ? Qt::Key_Enter : Qt::Key_Return);
            break;
        }
        case TAct::Answer:
            Answer();
            break;
        case TAct::Keys:
            PressKeys();
            break;
        case TAct::Hint:
            PressHint();
            break;
        case TAct::Close:
            RequestClose();
            break;
        case TAct::ChoiceReturn:
            ReturnOnChoice();
            break;
        case TAct::Number: {
            // Draws from the three answer boxes whether or not an equation is shown, so numbers
            // are also typed when there is nothing to answer.
            QLineEdit* box = QList<QLineEdit*>{edAnswer1, edAnswer21, edAnswer22}.at(dice.Below(3));
            const QString text = Number(dice, separator);
            Describe(QStringLiteral("type %1 into %2").arg(Brief(text), box->objectName()));
            ClickInto(box);
            TypeKeys(box, text);
            break;
        }
    }
}

// A negative x, the default, means the middle of the box. The click gives the box the focus and
// places the cursor, so x decides where typed text goes in.
void TMonkey::ClickInto(QLineEdit* box, int x) {
    const QPoint at(x < 0 ? box->width() / 2 : x, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
}

void TMonkey::TypeKeys(QWidget* box, const QString& text) {
    // Splitting by code point keeps a character outside the 16-bit range in one key press instead
    // of two broken halves.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        int key = Qt::Key_unknown;
        // Qt's key codes for printable ASCII equal the upper-case character, so "a" is sent as
        // Key_A while its text stays "a". Control characters and all others keep Key_unknown and
        // carry their text alone.
        if (c >= U' ' && c < 0x7f) key = QChar(c).toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(key), one, Qt::NoModifier);
    }
}

void TMonkey::TypeSomething(QLineEdit* box) {
    const bool longText = dice.Chance(2);
    const QString text = longText ? LongText(dice) : Garbage(dice);
    // Key by key, all in the text of one key press (as typing tools and some layouts' keys
    // send it), or committed by an input method.
    int how = longText ? 1 + dice.Below(2) : dice.Below(10) < 7 ? 0 : 1 + dice.Below(2);
    // Qt turns the input method on for editable boxes only; a read-only one gets keys.
    if (how == 2 && !box->testAttribute(Qt::WA_InputMethodEnabled)) how = 1;
    const char* ways[] = {"key by key", "in one key press", "through an input method"};
    Describe(QStringLiteral("type %1 into %2 %3").arg(Brief(text), box->objectName(), ways[how]));
    // Taken before the click and the typing; JudgeCountBox needs the earlier text to tell a new
    // intruder from an old one.
    const QString before = edQuestions->text();
    // A random place for the cursor puts the text at the start, inside or at the end of what the
    // box holds.
    ClickInto(box, dice.Below(box->width()));
    if (how == 0) {
        TypeKeys(box, text);
    } else if (how == 1) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
    } else {
        QInputMethodEvent compose;
        compose.setCommitString(text);
        QApplication::sendEvent(box, &compose);
    }
    if (box == edQuestions) JudgeCountBox(before, ways[how]);
}

// Clears the box by keyboard as a user would, with Backspace or Delete by a coin toss, instead of
// setting its text from the program.
void TMonkey::SelectAllAndErase(QLineEdit* box) {
    ClickInto(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, dice.Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete);
}

void TMonkey::TypeCount() {
    const QString text = CountText(dice);
    Describe(QStringLiteral("type the count %1").arg(Brief(text)));
    SelectAllAndErase(edQuestions);
    TypeKeys(edQuestions, text);
    // The box was emptied just before, so an empty earlier text is passed and whatever stranger it
    // holds now came from these keys.
    JudgeCountBox(QString(), QStringLiteral("key by key"));
}

// The result is not passed to JudgeCountBox, which judges typing alone. A pasted count that is no
// number is dealt with when Start is clicked.
void TMonkey::Paste(QLineEdit* box) {
    const QString text = PasteText(dice);
    const bool replace = dice.Chance(60);
    // paste() is the context menu's Paste, which a read-only box does not offer.
    const bool shortcut = box->isReadOnly() || dice.Chance(50);
    Describe(QStringLiteral("paste %1 into %2%3 with %4")
                 .arg(Brief(text), box->objectName(), replace ? ", replacing its text" : "",
                      shortcut ? "Ctrl+V" : "paste()"));
    QGuiApplication::clipboard()->setText(text);
    ClickInto(box, dice.Below(box->width()));
    // Without this step the pasted text goes in at the cursor and joins what the box already
    // holds.
    if (replace) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (shortcut) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        box->paste();
    }
}

// Disabled buttons are clicked too. If such a click got through on Start or Solve, Took would
// record it and Check would compare it with the model.
void TMonkey::ClickButton(QAbstractButton* button) {
    Describe(
        QStringLiteral("click %1 \"%2\"%3")
            .arg(button->objectName(), button->text(), button->isEnabled() ? "" : " (disabled)"));
    // A radio button takes clicks near its indicator.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      radio ? QPoint(8, button->height() / 2) : button->rect().center());
}

void TMonkey::TriggerMenuItem() {
    QList<QAction*> enabled;
    for (QAction* item : MenuItems()) {
        if (item->isEnabled()) enabled << item;
    }
    QAction* item = dice.Pick(enabled);
    if (item == nullptr) return Describe(QStringLiteral("no menu item enabled"));
    Describe(QStringLiteral("menu %1 \"%2\"").arg(item->objectName(), item->text()));
    // Tells CheckClosing that a close was asked for, and at which caption, since that decides
    // whether the window has to ask first.
    if (item->objectName() == QLatin1String("mFileExit")) closing = TCloseRequest{series.caption};
    item->trigger();
}

// Unlike TriggerMenuItem, this keeps disabled items, so their shortcuts are pressed as well. The
// keys go to the focused widget, or to the window when nothing has the focus.
void TMonkey::PressShortcut() {
    QList<QAction*> keyed;
    for (QAction* item : MenuItems()) {
        if (!item->shortcut().isEmpty()) keyed << item;
    }
    QAction* item = dice.Pick(keyed);
    if (item == nullptr) return Describe(QStringLiteral("no shortcut to press"));
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    Describe(QStringLiteral("press %1 (%2%3) in %4")
                 .arg(item->shortcut().toString(), item->objectName(),
                      item->isEnabled() ? "" : ", disabled", target->objectName()));
    QTest::keySequence(target, item->shortcut());
}

void TMonkey::PressHint() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr ? focus : &window;
    Describe(QStringLiteral("press Ctrl+H (%1) in %2")
                 .arg(hint->isEnabled() ? "" : "disabled", target->objectName()));
    // The key press reaches Hinted before keyClick returns, so series.hints can be compared right
    // away: 0 must become 1, and 3 stays 3 because the count is capped there.
    const int before = series.hints;
    QTest::keyClick(target, Qt::Key_H, Qt::ControlModifier);
    // With no equation awaiting there is nothing to compare here; a hint given all the same is
    // faulted by Hinted.
    if (!series.awaiting) return;
    if (series.hints != std::min(before + 1, 3)) {
        return Break(
            QStringLiteral("Ctrl+H with equation %1 awaiting took no hint").arg(series.number));
    }
    // With nothing focused there is no keyboard to keep, and the offscreen platform then hands
    // activation to any window that is shown.
    if (focus != nullptr &&
        (QApplication::focusWidget() != focus || QApplication::activeWindow() != &window)) {
        return Break(
            QStringLiteral("the hint panel took the keyboard from %1").arg(focus->objectName()));
    }
}

void TMonkey::RequestClose() {
    Describe(QStringLiteral("close button at \"%1\"").arg(series.caption));
    closing = TCloseRequest{series.caption};
    QCloseEvent request;
    // The event goes to the native window's handle rather than through close(), so it takes the
    // same way in as a request from the desktop.
    QApplication::sendEvent(window.windowHandle(), &request);
}

// Every menu and item has an Alt letter of its own within its menu. (Offscreen, a menu opened
// from the keyboard keeps the activation after it closed and takes it back later, which would
// spoil the monkey's keyboard; the window's tests walk the menus by their letters.)
void TMonkey::CheckMnemonics(const QList<QAction*>& level) {
    // Letters are gathered for one menu level, so two different menus may use the same one.
    // Mnemonic returns them in upper case, which makes "&Open" and "&options" clash in one menu.
    QString letters;
    for (QAction* item : level) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const QChar letter = Mnemonic(item->text());
        if (letter.isNull()) {
            return Break(QStringLiteral("%1 \"%2\" has no Alt letter")
                             .arg(item->objectName(), item->text()));
        }
        if (letters.contains(letter)) {
            return Break(QStringLiteral("%1 \"%2\" shares its Alt letter in its menu")
                             .arg(item->objectName(), item->text()));
        }
        letters += letter;
        // A fault found deeper down does not end this loop, but Break keeps that first one.
        if (item->menu() != nullptr) CheckMnemonics(item->menu()->actions());
    }
}

void TMonkey::ReturnOnChoice() {
    const QList<QWidget*> targets = {rbSolOne, rbSolTwo, edSolNone, btSolve};
    QWidget* target = dice.Pick(targets);
    if (!target->isEnabled()) return Describe(QStringLiteral("Return on Solve, disabled"));
    // Read before the key press, because a successful Solve disables the button.
    expectSolve = btSolve->isEnabled();
    Describe(QStringLiteral("Return on %1%2")
                 .arg(target->objectName(), expectSolve ? "" : ", Solve disabled"));
    // Gives the focus directly, so the key press is tested without a mouse click that would select
    // the choice first.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, dice.Chance(20) ? Qt::Key_Enter : Qt::Key_Return);
}

void TMonkey::PressKeys() {
    struct TKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const TKey keys[] = {
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    };
    const TKey& key = keys[dice.Below(static_cast<int>(std::size(keys)))];
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    Describe(QStringLiteral("%1 in %2").arg(key.name, target->objectName()));
    const QString before = edQuestions->text();
    QTest::keyClick(target, key.key, key.modifiers);
    // Undo can bring back a pasted text; only keys that add characters are judged.
    if (key.key == Qt::Key_Space) JudgeCountBox(before, QStringLiteral("with the space bar"));
}

void TMonkey::Answer() {
    if (!series.awaiting) {
        Describe(QStringLiteral("Return in edAnswer1, nothing to answer"));
        QTest::keyClick(edAnswer1, Qt::Key_Return);
        return;
    }
    enum class TWay { Choose, Boxes, Swapped, OneBox, OtherSeparator, Blank, SecondBox };
    const QString& solution = series.solution;
    // Two solutions are joined by "; ", so "2; 3" gives two values, while a single solution or "no
    // solution" gives one.
    const QStringList values = solution.split(QStringLiteral("; "));
    const int roll = dice.Below(10);
    // The fallback types the whole solution text into the first box, which counts as right even
    // for two solutions or for "no solution".
    TWay way = TWay::OneBox;
    // Rolls 0 to 5 answer rightly. Rolls 6 and 7 swap the decimal separator if the solution has
    // one and otherwise fall through to the leading blank, which roll 8 always takes; roll 9 uses
    // the second box.
    if (roll < 6) {
        if (solution == QLatin1String("no solution") && dice.Chance(70)) {
            way = TWay::Choose;
        } else if (values.size() == 2 && dice.Chance(70)) {
            way = dice.Chance(50) ? TWay::Boxes : TWay::Swapped;
        }
    } else if (roll < 8 && solution.contains(separator)) {
        way = TWay::OtherSeparator;
    } else if (roll < 9) {
        way = TWay::Blank;
    } else {
        way = TWay::SecondBox;
    }
    // With results as decimals, a typed value loses trailing zeros and a trailing
    // separator before it is compared; where that could bite, the verdict is not foretold.
    const bool decimal = resultDecimal->isChecked();
    // With decimals on, "0.5" is safe to foretell and "10" is too, having no separator, but "2.50"
    // and "2." are not. With decimals off every value is.
    const auto untouched = [&](const QString& value) {
        return !decimal || !(value.contains(u'.') || value.contains(u',')) ||
               !(value.endsWith(u'0') || value.endsWith(u'.') || value.endsWith(u','));
    };
    if (way == TWay::Choose) {
        // Where no branch sets expectRight it stays empty, and Solved then accepts either verdict
        // as long as it is consistent in itself.
        expectRight = true;
    } else if (way == TWay::Boxes || way == TWay::Swapped) {
        if (untouched(values[0]) && untouched(values[1])) expectRight = true;
    } else if (way == TWay::OneBox) {
        if (untouched(solution)) expectRight = true;
    } else {
        expectRight = false;
    }
    QString typed = solution;
    if (way == TWay::OtherSeparator) typed.replace(separator, otherSeparator);
    if (way == TWay::Blank) typed.prepend(' ');
    const bool viaSolve = dice.Chance(50);
    const QString how =
        way == TWay::Choose  ? QStringLiteral("choose No solution")
        : way == TWay::Boxes ? QStringLiteral("type %1 and %2").arg(values[0], values.value(1))
        : way == TWay::Swapped
            ? QStringLiteral("type %1 and %2").arg(values.value(1), values[0])
            : QStringLiteral("type %1 into %2")
                  .arg(Brief(typed), way == TWay::SecondBox ? "edAnswer22" : "edAnswer1");
    Describe(QStringLiteral("answer %1: %2, then %3")
                 .arg(Brief(solution), how, viaSolve ? "click Solve" : "Return"));

    QLineEdit* last = edAnswer1;
    if (way == TWay::Choose) {
        QTest::mouseClick(edSolNone, Qt::LeftButton, {}, QPoint(8, edSolNone->height() / 2));
    } else if (way == TWay::Boxes || way == TWay::Swapped) {
        const bool swapped = way == TWay::Swapped;
        SelectAllAndErase(edAnswer21);
        // For the solution "2; 3" the swapped way types 3 first and 2 second; both orders have to
        // count as right.
        TypeKeys(edAnswer21, values[swapped ? 1 : 0]);
        SelectAllAndErase(edAnswer22);
        TypeKeys(edAnswer22, values[swapped ? 0 : 1]);
        last = edAnswer22;
    } else {
        last = way == TWay::SecondBox ? edAnswer22 : edAnswer1;
        SelectAllAndErase(last);
        TypeKeys(last, typed);
    }
    if (viaSolve) {
        QTest::mouseClick(btSolve, Qt::LeftButton, {}, btSolve->rect().center());
    } else {
        // Return goes to the box typed into last, or to edAnswer1 after the choice of no solution.
        QTest::keyClick(last, Qt::Key_Return);
    }
}

}  // namespace monkey

// A monkey for the practice window: for each seed a fresh window takes a thousand random actions
// (typing, pasting, clicks, menu items, shortcuts, Return) and, after every one, has to agree with
// a small model of the series kept from what the window itself shows.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tapplication.hpp"
#include "tarnello/engine.hpp"
#include "tftarnello.hpp"
#include "window_controls.hpp"

using namespace tarnello_u1;

namespace {

constexpr int actionsPerSeed = 1000;
constexpr std::chrono::seconds hangLimit{10};

const QColor clLime(0, 255, 0);
const QColor clYellow(255, 255, 0);
const QColor clRed(255, 0, 0);

const QStringList captions = {"Start", "Next", "Evaluation", "Restart"};
const QString rightVerdict = QStringLiteral("Your answer is correct!");
const QString wrongVerdict = QStringLiteral("False! Correct answer: ");
const QString noEquation = QStringLiteral("Equation 0 / 0");

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The count that Start reads from its box, worked out here on our own: nothing when the text is
// no 32-bit integer, which must bring up the error dialog.
std::optional<std::int32_t> CountOf(const QString& text) {
    if (text.isEmpty()) return 0;
    static const QRegularExpression integer(QRegularExpression::anchoredPattern("-?[0-9]+"));
    if (!integer.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

QString Shown(const QString& solution) {
    if (solution == QLatin1String("no solution")) return solution;
    return QStringLiteral("x = ") + QString(solution).replace(QLatin1String("; "), " or x = ");
}

bool AsciiDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

QString Brief(const QString& text) {
    if (text.size() <= 80) return '"' + text + '"';
    return QStringLiteral("\"%1...\" (%2 characters)")
        .arg(text.left(60), QString::number(text.size()));
}

class TDice {
public:
    explicit TDice(std::uint32_t seed) : engine(seed) {}

    std::uint32_t Next() { return static_cast<std::uint32_t>(engine()); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    int Below(int n) { return Between(0, n - 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    QString Pick(const QStringList& texts) { return texts[Below(static_cast<int>(texts.size()))]; }
    template <typename T>
    T* Pick(const QList<T*>& items) {
        return items.isEmpty() ? nullptr : items[Below(static_cast<int>(items.size()))];
    }

private:
    std::mt19937 engine;
};

// What a learner, a cat on the keyboard or a paste from elsewhere puts into a box: digits, both
// decimal separators, signs, the answer's own punctuation, words, and characters from other
// scripts and planes (the equation's subscripts, a Unicode minus, other scripts' digits, an emoji
// beyond 16 bits, a zero-width and a no-break space, right-to-left text, a combining accent).
const QStringList pieces = {
    "0",           "1", "2", "3",  "4",  "5", "7",    "9",           "10", "-", "/",
    ".",           ",", ";", "; ", " ",  "x", "x = ", "e",           "or", "?", "%",
    "no solution", "ä", "ß", "é",  "₂",  "−", "½",    "٣",           "３", "😀", "​",
    " ",           "א", "é", "∞",  "\\", "'", "\"",   "%1 %2 %n %%",
};

QString Garbage(TDice& dice) {
    QString text;
    for (int n = dice.Between(1, 6); n > 0; --n) text += dice.Pick(pieces);
    return text;
}

QString LongText(TDice& dice) {
    const int length = dice.Between(1000, 4000);
    QString text;
    if (dice.Chance(40)) {
        while (text.size() < length) text += QString::number(dice.Below(10));
    } else {
        while (text.size() < length) text += dice.Pick(pieces);
    }
    return text;
}

// Mostly small counts, so that series end within a seed's actions; now and then none, a large
// one, one beyond 32 bits, or one that never ends.
QString CountText(TDice& dice) {
    const int roll = dice.Below(1000);
    if (roll < 550) return QString::number(dice.Between(1, 3));
    if (roll < 800) return QString::number(dice.Between(4, 10));
    if (roll < 880) return dice.Chance(50) ? QStringLiteral("0") : QString();
    if (roll < 960) return QString::number(dice.Between(11, 40));
    if (roll < 995) {
        return dice.Pick({"2147483648", "99999999999", "0000000000000000000000003", "٣", "３"});
    }
    return dice.Pick({"2147483647", "1000000"});
}

// An answer a learner might try: an integer, a fraction, a decimal with either separator.
QString Number(TDice& dice, const QString& separator) {
    switch (dice.Below(4)) {
        case 0:
            return QString::number(dice.Between(-12, 12));
        case 1:
            return QStringLiteral("%1/%2").arg(dice.Between(-20, 20)).arg(dice.Between(1, 9));
        case 2:
            return QStringLiteral("%1%2%3")
                .arg(dice.Between(-5, 5))
                .arg(dice.Chance(70) ? separator : QStringLiteral(".,").at(dice.Below(2)))
                .arg(dice.Between(0, 999));
        default:
            return Garbage(dice);
    }
}

QString PasteText(TDice& dice) {
    switch (dice.Below(12)) {
        case 0:
        case 1:
            return CountText(dice);
        case 2:
            return Garbage(dice);
        case 3:
            return LongText(dice);
        case 4:
            return dice.Pick({" 5", "5 ", "1 0", "+3", "3.0", "3,0", "0x10", "1e3", "٣", "１２",
                              "4\n", "\t2", "-", "--1", "abc", "12a"});
        case 5:
            return dice.Pick({"-1", "-5", "-0", "-2147483648", "-2147483649", "2147483647",
                              "9223372036854775808", "-99999999999999999999"});
        case 6:
            return QString::number(dice.Between(1, 20));
        default:
            return Number(dice, dice.Chance(50) ? "." : ",");
    }
}

// A hang must fail the run, not stall it: a thread of its own aborts when one action has not
// returned in time.
class TWatchdog {
public:
    explicit TWatchdog(std::chrono::seconds patience)
        : limit(patience), thread([this] { Watch(); }) {}

    ~TWatchdog() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    void Begin(std::string action) {
        const std::lock_guard lock(mutex);
        what = std::move(action);
        started = Clock::now();
        busy = true;
    }

    void End() {
        const std::lock_guard lock(mutex);
        busy = false;
    }

private:
    using Clock = std::chrono::steady_clock;

    void Watch() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            wake.wait_for(lock, std::chrono::milliseconds(250));
            if (busy && Clock::now() - started > limit) {
                std::fprintf(stderr,
                             "FAIL!  : the window hangs: %s has not returned after %lld s\n",
                             what.c_str(), static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool busy = false;
    Clock::time_point started;
    std::string what;
    std::thread thread;  // last, so that it starts after what it reads
};

struct TDialogSeen {
    QString kind;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every modal dialog that opens, the way a user would (Escape, one of its buttons,
// Return), and notes what it showed. A dialog that will not close that way is rejected.
class TDialogCloser : public QObject {
public:
    explicit TDialogCloser(TDice& random) : dice(random) {
        connect(&timer, &QTimer::timeout, this, [this] { Look(); });
        timer.start(0);
    }

    std::vector<TDialogSeen> seen;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (modal != current) {
            current = modal;
            tries = 0;
            TDialogSeen dialog{QString::fromLatin1(modal->metaObject()->className()),
                               modal->windowTitle(),
                               {},
                               QMessageBox::NoIcon};
            if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
                dialog.text = box->text();
                dialog.icon = box->icon();
            }
            seen.push_back(dialog);
        }
        if (++tries > 3) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            return;
        }
        const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
        QList<QPushButton*> usable;
        for (QPushButton* button : buttons) {
            if (button->isVisible() && button->isEnabled()) usable << button;
        }
        switch (dice.Below(3)) {
            case 0:
                if (!usable.isEmpty()) {
                    QPushButton* button = dice.Pick(usable);
                    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                    break;
                }
                [[fallthrough]];
            case 1:
                QTest::keyClick(modal, Qt::Key_Escape);
                break;
            default:
                QTest::keyClick(modal, Qt::Key_Return);
                break;
        }
    }

    TDice& dice;
    QTimer timer;
    QPointer<QWidget> current;
    int tries = 0;
};

// The window's state as one click on Start or Solve left it, taken as its handler returns.
struct TClick {
    bool start = false;
    QString count;
    std::int32_t level = 0;
    QString caption;
    QString question;
    QString equation;
    QString verdict;
    QColor verdictColour;
    bool solve = false;
    bool answersClear = false;
    std::size_t dialogs = 0;  // dialogs seen in the action up to then
};

// Where the series stands, as the window has shown it.
struct TSeries {
    QString caption = QStringLiteral("Start");
    std::int32_t count = 0;
    std::int32_t level = 0;
    std::int32_t number = 0;
    std::int32_t answered = 0;
    std::int32_t correct = 0;
    bool awaiting = false;  // an equation is shown and waits for Solve
    QString question = noEquation;
    QString equation;
    QString solution;
    QString verdict;
};

struct TSlip {
    QStringList ways;
    QString first;
};

struct TTally {
    long long actions = 0;
    long long series = 0;
    long long evaluations = 0;
    long long verdicts = 0;
    long long rightVerdicts = 0;
    long long errorDialogs = 0;
    long long otherDialogs = 0;
    long long closes = 0;
    qint64 slowest = 0;
    QString slowestAction;
    QMap<QString, TSlip> countBox;  // what got past the count box's keyboard filter
};

enum class TAct { Type, Count, Paste, Click, Menu, Shortcut, Return, Answer, Keys, Number };

struct TWeight {
    TAct act;
    int weight;
};

constexpr TWeight weights[] = {
    {TAct::Type, 20}, {TAct::Count, 7},    {TAct::Paste, 6},   {TAct::Click, 24},
    {TAct::Menu, 8},  {TAct::Shortcut, 2}, {TAct::Return, 12}, {TAct::Answer, 9},
    {TAct::Keys, 8},  {TAct::Number, 4},
};

class TMonkey : private TWindowControls {
public:
    TMonkey(std::uint32_t runSeed, TWatchdog& dog, TTally& totals)
        : seed(runSeed), dice(runSeed), closer(dice), watchdog(dog), tally(totals) {
        fTarnello = &window;
        SeedRandom(seed);
        // The window is a member, so the controls can only be found once it is built.
        TWindowControls::operator=(TWindowControls(window));
        levels = {Child<QAction>(&window, "mOptionsLevel1"),
                  Child<QAction>(&window, "mOptionsLevel2")};
        resultDecimal = Child<QAction>(&window, "mOptionsResultDecimal");
        // Connected after the window's own handlers, so these run when they have returned.
        QObject::connect(btStart, &QPushButton::clicked, &window, [this] { Took(true); });
        QObject::connect(btSolve, &QPushButton::clicked, &window, [this] { Took(false); });
        separator = QLocale::system().decimalPoint();
        otherSeparator = separator == QLatin1String(".") ? QStringLiteral(",") : ".";
    }

    // The first fault found, with the actions that led to it; empty when the window held.
    QString Run() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return {QStringLiteral("the window never opened")};
        Check();
        for (action = 1; action <= actionsPerSeed && broken.isEmpty(); ++action) {
            closer.seen.clear();
            clicks.clear();
            expectRight.reset();
            drawSeed = dice.Next();
            // Each action may draw an equation; with the engine seeded here, the check can draw
            // the same one and so know the right answer.
            SeedRandom(drawSeed);
            QElapsedTimer clock;
            clock.start();
            Act();
            if (action % 10 == 0) QCoreApplication::processEvents();
            Check();
            const qint64 took = clock.elapsed();
            watchdog.End();
            ++tally.actions;
            if (took > tally.slowest) {
                tally.slowest = took;
                tally.slowestAction = QStringLiteral("seed %1, action %2: %3")
                                          .arg(seed)
                                          .arg(action)
                                          .arg(recent.back());
            }
        }
        if (broken.isEmpty()) return {};
        QString trail;
        for (const QString& step : recent) trail += QStringLiteral("\n    ") + step;
        return QStringLiteral("action %1 of %2: %3\n  the actions up to it:%4")
            .arg(action - 1)
            .arg(actionsPerSeed)
            .arg(broken, trail);
    }

private:
    void Break(const QString& fault) {
        if (broken.isEmpty()) broken = fault;
    }

    // The count box takes digits only from the keyboard. A character that gets past it leaves
    // the series sound (Start reports it as no number), so it is noted, once for each kind of
    // character and way of typing in the whole run, and the monkey goes on.
    void JudgeCountBox(const QString& before, const QString& way) {
        const QString now = edQuestions->text();
        if (!AsciiDigits(before) || AsciiDigits(now)) return;
        char32_t intruder = 0;
        for (const char32_t c : now.toUcs4()) {
            if (c < U'0' || c > U'9') {
                intruder = c;
                break;
            }
        }
        const QChar::Category category = QChar::category(intruder);
        const char* kind = QChar::isDigit(intruder)             ? "a digit of another script"
                           : intruder > 0xffff                  ? "a character beyond 16 bits"
                           : category == QChar::Other_Format    ? "an invisible format character"
                           : category == QChar::Separator_Space ? "a blank"
                                                                : "a letter or sign";
        TSlip& slip = tally.countBox[QString::fromLatin1(kind)];
        if (!slip.ways.contains(way)) slip.ways << way;
        if (slip.first.isEmpty()) {
            slip.first = QStringLiteral("U+%1 at seed %2, action %3 (%4): the box reads %5")
                             .arg(QString::number(intruder, 16).toUpper(), QString::number(seed),
                                  QString::number(action), recent.back(), Brief(now));
        }
    }

    void Describe(const QString& what) {
        // A crash leaves no report of ours; TARNELLO_MONKEY_TRACE=1 prints each action first.
        static const bool trace = qEnvironmentVariableIntValue("TARNELLO_MONKEY_TRACE") != 0;
        if (trace) std::fprintf(stderr, "seed %u, action %d: %s\n", seed, action, qPrintable(what));
        recent.push_back(what);
        if (recent.size() > 16) recent.pop_front();
        watchdog.Begin(
            QStringLiteral("seed %1, action %2: %3").arg(seed).arg(action).arg(what).toStdString());
    }

    // --- The actions ---------------------------------------------------------------------

    QList<QLineEdit*> Boxes() const {
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (box->isVisible()) boxes << box;
        }
        return boxes;
    }

    QList<QAbstractButton*> Buttons() const {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) buttons << button;
        }
        return buttons;
    }

    // Every item the menu bar leads to, submenus walked through.
    QList<QAction*> MenuItems() const {
        QList<QAction*> items;
        std::vector<QList<QAction*>> open = {window.menuBar()->actions()};
        while (!open.empty()) {
            const QList<QAction*> level = open.back();
            open.pop_back();
            for (QAction* item : level) {
                if (item->menu() != nullptr) {
                    open.push_back(item->menu()->actions());
                } else if (!item->isSeparator()) {
                    items << item;
                }
            }
        }
        return items;
    }

    void Act() {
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
                Describe(
                    QStringLiteral("%1 in %2").arg(enter ? "Enter" : "Return", box->objectName()));
                QTest::keyClick(box, enter ? Qt::Key_Enter : Qt::Key_Return);
                break;
            }
            case TAct::Answer:
                Answer();
                break;
            case TAct::Keys:
                PressKeys();
                break;
            case TAct::Number: {
                QLineEdit* box =
                    QList<QLineEdit*>{edAnswer1, edAnswer21, edAnswer22}.at(dice.Below(3));
                const QString text = Number(dice, separator);
                Describe(QStringLiteral("type %1 into %2").arg(Brief(text), box->objectName()));
                ClickInto(box);
                TypeKeys(box, text);
                break;
            }
        }
    }

    static void ClickInto(QLineEdit* box, int x = -1) {
        const QPoint at(x < 0 ? box->width() / 2 : x, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
    }

    // Typed key by key; characters beyond the keyboard's keys come as the text of a key press.
    static void TypeKeys(QWidget* box, const QString& text) {
        for (const char32_t c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            int key = Qt::Key_unknown;
            if (c >= U' ' && c < 0x7f) key = QChar(c).toUpper().unicode();
            QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(key), one, Qt::NoModifier);
        }
    }

    // Types text into a box and checks that the count box still takes digits only from the
    // keyboard.
    void TypeSomething(QLineEdit* box) {
        const bool longText = dice.Chance(2);
        const QString text = longText ? LongText(dice) : Garbage(dice);
        // Key by key, all in the text of one key press (as typing tools and some layouts' keys
        // send it), or committed by an input method.
        int how = longText ? 1 + dice.Below(2) : dice.Below(10) < 7 ? 0 : 1 + dice.Below(2);
        // Qt turns the input method on for editable boxes only; a read-only one gets keys.
        if (how == 2 && !box->testAttribute(Qt::WA_InputMethodEnabled)) how = 1;
        const char* ways[] = {"key by key", "in one key press", "through an input method"};
        Describe(
            QStringLiteral("type %1 into %2 %3").arg(Brief(text), box->objectName(), ways[how]));
        const QString before = edQuestions->text();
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

    void SelectAllAndErase(QLineEdit* box) {
        ClickInto(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, dice.Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete);
    }

    void TypeCount() {
        const QString text = CountText(dice);
        Describe(QStringLiteral("type the count %1").arg(Brief(text)));
        SelectAllAndErase(edQuestions);
        TypeKeys(edQuestions, text);
        JudgeCountBox(QString(), QStringLiteral("key by key"));
    }

    void Paste(QLineEdit* box) {
        const QString text = PasteText(dice);
        const bool replace = dice.Chance(60);
        // paste() is the context menu's Paste, which a read-only box does not offer.
        const bool shortcut = box->isReadOnly() || dice.Chance(50);
        Describe(QStringLiteral("paste %1 into %2%3 with %4")
                     .arg(Brief(text), box->objectName(), replace ? ", replacing its text" : "",
                          shortcut ? "Ctrl+V" : "paste()"));
        QGuiApplication::clipboard()->setText(text);
        ClickInto(box, dice.Below(box->width()));
        if (replace) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (shortcut) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            box->paste();
        }
    }

    void ClickButton(QAbstractButton* button) {
        Describe(QStringLiteral("click %1 \"%2\"%3")
                     .arg(button->objectName(), button->text(),
                          button->isEnabled() ? "" : " (disabled)"));
        // A radio button takes clicks near its indicator.
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QTest::mouseClick(button, Qt::LeftButton, {},
                          radio ? QPoint(8, button->height() / 2) : button->rect().center());
    }

    void TriggerMenuItem() {
        QList<QAction*> enabled;
        for (QAction* item : MenuItems()) {
            if (item->isEnabled()) enabled << item;
        }
        QAction* item = dice.Pick(enabled);
        if (item == nullptr) return Describe(QStringLiteral("no menu item enabled"));
        Describe(QStringLiteral("menu %1 \"%2\"").arg(item->objectName(), item->text()));
        item->trigger();
    }

    void PressShortcut() {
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

    void PressKeys() {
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

    // Answers the shown equation, right or in one of the ways that must count as wrong, and
    // presses Solve or Return.
    void Answer() {
        if (!series.awaiting) {
            Describe(QStringLiteral("Return in edAnswer1, nothing to answer"));
            QTest::keyClick(edAnswer1, Qt::Key_Return);
            return;
        }
        enum class TWay { Choose, Boxes, Swapped, OneBox, OtherSeparator, Blank, SecondBox };
        const QString& solution = series.solution;
        const QStringList values = solution.split(QStringLiteral("; "));
        const int roll = dice.Below(10);
        TWay way = TWay::OneBox;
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
        const auto untouched = [&](const QString& value) {
            return !decimal || !(value.contains(u'.') || value.contains(u',')) ||
                   !(value.endsWith(u'0') || value.endsWith(u'.') || value.endsWith(u','));
        };
        if (way == TWay::Choose) {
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
            QTest::keyClick(last, Qt::Key_Return);
        }
    }

    // --- The checks ----------------------------------------------------------------------

    void Took(bool start) {
        TClick click;
        click.start = start;
        click.count = edQuestions->text();
        click.level = levels[0]->isChecked() ? 1 : levels[1]->isChecked() ? 2 : 3;
        click.caption = btStart->text();
        click.question = edQuestion->text();
        click.equation = edEquation->text();
        click.verdict = edEval->text();
        click.verdictColour = edEval->palette().color(QPalette::Text);
        click.solve = btSolve->isEnabled();
        click.answersClear = edAnswer1->text().isEmpty() && edAnswer21->text().isEmpty() &&
                             edAnswer22->text().isEmpty() && !rbSolOne->isChecked() &&
                             !rbSolTwo->isChecked() && !edSolNone->isChecked();
        click.dialogs = closer.seen.size();
        clicks.push_back(click);
    }

    static QString Described(const TDialogSeen& dialog) {
        return QStringLiteral("%1 \"%2\"%3")
            .arg(dialog.kind, dialog.title,
                 dialog.text.isEmpty() ? QString() : QStringLiteral(": ") + Brief(dialog.text));
    }

    void Check() {
        std::size_t dialog = 0;
        bool drew = false;
        for (const TClick& click : clicks) {
            const std::vector<TDialogSeen> during(
                closer.seen.begin() + static_cast<long>(dialog),
                closer.seen.begin() + static_cast<long>(click.dialogs));
            dialog = click.dialogs;
            if (click.start) {
                Started(click, during, drew);
            } else {
                Solved(click, during);
            }
            if (!broken.isEmpty()) return;
        }
        // A dialog left open without holding the window up is closed, and counted, here.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr) {
                closer.seen.push_back({QString::fromLatin1(top->metaObject()->className()),
                                       top->windowTitle(),
                                       {},
                                       QMessageBox::NoIcon});
                top->close();
            }
        }
        for (; dialog < closer.seen.size(); ++dialog) {
            const TDialogSeen& seen = closer.seen[dialog];
            if (seen.icon == QMessageBox::Critical) {
                return Break(QStringLiteral("an error dialog opened: ") + Described(seen));
            }
            ++tally.otherDialogs;
        }

        if (!window.isVisible()) {
            if (lastAct != TAct::Menu && lastAct != TAct::Shortcut) {
                return Break(QStringLiteral("the window closed"));
            }
            // Closed from its menu; shown again, it must carry on where it stood.
            ++tally.closes;
            window.show();
        }
        if (QApplication::activeWindow() != &window) {
            // The offscreen platform does not hand activation back after a dialog by itself.
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window)) {
                return Break(QStringLiteral("the window cannot be made active again"));
            }
        }

        const QString caption = btStart->text();
        if (!captions.contains(caption)) {
            return Break(QStringLiteral("btStart reads \"%1\"").arg(caption));
        }
        if (caption != series.caption) {
            return Break(QStringLiteral("btStart reads \"%1\" where the series stands at \"%2\"")
                             .arg(caption, series.caption));
        }
        if (btSolve->isEnabled() != series.awaiting) {
            return Break(
                series.awaiting
                    ? QStringLiteral("Solve is disabled while equation %1 awaits its answer")
                          .arg(series.number)
                    : QStringLiteral("Solve is enabled with no equation awaiting its answer"));
        }
        if (edQuestion->text() != series.question) {
            return Break(QStringLiteral("edQuestion reads \"%1\" where it read \"%2\"")
                             .arg(edQuestion->text(), series.question));
        }
        if (edEquation->text() != series.equation) {
            return Break(QStringLiteral("edEquation reads %1 where it read %2")
                             .arg(Brief(edEquation->text()), Brief(series.equation)));
        }
        if (edEval->text() != series.verdict) {
            return Break(QStringLiteral("edEval reads %1 where it read %2")
                             .arg(Brief(edEval->text()), Brief(series.verdict)));
        }
    }

    void Unchanged(const TClick& click, const char* why) {
        if (click.caption != series.caption || click.question != series.question ||
            click.equation != series.equation || click.verdict != series.verdict ||
            click.solve != series.awaiting) {
            Break(QStringLiteral("%1, yet the window changed: btStart \"%2\", %3, %4")
                      .arg(why, click.caption, click.question, Brief(click.verdict)));
        }
    }

    void Started(const TClick& click, const std::vector<TDialogSeen>& dialogs, bool& drew) {
        if (series.caption == QLatin1String("Start") ||
            series.caption == QLatin1String("Restart")) {
            const std::optional<std::int32_t> count = CountOf(click.count);
            if (!count) {
                const QString message =
                    QStringLiteral("\"%1\" is an invalid integer").arg(click.count);
                if (dialogs.size() != 1 || dialogs[0].icon != QMessageBox::Critical ||
                    dialogs[0].text != message) {
                    return Break(QStringLiteral("Start with the count %1 showed %2 dialogs, not "
                                                "the one error %3")
                                     .arg(Brief(click.count), QString::number(dialogs.size()),
                                          Brief(message)));
                }
                ++tally.errorDialogs;
                countRefused = true;
                return Unchanged(click, "the count is no number");
            }
            if (!dialogs.empty()) {
                return Break(QStringLiteral("Start opened a dialog: ") + Described(dialogs[0]));
            }
            if (*count < 1) {
                // The window says so in its own words; nothing else may change.
                series.verdict = click.verdict;
                return Unchanged(click, "the count is below 1");
            }
            series.count = *count;
            series.level = click.level;
            series.number = 0;
            series.answered = 0;
            series.correct = 0;
            ++tally.series;
        } else if (!dialogs.empty()) {
            return Break(QStringLiteral("%1 opened a dialog: %2")
                             .arg(series.caption, Described(dialogs[0])));
        }

        if (series.number < series.count) {
            ++series.number;
            if (drew) return Break(QStringLiteral("one action showed two equations"));
            drew = true;
            SeedRandom(drawSeed);
            const TDrawnEquation drawn = DrawEquation(series.level, series.count);
            series.equation = QString::fromStdString(drawn.Equation);
            series.solution = QString::fromStdString(drawn.Solution);
            series.question =
                QStringLiteral("Equation %1 / %2").arg(series.number).arg(series.count);
            series.verdict.clear();
            series.caption = QStringLiteral("Next");
            series.awaiting = true;
            if (click.equation != series.equation) {
                return Break(QStringLiteral("equation %1 reads %2 where level %3 with %4 "
                                            "equations draws %5")
                                 .arg(QString::number(series.number), Brief(click.equation),
                                      QString::number(series.level), QString::number(series.count),
                                      Brief(series.equation)));
            }
            if (click.question != series.question || click.caption != series.caption ||
                !click.verdict.isEmpty() || !click.solve || !click.answersClear ||
                click.verdictColour != QApplication::palette().color(QPalette::Text)) {
                return Break(QStringLiteral("showing %1: btStart \"%2\", %3, edEval %4, Solve "
                                            "%5, answers %6")
                                 .arg(series.question, click.caption, click.question,
                                      Brief(click.verdict), click.solve ? "on" : "off",
                                      click.answersClear ? "clear" : "left over"));
            }
            return;
        }
        Evaluated(click);
    }

    void Evaluated(const TClick& click) {
        const std::int32_t rate =
            static_cast<std::int32_t>(std::int64_t{series.correct} * 100 / series.count);
        series.caption = QStringLiteral("Restart");
        series.question = noEquation;
        series.equation.clear();
        series.solution.clear();
        series.verdict =
            QStringLiteral("Correct answers = %1; Success = %2%").arg(series.correct).arg(rate);
        series.awaiting = false;
        ++tally.evaluations;

        static const QRegularExpression shape(
            QRegularExpression::anchoredPattern("Correct answers = (-?\\d+); Success = (-?\\d+)%"));
        const QRegularExpressionMatch match = shape.match(click.verdict);
        if (!match.hasMatch()) {
            return Break(QStringLiteral("the evaluation reads %1").arg(Brief(click.verdict)));
        }
        const int shownCorrect = match.captured(1).toInt();
        if (shownCorrect > series.answered) {
            return Break(QStringLiteral("the evaluation counts %1 correct answers of %2 given")
                             .arg(shownCorrect)
                             .arg(series.answered));
        }
        if (click.verdict != series.verdict) {
            return Break(QStringLiteral("the evaluation reads %1 where %2 of the %3 verdicts said "
                                        "right: %4")
                             .arg(Brief(click.verdict), QString::number(series.correct),
                                  QString::number(series.answered), Brief(series.verdict)));
        }
        const QColor colour = rate >= 60 ? clLime : rate >= 50 ? clYellow : clRed;
        if (click.verdictColour != colour) {
            return Break(QStringLiteral("the evaluation at %1% is coloured %2")
                             .arg(rate)
                             .arg(click.verdictColour.name()));
        }
        if (click.caption != series.caption || click.question != noEquation ||
            !click.equation.isEmpty() || click.solve || !click.answersClear) {
            return Break(QStringLiteral("after the evaluation: btStart \"%1\", %2, equation %3, "
                                        "Solve %4, answers %5")
                             .arg(click.caption, click.question, Brief(click.equation),
                                  click.solve ? "on" : "off",
                                  click.answersClear ? "clear" : "left over"));
        }
    }

    void Solved(const TClick& click, const std::vector<TDialogSeen>& dialogs) {
        if (!dialogs.empty()) {
            return Break(QStringLiteral("Solve opened a dialog: ") + Described(dialogs[0]));
        }
        if (!series.awaiting) {
            return Break(series.number > 0 && series.caption != QLatin1String("Restart")
                             ? QStringLiteral("Solve scored equation %1 a second time: %2")
                                   .arg(series.number)
                                   .arg(Brief(click.verdict))
                             : QStringLiteral("Solve scored with no equation shown: %1")
                                   .arg(Brief(click.verdict)));
        }
        const bool right = click.verdict == rightVerdict;
        ++tally.verdicts;
        if (right) ++tally.rightVerdicts;
        if (!right && click.verdict != wrongVerdict + Shown(series.solution)) {
            return Break(QStringLiteral("the verdict on %1 reads %2")
                             .arg(Brief(series.solution), Brief(click.verdict)));
        }
        if (click.verdictColour != (right ? clLime : clRed)) {
            return Break(QStringLiteral("the verdict %1 is coloured %2")
                             .arg(Brief(click.verdict), click.verdictColour.name()));
        }
        if (expectRight && *expectRight != right) {
            return Break(QStringLiteral("the answer to %1 was judged %2")
                             .arg(Brief(series.solution), right ? "right" : "wrong"));
        }
        ++series.answered;
        if (right) ++series.correct;
        series.awaiting = false;
        series.verdict = click.verdict;
        series.caption =
            series.number == series.count ? QStringLiteral("Evaluation") : QStringLiteral("Next");
        if (click.caption != series.caption || click.solve || click.question != series.question ||
            click.equation != series.equation) {
            return Break(QStringLiteral("after Solve on equation %1: btStart \"%2\", Solve %3, "
                                        "%4, %5")
                             .arg(series.number)
                             .arg(click.caption, click.solve ? "on" : "off", click.question,
                                  Brief(click.equation)));
        }
    }

    const std::uint32_t seed;
    TDice dice;
    TfTarnello window;
    TDialogCloser closer;
    TWatchdog& watchdog;
    TTally& tally;

    std::array<QAction*, 2> levels{};
    QAction* resultDecimal = nullptr;
    QString separator;
    QString otherSeparator;

    int action = 0;
    TAct lastAct = TAct::Type;
    bool countRefused = false;
    std::uint32_t drawSeed = 0;
    std::vector<TClick> clicks;
    std::optional<bool> expectRight;
    TSeries series;
    std::deque<QString> recent;
    QString broken;
};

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
            "%lld error dialogs, %lld other dialogs, %lld closes by the menu",
            tally.actions, tally.series, tally.evaluations, tally.verdicts, tally.rightVerdicts,
            tally.errorDialogs, tally.otherDialogs, tally.closes);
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
    // The program's own application object, so that an error escaping a handler reaches its
    // error dialog here as it would there.
    TApplication application(argc, argv);
    TApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"

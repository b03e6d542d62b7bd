#pragma once

// The monkey itself: a fresh window, the actions it takes on it, and after each one the checks
// of what the window shows against a small model of the series.

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "dialog_closer.hpp"
#include "inputs.hpp"
#include "tftarnello.hpp"
#include "watchdog.hpp"
#include "window_controls.hpp"

namespace monkey {

inline constexpr int actionsPerSeed = 1000;
inline constexpr std::chrono::seconds hangLimit{10};

inline const QStringList captions = {"Start", "Next", "Evaluation", "Restart"};
inline const QString rightVerdict = QStringLiteral("Your answer is correct!");
inline const QString wrongVerdict = QStringLiteral("False! Correct answer: ");
inline const QString noEquation = QStringLiteral("Equation 0 / 0");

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
    QString message;          // of the status bar
    bool hintsShown = false;  // the hint panel is open
    std::size_t dialogs = 0;  // dialogs seen in the action up to then
    // The history as the click left it: the options, the weights a weak-spot series starting
    // then draws with, and the row stored last.
    bool keep = false;
    bool weakSpots = false;
    std::optional<std::array<std::int32_t, 4>> weights;
    std::int64_t storedId = 0;
    QString storedEquation;
    QVariant storedVerdict;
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
    std::optional<std::array<std::int32_t, 4>> weights;  // a series of weak-spot practice
    QString message;  // the status bar's: the diagnosis of a wrong answer
    int hints = 0;    // hints taken for the shown equation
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
    long long closeQuestions = 0;
    long long hints = 0;
    long long diagnoses = 0;
    qint64 slowest = 0;
    QString slowestAction;
    QMap<QString, TSlip> countBox;  // what got past the count box's keyboard filter
};

enum class TAct {
    Type,
    Count,
    Paste,
    Click,
    Menu,
    Shortcut,
    Return,
    Answer,
    Keys,
    Number,
    Hint,
    Close,
    ChoiceReturn,
};

struct TWeight {
    TAct act;
    int weight;
};

inline constexpr TWeight weights[] = {
    {TAct::Type, 20},        {TAct::Count, 7},    {TAct::Paste, 6},   {TAct::Click, 24},
    {TAct::Menu, 8},         {TAct::Shortcut, 2}, {TAct::Return, 12}, {TAct::Answer, 9},
    {TAct::Keys, 8},         {TAct::Number, 4},   {TAct::Hint, 5},    {TAct::Close, 2},
    {TAct::ChoiceReturn, 4},
};

// The letter after the "&" of a caption, which Alt reaches it by; none when it has none.
inline QChar Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The question the window asks before a series under way is dropped.
inline const QString closeQuestion = QStringLiteral("Close Ovasto");

// A request to close the window in this action (Exit, the close button), and where the series
// stood then.
struct TCloseRequest {
    QString caption;
};

class TMonkey : private TWindowControls {
public:
    TMonkey(std::uint32_t runSeed, TWatchdog& dog, TTally& totals);

    // The first fault found, with the actions that led to it; empty when the window held.
    QString Run();

private:
    void Break(const QString& fault);

    // The count box takes digits only from the keyboard. A character that gets past it leaves
    // the series sound (Start reports it as no number), so it is noted, once for each kind of
    // character and way of typing in the whole run, and the monkey goes on.
    void JudgeCountBox(const QString& before, const QString& way);
    void Describe(const QString& what);
    QList<QLineEdit*> Boxes() const;
    QList<QAbstractButton*> Buttons() const;

    // Every item the menu bar leads to, submenus walked through.
    QList<QAction*> MenuItems() const;
    void Act();
    static void ClickInto(QLineEdit* box, int x = -1);

    // Typed key by key; characters beyond the keyboard's keys come as the text of a key press.
    static void TypeKeys(QWidget* box, const QString& text);

    // Types text into a box and checks that the count box still takes digits only from the
    // keyboard.
    void TypeSomething(QLineEdit* box);
    void SelectAllAndErase(QLineEdit* box);
    void TypeCount();
    void Paste(QLineEdit* box);
    void ClickButton(QAbstractButton* button);
    void TriggerMenuItem();
    void PressShortcut();
    void PressKeys();

    // Ctrl+H where the keyboard is: the panel shows one more hint and the keyboard stays put.
    void PressHint();
    void Hinted();
    QString HintsShown() const;
    // The hints panel once a hint has built it, and whether it is up.
    QWidget* HintPanel() const;
    bool HintsUp() const;

    // The close button or Alt+F4, as the window system sends them.
    void RequestClose();
    void CheckMnemonics(const QList<QAction*>& level);
    // Return on a focused choice or on Solve: Solve is pressed while it can be.
    void ReturnOnChoice();
    // The closing checks: asked during a series, closed at once otherwise.
    void CheckClosing(std::size_t firstDialog);

    // Answers the shown equation, right or in one of the ways that must count as wrong, and
    // presses Solve or Return.
    void Answer();
    void Took(bool start);
    static QString Described(const TDialogSeen& dialog);
    void Check();
    void Unchanged(const TClick& click, const char* why);
    void Started(const TClick& click, const std::vector<TDialogSeen>& dialogs, bool& drew);
    void Evaluated(const TClick& click);
    void Solved(const TClick& click, const std::vector<TDialogSeen>& dialogs);

    const std::uint32_t seed;
    TDice dice;
    TfTarnello window;
    TDialogCloser closer;
    TWatchdog& watchdog;
    TTally& tally;

    std::array<QAction*, 2> levels{};
    QAction* keepHistory = nullptr;
    QAction* weakSpots = nullptr;
    std::int64_t lastStored = 0;
    QAction* resultDecimal = nullptr;
    QAction* hint = nullptr;
    QString separator;
    QString otherSeparator;

    int action = 0;
    TAct lastAct = TAct::Type;
    bool countRefused = false;
    std::uint32_t drawSeed = 0;
    std::vector<TClick> clicks;
    std::optional<bool> expectRight;
    std::optional<TCloseRequest> closing;
    bool expectNoStart = false;  // Return in an answer box with no series under way
    bool expectSolve = false;    // Return on a choice or Solve while Solve can be pressed
    TSeries series;
    std::deque<QString> recent;
    QString broken;
};

}  // namespace monkey

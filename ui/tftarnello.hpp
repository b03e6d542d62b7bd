#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "placement.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/typed.hpp"
#include "tprogressplugin.hpp"
#include "tseriesrecord.hpp"
#include "twindowhistory.hpp"

class QLabel;
class TfHints;

namespace Ui {
class TFTARNELLO;
}
class QAction;
class QCloseEvent;

// The practice window. It owns the state of a series; the caption of btStart says where the series
// stands and the menu's check marks are the options, so neither has a copy here. The engine learns
// the result format by asking the window through the TResultFormat seam.
class TfTarnello : public QMainWindow, public tarnello_u1::TResultFormat {
    Q_DECLARE_TR_FUNCTIONS(TfTarnello)

public:
    explicit TfTarnello(QWidget* parent = nullptr);
    ~TfTarnello() override;

    [[nodiscard]] bool Decimal() const override;
    [[nodiscard]] std::string DecimalSeparator() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using THandler = void (TfTarnello::*)(QObject* sender);

    // Each handler is passed the object whose event it answers, and ignores it.
    void FormCreate(QObject* sender);
    void mFileExitClick(QObject* sender);
    void mOptionsLevel1Click(QObject* sender);
    void mOptionsLevel2Click(QObject* sender);
    void mOptionsLevel3Click(QObject* sender);
    void mOptionsResultFractionClick(QObject* sender);
    void mOptionsResultDecimalClick(QObject* sender);
    void mHelpAboutClick(QObject* sender);
    void btStartClick(QObject* sender);
    void btSolveClick(QObject* sender);
    void edAnswer1Change(QObject* sender);
    void edAnswer21Change(QObject* sender);
    void edAnswer22Change(QObject* sender);
    void mFileReviewClick(QObject* sender);
    void mHelpWorkedClick(QObject* sender);
    void mFileProgressClick(QObject* sender);
    void mFileExportClick(QObject* sender);
    void mFileClearClick(QObject* sender);
    void mHelpHintClick(QObject* sender);

    // The keyboard loop: Return answers, then moves on.
    void edAnswerReturn(QObject* sender);
    void edQuestionsReturn(QObject* sender);

    template <typename TSender, typename TSignal>
    void Connect(TSender* sender, TSignal signal, THandler handler);
    void MarkLevel(const QAction* chosen);
    void ShowAskedForm();
    void ReadablePlaceholders();
    void Place(QPoint place);
    void ShowDiagnosis(const QString& message);
    [[nodiscard]] TfHints* Hints();
    // What the status bar says when it has no diagnosis: that practice of weak spots is on.
    [[nodiscard]] QString PracticeNote() const;
    bool CloseSeriesAsked();
    void ShowEvaluation();
    // The history's side of the window (tftarnello_history.cpp).
    void OpenHistory();
    void StartPractice(const TPracticeRequest& request);
    [[nodiscard]] bool KeepHistory() const;
    void BeginHistory();
    void TellHistory();
    [[nodiscard]] QString HistoryNote();
    [[nodiscard]] tarnello_u1::TDrawnEquation Draw() const;

    std::unique_ptr<Ui::TFTARNELLO> ui;

    std::int32_t iQuestions = 0;
    std::int32_t iLevel = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    std::string sEquation;
    std::string sSolution;
    // Written by Solve and never read: the check accepts the two values in either order itself.
    std::string sSolution2;
    std::string sAnswer;

    // What the dialogs explain: the drawn equation and its solution as written, which sSolution
    // stops being once a wrong answer turns it into the display form; the one reading of the
    // answer, which holds the values as typed; and the series so far.
    tarnello_u1::TEquation eqShown;
    std::string sWritten;
    tarnello_u1::TTypedAnswer taAnswer;  // the one reading of the answer last solved
    TSeriesRecord series;

    // Every equation answered or passed over, kept from run to run; and, for a series of weak-spot
    // practice, the weight of each kind, drawn when the series starts.
    TWindowHistory history;
    std::optional<std::array<std::int32_t, 4>> weakSpots;
    // A series asked for in the progress window, drawn when it starts, and what it practises.
    std::optional<TPracticeRequest> aimed;
    QString sPractising;
    // Owned by the window through Qt's parent: the status bar's view of its message, and the
    // hints of the shown equation, once a hint has been taken.
    QLabel* laDiagnosis = nullptr;
    TfHints* fHints = nullptr;
    // The lines the status bar gives the diagnosis, as many as the screen leaves room for.
    int iDiagnosisLines = 3;
};

// The diagnosis is a little smaller than the captions, so that three lines fit the bar; the label
// is given it with its first message, so that an empty bar builds no font of its own.
[[nodiscard]] QFont DiagnosisFont(QFont font);
// How many lines of the diagnosis, from three down to one, fit into the room left for the status
// bar by the rest of the window; one line is kept even where there is no room for it.
[[nodiscard]] int DiagnosisLines(int room, int lineSpacing);

// The one practice window of the program.
extern TfTarnello* fTarnello;

// After every action the window has to agree with the model of the series kept from what it
// showed before: the clicks on Start and Solve, the dialogs, the verdicts and the score.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "monkey.hpp"
#include "tarnello/engine.hpp"
#include "thistory.hpp"

using namespace tarnello_u1;

namespace monkey {

namespace {

// Compares the window with the series model after each action. Took runs inside the signals of
// Start and Solve and only takes a snapshot, so that several clicks in one action can be judged
// one by one later. Check replays those snapshots in order through Started and Solved, which judge
// each click and move the model on, with Evaluated closing a series. It then looks at the dialogs
// left over, at closing, and at the live window, which has to match the model's final state. The
// first fault goes to Break and ends the checking.
const QString weakSpotsTitle = QStringLiteral("Practice weak spots");

// The name of the connection the history opened on its file.
QString ConnectionOf(const THistory& history) {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The second argument keeps Qt from opening a connection just because its file name is
        // asked for.
        if (QSqlDatabase::database(name, false).databaseName() == history.FilePath()) return name;
    }
    return {};
}

}  // namespace

// Judges nothing, as the action is still running when the signal arrives; the copy preserves a
// state that later steps of the same action may overwrite.
void TMonkey::Took(bool start) {
    TClick click;
    click.start = start;
    click.count = edQuestions->text();
    // Level 3 is what remains when neither of the two items is checked.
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
    click.message = window.statusBar()->currentMessage();
    click.hintsShown = HintsUp();
    // Marks where this click ends in the list of dialogs seen, so that Check can give each click
    // its own.
    click.dialogs = closer.seen.size();
    click.keep = keepHistory->isChecked();
    click.weakSpots = weakSpots->isChecked();
    {
        // Opens the history anew for each click, so the row read is the one on file at this
        // moment. The inner block closes it again before the action goes on, and the query,
        // declared later, is gone before the history is.
        THistory history;
        if (history.Open()) {
            // Worked out for Start alone, because weights matter only when a series begins. They
            // stay empty when the history offers nothing to aim at.
            if (start) click.weights = WeakSpotWeights(history.KindAccuracy(), click.level);
            QSqlQuery last(QSqlDatabase::database(ConnectionOf(history)));
            // The highest id is the row stored last. With no rows, or if the query fails, storedId
            // stays 0, which Solved takes as nothing stored.
            if (last.exec(QStringLiteral("SELECT id, equation, verdict FROM answers ORDER BY id "
                                         "DESC LIMIT 1")) &&
                last.next()) {
                click.storedId = last.value(0).toLongLong();
                click.storedEquation = last.value(1).toString();
                click.storedVerdict = last.value(2);
            }
        }
    }
    clicks.push_back(click);
}

// Runs as the window's own handler returns; only an equation awaiting its answer takes hints.
void TMonkey::Hinted() {
    if (!series.awaiting) {
        return Break(QStringLiteral("a hint was given with no equation awaiting its answer"));
    }
    // Three hints are the most an equation has; further presses leave the model at 3 but still
    // count in the tally.
    series.hints = std::min(series.hints + 1, 3);
    ++tally.hints;
}

// Needs the panel to exist, so Check calls it behind HintsUp.
QString TMonkey::HintsShown() const { return Child<QLabel>(HintPanel(), "laHints")->text(); }

QWidget* TMonkey::HintPanel() const {
    return window.findChild<QWidget*>(QStringLiteral("TfHints"));
}

bool TMonkey::HintsUp() const { return HintPanel() != nullptr && HintPanel()->isVisible(); }

// Gives the kind, the title in quotes and, if there is one, the shortened text after a colon;
// without text the colon is dropped too.
QString TMonkey::Described(const TDialogSeen& dialog) {
    return QStringLiteral("%1 \"%2\"%3")
        .arg(dialog.kind, dialog.title,
             dialog.text.isEmpty() ? QString() : QStringLiteral(": ") + Brief(dialog.text));
}

void TMonkey::Check() {
    std::size_t dialog = 0;
    bool drew = false;
    for (const TClick& click : clicks) {
        // Cuts out the dialogs that appeared since the previous click. If three clicks noted 1, 1
        // and 3 dialogs, they get the first one, none, and the second and third.
        const std::vector<TDialogSeen> during(
            closer.seen.begin() + static_cast<long>(dialog),
            closer.seen.begin() + static_cast<long>(click.dialogs));
        dialog = click.dialogs;
        if (click.start) {
            Started(click, during, drew);
        } else {
            Solved(click, during);
        }
        // Set after the click was judged, so Solved still sees the id from the click before. Start
        // clicks refresh it as well.
        lastStored = click.storedId;
        // A model that has already disagreed with the window would only produce follow-up faults.
        if (!broken.isEmpty()) return;
    }
    // A dialog left open without holding the window up is closed, and counted, here.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top != HintPanel() && top->isVisible() &&
            qobject_cast<QDialog*>(top) != nullptr) {
            // Noted before it is closed, with no text or icon, so the loop below counts it by its
            // title like the others.
            closer.seen.push_back({QString::fromLatin1(top->metaObject()->className()),
                                   top->windowTitle(),
                                   {},
                                   QMessageBox::NoIcon});
            top->close();
        }
    }
    // Has to come before the window is shown again further down, since it reads from the
    // visibility whether the window closed. It gets the dialogs after the last click, as the
    // earlier ones were judged with their clicks.
    CheckClosing(dialog);
    if (!broken.isEmpty()) return;
    for (; dialog < closer.seen.size(); ++dialog) {
        const TDialogSeen& seen = closer.seen[dialog];
        // The error for a count that is no number was consumed with its Start click, so an error
        // dialog still left here has no accepted cause.
        if (seen.icon == QMessageBox::Critical) {
            return Break(QStringLiteral("an error dialog opened: ") + Described(seen));
        }
        if (seen.title == closeQuestion) {
            ++tally.closeQuestions;
        } else {
            ++tally.otherDialogs;
        }
    }
    if (expectNoStart) {
        for (const TClick& click : clicks) {
            if (click.start) {
                return Break(QStringLiteral(
                    "Return in an answer box with no series under way pressed Start"));
            }
        }
    }
    // An action with no clicks at all fails here too, because none_of holds for an empty list.
    if (expectSolve && std::none_of(clicks.begin(), clicks.end(),
                                    [](const TClick& click) { return !click.start; })) {
        return Break(QStringLiteral("Return did not press Solve"));
    }

    if (!window.isVisible()) {
        // Closed on request; shown again, it must carry on where it stood.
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
    // Tested ahead of the comparison with the model, so that a caption outside the known four is
    // reported as such.
    if (!captions.contains(caption)) {
        return Break(QStringLiteral("btStart reads \"%1\"").arg(caption));
    }
    // From here on the live window is compared. Took saw each click as its handler returned; this
    // also catches what changed after that or in an action without clicks.
    if (caption != series.caption) {
        return Break(QStringLiteral("btStart reads \"%1\" where the series stands at \"%2\"")
                         .arg(caption, series.caption));
    }
    if (btSolve->isEnabled() != series.awaiting) {
        return Break(series.awaiting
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
    if (window.statusBar()->currentMessage() != series.message) {
        return Break(QStringLiteral("the status bar reads %1 where it read %2")
                         .arg(Brief(window.statusBar()->currentMessage()), Brief(series.message)));
    }
    // Hint and Solve share one condition, an equation awaiting its answer, so the model needs a
    // single flag for both.
    if (hint->isEnabled() != series.awaiting) {
        return Break(QStringLiteral("Hint is %1 while Solve is %2")
                         .arg(hint->isEnabled() ? "enabled" : "disabled",
                              series.awaiting ? "enabled" : "disabled"));
    }
    // The panel, when open, holds one numbered hint for each taken, and no more; a long one
    // goes on in indented lines.
    if (HintsUp()) {
        int numbered = 0;
        bool inOrder = true;
        for (const QString& line : HintsShown().split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char(' '))) continue;
            // "1. a", an indented line and "2. b" count as two hints in order. After a line out of
            // order the counter stops, since the right side of the "and" is no longer evaluated,
            // but inOrder alone makes the check fail.
            inOrder = inOrder && line.startsWith(QStringLiteral("%1. ").arg(++numbered));
        }
        // An open panel with no hint taken is a fault as well, whatever it shows.
        if (series.hints == 0 || numbered != series.hints || !inOrder) {
            return Break(QStringLiteral("the hint panel shows %1 after %2 hints")
                             .arg(Brief(HintsShown()))
                             .arg(series.hints));
        }
    }
}

void TMonkey::CheckClosing(std::size_t firstDialog) {
    long long questions = 0;
    for (std::size_t i = firstDialog; i < closer.seen.size(); ++i) {
        const TDialogSeen& seen = closer.seen[i];
        if (seen.title != closeQuestion) continue;
        ++questions;
        // Recognised by its title, the question must also carry the question icon and end in a
        // question mark.
        if (seen.icon != QMessageBox::Question || !seen.text.endsWith(u'?')) {
            return Break(QStringLiteral("the close question reads %1").arg(Brief(seen.text)));
        }
    }
    const bool closed = !window.isVisible();
    // With no request in this action, neither a question nor a closed window is acceptable.
    if (!closing) {
        if (questions > 0) return Break(QStringLiteral("asked about closing, unasked"));
        if (closed) return Break(QStringLiteral("the window closed"));
        return;
    }
    // A series is under way at "Next" and still at "Evaluation", where the score has not been
    // shown yet.
    const bool running = closing->caption == QLatin1String("Next") ||
                         closing->caption == QLatin1String("Evaluation");
    // Exactly one question is due. Whether the window is closed afterwards depends on the answer
    // it got, so both outcomes pass.
    if (running) {
        if (closed && questions == 0) {
            return Break(
                QStringLiteral("the window closed at \"%1\" without asking").arg(closing->caption));
        }
        if (questions != 1) {
            return Break(QStringLiteral("closing at \"%1\" asked %2 questions, not one")
                             .arg(closing->caption)
                             .arg(questions));
        }
    } else {
        if (questions > 0) {
            return Break(QStringLiteral("closing at \"%1\" asked first").arg(closing->caption));
        }
        // With no series to lose, the window has to be gone at once and without a question.
        if (!closed) {
            return Break(QStringLiteral("the window stayed open at \"%1\"").arg(closing->caption));
        }
    }
}

// Compares the snapshot of the click, not the live window, with the model as it stood before the
// click. It is used where Start had to refuse, so nothing but the verdict may differ, and the
// caller adopts that first.
void TMonkey::Unchanged(const TClick& click, const char* why) {
    if (click.caption != series.caption || click.question != series.question ||
        click.equation != series.equation || click.verdict != series.verdict ||
        click.solve != series.awaiting || click.message != series.message) {
        Break(QStringLiteral("%1, yet the window changed: btStart \"%2\", %3, %4")
                  .arg(why, click.caption, click.question, Brief(click.verdict)));
    }
}

void TMonkey::Started(const TClick& click, const std::vector<TDialogSeen>& dialogs, bool& drew) {
    // The caption before the click decides what it does: "Start" and "Restart" begin a series,
    // while "Next" and "Evaluation" go on with the one under way.
    if (series.caption == QLatin1String("Start") || series.caption == QLatin1String("Restart")) {
        const std::optional<std::int32_t> count = CountOf(click.count);
        if (!count) {
            const QString message = QStringLiteral("\"%1\" is an invalid integer").arg(click.count);
            // The text has to quote the count exactly as the box held it, in one error dialog and
            // no other.
            if (dialogs.size() != 1 || dialogs[0].icon != QMessageBox::Critical ||
                dialogs[0].text != message) {
                return Break(
                    QStringLiteral("Start with the count %1 showed %2 dialogs, not "
                                   "the one error %3")
                        .arg(Brief(click.count), QString::number(dialogs.size()), Brief(message)));
            }
            ++tally.errorDialogs;
            // Makes Act favour typing a new count in the next action.
            countRefused = true;
            return Unchanged(click, "the count is no number");
        }
        // Practice aimed at weak spots with nothing to aim at says so, and draws as the level.
        const bool noWeakSpots = click.weakSpots && !click.weights && *count >= 1;
        if (noWeakSpots && (dialogs.size() != 1 || dialogs[0].title != weakSpotsTitle)) {
            return Break(QStringLiteral("Start of weak-spot practice without history showed %1 "
                                        "dialogs")
                             .arg(dialogs.size()));
        }
        if (!noWeakSpots && !dialogs.empty()) {
            return Break(QStringLiteral("Start opened a dialog: ") + Described(dialogs[0]));
        }
        if (*count < 1) {
            // The window says so in its own words; nothing else may change.
            series.verdict = click.verdict;
            return Unchanged(click, "the count is below 1");
        }
        series.count = *count;
        series.level = click.level;
        // Empty weights lead to the plain draw by level below, both with weak-spot practice off
        // and with nothing to aim at. They are fixed here for the whole series, so later verdicts
        // do not shift them.
        series.weights = click.weakSpots ? click.weights : std::nullopt;
        series.number = 0;
        series.answered = 0;
        series.correct = 0;
        ++tally.series;
    } else if (!dialogs.empty()) {
        return Break(
            QStringLiteral("%1 opened a dialog: %2").arg(series.caption, Described(dialogs[0])));
    }

    // The diagnosis and the hints belong to the equation that is now gone.
    series.message.clear();
    series.hints = 0;
    if (!click.message.isEmpty() || click.hintsShown) {
        return Break(
            QStringLiteral("%1 left the status bar at %2 and the hint panel %3")
                .arg(click.caption, Brief(click.message), click.hintsShown ? "open" : "closed"));
    }

    // With a count of 3, the first three clicks each show an equation and the fourth evaluates. An
    // equation left unanswered is simply passed over, so number can run ahead of answered.
    if (series.number < series.count) {
        ++series.number;
        // The action's seed foretells the first draw alone; a second equation in the same action
        // could not be checked against it.
        if (drew) return Break(QStringLiteral("one action showed two equations"));
        drew = true;
        // Puts the engine back to the state it had as the action began, so the same call draws
        // what the window drew. Any other use of the engine before this draw would make the two
        // differ.
        SeedRandom(drawSeed);
        const TDrawnEquation drawn = series.weights
                                         ? DrawWeightedEquation(*series.weights, series.count)
                                         : DrawEquation(series.level, series.count);
        series.equation = QString::fromStdString(drawn.Equation);
        series.solution = QString::fromStdString(drawn.Solution);
        series.question = QStringLiteral("Equation %1 / %2").arg(series.number).arg(series.count);
        series.verdict.clear();
        series.caption = QStringLiteral("Next");
        series.awaiting = true;
        // Compared apart from the rest, so that a wrong draw is reported with the level and count
        // it was meant for.
        if (click.equation != series.equation) {
            return Break(QStringLiteral("equation %1 reads %2 where level %3 with %4 "
                                        "equations draws %5")
                             .arg(QString::number(series.number), Brief(click.equation),
                                  QString::number(series.level), QString::number(series.count),
                                  Brief(series.equation)));
        }
        // The new equation must come with a blank verdict in the normal text colour, empty answers
        // and Solve enabled, with nothing left of the one before.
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

void TMonkey::Evaluated(const TClick& click) {
    // Multiplied in 64 bits, so a large score cannot overflow, and rounded down: 2 of 3 gives 66.
    // Skipped equations count against the score, as the divisor is the length of the series. It is
    // at least 1, because Started refuses less.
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

    // Accepts a minus sign, so a negative number passes the shape and is reported below by its
    // value instead of as unreadable text.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern("Correct answers = (-?\\d+); Success = (-?\\d+)%"));
    const QRegularExpressionMatch match = shape.match(click.verdict);
    if (!match.hasMatch()) {
        return Break(QStringLiteral("the evaluation reads %1").arg(Brief(click.verdict)));
    }
    const int shownCorrect = match.captured(1).toInt();
    // More right answers than answers given is impossible whatever the model's own score says, so
    // it gets a message of its own before the exact comparison.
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
    // Goes by the rounded rate: 599 of 1000 is 59 and yellow, 2 of 3 is 66 and lime, 1 of 3 is 33
    // and red.
    const QColor colour = rate >= 60 ? clLime : rate >= 50 ? clYellow : clRed;
    if (click.verdictColour != colour) {
        return Break(QStringLiteral("the evaluation at %1% is coloured %2")
                         .arg(rate)
                         .arg(click.verdictColour.name()));
    }
    // The question falls back to "Equation 0 / 0" and the answers are cleared, while the score
    // stays on show until the next start.
    if (click.caption != series.caption || click.question != noEquation ||
        !click.equation.isEmpty() || click.solve || !click.answersClear) {
        return Break(QStringLiteral("after the evaluation: btStart \"%1\", %2, equation %3, "
                                    "Solve %4, answers %5")
                         .arg(click.caption, click.question, Brief(click.equation),
                              click.solve ? "on" : "off",
                              click.answersClear ? "clear" : "left over"));
    }
}

void TMonkey::Solved(const TClick& click, const std::vector<TDialogSeen>& dialogs) {
    if (!dialogs.empty()) {
        return Break(QStringLiteral("Solve opened a dialog: ") + Described(dialogs[0]));
    }
    // Each equation is scored once. The two messages tell a repeat on the current equation from a
    // Solve outside any series.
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
    // The verdict text is the only sign of right or wrong, so whatever is not the exact praise
    // must be the exact correction with the solution as Shown gives it.
    if (!right && click.verdict != wrongVerdict + Shown(series.solution)) {
        return Break(QStringLiteral("the verdict on %1 reads %2")
                         .arg(Brief(series.solution), Brief(click.verdict)));
    }
    if (click.verdictColour != (right ? clLime : clRed)) {
        return Break(QStringLiteral("the verdict %1 is coloured %2")
                         .arg(Brief(click.verdict), click.verdictColour.name()));
    }
    // Set only if this action was an Answer with a foreseeable outcome; clicks on Solve with
    // random content are held to consistency alone.
    if (expectRight && *expectRight != right) {
        return Break(QStringLiteral("the answer to %1 was judged %2")
                         .arg(Brief(series.solution), right ? "right" : "wrong"));
    }
    // The verdict shown is the one stored, before it showed; Clear may have started the rows
    // anew since the last one.
    if (click.keep) {
        // The newest row must carry this equation and this verdict. Its id is not compared with
        // the last one, as ids may begin again after a clear.
        if (click.storedId == 0 || click.storedEquation != series.equation ||
            click.storedVerdict.isNull() || click.storedVerdict.toBool() != right) {
            return Break(QStringLiteral("the verdict %1 on %2 is stored as %3 on %4")
                             .arg(right ? "right" : "wrong", Brief(series.equation),
                                  click.storedVerdict.toString(), Brief(click.storedEquation)));
        }
    } else if (click.storedId > lastStored) {
        return Break(QStringLiteral("a verdict was stored with Keep history off"));
    }
    // A wrong answer is told what went wrong; a right one is told nothing more.
    if (click.message.isEmpty() == !right || click.message == click.verdict) {
        return Break(QStringLiteral("the verdict %1 came with the diagnosis %2")
                         .arg(Brief(click.verdict), Brief(click.message)));
    }
    if (!right) ++tally.diagnoses;
    // The model moves on only after the verdict has passed, and takes over the diagnosis as shown,
    // since its wording is not foretold here.
    series.message = click.message;
    ++series.answered;
    if (right) ++series.correct;
    series.awaiting = false;
    series.verdict = click.verdict;
    // After the answer to equation 3 of 3 the button must offer the evaluation; after 1 or 2 it
    // goes on with "Next".
    series.caption =
        series.number == series.count ? QStringLiteral("Evaluation") : QStringLiteral("Next");
    // The equation and its number have to stay on show after the verdict, until Start is clicked
    // again.
    if (click.caption != series.caption || click.solve || click.question != series.question ||
        click.equation != series.equation) {
        return Break(QStringLiteral("after Solve on equation %1: btStart \"%2\", Solve %3, "
                                    "%4, %5")
                         .arg(series.number)
                         .arg(click.caption, click.solve ? "on" : "off", click.question,
                              Brief(click.equation)));
    }
}

}  // namespace monkey

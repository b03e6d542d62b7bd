// The practice window's side of the history: opening it, the items of the File and Options
// menus that belong to it, and telling the learner, once, when it cannot be kept.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "seriescaption.hpp"
#include "terrordialog.hpp"
#include "texportrun.hpp"
#include "tftarnello.hpp"
#include "tprogressplugin.hpp"
#include "ui_tftarnello.h"

using namespace tarnello_u1;

void TfTarnello::OpenHistory() {
    // After the first paint; a fault is told over the window.
    QTimer::singleShot(0, this, [this] {
        TErrorDialog::Guard([this] {
            // A damage the check finds is told once it is done.
            history.Open([this] { TErrorDialog::Guard([this] { TellHistory(); }); });
            TellHistory();
        });
    });
    connect(ui->mOptionsWeakSpots, &QAction::toggled, this,
            [this] { ShowDiagnosis(ui->sbStatus->currentMessage()); });
}

bool TfTarnello::KeepHistory() const { return ui->mOptionsKeepHistory->isChecked(); }

void TfTarnello::BeginHistory() {
    weakSpots.reset();
    sPractising.clear();
    if (aimed) {
        // The series runs at the lowest level that draws every kind it practises, so that its
        // answers count where the progress window looks for them.
        const TPracticeRequest request = *std::exchange(aimed, std::nullopt);
        for (std::int32_t level = iLevel; level <= 3; ++level) {
            bool drawsAll = true;
            for (std::int32_t kind = 1; kind <= 4; ++kind) {
                drawsAll = drawsAll && (request.weights[static_cast<std::size_t>(kind - 1)] == 0 ||
                                        LevelDraws(level, kind));
            }
            if (drawsAll) {
                iLevel = level;
                break;
            }
        }
        weakSpots = request.weights;
        sPractising = request.practising;
    } else if (ui->mOptionsWeakSpots->isChecked()) {
        weakSpots = WeakSpotWeights(history.History().KindAccuracy(), iLevel);
        if (!weakSpots) {
            QMessageBox::information(
                this, tr("Practice weak spots"),
                tr("There are no answers of this level in the history yet, so this "
                   "series draws its equations as the level does."));
        } else {
            sPractising = tr("Practice of weak spots: the kinds you get wrong most come most.");
        }
    }
    history.Begin(iQuestions, iLevel, weakSpots.has_value());
    if (weakSpots) series.MarkPractice();
    ShowDiagnosis(ui->sbStatus->currentMessage());
}

QString TfTarnello::PracticeNote() const {
    const QString caption = ui->btStart->text();
    const bool running = caption == Caption(NextCaption) || caption == Caption(EvaluationCaption);
    if (running && weakSpots) return sPractising;
    if (ui->mOptionsWeakSpots->isChecked()) {
        return tr(
            "Practice weak spots is on: the next series draws most the kinds you get wrong most.");
    }
    return {};
}

void TfTarnello::StartPractice(const TPracticeRequest& request) {
    const QString caption = ui->btStart->text();
    if (caption == Caption(NextCaption) || caption == Caption(EvaluationCaption)) {
        const auto answer = QMessageBox::question(
            this, tr("Practise these mistakes"),
            tr("A series is in progress. End it without its score and start the practice?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) return;
        // The series under way ends here, as a restart would end it.
        ui->btStart->setText(Caption(RestartCaption));
    }
    aimed = request;
    btStartClick(ui->btStart);
}

TDrawnEquation TfTarnello::Draw() const {
    return weakSpots ? DrawWeightedEquation(*weakSpots, iQuestions)
                     : DrawEquation(iLevel, iQuestions);
}

void TfTarnello::TellHistory() {
    const QString aside = history.History().TakeMovedAside();
    if (!aside.isEmpty()) {
        QMessageBox::warning(
            this, tr("History"),
            tr("The history file was damaged. It has been moved aside as\n%1\nand a "
               "new history started; nothing was deleted.")
                .arg(QDir::toNativeSeparators(aside)));
    }
    const QString problem = history.History().TakeProblem();
    if (!problem.isEmpty()) {
        // Before the first series there is none to go on.
        const QString caption = ui->btStart->text();
        const bool running =
            caption == Caption(NextCaption) || caption == Caption(EvaluationCaption);
        QMessageBox::warning(this, tr("History"),
                             running ? tr("%1\nThe series goes on.").arg(problem)
                                     : tr("%1\nYou can practise as before.").arg(problem));
    }
}

// What is so of the history at the moment About is shown.
QString TfTarnello::HistoryNote() {
    const QString file = QDir::toNativeSeparators(history.History().FilePath());
    if (!history.History().IsWritable()) {
        return tr("No answer can be kept in the history on this computer, %1, at the moment.")
            .arg(file);
    }
    if (!KeepHistory()) {
        return tr("Options, Keep history is off: no answer is kept until it is turned on again. "
                  "The history so far is on this computer, %1.")
            .arg(file);
    }
    return tr("Every answer is kept in a history on this computer, %1; Options, Keep "
              "history turns that off.")
        .arg(file);
}

void TfTarnello::mFileProgressClick(QObject*) {
    QString problem;
    TProgressPlugin* plugin = LoadProgressPlugin(problem);
    if (plugin == nullptr) {
        QMessageBox::warning(this, tr("Progress"), problem);
        return;
    }
    const TProgress progress = history.History().Progress();
    TellHistory();
    if (const auto request = plugin->ShowProgress(progress, this)) StartPractice(*request);
}

void TfTarnello::mFileExportClick(QObject*) {
    // The dialog asks before it names a file that is there; only then may the export replace it.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export history"), QDir::home().filePath(QStringLiteral("tarnello-history.csv")),
        tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    // The export reads the file, so what waits for another program to let go goes in first.
    history.History().Flush();
    TExportResult result =
        RunExport(this, history.History().FilePath(), path, QFileInfo::exists(path));
    if (result.damaged) history.History().FoundDamaged();
    const QString written = tr("The history is in %1.").arg(QDir::toNativeSeparators(path));
    if (history.History().Waiting() > 0 && result.outcome == TExportOutcome::Written) {
        const QString held =
            tr("Another program is holding the history file: what was answered "
               "since it took hold waits to be stored and is not in the export.");
        result.problem =
            result.problem.isEmpty() ? held : result.problem + QStringLiteral("\n\n") + held;
    }
    if (result.outcome == TExportOutcome::Written && result.problem.isEmpty()) {
        QMessageBox::information(this, tr("Export history"), written);
    } else if (result.outcome == TExportOutcome::Written) {
        QMessageBox::warning(this, tr("Export history"),
                             result.problem + QStringLiteral("\n\n") + written);
    } else if (result.outcome == TExportOutcome::Failed) {
        // About the export alone: the series, if one is under way, was never touched.
        QMessageBox::warning(this, tr("Export history"), result.problem);
    }
    TellHistory();
}

void TfTarnello::mFileClearClick(QObject*) {
    QString question =
        tr("Remove every answer and every series from the history? This cannot be undone.");
    const QStringList copies = history.History().SetAside();
    if (!copies.isEmpty()) {
        question += tr("\n\nThe damaged copies set aside beside it (%1) are removed "
                       "too.")
                        .arg(QDir::toNativeSeparators(copies.join(QStringLiteral(", "))));
    }
    const auto answer = QMessageBox::question(this, tr("Clear history"), question,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    history.History().Clear();
    TellHistory();
}

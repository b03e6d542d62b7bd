// The practice window's side of the history: opening it, the items of the File and Options
// menus that belong to it, and telling the learner, once, when it cannot be kept.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "terrordialog.hpp"
#include "texportrun.hpp"
#include "tfprogress.hpp"
#include "tftarnello.hpp"
#include "ui_tftarnello.h"

using namespace tarnello_u1;

void TfTarnello::OpenHistory() {
    history.History().Open();
    // A fault is told over the window, once it is on the screen.
    QTimer::singleShot(0, this, [this] { TErrorDialog::Guard([this] { TellHistory(); }); });
}

bool TfTarnello::KeepHistory() const { return ui->mOptionsKeepHistory->isChecked(); }

void TfTarnello::BeginHistory() {
    history.Begin(iQuestions, iLevel);
    weakSpots.reset();
    if (!ui->mOptionsWeakSpots->isChecked()) return;
    weakSpots = WeakSpotWeights(history.History().KindAccuracy(), iLevel);
    if (!weakSpots) {
        QMessageBox::information(
            this, QStringLiteral("Practice weak spots"),
            QStringLiteral("There are no answers of this level in the history yet, so this "
                           "series draws its equations as the level does."));
    }
}

TDrawnEquation TfTarnello::Draw() const {
    return weakSpots ? DrawWeightedEquation(*weakSpots, iQuestions)
                     : DrawEquation(iLevel, iQuestions);
}

void TfTarnello::TellHistory() {
    const QString aside = history.History().TakeMovedAside();
    if (!aside.isEmpty()) {
        history.Cleared();
        QMessageBox::warning(
            this, QStringLiteral("History"),
            QStringLiteral("The history file was damaged. It has been moved aside as\n%1\nand a "
                           "new history started; nothing was deleted.")
                .arg(QDir::toNativeSeparators(aside)));
    }
    const QString problem = history.History().TakeProblem();
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("History"),
                             problem + QStringLiteral("\nThe series goes on."));
    }
}

QString TfTarnello::HistoryNote() {
    return QStringLiteral(
               "Every answer is kept in a history on this computer, %1; Options, Keep "
               "history turns that off.")
        .arg(QDir::toNativeSeparators(history.History().FilePath()));
}

void TfTarnello::mFileProgressClick(QObject*) {
    TfProgress dialog(history.History().Progress(), this);
    TellHistory();
    dialog.exec();
}

void TfTarnello::mFileExportClick(QObject*) {
    // The dialog asks before it names a file that is there; only then may the export replace it.
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export history"),
                                     QDir::home().filePath(QStringLiteral("tarnello-history.csv")),
                                     QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    const TExportResult result =
        RunExport(this, history.History().FilePath(), path, QFileInfo::exists(path));
    if (result.outcome == TExportOutcome::Written) {
        QMessageBox::information(
            this, QStringLiteral("Export history"),
            QStringLiteral("The history is in %1.").arg(QDir::toNativeSeparators(path)));
    } else if (result.outcome == TExportOutcome::Failed) {
        // About the export alone: the series, if one is under way, was never touched.
        QMessageBox::warning(this, QStringLiteral("Export history"), result.problem);
    }
    TellHistory();
}

void TfTarnello::mFileClearClick(QObject*) {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Clear history"),
        QStringLiteral("Remove every answer and every series from the history? This cannot be "
                       "undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    if (history.History().Clear()) history.Cleared();
    TellHistory();
}

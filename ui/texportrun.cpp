#include "texportrun.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

// An export shorter than this shows no dialog at all; until then the window draws but takes
// no input, so that nothing is started twice.
constexpr int QuietMs = 400;
// How often the dialog looks at the export.
constexpr int TickMs = 50;

// The dialog's bar counts rows in steps that fit its int range, however long the history.
int Scaled(std::int64_t rows, std::int64_t total) {
    constexpr std::int64_t Steps = 1000;
    return total > 0 ? static_cast<int>(rows * Steps / total) : 0;
}

}  // namespace

TExportResult RunExport(QWidget* parent, const QString& database, const QString& path,
                        bool replace) {
    TExportProgress progress;
    TExportResult result;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { result = ExportHistory(database, path, replace, &progress); }));
    worker->start();

    QEventLoop quiet;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &quiet, [&] {
        if (worker->isFinished()) quiet.quit();
    });
    poll.start(TickMs / 5);
    QTimer::singleShot(QuietMs, &quiet, &QEventLoop::quit);
    quiet.exec(QEventLoop::ExcludeUserInputEvents);
    poll.stop();

    if (!worker->isFinished()) {
        QProgressDialog dialog(QCoreApplication::translate("TExport", "Exporting the history…"),
                               QCoreApplication::translate("TExport", "Cancel"), 0, 1000, parent);
        dialog.setObjectName(QStringLiteral("dlgExportProgress"));
        dialog.setWindowTitle(QCoreApplication::translate("TExport", "Export history"));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        dialog.setMinimumDuration(0);
        // Cancel asks the export to stop; the dialog stays until it has, and its file is gone.
        QObject::disconnect(&dialog, &QProgressDialog::canceled, &dialog, &QProgressDialog::cancel);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            progress.cancel = true;
            dialog.setLabelText(QCoreApplication::translate("TExport", "Cancelling…"));
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
            if (worker->isFinished()) {
                dialog.accept();
                return;
            }
            dialog.setValue(Scaled(progress.done, progress.total));
        });
        tick.start(TickMs);
        dialog.setValue(Scaled(progress.done, progress.total));
        dialog.exec();
        // Closed by any other way than its end (Escape, the close box): that too is a cancel.
        if (!worker->isFinished()) progress.cancel = true;
    }
    while (!worker->wait(TickMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

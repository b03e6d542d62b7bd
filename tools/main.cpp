// tarnello-sheet: worksheets with answer keys, as text or as an A4 PDF, or the series as
// tab-separated lines, drawn by the same engine and in the same order of calls as a series in
// the window.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <memory>
#include <variant>

#include "options.hpp"
#include "pdf_sheet.hpp"
#include "sheet.hpp"
#include "tarnello/version.hpp"
#include "text_sheet.hpp"

namespace {

using namespace tarnello_sheet;

int Run(const QStringList& arguments) {
    const std::variant<TRequest, int> parsed = ParseArguments(arguments);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const TRequest& request = std::get<TRequest>(parsed);

    const tarnello_u1::TResultFormatScope format(request.sheet.decimal, request.sheet.separator);
    switch (request.output) {
        case TOutput::Pdf:
            return WritePdf(request.sheet, request.pdfPath);
        case TOutput::Tsv:
            return WriteTsv(request.sheet);
        case TOutput::Worksheet:
            break;
    }
    return WriteWorksheet(request.sheet);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (WantsPdf(argc, argv)) {
        // A sheet is written, never shown: it must not need a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        // Without XDG_RUNTIME_DIR, as in a cron job or a container, Qt's start-up warns that it
        // falls back to a folder of its own; a sheet never uses that folder, and a successful
        // run says nothing. Warnings of Qt's own categories still show.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        app = std::make_unique<QGuiApplication>(argc, argv);
        QLoggingCategory::setFilterRules(QString());
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarnello-sheet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNELLO_VERSION));
    try {
        return Run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        Complain(QString::fromUtf8(error.what()));
        return WriteError;
    }
}

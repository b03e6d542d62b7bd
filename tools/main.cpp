// tarnello-sheet: worksheets with answer keys, as text, an A4 PDF or a LaTeX document, the
// equations as questions for Moodle, or the series as tab-separated lines, drawn by the same
// engine and in the same order of calls as a series in the window.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <variant>

#include "latex_sheet.hpp"
#include "moodle_sheet.hpp"
#include "options.hpp"
#include "pdf_sheet.hpp"
#include "sheet.hpp"
#include "tarnello/version.hpp"
#include "text_sheet.hpp"
#include "tlanguage.hpp"

namespace {

using namespace tarnello_sheet;

int Run(const QStringList& arguments) {
    const std::variant<TRequest, int> parsed = ParseArguments(arguments);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const TRequest& request = std::get<TRequest>(parsed);

    const tarnello_u1::TResultFormatScope format(request.sheet.decimal, request.sheet.separator);
    switch (request.output) {
        case TOutput::Pdf:
            return WritePdf(request.sheet, request.path);
        case TOutput::Latex:
            return WriteLatex(request.sheet, request.path);
        case TOutput::Moodle:
            return WriteMoodle(request.sheet, request.path, TQuestionKind::Cloze);
        case TOutput::Stack:
            return WriteMoodle(request.sheet, request.path, TQuestionKind::Stack);
        case TOutput::Tsv:
            return WriteTsv(request.sheet);
        case TOutput::Worksheet:
            break;
    }
    return WriteWorksheet(request.sheet);
}

// A descriptor 0, 1 or 2 that was closed would be taken by the next file opened (Qt's own
// eventfd takes 1), and writes meant for stdout would land there. Each missing one is held
// on /dev/null instead, read-only: a write to it then fails as it would have on the closed
// descriptor, and is reported as such.
void KeepStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    KeepStandardDescriptors();
    const QStringList arguments = Arguments(argc, argv);
    // Only the program's name: the tool reads its command line itself.
    int appArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (WantsPdf(argc, argv)) {
        // A sheet is written, never shown: it needs no display, and a platform named in the
        // environment that cannot start (xcb without a display) would end the process.
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        // Without XDG_RUNTIME_DIR, as in a cron job or a container, Qt's start-up warns that it
        // falls back to a folder of its own; a sheet never uses that folder, and a successful
        // run says nothing. Warnings of Qt's own categories still show.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        app = std::make_unique<QGuiApplication>(appArgc, argv);
        QLoggingCategory::setFilterRules(QString());
    } else {
        app = std::make_unique<QCoreApplication>(appArgc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarnello-sheet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNELLO_VERSION));
    // A language the tool has no catalogue for is refused with the arguments, in English.
    const QString asked = LanguageAsked(argc, argv);
    InstallTranslations(asked.isEmpty() ? DesktopLanguage() : KnownLanguage(asked));
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        Complain(QString::fromUtf8(error.what()));
        return WriteError;
    }
}

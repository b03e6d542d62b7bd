#pragma once

// The command line of tarnello-sheet: what it asks for, or why it is refused.

#include <QString>
#include <QStringList>

#include <variant>

#include "sheet.hpp"

namespace tarnello_sheet {

enum class TOutput { Worksheet, Tsv, Pdf, Latex, Moodle, Stack };

struct TRequest {
    TSheet sheet;
    TOutput output = TOutput::Worksheet;
    QString path;  // of the file the output goes to, "-" for stdout
};

// The sheet asked for, or the exit status when there is nothing to write: the help or the
// version was printed, or the arguments were refused in one line on stderr.
[[nodiscard]] std::variant<TRequest, int> ParseArguments(const QStringList& arguments);

// The command line as this tool reads it, all of it: the application object is given only the
// program's name, so that no toolkit option on the command line (-platform) is taken before the
// tool sees it.
[[nodiscard]] QStringList Arguments(int argc, char* argv[]);

// The value of --language, read before the application object exists so that the help and the
// errors are written in it too; empty without one.
[[nodiscard]] QString LanguageAsked(int argc, char* argv[]);

// True when the arguments ask for a PDF, read before the application object exists: only a PDF
// needs fonts, and fonts need a QGuiApplication and its platform. A "--pdf" that is really the
// value of another option only costs that option's error a little more start-up time.
[[nodiscard]] bool WantsPdf(int argc, char* argv[]);

}  // namespace tarnello_sheet

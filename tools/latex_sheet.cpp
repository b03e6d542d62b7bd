/*
 * Builds a LaTeX document as strings and streams it to one output device: the preamble, then one
 * sheet or a sheet per learner, then the closing line. The separator is checked before the output
 * is opened, so a refused one ends the run with nothing written here. Text for the page goes
 * through LatexText and equations through LatexMath, while the literals carry the TeX commands.
 * Each step reports a failed write as false, which skips what would follow and becomes the result
 * of the lambda given to WriteOutput.
 */
#include "latex_sheet.hpp"

#include <QCoreApplication>
#include <QIODevice>

#include <cstdint>
#include <string>
#include <vector>

#include "markup.hpp"
#include "output.hpp"
#include "tarnello/explain.hpp"
#include "tlanguage.hpp"

namespace tarnello_sheet {

namespace {

// A text marked with QT_TRANSLATE_NOOP("Sheet", ...), in the tool's language.
std::string Tr(const char* text) {
    return QCoreApplication::translate("Sheet", text).toStdString();
}

std::string Preamble(const TSheet& sheet) {
    // Both texts stand behind "% " and so are TeX comments, which is why they are not escaped.
    // Neither may contain a line break: the rest would be read as input ahead of \documentclass.
    return "% " + Tr(QT_TRANSLATE_NOOP("Sheet", "Tarnello worksheet")) + ": " + Description(sheet) +
           "\n% " +
           Tr(QT_TRANSLATE_NOOP(
               "Sheet",
               "pdflatex prints it with each solution. Without the line \\printanswers each "
               "solution leaves room to work instead: the learners' sheets.")) +
           "\n\\documentclass[a4paper,11pt]{exam}\n"
           "\\usepackage[utf8]{inputenc}\n"
           "\\usepackage{amsmath}\n"
           "\\printanswers\n"
           // No word hyphenated and no line broken after a minus: an expression stays whole.
           "\\hyphenpenalty=10000\n\\exhyphenpenalty=10000\n\\sloppy\n"
           "\\pagestyle{headandfoot}\n"
           "\\begin{document}\n";
}

// One sheet: its footer, title, name line and questions, each with its solution.
bool Sheet(QIODevice& out, const TSheet& sheet, const std::string& learner) {
    std::string footer = QCoreApplication::translate("Sheet", "Tarnello worksheet, seed %1")
                             .arg(sheet.seed)
                             .toStdString();
    if (!learner.empty()) footer += ", " + learner;
    std::string description = Description(sheet);
    // Shifts the first letter by the ASCII distance between the cases: 'd' is 100, and 100 - 97 +
    // 65 = 68 is 'D'. This holds only for a description that is not empty and begins with a
    // lowercase ASCII letter.
    description[0] = static_cast<char>(description[0] - 'a' + 'A');
    std::string text = "\\footer{" + LatexText(footer) + "}{}{\\thepage}\n\\section*{" +
                       LatexText(Tr(QT_TRANSLATE_NOOP("Sheet", "Tarnello worksheet"))) + "}\n" +
                       LatexText(description) + "\\par\n";
    if (!learner.empty()) text += LatexText(learner) + "\\par\n";
    text += "\\bigskip\\noindent " + LatexText(Tr(QT_TRANSLATE_NOOP("Sheet", "Name:"))) +
            "\\enspace\\hrulefill\\quad " + LatexText(Tr(QT_TRANSLATE_NOOP("Sheet", "Date:"))) +
            "\\enspace\\makebox[0.25\\textwidth]{\\hrulefill}\n"
            "\\begin{questions}\n";
    if (out.write(text.data(), static_cast<qint64>(text.size())) < 0) return false;
    const bool written =
        ForEachDrawn(sheet, [&](std::int64_t, const tarnello_u1::TDrawnEquation& drawn) {
            // The 4cm is the room the exam class leaves blank when \printanswers is taken out.
            std::string item = "\\question \\(" + LatexMath(drawn.Equation) +
                               "\\)\n\\begin{solution}[4cm]\n" + LatexText(drawn.Solution) + "\n";
            if (sheet.worked) {
                const std::vector<tarnello_u1::TMessage> steps =
                    tarnello_u1::WorkedSteps(drawn.equation, drawn.Solution);
                item += "\\begin{enumerate}\n";
                // The list starts at steps[1], so the first step is not printed. LaTeX stops with
                // an error at an enumerate without an \item, so at least two steps are needed.
                // Escaping comes after translation, because the translated text is what TeX reads.
                for (std::size_t i = 1; i < steps.size(); ++i)
                    item += "\\item " + LatexText(Translated(steps[i]).toStdString()) + "\n";
                item += "\\end{enumerate}\n";
            }
            item += "\\end{solution}\n";
            return out.write(item.data(), static_cast<qint64>(item.size())) >= 0;
        });
    const std::string end = "\\end{questions}\n";
    // A false from the questions short-circuits here, so no closing line is written after a
    // failure.
    return written && out.write(end.data(), static_cast<qint64>(end.size())) >= 0;
}

}  // namespace

int WriteLatex(const TSheet& sheet, const QString& path) {
    // Taken as whole code points, since LatexDraws judges one character at a time and UTF-16 would
    // split those above U+FFFF. A comma (U+002C) passes; U+066B, the Arabic decimal separator, is
    // in none of its tables and gives BadInput.
    for (const uint c : QString::fromStdString(sheet.separator).toUcs4()) {
        if (!LatexDraws(c)) {
            Complain(QCoreApplication::translate(
                         "Sheet", "invalid --separator \"%1\": pdflatex's own fonts cannot draw it")
                         .arg(QString::fromStdString(sheet.separator)));
            return BadInput;
        }
    }
    return WriteOutput(QStringLiteral("latex"), path, [&sheet](QIODevice& out) {
        const std::string preamble = Preamble(sheet);
        if (out.write(preamble.data(), static_cast<qint64>(preamble.size())) < 0) return false;
        if (sheet.students == 0) {
            if (!Sheet(out, sheet, {})) return false;
        } else {
            const std::vector<std::uint32_t> seeds = LearnerSeeds(sheet);
            for (std::size_t k = 0; k < seeds.size(); ++k) {
                const std::string learner =
                    QCoreApplication::translate("Sheet", "Learner %1 of %2, class seed %3")
                        .arg(k + 1)
                        .arg(sheet.students)
                        .arg(sheet.seed)
                        .toStdString();
                // The page break must come before the next Sheet call: \clearpage ships the
                // previous learner's last page while that learner's footer is still set. The first
                // page string is empty; writing it returns 0, which is not below 0 and so counts
                // as success.
                const std::string page = k == 0 ? "" : "\\clearpage\n";
                if (out.write(page.data(), static_cast<qint64>(page.size())) < 0 ||
                    !Sheet(out, LearnerSheet(sheet, seeds[k]), learner))
                    return false;
            }
        }
        const std::string end = "\\end{document}\n";
        return out.write(end.data(), static_cast<qint64>(end.size())) >= 0;
    });
}

}  // namespace tarnello_sheet

#include "text_sheet.hpp"

#include <unistd.h>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tarnello/explain.hpp"
#include "tlanguage.hpp"

namespace tarnello_sheet {

namespace {

std::string Numbered(std::int64_t i, std::size_t width, std::string_view text) {
    std::string number = std::to_string(i);
    std::string line(width > number.size() ? width - number.size() : 0, ' ');
    line += number;
    line += ". ";
    line += text;
    line += '\n';
    return line;
}

// The numbered equations of one sheet, or with key their solutions, and with worked the steps
// of each below its solution, indented under it.
bool Series(const TSheet& sheet, bool key) {
    const std::size_t width = std::to_string(sheet.count).size();
    const std::string indent(width + 2, ' ');
    return ForEachDrawn(sheet, [&](std::int64_t number, const tarnello_u1::TDrawnEquation& drawn) {
        const std::string shown = key ? SolutionText(drawn.Solution).toStdString() : drawn.Equation;
        if (!Emit(Numbered(number, width, shown), false)) return false;
        if (!key || !sheet.worked) return true;
        std::string steps;
        for (const std::string& step : NumberedSteps(drawn))
            steps.append(indent).append(step) += '\n';
        return Emit(steps, false);
    });
}

std::string Learner(std::size_t k, const TSheet& sheet) {
    return QCoreApplication::translate("Sheet", "Learner %1 of %2, class seed %3")
        .arg(k + 1)
        .arg(sheet.students)
        .arg(sheet.seed)
        .toStdString();
}

std::string Title(const TSheet& sheet) {
    return QCoreApplication::translate("Sheet", "Tarnello worksheet: %1")
        .arg(QString::fromStdString(Description(sheet)))
        .toStdString();
}

std::string KeyTitle() { return QCoreApplication::translate("Sheet", "Answer key").toStdString(); }

}  // namespace

// To a terminal each line is flushed, to be read as it comes; to a file or a pipe the lines go
// in blocks, a write call each, and `--tsv | head` still ends the longest series with the first
// block written after the reader went away.
int WriteTsv(const TSheet& sheet) {
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    std::string line;
    const bool written =
        ForEachDrawn(sheet, [&](std::int64_t, const tarnello_u1::TDrawnEquation& drawn) {
            line.assign(drawn.Equation).append(1, '\t').append(drawn.Solution);
            // The steps as they are: the equation, which heads them elsewhere, is the first field.
            if (sheet.worked) {
                const std::vector<std::string> steps =
                    tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution);
                for (std::size_t i = 1; i < steps.size(); ++i)
                    line.append(1, '\t').append(steps[i]);
            }
            line += '\n';
            return Emit(line, terminal);
        });
    return written && std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

int WriteWorksheet(const TSheet& sheet) {
    if (sheet.students == 0) {
        if (!Emit(Title(sheet) + "\n\n", false) || !Series(sheet, false) ||
            !Emit("\n" + KeyTitle() + "\n\n", false) || !Series(sheet, true))
            return WriteFailed();
        return std::fflush(stdout) == 0 ? 0 : WriteFailed();
    }

    // A class: each learner's sheet under its own title, then one key for all of them.
    const std::vector<std::uint32_t> seeds = LearnerSeeds(sheet);
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        const TSheet learner = LearnerSheet(sheet, seeds[k]);
        if (!Emit(std::string(k == 0 ? "" : "\n") + Title(learner) + "\n" + Learner(k, sheet) +
                      "\n\n",
                  false) ||
            !Series(learner, false))
            return WriteFailed();
    }
    if (!Emit("\n" +
                  QCoreApplication::translate("Sheet", "Answer key, class seed %1")
                      .arg(sheet.seed)
                      .toStdString() +
                  "\n",
              false))
        return WriteFailed();
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        const TSheet learner = LearnerSheet(sheet, seeds[k]);
        if (!Emit("\n" +
                      QCoreApplication::translate("Sheet", "%1, seed %2")
                          .arg(QString::fromStdString(Learner(k, sheet)))
                          .arg(seeds[k])
                          .toStdString() +
                      "\n\n",
                  false) ||
            !Series(learner, true))
            return WriteFailed();
    }
    return std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

}  // namespace tarnello_sheet

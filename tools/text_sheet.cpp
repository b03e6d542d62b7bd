#include "text_sheet.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tarnello/explain.hpp"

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
        if (!Emit(Numbered(number, width, key ? drawn.Solution : drawn.Equation), false))
            return false;
        if (!key || !sheet.worked) return true;
        std::string steps;
        for (const std::string& step : NumberedSteps(drawn))
            steps.append(indent).append(step) += '\n';
        return Emit(steps, false);
    });
}

std::string Learner(std::size_t k, const TSheet& sheet) {
    return "Learner " + std::to_string(k + 1) + " of " + std::to_string(sheet.students) +
           ", class seed " + std::to_string(sheet.seed);
}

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
        if (!Emit("Tarnello worksheet: " + Description(sheet) + "\n\n", false) ||
            !Series(sheet, false) || !Emit("\nAnswer key\n\n", false) || !Series(sheet, true))
            return WriteFailed();
        return std::fflush(stdout) == 0 ? 0 : WriteFailed();
    }

    // A class: each learner's sheet under its own title, then one key for all of them.
    const std::vector<std::uint32_t> seeds = LearnerSeeds(sheet);
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        const TSheet learner = LearnerSheet(sheet, seeds[k]);
        if (!Emit(std::string(k == 0 ? "" : "\n") + "Tarnello worksheet: " + Description(learner) +
                      "\n" + Learner(k, sheet) + "\n\n",
                  false) ||
            !Series(learner, false))
            return WriteFailed();
    }
    if (!Emit("\nAnswer key, class seed " + std::to_string(sheet.seed) + "\n", false))
        return WriteFailed();
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        const TSheet learner = LearnerSheet(sheet, seeds[k]);
        if (!Emit("\n" + Learner(k, sheet) + ", seed " + std::to_string(seeds[k]) + "\n\n",
                  false) ||
            !Series(learner, true))
            return WriteFailed();
    }
    return std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

}  // namespace tarnello_sheet

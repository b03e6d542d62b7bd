#pragma once

// What every part of tarnello-sheet shares: the sheet asked for, the one walk over its series,
// and how a failure is reported.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarnello/engine.hpp"

namespace tarnello_sheet {

// Exit statuses: 1 for a sheet that could not be written, 2 for arguments that were refused.
constexpr int WriteError = 1;
constexpr int BadInput = 2;

struct TSheet {
    std::int32_t level = 3;
    std::int32_t count = 10;
    std::uint32_t seed = 0;
    bool decimal = false;
    std::string separator = ".";
    bool worked = false;        // the answer key shows each equation's worked solution
    std::int32_t students = 0;  // a class of that many learners, each a sheet of its own; 0: one
};

// The most learners of one class: a class seed fans out into this many sheets at most.
constexpr std::int32_t MostStudents = 500;

// Learner k's sheet (k from 1) is the class's sheet drawn from the k-th output of MT19937 seeded
// with the class seed, which the sheet names, so that it can be printed again alone with --seed.
[[nodiscard]] std::vector<std::uint32_t> LearnerSeeds(const TSheet& sheet);

// The sheet of one learner: the class's options with the learner's seed.
[[nodiscard]] TSheet LearnerSheet(const TSheet& sheet, std::uint32_t seed);

// "level 3 (Intermediate), 10 equations, results as fractions, seed 5": everything needed to
// draw the same sheet again.
[[nodiscard]] std::string Description(const TSheet& sheet);

// ForEachDrawn draws the sheet's series from its seed, in the window's order of calls, and hands
// each equation with its number (from 1) and solution to visit(number, equation, solution). Stops
// as soon as visit returns false; true when the whole series was visited. A writer that needs
// the series twice (the answer key after the equations) walks it twice instead of keeping N
// solutions: the series is fixed by its seed, and a sheet of any count then needs no memory.
// The result format must already be installed (TResultFormatScope).
template <class TVisit>
bool ForEachDrawn(const TSheet& sheet, TVisit&& visit) {
    tarnello_u1::SeedRandom(sheet.seed);
    for (std::int64_t number = 1; number <= sheet.count; ++number) {
        // NewEquation draws the same: it is this draw, less what the worked solution needs.
        const tarnello_u1::TDrawnEquation drawn =
            tarnello_u1::DrawEquation(sheet.level, sheet.count);
        if (!visit(number, drawn)) return false;
    }
    return true;
}

template <class TVisit>
bool ForEachEquation(const TSheet& sheet, TVisit&& visit) {
    return ForEachDrawn(sheet,
                        [&visit](std::int64_t number, const tarnello_u1::TDrawnEquation& drawn) {
                            return visit(number, drawn.Equation, drawn.Solution);
                        });
}

// The worked solution of a drawn equation as the answer key shows it with --worked: the equation
// as its heading, then the steps numbered from 1.
[[nodiscard]] std::vector<std::string> NumberedSteps(const tarnello_u1::TDrawnEquation& drawn);

// One line on stderr, "tarnello-sheet: " first. Control characters and line breaks in it, as
// in a quoted value, are written as escapes ("\n", "\u2028"), so that the message stays one
// line and shows what was typed.
void Complain(const QString& message);

// Writes text to stdout, and flushes it if asked; false once the write failed, which with
// SIGPIPE ignored is also how a closed pipe shows.
[[nodiscard]] bool Emit(std::string_view text, bool flush);

// The status after a failed write to stdout: the reason is reported, except for a reader that
// went away, which ends the run quietly.
int WriteFailed();

}  // namespace tarnello_sheet

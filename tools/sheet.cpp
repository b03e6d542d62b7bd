#include "sheet.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <random>

#include "tarnello/explain.hpp"

namespace tarnello_sheet {

std::string Description(const TSheet& sheet) {
    static constexpr std::array<const char*, 3> LevelNames{"Elementary", "Simple", "Intermediate"};
    std::string text = "level " + std::to_string(sheet.level) + " (" +
                       LevelNames.at(static_cast<std::size_t>(sheet.level - 1)) + "), " +
                       std::to_string(sheet.count) +
                       (sheet.count == 1 ? " equation" : " equations") + ", results as ";
    text += sheet.decimal ? "decimals with \"" + sheet.separator + "\"" : "fractions";
    text += ", seed " + std::to_string(sheet.seed);
    return text;
}

std::vector<std::uint32_t> LearnerSeeds(const TSheet& sheet) {
    std::mt19937 fan(sheet.seed);
    std::vector<std::uint32_t> seeds(static_cast<std::size_t>(sheet.students));
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(fan());
    return seeds;
}

TSheet LearnerSheet(const TSheet& sheet, std::uint32_t seed) {
    TSheet learner = sheet;
    learner.seed = seed;
    learner.students = 0;
    return learner;
}

std::vector<std::string> Steps(const tarnello_u1::TDrawnEquation& drawn) {
    return tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution);
}

void Complain(const QString& message) {
    std::fprintf(stderr, "tarnello-sheet: %s\n", message.toUtf8().constData());
}

}  // namespace tarnello_sheet

#include "sheet.hpp"

#include <array>
#include <cstddef>
#include <cstdio>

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

void Complain(const QString& message) {
    std::fprintf(stderr, "tarnello-sheet: %s\n", message.toUtf8().constData());
}

}  // namespace tarnello_sheet

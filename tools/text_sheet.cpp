#include "text_sheet.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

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

}  // namespace

// Each line is flushed: `--tsv | head` gets its lines at once, and the longest series ends as
// soon as the reader goes away.
int WriteTsv(const TSheet& sheet) {
    std::string line;
    const bool written = ForEachEquation(
        sheet, [&line](std::int64_t, const std::string& equation, const std::string& solution) {
            line.assign(equation).append(1, '\t').append(solution).append(1, '\n');
            return Emit(line, true);
        });
    return written ? 0 : WriteFailed();
}

int WriteWorksheet(const TSheet& sheet) {
    if (!Emit("Tarnello worksheet: " + Description(sheet) + "\n\n", false)) return WriteFailed();

    const std::size_t width = std::to_string(sheet.count).size();
    for (const bool key : {false, true}) {
        if (key && !Emit("\nAnswer key\n\n", false)) return WriteFailed();
        const bool written =
            ForEachEquation(sheet, [key, width](std::int64_t number, const std::string& equation,
                                                const std::string& solution) {
                return Emit(Numbered(number, width, key ? solution : equation), false);
            });
        if (!written) return WriteFailed();
    }
    return std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

}  // namespace tarnello_sheet

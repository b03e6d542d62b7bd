#include "sheet.hpp"

#include <QList>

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

std::vector<std::string> NumberedSteps(const tarnello_u1::TDrawnEquation& drawn) {
    std::vector<std::string> steps = tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution);
    for (std::size_t i = 1; i < steps.size(); ++i) steps[i].insert(0, std::to_string(i) + ". ");
    return steps;
}
namespace {

bool Escaped(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

QString OneLine(const QString& message) {
    QString line;
    for (const char32_t c : message.toUcs4()) {
        if (!Escaped(c)) {
            line += QString::fromUcs4(&c, 1);
        } else if (c == U'\n') {
            line += QStringLiteral("\\n");
        } else if (c == U'\r') {
            line += QStringLiteral("\\r");
        } else if (c == U'\t') {
            line += QStringLiteral("\\t");
        } else {
            const QString hex = QString::number(static_cast<uint>(c), 16).toUpper();
            line += c <= 0xFFFF ? QStringLiteral("\\u") + hex.rightJustified(4, u'0')
                                : QStringLiteral("\\U") + hex.rightJustified(8, u'0');
        }
    }
    return line;
}

}  // namespace

void Complain(const QString& message) {
    std::fprintf(stderr, "tarnello-sheet: %s\n", OneLine(message).toUtf8().constData());
}

bool Emit(std::string_view text, bool flush) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
    return !flush || std::fflush(stdout) == 0;
}

int WriteFailed() {
    if (errno != EPIPE) Complain(QStringLiteral("cannot write: %1").arg(std::strerror(errno)));
    return WriteError;
}

}  // namespace tarnello_sheet

/*
 * Turns a sheet request into the texts and seeds its writers share, and reports failures. A class
 * sheet fans out through LearnerSeeds, and LearnerSheet then makes a single sheet from each seed.
 * Messages for stderr pass through OneLine, so that whatever text they quote stays on one line.
 * WriteFailed reads errno, so it has to follow the failed write directly.
 */
#include "sheet.hpp"

#include <QCoreApplication>
#include <QList>

#include <array>
#include <cstddef>
#include <cstdio>
#include <random>

#include "tarnello/explain.hpp"
#include "tlanguage.hpp"

namespace tarnello_sheet {

// The level must be 1 to 3: it indexes LevelNames less one, so 2 gives "Simple", and at() throws
// for a level outside that range.
std::string Description(const TSheet& sheet) {
    static constexpr std::array<const char*, 3> LevelNames{
        QT_TRANSLATE_NOOP("Sheet", "Elementary"), QT_TRANSLATE_NOOP("Sheet", "Simple"),
        QT_TRANSLATE_NOOP("Sheet", "Intermediate")};
    const QString equations =
        sheet.count == 1 ? QCoreApplication::translate("Sheet", "1 equation")
                         : QCoreApplication::translate("Sheet", "%1 equations").arg(sheet.count);
    const QString results = sheet.decimal
                                ? QCoreApplication::translate("Sheet", "decimals with \"%1\"")
                                      .arg(QString::fromStdString(sheet.separator))
                                : QCoreApplication::translate("Sheet", "fractions");
    return QCoreApplication::translate("Sheet", "level %1 (%2), %3, results as %4, seed %5")
        .arg(sheet.level)
        .arg(QCoreApplication::translate("Sheet",
                                         LevelNames.at(static_cast<std::size_t>(sheet.level - 1))))
        .arg(equations, results)
        .arg(sheet.seed)
        .toStdString();
}

// The same class seed gives the same list on each call, so worksheets and key agree. More students
// only extend the list: the first three seeds of five are those of a class of three.
std::vector<std::uint32_t> LearnerSeeds(const TSheet& sheet) {
    std::mt19937 fan(sheet.seed);
    std::vector<std::uint32_t> seeds(static_cast<std::size_t>(sheet.students));
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(fan());
    return seeds;
}

// Zero students marks the copy as a single sheet; the other settings stay those of the class.
TSheet LearnerSheet(const TSheet& sheet, std::uint32_t seed) {
    TSheet learner = sheet;
    learner.seed = seed;
    learner.students = 0;
    return learner;
}

std::vector<std::string> NumberedSteps(const tarnello_u1::TDrawnEquation& drawn) {
    std::vector<std::string> steps;
    for (const tarnello_u1::TMessage& step :
         tarnello_u1::WorkedSteps(drawn.equation, drawn.Solution)) {
        steps.push_back(Translated(step).toStdString());
    }
    // The first entry stays without a number: three entries become the bare first, then "1. " and
    // "2. ".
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

// Without flush, true may only mean that the text is buffered; a failure can still surface at a
// later write or flush.
bool Emit(std::string_view text, bool flush) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
    return !flush || std::fflush(stdout) == 0;
}

int WriteFailed() {
    // EPIPE means the reader has closed the pipe: nothing is printed, but the status is still
    // WriteError.
    if (errno != EPIPE) {
        Complain(
            QCoreApplication::translate("Sheet", "cannot write: %1").arg(std::strerror(errno)));
    }
    return WriteError;
}

}  // namespace tarnello_sheet

// tarnello-sheet: worksheets with answer keys, or the series as tab-separated lines, drawn by the
// same engine and in the same order of calls as a series in the window.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tarnello/engine.hpp"

namespace {

constexpr int BadInput = 2;

class TSheetFormat final : public tarnello_u1::TResultFormat {
public:
    TSheetFormat(bool decimal, std::string separator)
        : decimal_(decimal), separator_(std::move(separator)) {}
    [[nodiscard]] bool Decimal() const override { return decimal_; }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator_; }

private:
    bool decimal_;
    std::string separator_;
};

// Unsigned decimal digits only: no sign, blank, base prefix or exponent, so that "+5" or "0x10"
// is refused instead of being read as something the user did not write.
std::optional<std::uint64_t> WholeNumber(const QString& text, std::uint64_t low,
                                         std::uint64_t high) {
    if (text.isEmpty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10U + static_cast<std::uint64_t>(c.unicode() - u'0');
        if (value > high) return std::nullopt;
    }
    if (value < low) return std::nullopt;
    return value;
}

void Complain(const QString& message) {
    std::fprintf(stderr, "tarnello-sheet: %s\n", message.toUtf8().constData());
}

int Refuse(const QCommandLineOption& option, const QString& value, const char* expected) {
    Complain(QStringLiteral("invalid --%1 \"%2\": expected %3")
                 .arg(option.names().constFirst(), value, QString::fromUtf8(expected)));
    return BadInput;
}

// False once stdout is gone; with SIGPIPE ignored a closed pipe shows up only here.
bool Emit(std::string_view text, bool flush) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
    return !flush || std::fflush(stdout) == 0;
}

int WriteFailed() {
    if (errno != EPIPE) Complain(QStringLiteral("cannot write: %1").arg(std::strerror(errno)));
    return 1;
}

std::string Numbered(std::int32_t i, std::size_t width, std::string_view text) {
    std::string number = std::to_string(i);
    std::string line(width > number.size() ? width - number.size() : 0, ' ');
    line += number;
    line += ". ";
    line += text;
    line += '\n';
    return line;
}

struct TSheet {
    std::int32_t level;
    std::int32_t count;
    std::uint32_t seed;
    bool decimal;
    std::string separator;
};

int WriteTsv(const TSheet& sheet) {
    std::string equation;
    std::string solution;
    std::string line;
    tarnello_u1::SeedRandom(sheet.seed);
    for (std::int32_t i = 0; i < sheet.count; ++i) {
        tarnello_u1::NewEquation(sheet.level, sheet.count, equation, solution);
        line.assign(equation).append(1, '\t').append(solution).append(1, '\n');
        if (!Emit(line, true)) return WriteFailed();
    }
    return 0;
}

// The answer key draws the series a second time from the same seed instead of keeping N
// solutions: the series is fixed by its seed, and a sheet of any count then needs no memory.
int WriteWorksheet(const TSheet& sheet) {
    static constexpr std::array<const char*, 3> LevelNames{"Elementary", "Simple", "Intermediate"};
    std::string title = "Tarnello worksheet: level " + std::to_string(sheet.level) + " (" +
                        LevelNames.at(static_cast<std::size_t>(sheet.level - 1)) + "), " +
                        std::to_string(sheet.count) +
                        (sheet.count == 1 ? " equation" : " equations") + ", results as ";
    title += sheet.decimal ? "decimals with \"" + sheet.separator + "\"" : "fractions";
    title += ", seed " + std::to_string(sheet.seed) + "\n\n";
    if (!Emit(title, false)) return WriteFailed();

    const std::size_t width = std::to_string(sheet.count).size();
    std::string equation;
    std::string solution;
    for (const bool key : {false, true}) {
        if (key && !Emit("\nAnswer key\n\n", false)) return WriteFailed();
        tarnello_u1::SeedRandom(sheet.seed);
        for (std::int32_t i = 1; i <= sheet.count; ++i) {
            tarnello_u1::NewEquation(sheet.level, sheet.count, equation, solution);
            if (!Emit(Numbered(i, width, key ? solution : equation), false)) return WriteFailed();
        }
    }
    return std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

std::uint32_t ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints a worksheet of logarithm equations with its answer key, or with --tsv one line "
        "per equation: the equation, a tab, the solution."));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("Elementary (1), Simple (2) or Intermediate "
                                                  "(3); default 3."),
                                   QStringLiteral("1|2|3"), QStringLiteral("3"));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("Number of equations, 1 to 2147483647; "
                                                  "default 10."),
                                   QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the series, 0 to 4294967295; default "
                                                 "the clock. The same seed gives the same sheet."),
                                  QStringLiteral("S"));
    const QCommandLineOption decimal(QStringLiteral("decimal"),
                                     QStringLiteral("Results as decimals instead of reduced "
                                                    "fractions."));
    const QCommandLineOption separator(QStringLiteral("separator"),
                                       QStringLiteral("Decimal separator, one character; default "
                                                      "that of the regional settings."),
                                       QStringLiteral("C"));
    const QCommandLineOption tsv(QStringLiteral("tsv"),
                                 QStringLiteral("One line per equation: equation, tab, solution."));
    parser.addOptions({level, count, seed, decimal, separator, tsv});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return BadInput;
    }
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        Complain(QStringLiteral("unexpected argument \"%1\"")
                     .arg(parser.positionalArguments().constFirst()));
        return BadInput;
    }

    TSheet sheet{};
    const QString levelText = parser.value(level);
    const auto levelValue = WholeNumber(levelText, 1, 3);
    if (!levelValue) return Refuse(level, levelText, "1, 2 or 3");
    sheet.level = static_cast<std::int32_t>(*levelValue);

    const QString countText = parser.value(count);
    const auto countValue = WholeNumber(countText, 1, std::numeric_limits<std::int32_t>::max());
    if (!countValue) return Refuse(count, countText, "a whole number from 1 to 2147483647");
    sheet.count = static_cast<std::int32_t>(*countValue);

    if (parser.isSet(seed)) {
        const QString seedText = parser.value(seed);
        const auto seedValue = WholeNumber(seedText, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seedValue) return Refuse(seed, seedText, "a whole number from 0 to 4294967295");
        sheet.seed = static_cast<std::uint32_t>(*seedValue);
    } else {
        sheet.seed = ClockSeed();
    }

    // A tab or line break as separator would break the lines of --tsv and of the sheet.
    QString separatorText = QLocale::system().decimalPoint();
    if (separatorText.isEmpty()) separatorText = QStringLiteral(".");
    if (parser.isSet(separator)) {
        separatorText = parser.value(separator);
        const QList<uint> characters = separatorText.toUcs4();
        if (characters.size() != 1 || QChar::category(characters.front()) == QChar::Other_Control)
            return Refuse(separator, separatorText, "exactly one printable character");
    }
    sheet.decimal = parser.isSet(decimal);
    sheet.separator = separatorText.toStdString();

    const TSheetFormat format(sheet.decimal, sheet.separator);
    tarnello_u1::SetResultFormat(&format);
    const int status = parser.isSet(tsv) ? WriteTsv(sheet) : WriteWorksheet(sheet);
    tarnello_u1::SetResultFormat(nullptr);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnello-sheet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNELLO_VERSION));
    try {
        return Run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        Complain(QString::fromUtf8(error.what()));
        return 1;
    }
}

// tarnello-sheet: worksheets with answer keys, as text or as an A4 PDF, or the series as
// tab-separated lines, drawn by the same engine and in the same order of calls as a series in
// the window.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tarnello/engine.hpp"
#include "tarnello/version.hpp"

namespace {

constexpr int BadInput = 2;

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

std::string Numbered(std::int64_t i, std::size_t width, std::string_view text) {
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

// "level 3 (Intermediate), 10 equations, results as fractions, seed 5": everything needed to
// draw the same sheet again.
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
    if (!Emit("Tarnello worksheet: " + Description(sheet) + "\n\n", false)) return WriteFailed();

    const std::size_t width = std::to_string(sheet.count).size();
    std::string equation;
    std::string solution;
    for (const bool key : {false, true}) {
        if (key && !Emit("\nAnswer key\n\n", false)) return WriteFailed();
        tarnello_u1::SeedRandom(sheet.seed);
        for (std::int64_t i = 1; i <= sheet.count; ++i) {
            tarnello_u1::NewEquation(sheet.level, sheet.count, equation, solution);
            if (!Emit(Numbered(i, width, key ? solution : equation), false)) return WriteFailed();
        }
    }
    return std::fflush(stdout) == 0 ? 0 : WriteFailed();
}

// Millimetres. Every equation gets a block of the same height, so the number of pages follows
// from the count alone and each footer can name it before the later pages are drawn.
constexpr int PageMm = 297;
constexpr int MarginMm = 15;
constexpr int FooterMm = 10;
constexpr int BodyMm = PageMm - 2 * MarginMm - FooterMm;
constexpr int TitleMm = 24;
constexpr int EquationMm = 40;  // the equation and the room to work it out below
constexpr int KeyTitleMm = 14;
constexpr int AnswerMm = 7;
constexpr int Dpi = 300;

// Pages for n blocks when the first page also holds a title.
std::int64_t Pages(std::int64_t n, int titleMm, int blockMm) {
    const std::int64_t first = (BodyMm - titleMm) / blockMm;
    const std::int64_t rest = BodyMm / blockMm;
    return n <= first ? 1 : 1 + (n - first + rest - 1) / rest;
}

QFont SheetFont(double points, bool bold = false) {
    // Named, because a fallback font may lack the subscript digits and draw boxes in silence.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

int WritePdf(const TSheet& sheet, const QString& path) {
    const auto cannot = [&path](const QString& reason, int status) {
        Complain(QStringLiteral("cannot write --pdf \"%1\": %2").arg(path, reason));
        return status;
    };
    if (path.isEmpty()) return cannot(QStringLiteral("no file name given"), BadInput);
    // A temporary file beside FILE, renamed over it only when the sheet is complete: a failed
    // run leaves neither half a sheet nor a clobbered old one. Opening it first finds a missing
    // folder, a folder named as FILE or a missing permission before any equation is drawn.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannot(file.errorString(), BadInput);
    // Past a file size limit, a write then fails instead of ending the process before the
    // temporary file is removed.
    std::signal(SIGXFSZ, SIG_IGN);

    const QFont titleFont = SheetFont(16, true);
    const QFont descriptionFont = SheetFont(10.5);
    const QFont equationFont = SheetFont(13);
    const QFont answerFont = SheetFont(12);
    const QFont footerFont = SheetFont(9);
    // Another font may draw the bases of the logarithms as boxes: no sheet rather than a wrong one.
    if (QFontInfo(equationFont).family() != equationFont.family())
        return cannot(QStringLiteral("font \"%1\" not found").arg(equationFont.family()), 1);

    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    writer.setResolution(Dpi);
    writer.setTitle(QStringLiteral("Tarnello worksheet, seed %1").arg(sheet.seed));
    writer.setCreator(QStringLiteral("tarnello-sheet " TARNELLO_VERSION));
    QPainter painter;
    if (!painter.begin(&writer)) return cannot(file.errorString(), 1);

    const auto mm = [](int length) { return length * Dpi / 25.4; };
    const double width = writer.width();
    const std::int64_t pages =
        Pages(sheet.count, TitleMm, EquationMm) + Pages(sheet.count, KeyTitleMm, AnswerMm);
    std::int64_t page = 1;
    const auto footer = [&] {
        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, mm(BodyMm), width, mm(FooterMm)),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Tarnello worksheet · seed %1 · page %2 of %3")
                             .arg(sheet.seed)
                             .arg(page)
                             .arg(pages));
        painter.setPen(Qt::black);
    };
    const auto nextPage = [&] {
        footer();
        ++page;
        return writer.newPage();
    };

    painter.setFont(titleFont);
    painter.drawText(QRectF(0, 0, width, mm(10)), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Tarnello worksheet"));
    QString description = QString::fromStdString(Description(sheet));
    description[0] = description[0].toUpper();
    painter.setFont(descriptionFont);
    // Wrapped rather than run past the margin: the longest count, seed and separator give a
    // line wider than the page.
    painter.drawText(QRectF(0, mm(10), width, mm(12)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description);

    const QString widest = QString::number(sheet.count) + u'.';
    std::string equation;
    std::string solution;
    bool written = true;
    for (const bool key : {false, true}) {
        const QFont& font = key ? answerFont : equationFont;
        const int blockMm = key ? AnswerMm : EquationMm;
        const double numberWidth = QFontMetricsF(font, &writer).horizontalAdvance(widest);
        const double textLeft = numberWidth + mm(2);
        int topMm = TitleMm;
        if (key) {
            written = nextPage() && written;
            painter.setFont(titleFont);
            painter.drawText(QRectF(0, 0, width, mm(10)), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("Answer key"));
            topMm = KeyTitleMm;
        }
        painter.setFont(font);
        tarnello_u1::SeedRandom(sheet.seed);
        for (std::int64_t i = 1; i <= sheet.count; ++i) {
            tarnello_u1::NewEquation(sheet.level, sheet.count, equation, solution);
            if (topMm + blockMm > BodyMm) {
                written = nextPage() && written;
                painter.setFont(font);
                topMm = 0;
            }
            const double top = mm(topMm);
            painter.drawText(QRectF(0, top, numberWidth, mm(blockMm)),
                             Qt::AlignRight | Qt::AlignTop, QString::number(i) + u'.');
            painter.drawText(QRectF(textLeft, top, width - textLeft, mm(blockMm)),
                             Qt::AlignLeft | Qt::AlignTop,
                             QString::fromStdString(key ? solution : equation));
            topMm += blockMm;
        }
    }
    footer();
    // The flush before commit() keeps the reason of a failed write: commit() reports only that
    // it failed.
    written = painter.end() && written && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return cannot(reason, 1);
    }
    return file.commit() ? 0 : cannot(file.errorString(), 1);
}

std::uint32_t ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as "
        "an A4 PDF, or with --tsv prints one line per equation: the equation, a tab, the "
        "solution."));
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
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QStringLiteral("The worksheet as an A4 PDF in FILE: the "
                                                "equations with room to work, then the answer "
                                                "key on a page of its own. Not with --tsv."),
                                 QStringLiteral("FILE"));
    parser.addOptions({level, count, seed, decimal, separator, tsv, pdf});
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
    if (parser.isSet(pdf) && parser.isSet(tsv)) {
        Complain(QStringLiteral("--pdf and --tsv cannot be used together"));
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

    const tarnello_u1::TResultFormatScope format(sheet.decimal, sheet.separator);
    return parser.isSet(pdf)   ? WritePdf(sheet, parser.value(pdf))
           : parser.isSet(tsv) ? WriteTsv(sheet)
                               : WriteWorksheet(sheet);
}

// Only a PDF needs fonts, and fonts need a QGuiApplication and its platform; text and --tsv
// keep the lighter QCoreApplication. A "--pdf" that is really the value of another option only
// costs that option's error a little more start-up time.
bool WantsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "--pdf" || arg.starts_with("--pdf=")) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (WantsPdf(argc, argv)) {
        // A sheet is written, never shown: it must not need a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        // Without XDG_RUNTIME_DIR, as in a cron job or a container, Qt's start-up warns that it
        // falls back to a folder of its own; a sheet never uses that folder, and a successful
        // run says nothing. Warnings of Qt's own categories still show.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        app = std::make_unique<QGuiApplication>(argc, argv);
        QLoggingCategory::setFilterRules(QString());
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarnello-sheet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNELLO_VERSION));
    try {
        return Run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        Complain(QString::fromUtf8(error.what()));
        return 1;
    }
}

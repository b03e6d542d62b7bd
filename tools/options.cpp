/*
 * Turns the command line into a TRequest, or into an exit status when the run ends there.
 * ParseArguments declares the options, answers help and version, settles on one output and then
 * checks the values with WholeNumber, UsableSeparator and KnownLanguage. A bad value goes to
 * Refuse, which prints the message and gives the status to return. LanguageAsked and WantsPdf scan
 * the raw argv instead, so they need neither the parser nor an application object. Arguments
 * decodes argv into the list the parser takes.
 */
#include "options.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QLocale>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "tlanguage.hpp"

namespace tarnello_sheet {

namespace {

// Unsigned decimal digits only: no sign, blank, base prefix or exponent, so that "+5" or "0x10"
// is refused instead of being read as something the user did not write.
std::optional<std::uint64_t> WholeNumber(const QString& text, std::uint64_t low,
                                         std::uint64_t high) {
    // Without this an empty text would skip the loop and count as 0, which is a valid seed.
    if (text.isEmpty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10U + static_cast<std::uint64_t>(c.unicode() - u'0');
        // Tested after each digit, which also keeps the product from wrapping: value is at most
        // high before the next digit, and the limits used here need 32 bits at most. With a high
        // of 4294967295, "4294967296" stands at 429496729 after nine digits and is refused at the
        // tenth.
        if (value > high) return std::nullopt;
    }
    // The lower limit has to wait for the last digit, since the start of a valid number may lie
    // below it: "05" begins with 0. Leading zeros therefore pass, and "05" is 5.
    if (value < low) return std::nullopt;
    return value;
}

// Prints what is wrong with an option's value and returns the status for the caller to pass on.
// expected is the English text, which the caller marks with QT_TRANSLATE_NOOP and which is
// translated here.
int Refuse(const QCommandLineOption& option, const QString& value, const char* expected) {
    // One arg call with three strings fills the places in a single pass. With chained calls a "%3"
    // typed by the user as the value would itself be filled by the next call.
    Complain(QCoreApplication::translate("Sheet", "invalid --%1 \"%2\": expected %3")
                 .arg(option.names().constFirst(), value,
                      QCoreApplication::translate("Sheet", expected)));
    return BadInput;
}

// A separator must read as one in the key: a digit runs into the digits around it ("05455" for
// 0.455), a letter makes a number of another kind ("0x455" hexadecimal, "0e455" a power of ten),
// "-" and "+" read as a sign, "/" as a fraction, ";" parts two values, and a blank, an
// invisible, a format or a combining character cannot be seen where it stands.
bool UsableSeparator(char32_t c) {
    // These four are punctuation or symbols, which the categories below let through, so they have
    // to be named one by one.
    if (c == U'-' || c == U'+' || c == U'/' || c == U';') return false;
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return false;
        // What remains is punctuation and symbols, such as ".", "," and "'".
        default:
            return true;
    }
}

// Keeps the low 32 bits of the milliseconds, so the seed stays in the range that --seed accepts
// and wraps round after 4294967296 ms, about 49.7 days. The start of the steady clock is
// unspecified, so the number is no time of day.
std::uint32_t ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

// Returns the request, or the exit status when the run is over: 0 once help or version has been
// written, another for bad input or a failed write. The checks go from syntax to help, stray
// arguments, outputs and single values, and the first that fails ends the parsing with its own
// message.
std::variant<TRequest, int> ParseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Sheet",
        "Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as "
        "an A4 PDF, with --latex as a LaTeX document, with --moodle or --stack as questions for "
        "Moodle, or with --tsv prints one line per equation: the equation, a tab, the solution. "
        "A FILE of \"-\" is the standard output."));
    // The defaults of level and count are texts that value() returns when the option is absent, so
    // they pass through the same WholeNumber check as what the user types.
    const QCommandLineOption level(
        QStringLiteral("level"),
        QCoreApplication::translate("Sheet",
                                    "Elementary (1), Simple (2) or Intermediate "
                                    "(3); default 3."),
        QStringLiteral("1|2|3"), QStringLiteral("3"));
    const QCommandLineOption count(
        QStringLiteral("count"),
        QCoreApplication::translate("Sheet",
                                    "Number of equations, 1 to 2147483647; "
                                    "default 10."),
        QStringLiteral("N"), QStringLiteral("10"));
    // Has no default text, unlike level and count: its absence is noticed with isSet() and leads
    // to ClockSeed.
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QCoreApplication::translate("Sheet",
                                    "Seed of the series, 0 to 4294967295; default "
                                    "the clock. The same seed gives the same sheet."),
        QStringLiteral("S"));
    const QCommandLineOption decimal(
        QStringLiteral("decimal"),
        QCoreApplication::translate("Sheet",
                                    "Results as decimals instead of reduced "
                                    "fractions."));
    const QCommandLineOption separator(
        QStringLiteral("separator"),
        QCoreApplication::translate("Sheet",
                                    "Decimal separator, one character; default "
                                    "that of the regional settings."),
        QStringLiteral("C"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("Sheet",
                                    "Language of the sheet: en, de, es or fr; "
                                    "default that of the desktop. Its decimal "
                                    "separator goes with it."),
        QStringLiteral("CODE"));
    const QCommandLineOption tsv(
        QStringLiteral("tsv"),
        QCoreApplication::translate("Sheet", "One line per equation: equation, tab, solution."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate("Sheet",
                                    "The worksheet as an A4 PDF in FILE: the "
                                    "equations with room to work, then the answer "
                                    "key on a page of its own. Not with --tsv."),
        QStringLiteral("FILE"));
    const QCommandLineOption latex(
        QStringLiteral("latex"),
        QCoreApplication::translate("Sheet",
                                    "The worksheet as a LaTeX document of the exam class in FILE, "
                                    "each equation with its solution; \\printanswers shows them."),
        QStringLiteral("FILE"));
    const QCommandLineOption moodle(
        QStringLiteral("moodle"),
        QCoreApplication::translate("Sheet",
                                    "The equations as a Moodle XML question bank in FILE: one "
                                    "Cloze question each, with its worked solution and hints."),
        QStringLiteral("FILE"));
    const QCommandLineOption stack(
        QStringLiteral("stack"),
        QCoreApplication::translate("Sheet",
                                    "The equations as STACK questions in Moodle XML in FILE, "
                                    "each answer checked as a set."),
        QStringLiteral("FILE"));
    const QCommandLineOption worked(
        QStringLiteral("worked"),
        QCoreApplication::translate("Sheet",
                                    "The answer key shows each equation's worked "
                                    "solution; with --tsv each step follows as "
                                    "one more field."));
    const QCommandLineOption students(
        QStringLiteral("students"),
        QCoreApplication::translate("Sheet",
                                    "A class: N sheets, 1 to 500, drawn from the "
                                    "seed, each naming the seed that prints it "
                                    "again alone, then one answer key for all. "
                                    "Not with --tsv."),
        QStringLiteral("N"));
    // Not addHelpOption(): it also offers --help-all, for the options of a toolkit that this tool
    // takes none of.
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("Sheet", "Displays help on commandline options."));
    parser.addOptions({level, count, seed, decimal, separator, language, tsv, pdf, latex, moodle,
                       stack, worked, students, help});
    // The parser adds this one itself, so it is not in the list above; the option is kept to ask
    // isSet() about it.
    const QCommandLineOption version = parser.addVersionOption();

    // parse() and not process(), which would print a message and end the program by itself. It
    // fails on an unknown option or a missing value, and the caller still decides how to exit.
    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return BadInput;
    }
    // Written here rather than by showHelp() and showVersion(), which exit with 0 even when the
    // text could not be written.
    if (parser.isSet(help) || parser.isSet(version)) {
        // Help wins when both are set. This comes before the values are checked, so --help beside
        // --level 9 still prints the help.
        const QString text = parser.isSet(help)
                                 ? parser.helpText()
                                 : QCoreApplication::applicationName() + u' ' +
                                       QCoreApplication::applicationVersion() + u'\n';
        return Emit(text.toStdString(), true) ? 0 : WriteFailed();
    }
    if (!parser.positionalArguments().isEmpty()) {
        Complain(QCoreApplication::translate("Sheet", "unexpected argument \"%1\"")
                     .arg(parser.positionalArguments().constFirst()));
        return BadInput;
    }
    // One output a run: each names its own FILE, and a second would only repeat the draw.
    const std::array<std::pair<const QCommandLineOption*, TOutput>, 5> outputs{
        {{&tsv, TOutput::Tsv},
         {&pdf, TOutput::Pdf},
         {&latex, TOutput::Latex},
         {&moodle, TOutput::Moodle},
         {&stack, TOutput::Stack}}};
    // Without an output option, output and path keep the defaults of TRequest.
    TRequest request;
    const QCommandLineOption* chosen = nullptr;
    // A second option that is set finds chosen filled, and the message names both. The names come
    // in the order of outputs, not of the command line: --stack a --pdf b reports --pdf and
    // --stack.
    for (const auto& [option, output] : outputs) {
        if (!parser.isSet(*option)) continue;
        if (chosen != nullptr) {
            Complain(QCoreApplication::translate("Sheet", "--%1 and --%2 cannot be used together")
                         .arg(chosen->names().constFirst(), option->names().constFirst()));
            return BadInput;
        }
        chosen = option;
        request.output = output;
        // --tsv takes no FILE, so there is no value to read for it. The test compares addresses,
        // which works because outputs points at the option objects themselves.
        if (option != &tsv) request.path = parser.value(*option);
    }

    // The loop above compares outputs with each other only, and --students is not one of them, so
    // this pair needs a check of its own.
    if (parser.isSet(students) && parser.isSet(tsv)) {
        Complain(QCoreApplication::translate("Sheet", "--%1 and --%2 cannot be used together")
                     .arg(QStringLiteral("students"), QStringLiteral("tsv")));
        return BadInput;
    }

    // A reference into request, so whatever is set through it is part of what the function
    // returns.
    TSheet& sheet = request.sheet;
    const QString levelText = parser.value(level);
    // The limits given to WholeNumber are what make the narrowing casts exact: 3 here, and the
    // largest std::int32_t for count.
    const auto levelValue = WholeNumber(levelText, 1, 3);
    if (!levelValue) return Refuse(level, levelText, QT_TRANSLATE_NOOP("Sheet", "1, 2 or 3"));
    sheet.level = static_cast<std::int32_t>(*levelValue);

    const QString countText = parser.value(count);
    const auto countValue = WholeNumber(countText, 1, std::numeric_limits<std::int32_t>::max());
    if (!countValue)
        return Refuse(count, countText,
                      QT_TRANSLATE_NOOP("Sheet", "a whole number from 1 to 2147483647"));
    sheet.count = static_cast<std::int32_t>(*countValue);

    if (parser.isSet(seed)) {
        const QString seedText = parser.value(seed);
        const auto seedValue = WholeNumber(seedText, 0, std::numeric_limits<std::uint32_t>::max());
        // Asks whether there is a number at all, not whether it is zero: 0 is a valid seed.
        if (!seedValue)
            return Refuse(seed, seedText,
                          QT_TRANSLATE_NOOP("Sheet", "a whole number from 0 to 4294967295"));
        sheet.seed = static_cast<std::uint32_t>(*seedValue);
    } else {
        sheet.seed = ClockSeed();
    }

    // Later sources win: the regional settings, then the language asked for, then --separator.
    // With --language de the comma of that locale replaces the system's separator, and adding
    // --separator . makes it a point again.
    QString separatorText = QLocale::system().decimalPoint();
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        // An empty result means that the code is not known. From here on the name KnownLanguage
        // returned is used, not the text as typed.
        const QString known = KnownLanguage(code);
        if (known.isEmpty())
            return Refuse(language, code, QT_TRANSLATE_NOOP("Sheet", "en, de, es or fr"));
        // A class in another language writes numbers as its country does.
        separatorText = QLocale(known).decimalPoint();
    }
    // The separator must not stay empty, since the Moodle output searches the values for it and an
    // empty text matches at the start of each one.
    if (separatorText.isEmpty()) separatorText = QStringLiteral(".");
    if (parser.isSet(separator)) {
        separatorText = parser.value(separator);
        // Counted in code points, because a character outside the basic plane takes two units in a
        // QString and would look like two. An empty value has size 0 and is refused before front()
        // is reached.
        const QList<uint> characters = separatorText.toUcs4();
        if (characters.size() != 1 || !UsableSeparator(characters.front()))
            return Refuse(separator, separatorText,
                          QT_TRANSLATE_NOOP("Sheet",
                                            "one visible character other than a letter, a digit, "
                                            "a blank, \"-\", \"+\", \"/\" or \";\""));
    }
    if (parser.isSet(students)) {
        const QString studentsText = parser.value(students);
        // 0 is refused because the Moodle output reads 0 students as a single sheet and not as a
        // class. The upper limit, the message below and the option's help text have to agree.
        const auto studentsValue = WholeNumber(studentsText, 1, MostStudents);
        if (!studentsValue)
            return Refuse(students, studentsText,
                          QT_TRANSLATE_NOOP("Sheet", "a whole number from 1 to 500"));
        sheet.students = static_cast<std::int32_t>(*studentsValue);
    }
    sheet.worked = parser.isSet(worked);
    sheet.decimal = parser.isSet(decimal);
    sheet.separator = separatorText.toStdString();

    return request;
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    // argv[0] stays in the list, since QCommandLineParser::parse() takes the first entry for the
    // program's name and skips it.
    for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Returns the code as typed, without checking it; ParseArguments is what refuses an unknown one.
// The result is empty when the option is absent or stands last with nothing after it.
QString LanguageAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A bare -- ends the options, so a --language after it is a plain argument.
        if (arg == "--") break;
        if (arg == "--language" && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
        // The 11 is the length of "--language=", so "--language=de" leaves "de"; it must change
        // along with the option's name.
        if (arg.starts_with("--language=")) return QString::fromLocal8Bit(argv[i] + 11);
    }
    return {};
}

// Looks only for the option, with its FILE as the next argument or after "=", and leaves a missing
// FILE for the parser to report. Testing for the whole word or for "--pdf=" keeps a longer name
// that merely starts with --pdf from matching.
bool WantsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "--pdf" || arg.starts_with("--pdf=")) return true;
    }
    return false;
}

}  // namespace tarnello_sheet

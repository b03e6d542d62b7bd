/*
 * Turns a sheet's equations into a Moodle XML question bank, written straight to an output device.
 * WriteMoodle hands WriteOutput a callback that builds one TBank and runs its Write. Write goes
 * through the sheet itself, or through one sheet per learner seed; a sheet gives a category entry
 * and then a question for each drawn equation. HTML texts pass two layers of escaping, HtmlText or
 * GapText for the HTML and the stream writer for the XML. The methods share that one writer, so
 * elements must be opened and closed in strict order, and a failed write shows in Write's result.
 */
#include "moodle_sheet.hpp"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "markup.hpp"
#include "output.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/hints.hpp"
#include "tlanguage.hpp"

namespace tarnello_sheet {

namespace {

// A text marked with QT_TRANSLATE_NOOP("Sheet", ...), in the tool's language.
std::string Tr(const char* text) {
    return QCoreApplication::translate("Sheet", text).toStdString();
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Moodle's number pattern knows "." and "," as the decimal separator, and no other.
std::string MoodleSeparator(const TSheet& sheet) { return sheet.separator == "," ? "," : "."; }

// Exchanges the first separator found: "0,455" from "," to "." gives "0.455", while "3" and
// "-11/5" come back unchanged. from must not be empty, since find would match it at position 0 and
// to would land in front of the number.
std::string WithSeparator(std::string value, const std::string& from, const std::string& to) {
    if (from == to) return value;
    if (const std::size_t at = value.find(from); at != std::string::npos)
        value.replace(at, from.size(), to);
    return value;
}

// Writes one bank for one device and one kind of question. It keeps a reference to the sheet and a
// pointer to the device, so both must outlive it.
class TBank {
public:
    TBank(QIODevice& out, const TSheet& sheet, TQuestionKind kind)
        : xml_(&out), sheet_(sheet), kind_(kind) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    // True when the device took the whole document. The writer keeps its error status once a write
    // has failed and ignores what follows, so a single check after the last element covers the
    // earlier ones.
    bool Write() {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("quiz"));
        // 0 students means one sheet with its own seed; a class gives one sheet per learner seed,
        // each with a category of its own. They all go into the one quiz element, the root of a
        // Moodle question file.
        if (sheet_.students == 0) {
            Sheet(sheet_);
        } else {
            for (const std::uint32_t seed : LearnerSeeds(sheet_)) Sheet(LearnerSheet(sheet_, seed));
        }
        xml_.writeEndElement();
        xml_.writeEndDocument();
        return !xml_.hasError();
    }

private:
    void Text(const QString& element, const std::string& text, bool html = false) {
        xml_.writeStartElement(element);
        // An attribute can only be written directly after the start of its element, so this has to
        // come before the text child. With html set, text must already be escaped as HTML; the
        // writer then escapes it again for XML, a layer that Moodle's XML parser takes off.
        if (html) xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml_.writeTextElement(QStringLiteral("text"), Q(text));
        xml_.writeEndElement();
    }

    // The category entry has to come first: Moodle's import files the questions that follow under
    // it until it meets the next one. That is how each sheet lands under its own level and seed.
    void Sheet(const TSheet& sheet) {
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        Text(QStringLiteral("category"),
             "$course$/Tarnello/" + QCoreApplication::translate("Sheet", "level %1, seed %2")
                                        .arg(sheet.level)
                                        .arg(sheet.seed)
                                        .toStdString());
        std::string description = Description(sheet);
        // Capitalises by ASCII arithmetic, 'l' - 'a' + 'A' being 'L', so the description must not
        // be empty and must start with a letter from a to z.
        description[0] = static_cast<char>(description[0] - 'a' + 'A');
        Text(QStringLiteral("info"), "<p>" + HtmlText(description) + "</p>", true);
        xml_.writeEndElement();
        // Each question goes out as its equation is drawn, so the callback keeps none of them. Its
        // return value reports to ForEachDrawn whether the writer still works.
        ForEachDrawn(sheet, [&](std::int64_t index, const tarnello_u1::TDrawnEquation& drawn) {
            Question(sheet, index, drawn);
            return !xml_.hasError();
        });
    }

    // The form asked for, as the window's empty answer boxes show it.
    std::string Form() const {
        // The kind matters for decimals only. A STACK answer is typed with a point whatever the
        // sheet's separator, as in 0.25, because a comma parts the elements of a set; a Cloze gap
        // follows MoodleSeparator, so a sheet with a comma shows 0,25.
        if (!sheet_.decimal)
            return Tr(QT_TRANSLATE_NOOP(
                "Sheet",
                "Write each solution as a whole number or a reduced fraction, such as 3/4."));
        return QCoreApplication::translate(
                   "Sheet", "Write each solution as a decimal rounded to three places, such as %1.")
            .arg(Q("0" +
                   (kind_ == TQuestionKind::Stack ? std::string(".") : MoodleSeparator(sheet_)) +
                   "25"))
            .toStdString();
    }

    // Writes one question of either kind. Level and seed come from the sheet passed in, which may
    // be a learner's, while the form of the answers is read from sheet_.
    void Question(const TSheet& sheet, std::int64_t index,
                  const tarnello_u1::TDrawnEquation& drawn) {
        // In the language the tool was given, as the platform's learner reads them.
        std::vector<std::string> steps;
        for (const tarnello_u1::TMessage& step :
             tarnello_u1::WorkedSteps(drawn.equation, drawn.Solution))
            steps.push_back(Translated(step).toStdString());
        std::vector<std::string> hints;
        for (const tarnello_u1::TMessage& hint : tarnello_u1::HintMessages(drawn.equation))
            hints.push_back(Translated(hint).toStdString());
        // An empty list stands for no solution; Gaps and Stack each have their own way of writing
        // that.
        const std::vector<std::string> values = SolutionValues(drawn.Solution);

        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), kind_ == TQuestionKind::Cloze
                                                        ? QStringLiteral("cloze")
                                                        : QStringLiteral("stack"));
        Text(QStringLiteral("name"), drawn.Equation);
        const std::string solve = "<p>" +
                                  HtmlText(QCoreApplication::translate("Sheet", "Solve: %1")
                                               .arg(QString::fromStdString(drawn.Equation))
                                               .toStdString()) +
                                  "</p>\n<p>" + HtmlText(Form()) + "</p>\n";
        // The answer fields are added after the escaping of solve. HtmlText would turn the braces
        // of a gap into character references, and Moodle would then show the gap as text.
        Text(QStringLiteral("questiontext"),
             solve + (kind_ == TQuestionKind::Cloze ? Gaps(values) : StackInput()), true);
        // The first step becomes a paragraph and the others a numbered list, so WorkedSteps must
        // give at least one step; with just one the list stays empty.
        std::string worked = "<p>" + HtmlText(steps.front()) + "</p>\n<ol>\n";
        for (std::size_t i = 1; i < steps.size(); ++i)
            worked += "<li>" + HtmlText(steps[i]) + "</li>\n";
        worked += "</ol>";
        Text(QStringLiteral("generalfeedback"), worked, true);
        // Gaps writes three gaps of weight 1, the number of solutions and the two boxes, hence 3.
        // A STACK question has a single response tree and counts 1. A gap added or removed must
        // change this number too.
        xml_.writeTextElement(QStringLiteral("defaultgrade"), kind_ == TQuestionKind::Cloze
                                                                  ? QStringLiteral("3")
                                                                  : QStringLiteral("1"));
        xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        // Seed and index together tell the questions of a class apart: seed 42 and index 3 give
        // "42-3".
        xml_.writeTextElement(QStringLiteral("idnumber"),
                              QStringLiteral("%1-%2").arg(sheet.seed).arg(index));
        if (kind_ == TQuestionKind::Stack) Stack(values, drawn.Solution);
        for (const std::string& hint : hints)
            Text(QStringLiteral("hint"), "<p>" + HtmlText(hint) + "</p>", true);
        // Level and kind are tagged in the tool's language, so banks written in two languages
        // carry different tags for the same equations.
        xml_.writeStartElement(QStringLiteral("tags"));
        for (const std::string& tag :
             {std::string("Tarnello"),
              QCoreApplication::translate("Sheet", "level %1").arg(sheet.level).toStdString(),
              KindName(drawn.equation.kind)})
            Text(QStringLiteral("tag"), tag);
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // QT_TRANSLATE_NOOP only marks a text for the translation files; Tr looks it up at run time. A
    // kind other than 1, 2 or 3 gets the last name.
    static std::string KindName(std::int32_t kind) {
        switch (kind) {
            case 1:
                return Tr(QT_TRANSLATE_NOOP("Sheet", "equal arguments"));
            case 2:
                return Tr(QT_TRANSLATE_NOOP("Sheet", "logarithm = number"));
            case 3:
                return Tr(QT_TRANSLATE_NOOP("Sheet", "three logarithms"));
            default:
                return Tr(QT_TRANSLATE_NOOP("Sheet", "sum or difference = number"));
        }
    }

    // How many solutions, then two boxes for the values, the smaller first; a box that no
    // value fills takes the word for none. Moodle marks each gap alone, so a pair is right
    // only in that order.
    std::string Gaps(std::vector<std::string> values) const {
        // The same word is the key of an unused box and part of the instruction at the end. Both
        // take it from here, so the learner is told just what the box accepts.
        const std::string none = Tr(QT_TRANSLATE_NOOP("Sheet", "none"));
        // Compared as numbers, since as text "10" would come before "2". values is a copy, so the
        // caller's list keeps its order.
        std::sort(values.begin(), values.end(), [this](const std::string& a, const std::string& b) {
            return ValueNumber(a, sheet_.separator) < ValueNumber(b, sheet_.separator);
        });
        const std::array<std::string, 3> counts{Tr(QT_TRANSLATE_NOOP("Sheet", "one solution")),
                                                Tr(QT_TRANSLATE_NOOP("Sheet", "two solutions")),
                                                Tr(QT_TRANSLATE_NOOP("Sheet", "no solution"))};
        // An index into counts, so it depends on the order there: one value gives 0, two give 1
        // and an empty list gives 2. It relies on SolutionValues giving two values at most.
        const std::size_t right = values.empty() ? 2 : values.size() - 1;
        std::string choice = "{1:MULTICHOICE:";
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Answers are parted by ~ and the right one starts with =. With two values the English
            // gap reads {1:MULTICHOICE:one solution~=two solutions~no solution}. Both signs are
            // added outside GapText, which would write ~ as a reference.
            if (i > 0) choice += '~';
            if (i == right) choice += '=';
            choice += GapText(counts[i]);
        }
        choice += '}';
        // The pattern escaped first, so that the gap goes in as written.
        std::string text = "<p>" +
                           Q(HtmlText(Tr(QT_TRANSLATE_NOOP("Sheet", "The equation has %1."))))
                               .arg(Q(choice))
                               .toStdString() +
                           "</p>\n<p>";
        // Both boxes appear whatever the number of values, so the layout does not give away how
        // many solutions there are.
        for (std::size_t i = 0; i < 2; ++i) {
            text += i == 0 ? "x<sub>1</sub> = " : " &#160; x<sub>2</sub> = ";
            if (i >= values.size()) {
                text += "{1:SHORTANSWER:=" + GapText(none) + "}";
            } else if (sheet_.decimal) {
                // Key and tolerance take the same separator: "0,455" on a sheet with a comma gives
                // {1:NUMERICAL:=0,455:0,0005}. The tolerance is half a unit of the third decimal,
                // so an answer of 0,456 is already too far off.
                const std::string sep = MoodleSeparator(sheet_);
                text += "{1:NUMERICAL:=" + WithSeparator(values[i], sheet_.separator, sep) + ":0" +
                        sep + "0005}";
            } else {
                // Matched as text and not as a number, so 6/8 does not pass for 3/4; the line from
                // Form asks for the reduced fraction.
                text += "{1:SHORTANSWER:=" + GapText(values[i]) + "}";
            }
        }
        text += "</p>\n<p>" +
                HtmlText(QCoreApplication::translate(
                             "Sheet",
                             "Two solutions go smaller first; write %1 in a box that no "
                             "solution fills.")
                             .arg(Q(none))
                             .toStdString()) +
                "</p>";
        return text;
    }

    // HtmlText covers the sentence with its braces, while the two placeholders stay outside it as
    // STACK has to find them. They name ans1, the input that Stack defines.
    static std::string StackInput() {
        return "<p>" +
               HtmlText(Tr(QT_TRANSLATE_NOOP(
                   "Sheet",
                   "Type the set of solutions, such as {-1, 2}, or {} when there is none:"))) +
               " [[input:ans1]] [[validation:ans1]]</p>";
    }

    // Adds what a STACK question needs beyond the common elements: the key as a variable, one
    // input and one response tree. The names ta, ans1 and prt1 tie these to each other and to the
    // question text, so renaming one means changing each place that uses it.
    void Stack(const std::vector<std::string>& values, const std::string& note) {
        // Builds the key in the notation of the computer algebra: the values 3 and -1 give {3,
        // -1}, and no value gives {}. Decimals take a point, since 0,455 between the braces would
        // read as two elements.
        std::string set = "{";
        for (std::size_t i = 0; i < values.size(); ++i)
            set += (i > 0 ? ", " : "") + WithSeparator(values[i], sheet_.separator, ".");
        set += "}";
        Text(QStringLiteral("questionvariables"), "ta:" + set + ";");
        Text(QStringLiteral("specificfeedback"), "[[feedback:prt1]]", true);
        // The key as the sheet writes it: a note that needs no computer algebra to show.
        Text(QStringLiteral("questionnote"), note);
        xml_.writeTextElement(QStringLiteral("questionsimplify"), QStringLiteral("1"));
        xml_.writeTextElement(QStringLiteral("assumepositive"), QStringLiteral("0"));
        xml_.writeTextElement(QStringLiteral("assumereal"), QStringLiteral("1"));
        Text(
            QStringLiteral("prtcorrect"),
            "<p>" + HtmlText(Tr(QT_TRANSLATE_NOOP("Sheet", "Correct answer, well done."))) + "</p>",
            true);
        Text(QStringLiteral("prtpartiallycorrect"),
             "<p>" + HtmlText(Tr(QT_TRANSLATE_NOOP("Sheet", "Your answer is partially correct."))) +
                 "</p>",
             true);
        Text(QStringLiteral("prtincorrect"),
             "<p>" + HtmlText(Tr(QT_TRANSLATE_NOOP("Sheet", "Incorrect answer."))) + "</p>", true);
        xml_.writeTextElement(QStringLiteral("multiplicationsign"), QStringLiteral("dot"));
        xml_.writeTextElement(QStringLiteral("sqrtsign"), QStringLiteral("1"));
        xml_.writeTextElement(QStringLiteral("complexno"), QStringLiteral("i"));
        xml_.writeTextElement(QStringLiteral("inversetrig"), QStringLiteral("cos-1"));
        xml_.writeTextElement(QStringLiteral("matrixparens"), QStringLiteral("["));
        xml_.writeTextElement(QStringLiteral("variantsselectionseed"), QString());

        xml_.writeStartElement(QStringLiteral("input"));
        // These elements hold their value directly, without the text child that Text writes.
        // forbidfloat and requirelowestterms switch together with the form that Form asks for: on
        // a sheet with fractions, 0.75 and 6/8 are both turned down.
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"name", "ans1"},
                 {"type", "algebraic"},
                 {"tans", "ta"},
                 {"boxsize", "20"},
                 {"strictsyntax", "1"},
                 {"insertstars", "0"},
                 {"syntaxhint", "{}"},
                 {"forbidwords", ""},
                 {"allowwords", ""},
                 // The decimals of a decimal key are typed as decimals.
                 {"forbidfloat", sheet_.decimal ? "0" : "1"},
                 {"requirelowestterms", sheet_.decimal ? "0" : "1"},
                 {"checkanswertype", "1"},
                 {"mustverify", "1"},
                 {"showvalidation", "1"},
                 {"options", ""}})
            xml_.writeTextElement(QString::fromUtf8(name), QString::fromUtf8(value));
        xml_.writeEndElement();

        // The tree whose result the placeholder in specificfeedback shows. It has a single node,
        // so neither branch leads on to another.
        xml_.writeStartElement(QStringLiteral("prt"));
        xml_.writeTextElement(QStringLiteral("name"), QStringLiteral("prt1"));
        xml_.writeTextElement(QStringLiteral("value"), QStringLiteral("1.0000000"));
        xml_.writeTextElement(QStringLiteral("autosimplify"), QStringLiteral("1"));
        xml_.writeTextElement(QStringLiteral("feedbackstyle"), QStringLiteral("1"));
        Text(QStringLiteral("feedbackvariables"), "");
        xml_.writeStartElement(QStringLiteral("node"));
        // Compares ans1 with ta as sets, so {2, -1} is as good as {-1, 2}, unlike the boxes of
        // Gaps, where the order counts.
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"name", "0"},
                 {"description", ""},
                 {"answertest", "Sets"},
                 {"sans", "ans1"},
                 {"tans", "ta"},
                 {"testoptions", ""},
                 {"quiet", "0"},
                 {"truescoremode", "="},
                 {"truescore", "1.0000000"},
                 {"truepenalty", ""},
                 {"truenextnode", "-1"},
                 {"trueanswernote", "prt1-1-T"}})
            xml_.writeTextElement(QString::fromUtf8(name), QString::fromUtf8(value));
        // Feedback needs a format attribute and a text child, so it goes through Text between the
        // two lists instead of being an entry in one.
        Text(QStringLiteral("truefeedback"), "", true);
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"falsescoremode", "="},
                 {"falsescore", "0.0000000"},
                 {"falsepenalty", ""},
                 {"falsenextnode", "-1"},
                 {"falseanswernote", "prt1-1-F"}})
            xml_.writeTextElement(QString::fromUtf8(name), QString::fromUtf8(value));
        Text(QStringLiteral("falsefeedback"), "", true);
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    const TSheet& sheet_;
    const TQuestionKind kind_;
};

}  // namespace

int WriteMoodle(const TSheet& sheet, const QString& path, TQuestionKind kind) {
    // The TBank lives only for this call, while the device and the sheet it refers to are still
    // there. Its result tells WriteOutput whether the document was written whole.
    return WriteOutput(
        kind == TQuestionKind::Cloze ? QStringLiteral("moodle") : QStringLiteral("stack"), path,
        [&](QIODevice& out) { return TBank(out, sheet, kind).Write(); });
}

}  // namespace tarnello_sheet

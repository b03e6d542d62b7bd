// The question banks for Moodle (--moodle, --stack) read as Moodle reads them: the XML with a
// real parser, each Cloze gap with Moodle's own gap syntax and number pattern, and every key
// against the TSV key of the same seed, level, count and format.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cloze_syntax.hpp"
#include "markup.hpp"
#include "pdf_reader.hpp"
#include "run.hpp"

namespace {

using namespace sheet_test;

// An element of the parsed file: its name, attributes, text and children.
struct TElement {
    // "#text" for a run of characters, which no real element can be named, since XML names hold no
    // "#".
    std::string name;
    std::map<std::string, std::string> attributes;
    // The characters directly inside this element, joined; text inside a child element stays with
    // that child.
    std::string text;
    // Elements and "#text" pieces together, in document order. Held by pointer, so an element
    // keeps its address when this vector grows; Parsed relies on that.
    std::vector<std::unique_ptr<TElement>> children;

    // Looks at direct children and no deeper. The pointers belong to the tree and hold as long as
    // its root lives.
    [[nodiscard]] std::vector<const TElement*> All(const std::string& child) const {
        std::vector<const TElement*> found;
        for (const auto& c : children)
            if (c->name == child) found.push_back(c.get());
        return found;
    }
    // The one child of that name; a test fails where there is none or more.
    [[nodiscard]] const TElement& One(const std::string& child) const {
        // Static, so that the reference returned after a failure stays valid. A chain such as
        // One("prt").One("node") then goes on over an empty element and records further failures
        // instead of crashing.
        static const TElement Missing;
        const auto found = All(child);
        EXPECT_EQ(found.size(), 1U) << "<" << child << "> in <" << name << ">";
        return found.size() == 1 ? *found[0] : Missing;
    }
    // The text of <child><text>...</text></child>.
    [[nodiscard]] std::string Text(const std::string& child) const {
        return One(child).One("text").text;
    }
};

// The whole document; a parse error fails the test with the parser's message.
std::unique_ptr<TElement> Parsed(const std::string& xml) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    // A nameless holder above the document element, so a well-formed file gives it exactly one
    // child, which the tests check before they use children[0].
    auto root = std::make_unique<TElement>();
    // The path from the holder to the innermost open element. New elements and text go to its
    // back; the tree owns them, these are plain pointers.
    std::vector<TElement*> open{root.get()};
    // On malformed input readNext() gives an invalid token, which falls to the default case, and
    // atEnd() turns true, so the loop ends and the error is reported below.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto element = std::make_unique<TElement>();
                element->name = reader.name().toString().toStdString();
                for (const QXmlStreamAttribute& a : reader.attributes())
                    element->attributes[a.name().toString().toStdString()] =
                        a.value().toString().toStdString();
                // Taken before the move, which leaves the unique_ptr empty.
                TElement* raw = element.get();
                open.back()->children.push_back(std::move(element));
                open.push_back(raw);
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters: {
                // Only the holder is open here: blanks outside the document element are dropped,
                // or they would count among its children.
                if (open.size() == 1) break;
                const std::string text = reader.text().toString().toStdString();
                // Appended, since child elements split an element's text and the parser may hand
                // over one run in several tokens.
                open.back()->text += text;
                // In order among the elements, for the text that mixed content shows.
                auto piece = std::make_unique<TElement>();
                piece->name = "#text";
                piece->text = text;
                open.back()->children.push_back(std::move(piece));
                break;
            }
            default:
                break;
        }
    }
    EXPECT_FALSE(reader.hasError())
        << reader.errorString().toStdString() << " at line " << reader.lineNumber();
    return root;
}

// HTML that Moodle shows parses as a fragment of XHTML: every <, & and quote escaped. Gives the
// text a reader sees, subscripts as plain digits.
std::string ShownText(const std::string& html) {
    // The div gives the fragment the single root that XML asks for. An unescaped "<" or "&", or a
    // tag left open, fails the test inside Parsed.
    const auto parsed = Parsed("<div>" + html + "</div>");
    std::string text;
    // The lambda gets itself as an argument to recurse, and so needs its return type written out.
    // It takes text from the "#text" pieces alone; adding each element's own text would give it
    // twice. "log<sub>2</sub>x" is read as "log", "2", "x" and gives "log2x".
    const auto walk = [&text](const TElement& e, const auto& self) -> void {
        if (e.name == "#text") text += e.text;
        for (const auto& c : e.children) self(*c, self);
    };
    walk(*parsed, walk);
    return text;
}

// Puts an equation into the form ShownText gives, with bases as plain digits. The subscripts 0 to
// 9 differ in UTF-8 in the last byte alone, so adding d to that of subscript 0 gives subscript d.
std::string WithDigits(std::string text) {
    for (int d = 0; d <= 9; ++d) {
        const std::string sub = "\u2080";
        std::string subscript = sub;
        subscript.back() = static_cast<char>(subscript.back() + d);
        // Searching from the start again is sure to end, as an ASCII digit cannot form a new
        // subscript.
        for (std::size_t at = text.find(subscript); at != std::string::npos;
             at = text.find(subscript))
            text.replace(at, subscript.size(), std::to_string(d));
    }
    return text;
}

// Goes on behind the inserted text, so a replacement that holds the searched text is not replaced
// again. The searched text must not be empty: it would be found at every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    if (from == to) return text;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One run of the tool and what the tests expect of it. The fields after args repeat what args say,
// because the tests work out their expectations from them; change both together.
struct TBankCase {
    const char* name;
    Args args;  // level, count, seed and format; --students where a class is asked
    std::int32_t level;
    bool decimal;
    std::string separator;
    // 0 where args ask for no class; the bank then holds one sheet.
    std::int32_t students = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const TBankCase& c, std::ostream* out) { *out << c.name; }

// The TSV lines of each sheet of the case: one sheet, or each learner's from its seed.
struct TSheetKey {
    std::string seed;
    std::vector<std::pair<std::string, std::string>> lines;  // equation, solution
};

// Runs the tool once per seed with the case's own arguments, the seed exchanged, --students
// dropped and --tsv added. For a class, "--seed 2026 --students 3" becomes "--seed S" for a
// learner's seed S, so each learner's sheet is drawn alone. The keys keep the order of the seeds.
std::vector<TSheetKey> TsvKeys(const TBankCase& c, const std::vector<std::string>& seeds) {
    std::vector<TSheetKey> keys;
    for (const std::string& seed : seeds) {
        Args args;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            if (c.args[i] == "--students") {
                // Skips the value as well, which would otherwise stay behind as a stray argument.
                ++i;
            } else if (c.args[i] == "--seed") {
                args.insert(args.end(), {"--seed", seed});
                ++i;
            } else {
                args.push_back(c.args[i]);
            }
        }
        args.push_back("--tsv");
        const TRun run = RunSheet(args);
        EXPECT_EQ(run.status, 0) << run.err;
        TSheetKey key{seed, {}};
        for (const std::string& line : Lines(run.out)) {
            // A line without a tab ends up whole in both halves, as npos + 1 wraps to 0; the
            // comparison with the bank then shows it.
            const std::size_t tab = line.find('\t');
            key.lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

// The seeds of the sheets in the bank, from its categories "$course$/Tarnello/level L, seed S".
std::vector<std::string> CategorySeeds(const TElement& quiz, std::int32_t level) {
    // In the order of the file. The tests pair the sheets with their keys by this order.
    std::vector<std::string> seeds;
    const std::string prefix = "$course$/Tarnello/level " + std::to_string(level) + ", seed ";
    for (const TElement* q : quiz.All("question")) {
        if (q->attributes.at("type") != "category") continue;
        const std::string path = q->Text("category");
        EXPECT_TRUE(path.starts_with(prefix)) << path;
        seeds.push_back(path.substr(prefix.size()));
        // The category's description has to name the same seed as its path.
        EXPECT_NE(ShownText(q->Text("info")).find("seed " + seeds.back()), std::string::npos);
    }
    return seeds;
}

// Takes the bank from the standard output, which "-" asks for, and wants nothing on the error
// stream. The checks do not stop the test: a failed run goes on to the parser with whatever was
// printed.
std::string RunBank(const TBankCase& c, const char* option) {
    Args args = c.args;
    args.insert(args.end(), {option, "-"});
    const TRun run = RunSheet(args);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

// What every question of either kind holds: its name, id, texts, hints and tags.
void ExpectQuestionFrame(const TElement& q, const std::string& seed, std::size_t index,
                         const std::string& equation, std::int32_t level) {
    // The index counts from 1 here: both callers advance it before the call, so the first question
    // of seed S has the id "S-1".
    EXPECT_EQ(q.Text("name"), equation);
    EXPECT_EQ(q.One("idnumber").text, seed + "-" + std::to_string(index));
    EXPECT_EQ(q.One("questiontext").attributes.at("format"), "html");
    const std::string shown = ShownText(q.Text("questiontext"));
    // Both sides need plain digits: ShownText flattens the sub elements, WithDigits the subscript
    // characters of the TSV equation.
    EXPECT_TRUE(shown.starts_with("Solve: " + WithDigits(equation))) << shown;
    // The bases as HTML subscripts.
    EXPECT_NE(q.Text("questiontext").find("log<sub>"), std::string::npos);
    // The worked solution: the equation, then its steps, the last naming the solution.
    const std::string worked = ShownText(q.Text("generalfeedback"));
    EXPECT_TRUE(worked.starts_with(WithDigits(equation))) << worked;
    const auto hints = q.All("hint");
    EXPECT_EQ(hints.size(), 3U);
    for (const TElement* hint : hints) EXPECT_FALSE(ShownText(hint->One("text").text).empty());
    EXPECT_FALSE(q.One("defaultgrade").text.empty());
    EXPECT_FALSE(q.One("penalty").text.empty());
    // A set, so three different tags are needed to reach the size checked below; a repeated one
    // would not count.
    std::set<std::string> tags;
    for (const TElement* tag : q.One("tags").All("tag")) tags.insert(tag->One("text").text);
    EXPECT_TRUE(tags.contains("level " + std::to_string(level)));
    EXPECT_EQ(tags.size(), 3U);
}

// Holds no state of its own; every TEST_P below runs once for each case of the Formats list.
class SheetMoodle : public testing::TestWithParam<TBankCase> {};

// Walks the questions in file order beside the TSV lines. A category starts a sheet, each cloze
// question after it takes the sheet's next line, and its three gaps are turned back into a count
// and values to compare with that line's solution.
TEST_P(SheetMoodle, ClozeGapsHoldTheTsvKey) {
    const TBankCase& c = GetParam();
    const auto document = Parsed(RunBank(c, "--moodle"));
    ASSERT_EQ(document->children.size(), 1U);
    const TElement& quiz = *document->children[0];
    ASSERT_EQ(quiz.name, "quiz");
    const std::vector<std::string> seeds = CategorySeeds(quiz, c.level);
    // One sheet without a class, where students is 0, otherwise one per learner.
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(std::max(1, c.students)));
    const std::vector<TSheetKey> keys = TsvKeys(c, seeds);

    // Moodle's numbers know "." and "," alone.
    const std::string moodleSeparator = c.separator == "," ? "," : ".";
    // sheet points into keys; index counts the questions read so far in that sheet.
    std::size_t sheet = 0;
    std::size_t index = 0;
    std::set<std::size_t> counts;
    for (const TElement* q : quiz.All("question")) {
        const std::string type = q->attributes.at("type");
        if (type == "category") {
            ASSERT_LT(sheet, keys.size());
            // The first category has nothing before it to close. In the Class case the second one
            // finds index at 5, checks it against the five lines of sheet 0 and moves to sheet 1.
            if (sheet > 0 || index > 0) {
                EXPECT_EQ(index, keys[sheet].lines.size());
                ++sheet;
            }
            index = 0;
            continue;
        }
        ASSERT_EQ(type, "cloze");
        ASSERT_LT(index, keys[sheet].lines.size());
        // Reads the line at the old index and leaves the new one as the question's number from 1.
        const auto& [equation, solution] = keys[sheet].lines[index++];
        SCOPED_TRACE(equation + " -> " + solution);
        ExpectQuestionFrame(*q, keys[sheet].seed, index, equation, c.level);

        const std::vector<TClozeGap> gaps =
            ClozeGaps(QString::fromStdString(q->Text("questiontext")));
        ASSERT_EQ(gaps.size(), 3U);
        EXPECT_EQ(q->One("defaultgrade").text, "3");
        // How many solutions: one right choice of the three.
        ASSERT_EQ(gaps[0].type, "MULTICHOICE");
        ASSERT_EQ(gaps[0].answers.size(), 3U);
        const std::vector<std::string> choices{"one solution", "two solutions", "no solution"};
        // 3 means no right choice seen yet, since an equation here has 0, 1 or 2 solutions.
        std::size_t count = 3;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(gaps[0].answers[i].answer, choices[i]);
            if (gaps[0].answers[i].fraction == 1) {
                EXPECT_EQ(count, 3U) << "two right choices";
                // The choices run one, two, none: positions 0, 1 and 2 stand for counts 1, 2 and
                // 0.
                count = i == 2 ? 0 : i + 1;
            }
        }
        counts.insert(count);
        // The values, the smaller first; "none" in a box no value fills.
        std::vector<std::string> values;
        for (std::size_t g = 1; g < 3; ++g) {
            ASSERT_EQ(gaps[g].answers.size(), 1U);
            const TClozeAnswer& answer = gaps[g].answers[0];
            EXPECT_EQ(answer.fraction, 1);
            // Gap g takes the g-th value. With one solution gap 1 holds it and gap 2 says "none";
            // with no solution both do.
            if (g > count) {
                EXPECT_EQ(gaps[g].type, "SHORTANSWER");
                EXPECT_EQ(answer.answer, "none");
            } else if (c.decimal) {
                EXPECT_EQ(gaps[g].type, "NUMERICAL");
                EXPECT_TRUE(answer.number) << "not a number to Moodle: " << answer.answer;
                EXPECT_EQ(answer.tolerance, "0" + moodleSeparator + "0005");
                values.push_back(Replaced(answer.answer, moodleSeparator, c.separator));
            } else {
                // A fraction such as -11/5 is matched as text, so it carries no tolerance to
                // check.
                EXPECT_EQ(gaps[g].type, "SHORTANSWER");
                values.push_back(answer.answer);
            }
        }
        if (values.size() == 2) {
            // Compared as numbers and before the sorting below, which goes by characters and would
            // put "10" ahead of "9".
            EXPECT_LT(tarnello_sheet::ValueNumber(values[0], c.separator),
                      tarnello_sheet::ValueNumber(values[1], c.separator));
        }
        // The TSV key may name the larger value first, so both lists are sorted alike and the
        // comparison ignores order.
        std::vector<std::string> expected = tarnello_sheet::SolutionValues(solution);
        std::sort(expected.begin(), expected.end());
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, expected);
    }
    // No category follows the last sheet, so its number of questions is checked here.
    EXPECT_EQ(index, keys.back().lines.size());
    EXPECT_EQ(sheet + 1, keys.size());
    // A single sheet of 40 equations is expected to show every count of solutions; the shorter
    // cases are not held to that.
    if (keys.size() == 1 && keys[0].lines.size() >= 40) {
        EXPECT_EQ(counts, (std::set<std::size_t>{0, 1, 2}));
    }
}

// Pairs questions with TSV lines by the same walk as the Cloze test, but reads the values from the
// set assigned to ta, where their order carries no meaning.
TEST_P(SheetMoodle, StackQuestionsHoldTheTsvKeyAsASet) {
    const TBankCase& c = GetParam();
    const auto document = Parsed(RunBank(c, "--stack"));
    ASSERT_EQ(document->children.size(), 1U);
    const TElement& quiz = *document->children[0];
    ASSERT_EQ(quiz.name, "quiz");
    const std::vector<std::string> seeds = CategorySeeds(quiz, c.level);
    const std::vector<TSheetKey> keys = TsvKeys(c, seeds);
    // ta:{v1, v2}; with the CAS's decimal point.
    const QRegularExpression setPattern(QStringLiteral(R"(^ta:\{([^{}]*)\};$)"));
    std::size_t sheet = 0;
    std::size_t index = 0;
    for (const TElement* q : quiz.All("question")) {
        if (q->attributes.at("type") == "category") {
            if (sheet > 0 || index > 0) ++sheet;
            index = 0;
            continue;
        }
        ASSERT_EQ(q->attributes.at("type"), "stack");
        ASSERT_LT(sheet, keys.size());
        ASSERT_LT(index, keys[sheet].lines.size());
        const auto& [equation, solution] = keys[sheet].lines[index++];
        SCOPED_TRACE(equation + " -> " + solution);
        ExpectQuestionFrame(*q, keys[sheet].seed, index, equation, c.level);

        const QRegularExpressionMatch set =
            setPattern.match(QString::fromStdString(q->Text("questionvariables")));
        ASSERT_TRUE(set.hasMatch()) << q->Text("questionvariables");
        std::vector<std::string> values;
        // Numbers as the CAS reads them: an integer, a fraction, a decimal with a point.
        const QRegularExpression maximaNumber(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+|/[0-9]+)?$)"));
        // An equation without solutions gives "ta:{};". Skipping empty parts turns that into no
        // values at all, where a plain split would give one empty string.
        for (const QString& value :
             set.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            EXPECT_TRUE(maximaNumber.match(value).hasMatch()) << value.toStdString();
            // The CAS writes "1.25" where the sheet may write "1,25"; integers and fractions hold
            // no point and pass unchanged.
            values.push_back(Replaced(value.toStdString(), ".", c.separator));
        }
        std::vector<std::string> expected = tarnello_sheet::SolutionValues(solution);
        std::sort(expected.begin(), expected.end());
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, expected);

        // These names have to agree across the question: the input stores the learner's answer as
        // ans1, and the response tree compares ans1 with ta from the question variables. The
        // "Sets" test accepts the values in any order.
        const TElement& input = q->One("input");
        EXPECT_EQ(input.One("name").text, "ans1");
        EXPECT_EQ(input.One("type").text, "algebraic");
        EXPECT_EQ(input.One("tans").text, "ta");
        const TElement& node = q->One("prt").One("node");
        EXPECT_EQ(node.One("answertest").text, "Sets");
        EXPECT_EQ(node.One("sans").text, "ans1");
        EXPECT_EQ(node.One("tans").text, "ta");
        EXPECT_EQ(q->One("prt").One("name").text, "prt1");
        // STACK puts the answer box, its validation and the tree's feedback where these
        // placeholders stand, so they must carry the names checked above.
        const std::string text = q->Text("questiontext");
        EXPECT_NE(text.find("[[input:ans1]]"), std::string::npos);
        EXPECT_NE(text.find("[[validation:ans1]]"), std::string::npos);
        EXPECT_EQ(q->Text("specificfeedback"), "[[feedback:prt1]]");
        EXPECT_EQ(q->Text("questionnote"), solution);
    }
    EXPECT_EQ(sheet + 1, keys.size());
    EXPECT_EQ(index, keys.back().lines.size());
}

// Eight cases, each run by both tests above. After the arguments come level, decimal, separator
// and, for a class, the number of learners, as the arguments state them.
INSTANTIATE_TEST_SUITE_P(
    Formats, SheetMoodle,
    testing::Values(
        // Seed 17 draws a pair whose key is written larger first.
        TBankCase{"Fractions", {"--level", "3", "--count", "40", "--seed", "17"}, 3, false, "."},
        TBankCase{"DecimalPoint",
                  {"--level", "3", "--count", "40", "--seed", "7", "--decimal", "--separator", "."},
                  3,
                  true,
                  "."},
        TBankCase{"DecimalComma",
                  {"--level", "2", "--count", "25", "--seed", "8", "--decimal", "--separator", ","},
                  2,
                  true,
                  ","},
        // Moodle's number pattern has no other separator: its gaps take ".".
        TBankCase{
            "ArabicSeparator",
            {"--level", "3", "--count", "20", "--seed", "9", "--decimal", "--separator", "\u066b"},
            3,
            true,
            "\u066b"},
        // Separators that HTML and Cloze give a meaning to, in the texts around the gaps.
        TBankCase{
            "SeparatorBrace",
            {"--level", "3", "--count", "15", "--seed", "10", "--decimal", "--separator", "}"},
            3,
            true,
            "}"},
        TBankCase{
            "SeparatorAmpersand",
            {"--level", "3", "--count", "15", "--seed", "11", "--decimal", "--separator", "&"},
            3,
            true,
            "&"},
        TBankCase{
            "SeparatorLessThan",
            {"--level", "3", "--count", "15", "--seed", "12", "--decimal", "--separator", "<"},
            3,
            true,
            "<"},
        TBankCase{"Class",
                  {"--level", "2", "--count", "5", "--seed", "2026", "--students", "3"},
                  2,
                  false,
                  ".",
                  3}),
    CaseName<TBankCase>);

// A gap's answer comes back from Moodle's reading as it was written, whatever it holds.
TEST(SheetClozeGap, AnswerSurvivesMoodlesReading) {
    // Texts with the characters that Cloze syntax or HTML reads as its own. The trailing backslash
    // matters because "~" follows it in the gap: left unescaped, it would take the "~" into the
    // answer.
    for (const std::string text :
         {"-11/5", "none", "a}b", "#1", "x~y", "back\\slash", "<&>", "{1:SA:=x}", "100%", "=",
          "&amp;", "trailing\\", "\"quoted\"", "\u00e9t\u00e9 \u2260 0"}) {
        SCOPED_TRACE(text);
        // A second, wrong answer follows, so a text that breaks out of its place also changes the
        // number of answers, their texts or their fractions.
        const std::string gap = "<p>{1:SHORTANSWER:=" + tarnello_sheet::GapText(text) + "~" +
                                tarnello_sheet::GapText("other") + "}</p>";
        const auto gaps = ClozeGaps(QString::fromStdString(gap));
        ASSERT_EQ(gaps.size(), 1U);
        ASSERT_EQ(gaps[0].answers.size(), 2U);
        EXPECT_EQ(gaps[0].answers[0].answer, text);
        EXPECT_EQ(gaps[0].answers[0].fraction, 1);
        EXPECT_EQ(gaps[0].answers[1].answer, "other");
        EXPECT_EQ(gaps[0].answers[1].fraction, 0);
        // The same text outside a gap is no gap, and shows as written.
        const std::string html = "<p>" + tarnello_sheet::HtmlText(text) + "</p>";
        // Holds for "{1:SA:=x}" too, which would be a complete gap if HtmlText left it as it is.
        EXPECT_TRUE(ClozeGaps(QString::fromStdString(html)).empty());
        EXPECT_EQ(ShownText(html), text);
    }
}

}  // namespace

/*
 * Takes a Cloze question text apart by regular expression, giving each gap's type and its answers
 * with fraction, text and tolerance. The pattern strings are joined from one another in order of
 * declaration, and the constants below them are capture group numbers counted across the joined
 * result, so patterns and numbers must change together. ClozeGaps cuts one gap at a time out of a
 * working copy of the text and then eats that gap's alternatives from the left. An answer not read
 * as a number goes through HtmlDecoded and then Unescaped.
 */
#include "cloze_syntax.hpp"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <string_view>
#include <utility>

namespace sheet_test {

namespace {

// Moodle's question/type/multianswer/questiontype.php, as PCRE patterns (PHP's preg is PCRE too).
const QString FractionRegex = QStringLiteral("=|%(-?[0-9]+(?:[.,][0-9]*)?)%");
// An answer has at least one character and ends at the first '~', '#', '}' or end of text without
// a backslash, '&' or "&amp;" right before it, so "&#44;" is not cut at its '#'.
const QString AnswerRegex = QStringLiteral(R"(.+?(?<!\\|&|&amp;)(?=[~#}]|$))");
const QString FeedbackRegex = QStringLiteral(R"(.*?(?<!\\)(?=[~}]|$))");
const QString AlternativeRegex = QStringLiteral("(") + FractionRegex + QStringLiteral(")?(") +
                                 AnswerRegex + QStringLiteral(")(#(") + FeedbackRegex +
                                 QStringLiteral("))?");
const QString NumberRegex = QStringLiteral("-?(([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][-+]?[0-9]+)?)");
const QString NumericalRegex = QStringLiteral("^(") + NumberRegex + QStringLiteral(")(:") +
                               NumberRegex + QStringLiteral(")?$");
const QString TypeRegex = QStringLiteral(
    "(NUMERICAL|NM)|(MULTICHOICE|MC)|(MULTICHOICE_V|MCV)|(MULTICHOICE_H|MCH)|"
    "(SHORTANSWER|SA|MW)|(SHORTANSWER_C|SAC|MWC)|"
    "(MULTICHOICE_S|MCS)|(MULTICHOICE_VS|MCVS)|(MULTICHOICE_HS|MCHS)|"
    "(MULTIRESPONSE|MR)|(MULTIRESPONSE_H|MRH)|(MULTIRESPONSE_S|MRS)|(MULTIRESPONSE_HS|MRHS)");
const QString GapRegex = QStringLiteral(R"(\{([0-9]*):()") + TypeRegex + QStringLiteral("):(") +
                         AlternativeRegex + QStringLiteral("(~") + AlternativeRegex +
                         QStringLiteral(")*)\\}");
// Groups 1 and 2 are the digits before the colon and the type; TypeRegex brings 13 groups of its
// own, 3 to 15, which leaves 16 for the list of alternatives. Another pair of parentheses in
// TypeRegex shifts it.
constexpr int GapNumerical = 3;
constexpr int GapAlternatives = 16;
constexpr int AlternativeFraction = 1;
constexpr int AlternativePercent = 2;
constexpr int AlternativeAnswer = 3;
constexpr int NumericalAnswer = 1;
// NumberRegex has three groups, so the answer takes 1 to 4, the colon part is 5, and 6 begins
// after the optional minus: "3.5:-0.1" gives the tolerance "0.1".
constexpr int NumericalTolerance = 6;

// Moodle's str_replace of "\\}" and "\\#" after decoding: the escaped one alone.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() &&
            (text[at + 1] == '}' || text[at + 1] == '#'))
            ++at;
        out += text[at];
    }
    return out;
}

}  // namespace

std::string HtmlDecoded(const std::string& text) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> Named{
        {{"amp", "&"},
         {"lt", "<"},
         {"gt", ">"},
         {"quot", "\""},
         {"apos", "'"},
         {"nbsp", "\u00a0"}}};
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text[at] == '&' ? text.find(';', at) : std::string::npos;
        if (end == std::string::npos) {
            out += text[at++];
            continue;
        }
        const std::string name = text.substr(at + 1, end - at - 1);
        QString decoded;
        if (name.starts_with("#x") || name.starts_with("#X")) {
            const auto c = static_cast<char32_t>(std::stoul(name.substr(2), nullptr, 16));
            decoded = QString::fromUcs4(&c, 1);
        } else if (name.starts_with('#')) {
            const auto c = static_cast<char32_t>(std::stoul(name.substr(1)));
            decoded = QString::fromUcs4(&c, 1);
        } else {
            for (const auto& [entity, value] : Named)
                if (name == entity) decoded = QString::fromUtf8(value.data(), value.size());
        }
        // An unknown name keeps its '&' and moves on by one character only: in "a & b &lt; c" the
        // first '&' is paired with the far ';' and fails, yet "&lt;" is still decoded.
        if (decoded.isEmpty()) {
            out += text[at++];
            continue;
        }
        out += decoded.toStdString();
        // The decoded character is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
        at = end + 1;
    }
    return out;
}

std::vector<TClozeGap> ClozeGaps(const QString& questionText) {
    const QRegularExpression gapPattern(GapRegex, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression alternativePattern(QStringLiteral("~?") + AlternativeRegex,
                                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression numericalPattern(NumericalRegex,
                                              QRegularExpression::DotMatchesEverythingOption);
    std::vector<TClozeGap> gaps;
    QString text = questionText;
    for (int position = 1;; ++position) {
        const QRegularExpressionMatch gap = gapPattern.match(text);
        if (!gap.hasMatch()) break;
        TClozeGap found;
        found.type = gap.captured(2).toStdString();
        const bool numerical = !gap.captured(GapNumerical).isEmpty();
        QString remaining = gap.captured(GapAlternatives);
        // From "=3.5:0.1~%50%3.5:0.5#near" the first pass takes "=3.5:0.1" with fraction 1, the
        // second takes the rest with fraction 0.5. An empty rest cannot match, which ends the
        // loop.
        for (;;) {
            const QRegularExpressionMatch alternative = alternativePattern.match(remaining);
            if (!alternative.hasMatch()) break;
            TClozeAnswer answer;
            if (alternative.captured(AlternativeFraction) == u'=')
                answer.fraction = 1;
            else if (!alternative.captured(AlternativePercent).isEmpty())
                answer.fraction =
                    alternative.captured(AlternativePercent).replace(u',', u'.').toDouble() / 100;
            const QString written = alternative.captured(AlternativeAnswer);
            const QRegularExpressionMatch number = numericalPattern.match(written);
            if (numerical && number.hasMatch()) {
                answer.number = true;
                answer.answer = number.captured(NumericalAnswer).toStdString();
                answer.tolerance = number.captured(NumericalTolerance).toStdString();
            } else {
                // Decoding first means that a brace written as "\&#125;" loses its backslash too.
                answer.answer = Unescaped(HtmlDecoded(written.toStdString()));
            }
            found.answers.push_back(std::move(answer));
            // As PHP's explode($altregs[0], $remainingalts, 2)[1].
            const qsizetype at = remaining.indexOf(alternative.captured(0));
            remaining = remaining.mid(at + alternative.capturedLength(0));
        }
        gaps.push_back(std::move(found));
        // The gap turns into "{#1}", "{#2}" and so on. GapRegex allows only digits between the
        // brace and the colon, so the next search from the start skips these and finds the
        // following gap.
        text.replace(gap.capturedStart(0), gap.capturedLength(0),
                     QStringLiteral("{#%1}").arg(position));
    }
    return gaps;
}

}  // namespace sheet_test

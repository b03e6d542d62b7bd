#pragma once

// Moodle's own reading of a Cloze (multianswer) question text, with the expressions its
// question type uses: how a gap is found, split into its answers, and how a numerical answer and
// its tolerance are read. A gap the tool writes is right only as Moodle reads it.

#include <QString>

#include <string>
#include <vector>

namespace sheet_test {

struct TClozeAnswer {
    double fraction = 0;    // 1 for "=", the percentage / 100 for "%n%", else 0
    std::string answer;     // as Moodle stores it: entities decoded, "\}" and "\#" unescaped
    std::string tolerance;  // of a numerical answer, "" where none is given
    bool number = false;    // a numerical gap's answer that Moodle's number pattern reads
};

struct TClozeGap {
    std::string type;  // NUMERICAL, MULTICHOICE, SHORTANSWER, ... as written
    std::vector<TClozeAnswer> answers;
};

// The gaps of a question text in order, as Moodle extracts them on import.
std::vector<TClozeGap> ClozeGaps(const QString& questionText);

// PHP's html_entity_decode for the references HTML text uses: named, decimal and hexadecimal.
std::string HtmlDecoded(const std::string& text);

}  // namespace sheet_test

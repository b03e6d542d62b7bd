#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello_u1 {

// The one reading of what a learner typed. The verdict compares its answer text, and the
// diagnosis, the other-form note, the review and the stored answer all work from the same
// reading, so that each says the same of an answer.

// Which of the three choices was made when Solve was pressed.
enum class TChoice { Nothing, One, Two, NoSolution };

enum class TValueForm { Empty, Unreadable, Integer, Fraction, Decimal };

// One value as typed: the text of a box, or one part of a box that holds two values.
struct TTypedValue {
    std::string raw;        // exactly as typed
    std::string text;       // without the blanks around it and an "x =" before it
    int blanksBefore = 0;   // blanks before the value (after an "x =", where there is one)
    int blanksAfter = 0;    // and after it
    bool prefixed = false;  // "x =" or "x=" stands before the value
    TValueForm form = TValueForm::Empty;
    bool commonFactor = false;  // a fraction whose terms share a factor above 1
    std::string separator;      // of a decimal: the mark between the whole and the places
    int places = 0;             // of a decimal: the places written, zeros at the end included
    std::int64_t num = 0;       // the value num / den, reduced, den > 0, of a readable one
    std::int64_t den = 1;

    [[nodiscard]] bool Readable() const {
        return form != TValueForm::Empty && form != TValueForm::Unreadable;
    }
    [[nodiscard]] bool Blanks() const { return blanksBefore > 0 || blanksAfter > 0; }
};

struct TTypedAnswer {
    TChoice choice = TChoice::Nothing;
    // What was typed, as the review lists it and the history keeps it: the box, the two boxes
    // joined by "; ", "no solution", or "?" when nothing was chosen.
    std::string typed;
    // The answer text the verdict compares with the solution: each value normalised as the
    // answer check forgives its zeros, two boxes joined by "; ".
    std::string answer;
    // One for each box, or for each part of a box that holds values joined by a joint.
    std::vector<TTypedValue> values;
    // What joins the values inside one box, "; " or what was typed instead; empty for one value.
    std::string joint;
    bool twoBoxes = false;
};

// A value in any usual form: "2", "-5/2", "6/8", "2.50", "2,5" (or the regional separator),
// " x = 3 ". The lengths are capped (12 digits in a fraction's terms, 15 in a whole number,
// 9 and 6 in a decimal) so that the value is exact in 64 bits.
[[nodiscard]] TTypedValue ReadValue(std::string_view raw);

// The boxes as Solve finds them: with Two, first and second are the two boxes; with One, first
// is the one box; the other choices read no box.
[[nodiscard]] TTypedAnswer ReadAnswer(TChoice choice, std::string_view first,
                                      std::string_view second = {});

// An answer written as one text: "?" for nothing chosen, "no solution", or one box's text
// (which may hold two values, "1; 2").
[[nodiscard]] TTypedAnswer ReadAnswerText(std::string_view text);

}  // namespace tarnello_u1

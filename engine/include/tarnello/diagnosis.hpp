#pragma once

#include <string>
#include <string_view>

#include "tarnello/equation.hpp"
#include "tarnello/message.hpp"
#include "tarnello/typed.hpp"

namespace tarnello_u1 {

// What went wrong in an answer, judged on the exact roots of the equation before and after the
// domain check. Only what is true of the values as typed is said.
enum class TMistake {
    None,            // the answer is right
    Unanswered,      // nothing chosen ("?") or the boxes left empty
    Domain,          // a root of the equation without logarithms that the domain rejects
    Missing,         // one of two solutions given
    Extra,           // two values where there is one solution
    Mixed,           // a right value beside a wrong one
    NoneClaimed,     // "no solution" answered while there are solutions
    NoneLeft,        // values answered where the domain leaves none
    SumRule,         // log(A) + log(B) taken as log(A + B)
    DifferenceRule,  // log(A) - log(B) taken as log(A - B)
    PowerRule,       // log(A) = n taken as A = n·base or A = n^base
    Sign,            // the right root with its sign flipped
    Truncated,       // decimals cut off instead of rounded
    FewerPlaces,     // rounded to fewer places than asked
    MorePlaces,      // rounded to more places than asked
    Separator,       // the other decimal separator
    NotReduced,      // a fraction not reduced
    DecimalTyped,    // a decimal where a fraction is asked for
    OtherForm,       // the right values written otherwise: a fraction for a decimal, 2.0 for 2,
                     // two values joined in another way, an "x =" or a blank beside the value
    Unknown,         // solves none of these; the worked solution shows the way
};

struct TDiagnosis {
    TMistake kind = TMistake::None;
    // One or two sentences, the first saying what went wrong; empty for a right answer.
    TMessage message;
    // Where every value is right but written in another form than asked: the one line that
    // says so and names the form; empty otherwise.
    TMessage note;

    [[nodiscard]] std::string Text() const { return English(message); }
};

// answer: the one reading of what was typed; solution: the solution text as written when the
// equation was drawn. A right answer, as AnswerIsCorrect decides it on the reading's answer
// text, gets kind None and no text.
[[nodiscard]] TDiagnosis Diagnose(const TTypedAnswer& answer, const TEquation& equation,
                                  std::string_view solution);

// The same for an answer written as one text (ReadAnswerText): "?", "no solution", "1; 2".
[[nodiscard]] TDiagnosis Diagnose(std::string_view answer, const TEquation& equation,
                                  std::string_view solution);

// The diagnosis's note in English: the line that names the form asked for where the right
// values were written in another; empty for any other answer.
[[nodiscard]] std::string OtherFormNote(const TTypedAnswer& answer, const TEquation& equation,
                                        std::string_view solution);

// A short stable name of the kind ("domain", "sign", "sum-rule", ...), for storing and tests.
[[nodiscard]] std::string_view MistakeName(TMistake kind);

}  // namespace tarnello_u1

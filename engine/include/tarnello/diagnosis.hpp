#pragma once

#include <string>
#include <string_view>

#include "tarnello/generator.hpp"

namespace tarnello_u1 {

// What went wrong in an answer, judged on the exact roots of the equation before and after the
// domain check. Only what is true of the typed values is said.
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
    Separator,       // the other decimal separator
    NotReduced,      // a fraction not reduced
    DecimalTyped,    // a decimal where a fraction is asked for
    OtherForm,       // the right values written otherwise: a fraction for a decimal, 2.0 for 2,
                     // two values joined in another way, an "x =" before the value
    Unknown,         // solves none of these; the worked solution shows the way
};

struct TDiagnosis {
    TMistake kind = TMistake::None;
    std::string text;  // one or two sentences, empty for a right answer
};

// answer: the answer text as Solve built it (one value, "A; B", "no solution" or "?");
// solution: the solution text as written when the equation was drawn. Values are read in any
// usual form ("2.50", "2,5", "6/8", "x = 3") and compared exactly. A right answer, as
// AnswerIsCorrect decides it, gets kind None and no text.
// The worked-solution dialog heads its steps with the text.
[[nodiscard]] TDiagnosis Diagnose(std::string_view answer, const TEquation& equation,
                                  std::string_view solution);

// A short stable name of the kind ("domain", "sign", "sum-rule", ...), for storing and tests.
[[nodiscard]] std::string_view MistakeName(TMistake kind);

}  // namespace tarnello_u1

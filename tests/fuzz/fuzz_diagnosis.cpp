// The diagnosis with arbitrary typed bytes against any equation the generator could draw, in
// both formats and with three separators: it stays silent exactly when the answer check calls
// the answer right, and otherwise always says something.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "tarnello/answer.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// A term as the generator draws it: coefficients from -10 to 10, never a = 0 with b <= 0.
TTerm Term(std::uint8_t a, std::uint8_t b) {
    TTerm term{a % 21 - 10, b % 21 - 10};
    if (term.a == 0 && term.b <= 0) term.b = 1 - term.b;
    return term;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    const bool decimal = (data[0] & 1) != 0;
    const std::string separator = (data[0] & 4) != 0 ? "\u066B" : (data[0] & 2) != 0 ? "," : ".";
    const TResultFormatScope format(decimal, separator);

    TEquation e;
    e.kind = 1 + data[1] % 4;
    e.layout = data[1] / 4 % 3;
    e.sign = data[1] / 12 % 2;
    e.base = 2 + data[2] % 8;
    e.terms[0] = Term(data[3], data[4]);
    if (e.kind != 2) e.terms[1] = Term(data[5], data[6]);
    if (e.kind == 3) e.terms[2] = Term(data[7], data[8]);
    if (e.kind == 2 || e.kind == 4) {
        e.n = 1;
        for (std::int64_t p = e.base * e.base; p <= 100 && e.n < 1 + data[9] % 6; p *= e.base) {
            ++e.n;
        }
    }
    const TEquationResult result = SolveEquation(e);
    if (!result.Remark.empty()) return 0;

    const std::string typed(reinterpret_cast<const char*>(data + 10), size - 10);
    // As one box and, split at its first ';', as two.
    const auto cut = std::min(typed.find(';'), typed.size());
    const std::string rest = cut < typed.size() ? typed.substr(cut + 1) : std::string();
    for (const TTypedAnswer& answer :
         {ReadAnswer(TChoice::One, typed), ReadAnswer(TChoice::Two, typed.substr(0, cut), rest)}) {
        const TDiagnosis diagnosis = Diagnose(answer, e, result.Solution);
        const bool right = AnswerIsCorrect(answer.answer, result.Solution);
        Require((diagnosis.kind == TMistake::None) == right);
        Require(diagnosis.message.empty() == right);
        Require(!MistakeName(diagnosis.kind).empty());
    }
    return 0;
}

// The answer check with arbitrary typed bytes, in both formats and with three separators:
// normalising is stable once nothing is left to strip, only ever shortens the text, and every
// solution text is accepted as itself and with its values swapped.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

using namespace tarnello_u1;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

bool Strippable(const std::string& text, std::string_view separator) {
    const bool endsInSeparator =
        text.size() >= separator.size() &&
        text.compare(text.size() - separator.size(), std::string::npos, separator) == 0;
    return !text.empty() &&
           (text.back() == '0' || text.back() == ',' || text.back() == '.' || endsInSeparator);
}

// A number text drawn from four bytes: a quotient of two small numbers, as the solvers write.
std::string Value(const std::uint8_t* bytes) {
    std::int16_t n = 0, d = 0;
    std::memcpy(&n, bytes, sizeof n);
    std::memcpy(&d, bytes + 2, sizeof d);
    return QuotientText(n, d == 0 ? 1 : d, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    const bool decimal = (data[0] & 1) != 0;
    // The Arabic separator stands for every regional one that is neither "," nor ".".
    const std::string separator = (data[0] & 4) != 0 ? "\u066B" : (data[0] & 2) != 0 ? "," : ".";
    const TResultFormatScope format(decimal, separator);

    const std::string first = Value(data + 1);
    const std::string second = Value(data + 5);
    const std::string_view typed(reinterpret_cast<const char*>(data + 9), size - 9);

    const std::string once = NormaliseAnswer(typed);
    Require(typed.substr(0, once.size()) == once);
    if (!decimal) Require(once == typed);
    if (!Strippable(once, separator)) Require(NormaliseAnswer(once) == once);

    const std::string pair = first + "; " + second;
    const std::string typedFirst = NormaliseAnswer(first);
    const std::string typedSecond = NormaliseAnswer(second);
    Require(AnswerIsCorrect(first, first));
    Require(AnswerIsCorrect(pair, pair));
    Require(AnswerIsCorrect(typedFirst, first));
    Require(AnswerIsCorrect(typedFirst + "; " + typedSecond, pair));
    Require(AnswerIsCorrect(typedSecond + "; " + typedFirst, pair));
    Require(SwappedSolution(SwappedSolution(pair)) == pair);
    Require(AnswerIsCorrect("no solution", "no solution"));

    // Whatever was typed, a wrong answer is never taken for a right one of another shape.
    if (AnswerIsCorrect(once, pair)) Require(once.find("; ") != std::string::npos);
    if (AnswerIsCorrect(once, "no solution")) Require(once == "no solution");
    return 0;
}

/*
 * Compares an answer with the text of a solution, reads counts from text and turns solutions into
 * sentences. The comparison takes two values in either order and forgives zeros at the end of a
 * decimal. It forgives them on the solution's side only, so a typed text must have gone through
 * the same normalising before it gets here if its own zeros are to be forgiven. Two values travel
 * as one text joined by ValueSeparator, and that text is split at the first separator found.
 */
#include "tarnello/answer.hpp"

#include <limits>
#include <stdexcept>

#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// At most three zeros go, then a separator left bare: "2.500" gives "2.5" and "2.000" gives "2",
// while "2.50000" stops at "2.50".
std::string NormaliseAnswer(std::string_view typed) {
    const TResultFormat& format = ResultFormat();
    if (!format.Decimal()) return std::string(typed);
    // "," and "." count whatever the regional separator is. A regional separator of its own, such
    // as the Arabic U+066B, counts as well: its learners are forgiven the same zeros.
    const std::string regional = format.DecimalSeparator();
    const bool ownSeparator = !regional.empty() && regional != "," && regional != ".";
    // Without a separator the zeros belong to a whole number: "100" must not become "1".
    if (typed.find_first_of(",.") == std::string_view::npos &&
        !(ownSeparator && typed.find(regional) != std::string_view::npos)) {
        return std::string(typed);
    }
    // The longest run comes first and ends the loop; with "0" in front, "2.500" would lose one
    // zero only.
    for (const std::string_view zeros : {"000", "00", "0"}) {
        if (EndsWith(typed, zeros)) {
            typed.remove_suffix(zeros.size());
            break;
        }
    }
    if (EndsWith(typed, ",") || EndsWith(typed, ".")) {
        typed.remove_suffix(1);
    } else if (ownSeparator && EndsWith(typed, regional)) {
        typed.remove_suffix(regional.size());
    }
    return std::string(typed);
}

std::string NormaliseValues(std::string_view typed) {
    const auto at = typed.find(ValueSeparator);
    if (at == std::string_view::npos) return NormaliseAnswer(typed);
    return NormaliseAnswer(typed.substr(0, at)) + std::string(ValueSeparator) +
           NormaliseAnswer(typed.substr(at + ValueSeparator.size()));
}

// A single value comes back as it is, so callers need not ask how many there are.
std::string SwappedSolution(std::string_view solution) {
    const auto at = solution.find(ValueSeparator);
    if (at == std::string_view::npos) return std::string(solution);
    return std::string(solution.substr(at + ValueSeparator.size())) + std::string(ValueSeparator) +
           std::string(solution.substr(0, at));
}

bool AnswerIsCorrect(std::string_view answer, std::string_view solution) {
    if (answer == solution || answer == SwappedSolution(solution)) return true;
    // A written "0.190" meets a typed "0.19" (or "0.190", which loses its zero as well).
    const std::string forgiven = NormaliseValues(solution);
    return answer == forgiven || answer == SwappedSolution(forgiven);
}

std::int32_t CountFromText(std::string_view text) {
    if (text.empty()) return 0;
    const auto invalid = [&] {
        std::string message(1, '"');
        message.append(text).append("\" is an invalid integer");
        return std::invalid_argument(message);
    };
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty()) throw invalid();
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') throw invalid();
        value = value * 10 + (c - '0');
        // Checked at each digit, so value stays far inside 64 bits however long the text is:
        // "2147483648" fails at its last digit, "-2147483648" passes.
        if (value > limit) throw invalid();
    }
    // Negated before the cast: 2147483648 itself does not fit into 32 bits.
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string SolutionDisplay(std::string_view solution) {
    return English(SolutionDisplayMessage(solution));
}

TMessage SolutionDisplayMessage(std::string_view solution) {
    if (solution == NoSolutionText)
        return Message("Solution", TARNELLO_TR("Solution", "no solution"));
    const auto at = solution.find(ValueSeparator);
    if (at == std::string_view::npos) {
        return Message("Solution", TARNELLO_TR("Solution", "x = %1"),
                       {Literal(std::string(solution))});
    }
    return Message("Solution", TARNELLO_TR("Solution", "x = %1 or x = %2"),
                   {Literal(std::string(solution.substr(0, at))),
                    Literal(std::string(solution.substr(at + ValueSeparator.size())))});
}

}  // namespace tarnello_u1

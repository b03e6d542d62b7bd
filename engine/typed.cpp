/*
 * Turns what a learner typed into exact values, together with how it was written. ReadAnswerText
 * picks a choice and calls ReadAnswer, which splits a single box at a joint and hands each part to
 * ReadValue. That strips blanks and an "x =" prefix, then reads an integer, a fraction or a
 * decimal through Digits. Text that is no number comes back as Unreadable, not as an error.
 */
#include "tarnello/typed.hpp"

#include <optional>

#include "answer_text.hpp"
#include "rational.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::Int128;

// The length limit, at most 15 digits from the callers here, keeps the sum from overflowing. Signs
// and blanks are refused, so "--3" and "3/-4" are no numbers.
std::optional<Int128> Digits(std::string_view digits, std::size_t longest) {
    if (digits.empty() || digits.size() > longest) return std::nullopt;
    Int128 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int Leading(std::string_view text) {
    const auto at = text.find_first_not_of(' ');
    return static_cast<int>(at == std::string_view::npos ? text.size() : at);
}

int Trailing(std::string_view text) {
    const auto at = text.find_last_not_of(' ');
    return static_cast<int>(at == std::string_view::npos ? text.size() : text.size() - 1 - at);
}

// The joints a learner puts between two values in one box, "; " first.
constexpr std::string_view Joints[] = {"; ", ";", " or ", " and ", ", "};

}  // namespace

TTypedValue ReadValue(std::string_view raw) {
    TTypedValue typed;
    typed.raw = std::string(raw);
    std::string_view text = detail::Trimmed(raw);
    typed.blanksBefore = Leading(raw);
    // Leading has already counted a text of blanks alone in full; Trailing would count it twice.
    typed.blanksAfter = text.empty() ? 0 : Trailing(raw);
    for (const std::string_view prefix : {"x =", "x="}) {
        if (text.substr(0, prefix.size()) == prefix) {
            const std::string_view rest = text.substr(prefix.size());
            text = detail::Trimmed(rest);
            typed.prefixed = true;
            typed.blanksBefore = 0;  // the blanks around "x =" are its own
            break;
        }
    }
    typed.text = std::string(text);
    if (text.empty()) {
        typed.form = typed.prefixed ? TValueForm::Unreadable : TValueForm::Empty;
        return typed;
    }
    // Stands unless value is set below, so a branch that fails just leaves value empty.
    typed.form = TValueForm::Unreadable;
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::optional<detail::TRational> value;
    TValueForm form = TValueForm::Integer;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto p = Digits(text.substr(0, slash), 12);
        const auto q = Digits(text.substr(slash + 1), 12);
        if (p && q && *q != 0) {
            form = TValueForm::Fraction;
            // Taken from the digits as typed: 6/8 shares the divisor 2 and sets the flag, 3/4 does
            // not.
            typed.commonFactor = detail::Gcd(*p, *q) > 1;
            value = detail::Rational(*p, *q);
        }
    } else {
        std::size_t at = std::string_view::npos;
        std::size_t width = 0;
        const std::string regional = ResultFormat().DecimalSeparator();
        // The first mark in this order that occurs anywhere decides: "1,234.5" splits at the
        // point, and "1,234" then fails in Digits. The regional mark may be several bytes long,
        // hence width.
        for (const std::string_view mark :
             {std::string_view("."), std::string_view(","), std::string_view(regional)}) {
            // An empty mark would match at position 0 of any text.
            if (!mark.empty() && (at = text.find(mark)) != std::string_view::npos) {
                width = mark.size();
                break;
            }
        }
        if (at == std::string_view::npos) {
            if (const auto whole = Digits(text, 15)) value = detail::Rational(*whole);
        } else {
            const std::string_view places = text.substr(at + width);
            // A mark with no digit on either side is no number.
            const auto whole = at == 0 && !places.empty() ? std::optional<Int128>(0)
                                                          : Digits(text.substr(0, at), 9);
            const auto part = places.empty() ? std::optional<Int128>(0) : Digits(places, 6);
            if (whole && part) {
                form = TValueForm::Decimal;
                typed.separator = std::string(text.substr(at, width));
                typed.places = static_cast<int>(places.size());
                // For "2.75" the scale is 100 and the value (2 * 100 + 75) / 100. Nine digits
                // before the mark and six after stay below 10^15, which fits 64 bits.
                const Int128 scale = detail::Power10(typed.places);
                value = detail::Rational(*whole * scale + *part, scale);
            }
        }
    }
    if (value) {
        typed.form = form;
        typed.num = static_cast<std::int64_t>(negative ? -value->num : value->num);
        typed.den = static_cast<std::int64_t>(value->den);
    }
    return typed;
}

TTypedAnswer ReadAnswer(TChoice choice, std::string_view first, std::string_view second) {
    TTypedAnswer answer;
    answer.choice = choice;
    switch (choice) {
        case TChoice::Nothing:
            answer.typed = answer.answer = "?";
            return answer;
        case TChoice::NoSolution:
            answer.typed = answer.answer = NoSolutionText;
            return answer;
        case TChoice::Two:
            answer.twoBoxes = true;
            answer.typed = std::string(first) + std::string(ValueSeparator) + std::string(second);
            answer.answer =
                NormaliseAnswer(first) + std::string(ValueSeparator) + NormaliseAnswer(second);
            // A blank box still gives a value, of the form Empty. Joints are not looked for here,
            // so "1; 2" typed in one box is Unreadable.
            answer.values = {ReadValue(first), ReadValue(second)};
            answer.joint = ValueSeparator;
            return answer;
        case TChoice::One:
            break;
    }
    answer.typed = std::string(first);
    answer.answer = NormaliseValues(first);
    if (first == NoSolutionText) return answer;
    // The order matters: "; " is tried before ";" so that the blank belongs to the joint and not
    // to the second value. A comma needs its blank, as "1,5" is one decimal but "1, 5" is two
    // values.
    for (const std::string_view joint : Joints) {
        if (first.find(joint) != std::string_view::npos) {
            answer.joint = joint;
            for (const std::string& part : detail::Split(first, joint))
                answer.values.push_back(ReadValue(part));
            return answer;
        }
    }
    answer.values = {ReadValue(first)};
    return answer;
}

// Two values in the text go through TChoice::One and are split at their joint, never through
// TChoice::Two.
TTypedAnswer ReadAnswerText(std::string_view text) {
    return text == "?" ? ReadAnswer(TChoice::Nothing, {}) : ReadAnswer(TChoice::One, text);
}

}  // namespace tarnello_u1

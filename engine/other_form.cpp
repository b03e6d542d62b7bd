/*
 * Recognises an answer that has the right values but not the form asked for, and words a note
 * about it. OtherFormNote solves the equation again, keeps the roots inside the domain, reads each
 * typed value as an exact fraction and compares the two sets in either order. An empty result
 * means there is nothing to say: the answer is already correct, cannot be read, or has other
 * values.
 */
#include "tarnello/explain.hpp"

#include <algorithm>
#include <optional>

#include "answer_text.hpp"
#include "int128.hpp"
#include "roots.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::AskedForm;
using detail::Split;
using detail::Trimmed;

using detail::TRoot;

// Unlike detail::TRational this need not be reduced: "6/8" stays 6 over 8.
struct Rational {
    std::int64_t num;
    std::int64_t den;  // > 0
};

bool Equal(Rational x, TRoot y) {
    using detail::Int128;
    // Cross-multiplying compares unreduced fractions without division: 6/8 equals 3/4 because 6 *
    // 4 = 3 * 8. The products need 128 bits.
    return Int128{x.num} * y.den == Int128{y.num} * x.den;
}

std::optional<std::int64_t> Whole(std::string_view digits) {
    // Twelve digits at most keep the running value far from 64-bit overflow. Signs and spaces are
    // refused too, so callers strip them first.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A typed value in any usual form: "2", "-5/2", "6/8", "2.50", "2,5", "x = 3".
std::optional<Rational> ReadValue(std::string_view text, std::string_view separator) {
    text = Trimmed(text);
    for (const std::string_view prefix : {"x =", "x="}) {
        if (text.substr(0, prefix.size()) == prefix) text = Trimmed(text.substr(prefix.size()));
    }
    // The sign is taken off here and put back on the numerator at the end; read with the whole
    // part, the minus of "-0.5" would vanish into -0.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::optional<Rational> value;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto p = Whole(text.substr(0, slash));
        const auto q = Whole(text.substr(slash + 1));
        if (p && q && *q != 0) value = Rational{*p, *q};
    } else {
        std::size_t at = std::string_view::npos;
        std::size_t width = 0;
        // The first mark in this order that occurs is the decimal point. The format's own
        // separator may be longer than one character, hence width.
        for (const std::string_view mark :
             {std::string_view("."), std::string_view(","), separator}) {
            if (!mark.empty() && (at = text.find(mark)) != std::string_view::npos) {
                width = mark.size();
                break;
            }
        }
        if (at == std::string_view::npos) {
            if (const auto whole = Whole(text)) value = Rational{*whole, 1};
        } else {
            const std::string_view decimals = text.substr(at + width);
            // An empty side counts as zero, so ".5" and "5." are both read.
            const auto whole = at == 0 ? std::optional<std::int64_t>(0) : Whole(text.substr(0, at));
            const auto part = decimals.empty() ? std::optional<std::int64_t>(0) : Whole(decimals);
            // At most 12 whole digits and 6 decimals: the scaled value stays within 64 bits.
            if (whole && part && decimals.size() <= 6) {
                std::int64_t scale = 1;
                for (std::size_t i = 0; i < decimals.size(); ++i) scale *= 10;
                // The scale follows the number of decimals typed, which keeps their leading zeros:
                // "1.05" becomes 1 * 100 + 5 over 100.
                value = Rational{*whole * scale + *part, scale};
            }
        }
    }
    if (value && negative) value->num = -value->num;
    return value;
}

// The decimal text of a root read back: the value a learner copying it would have typed.
Rational Rounded(TRoot root, std::string_view separator) {
    // A root of 1/3 is written "0.333" and comes back as 333/1000.
    const std::string text = QuotientText64(root.num, root.den, true);
    return ReadValue(text, separator).value_or(Rational{0, 1});
}

}  // namespace

std::string OtherFormNote(std::string_view answer, const TEquation& equation,
                          std::string_view solution) {
    if (AnswerIsCorrect(NormaliseValues(answer), solution) || solution == NoSolutionText) return {};
    const detail::TRoots roots = detail::RootsOf(detail::Reduce(equation));
    // The status has to be tested, not the count: QuadraticRoots also fills in roots for
    // NoIntegerRoot, but from a rounded square root.
    if (roots.status != detail::TRootsStatus::Solved) return {};
    const detail::TRoots kept = detail::KeptRoots(equation, roots);

    // The values are read as typed: the zeros the answer check forgives never change a value,
    // while a normalised "0,393;10" would have lost the zero of its 10.
    const std::string separator = ResultFormat().DecimalSeparator();
    std::vector<std::string> typed{std::string(answer)};
    // The first joint found wins. The comma comes last and needs its space, so "2,5" stays one
    // value and "0,5; 1,5" splits at the semicolon.
    for (const std::string_view joint : {";", " or ", " and ", ", "}) {
        if (answer.find(joint) != std::string_view::npos) {
            typed = Split(answer, joint);
            break;
        }
    }
    // A missing or extra value gets no note. Equal sizes also keep std::equal below within the
    // kept roots.
    if (typed.size() != static_cast<std::size_t>(kept.count)) return {};
    std::vector<Rational> values;
    for (const std::string& text : typed) {
        const auto value = ReadValue(text, separator);
        if (!value) return {};
        values.push_back(*value);
    }
    // A copy of the rounded text is the right value only where the solution is rounded too.
    const bool decimals = detail::WrittenInDecimals(solution, kept);
    const auto matches = [&](Rational value, TRoot root) {
        return Equal(value, root) ||
               (decimals && Equal(Rounded(root, separator), TRoot{value.num, value.den}));
    };
    const bool inOrder = std::equal(values.begin(), values.end(), kept.roots.begin(), matches);
    // QuadraticRoots puts the root with +sqrt(D) first, so for 4 and 1 a typed "1;4" matches only
    // when swapped.
    const bool swapped = values.size() == 2 && matches(values[0], kept.roots[1]) &&
                         matches(values[1], kept.roots[0]);
    if (!inOrder && !swapped) return {};
    const std::string lead = values.size() == 2 ? "Right values" : "Right value";
    return lead + ", written in another form: " + AskedForm(solution) + ", here " +
           std::string(solution) + ".";
}

}  // namespace tarnello_u1

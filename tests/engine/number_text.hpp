#pragma once

// Reads a number text back to the exact value it spells, so that the fuzzers and the property
// test can hold the engine's texts against the quotients they stand for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace numbertext {

__extension__ typedef __int128 Int128;

enum class TForm { Integer, Fraction, Decimal };

// The value num / den (den > 0) of a text, with the form it was written in.
struct TNumber {
    TForm form = TForm::Integer;
    Int128 num = 0;
    Int128 den = 1;
    int places = 0;  // decimals only
};

inline std::optional<Int128> Digits(std::string_view text) {
    if (text.empty() || text.size() > 30) return std::nullopt;
    Int128 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Parses "-12", "7/3", "-0.125" (with the given separator); nullopt for anything else,
// including a leading zero, a "-0" or a fraction that is not in lowest terms' shape.
inline std::optional<TNumber> ParseNumberText(std::string_view text, std::string_view separator) {
    TNumber number;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto noLeadingZero = [](std::string_view digits) {
        return digits.size() == 1 || digits.front() != '0';
    };
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto p = Digits(text.substr(0, slash));
        const auto q = Digits(text.substr(slash + 1));
        if (!p || !q || !noLeadingZero(text.substr(0, slash)) || *q < 2) return std::nullopt;
        number.form = TForm::Fraction;
        number.num = negative ? -*p : *p;
        number.den = *q;
    } else if (const auto at = text.find(separator); at != std::string_view::npos) {
        const auto whole = Digits(text.substr(0, at));
        const std::string_view decimals = text.substr(at + separator.size());
        const auto fraction = Digits(decimals);
        if (!whole || !fraction || !noLeadingZero(text.substr(0, at)) || decimals.size() > 3) {
            return std::nullopt;
        }
        number.form = TForm::Decimal;
        number.places = static_cast<int>(decimals.size());
        number.den = 1;
        for (int i = 0; i < number.places; ++i) number.den *= 10;
        number.num = *whole * number.den + *fraction;
        if (negative) number.num = -number.num;
    } else {
        const auto whole = Digits(text);
        if (!whole || !noLeadingZero(text)) return std::nullopt;
        number.num = negative ? -*whole : *whole;
    }
    if (negative && number.num == 0) return std::nullopt;
    return number;
}

inline Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

inline Int128 Gcd(Int128 a, Int128 b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace numbertext

#include "tarnello/spoken.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tarnello_u1 {
namespace {

constexpr std::string_view Context = "Spoken";

TMessage Say(std::string_view source, std::vector<TMessage> args = {}) {
    return Message(Context, source, std::move(args));
}

struct TSymbol {
    std::string_view written;
    std::string_view said;
};

// The longer spellings first where one starts another.
constexpr std::array<TSymbol, 14> Symbols = {{
    {"≠", TARNELLO_TR("Spoken", "is not equal to")},
    {"≤", TARNELLO_TR("Spoken", "is less than or equal to")},
    {"≥", TARNELLO_TR("Spoken", "is greater than or equal to")},
    {"=", TARNELLO_TR("Spoken", "equals")},
    {"<", TARNELLO_TR("Spoken", "is less than")},
    {">", TARNELLO_TR("Spoken", "is greater than")},
    {"±", TARNELLO_TR("Spoken", "plus or minus")},
    {"+", TARNELLO_TR("Spoken", "plus")},
    {"−", TARNELLO_TR("Spoken", "minus")},
    {"·", TARNELLO_TR("Spoken", "times")},
    {"×", TARNELLO_TR("Spoken", "times")},
    {"*", TARNELLO_TR("Spoken", "times")},
    {"√", TARNELLO_TR("Spoken", "the square root of")},
    {"%", TARNELLO_TR("Spoken", "percent")},
}};

constexpr std::array<std::string_view, 21> NumberWords = {
    "",
    TARNELLO_TR("Spoken", "one"),
    TARNELLO_TR("Spoken", "two"),
    TARNELLO_TR("Spoken", "three"),
    TARNELLO_TR("Spoken", "four"),
    TARNELLO_TR("Spoken", "five"),
    TARNELLO_TR("Spoken", "six"),
    TARNELLO_TR("Spoken", "seven"),
    TARNELLO_TR("Spoken", "eight"),
    TARNELLO_TR("Spoken", "nine"),
    TARNELLO_TR("Spoken", "ten"),
    TARNELLO_TR("Spoken", "eleven"),
    TARNELLO_TR("Spoken", "twelve"),
    TARNELLO_TR("Spoken", "thirteen"),
    TARNELLO_TR("Spoken", "fourteen"),
    TARNELLO_TR("Spoken", "fifteen"),
    TARNELLO_TR("Spoken", "sixteen"),
    TARNELLO_TR("Spoken", "seventeen"),
    TARNELLO_TR("Spoken", "eighteen"),
    TARNELLO_TR("Spoken", "nineteen"),
    TARNELLO_TR("Spoken", "twenty"),
};

// A fraction with one of these denominators is said as a number of parts, "ten ninths"; any
// other, or a numerator above twenty, as "29 over 20", which is easier to follow by ear.
struct TParts {
    std::string_view one;
    std::string_view many;
};

constexpr std::array<TParts, 11> Parts = {{
    {"", ""},
    {"", ""},
    {TARNELLO_TR("Spoken", "one half"), TARNELLO_TR("Spoken", "%1 halves")},
    {TARNELLO_TR("Spoken", "one third"), TARNELLO_TR("Spoken", "%1 thirds")},
    {TARNELLO_TR("Spoken", "one quarter"), TARNELLO_TR("Spoken", "%1 quarters")},
    {TARNELLO_TR("Spoken", "one fifth"), TARNELLO_TR("Spoken", "%1 fifths")},
    {TARNELLO_TR("Spoken", "one sixth"), TARNELLO_TR("Spoken", "%1 sixths")},
    {TARNELLO_TR("Spoken", "one seventh"), TARNELLO_TR("Spoken", "%1 sevenths")},
    {TARNELLO_TR("Spoken", "one eighth"), TARNELLO_TR("Spoken", "%1 eighths")},
    {TARNELLO_TR("Spoken", "one ninth"), TARNELLO_TR("Spoken", "%1 ninths")},
    {TARNELLO_TR("Spoken", "one tenth"), TARNELLO_TR("Spoken", "%1 tenths")},
}};

// The value of a number written with at most two digits and no leading zero, or 0.
std::size_t SmallValue(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    std::size_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<std::size_t>(c - '0');
    return value;
}

TMessage FractionWords(std::string_view numerator, std::string_view denominator) {
    const std::size_t n = SmallValue(numerator);
    const std::size_t d = SmallValue(denominator);
    if (d >= 2 && d < Parts.size() && n >= 1 && n < NumberWords.size()) {
        if (n == 1) return Say(Parts[d].one);
        return Say(Parts[d].many, {Say(NumberWords[n])});
    }
    return Say(TARNELLO_TR("Spoken", "%1 over %2"),
               {Literal(std::string(numerator)), Literal(std::string(denominator))});
}

// The places after the separator are said one by one, "0 point 3 9 3", as they are read.
TMessage DecimalWords(std::string_view whole, char separator, std::string_view places) {
    std::string digits;
    for (const char c : places) {
        if (!digits.empty()) digits += ' ';
        digits += c;
    }
    std::vector<TMessage> args = {Literal(std::string(whole)), Literal(std::move(digits))};
    if (separator == ',') return Say(TARNELLO_TR("Spoken", "%1 comma %2"), std::move(args));
    return Say(TARNELLO_TR("Spoken", "%1 point %2"), std::move(args));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The subscript digits ₀ to ₉ (U+2080 to U+2089) and the superscript ones (U+2070, U+00B9,
// U+00B2, U+00B3, U+2074 to U+2079), each three or two bytes of UTF-8; -1 for any other.
int SubscriptAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "\xE2\x82" || at + 2 >= text.size()) return -1;
    const auto last = static_cast<unsigned char>(text[at + 2]);
    return last >= 0x80 && last <= 0x89 ? last - 0x80 : -1;
}

int SuperscriptAt(std::string_view text, std::size_t at, std::size_t& length) {
    if (text.substr(at, 2) == "\xC2\xB9") return length = 2, 1;
    if (text.substr(at, 2) == "\xC2\xB2") return length = 2, 2;
    if (text.substr(at, 2) == "\xC2\xB3") return length = 2, 3;
    if (text.substr(at, 2) == "\xE2\x81" && at + 2 < text.size()) {
        const auto last = static_cast<unsigned char>(text[at + 2]);
        if (last == 0xB0 || (last >= 0xB4 && last <= 0xB9)) return length = 3, last - 0xB0;
    }
    return -1;
}

// The bytes of the UTF-8 character that starts at at.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    return std::min(length, text.size() - at);
}

// Up to nine parts a message: the parts follow one another as they stand. Its pattern is no
// source text, so a translation never holds one and it is written as it is.
constexpr std::array<std::string_view, 10> Sequences = {
    "",           "%1",           "%1%2",           "%1%2%3",           "%1%2%3%4",
    "%1%2%3%4%5", "%1%2%3%4%5%6", "%1%2%3%4%5%6%7", "%1%2%3%4%5%6%7%8", "%1%2%3%4%5%6%7%8%9"};

TMessage Sequence(std::vector<TMessage> parts) {
    if (parts.empty()) return Literal({});
    while (parts.size() > 1) {
        std::vector<TMessage> grouped;
        for (std::size_t i = 0; i < parts.size(); i += 9) {
            const std::size_t end = std::min(parts.size(), i + 9);
            if (end - i == 1) {
                grouped.push_back(std::move(parts[i]));
                continue;
            }
            std::vector<TMessage> group(
                std::make_move_iterator(parts.begin() + static_cast<std::ptrdiff_t>(i)),
                std::make_move_iterator(parts.begin() + static_cast<std::ptrdiff_t>(end)));
            grouped.push_back(Say(Sequences[end - i], std::move(group)));
        }
        parts = std::move(grouped);
    }
    return std::move(parts.front());
}

// Reads the text once from left to right. What it writes is the text as it stands with each
// piece of notation replaced by its words, a blank kept between a word and what touches it.
class TSpeaker {
public:
    explicit TSpeaker(std::string_view shown) : text(shown) {}

    TMessage Run() {
        while (at < text.size()) Step();
        Flush();
        return Sequence(std::move(parts));
    }

private:
    // What the last piece was, for the products written without a sign: "8(x + 1)",
    // "(x - 4)(3x + 8)".
    enum class TLast { Other, Operand };

    void Step() {
        const char c = text[at];
        std::size_t length = 0;
        if (IsLetter(c)) {
            Letters();
        } else if (IsDigit(c)) {
            Number();
        } else if (c == '-') {
            // A hyphen inside a word is not a sign.
            const bool hyphen =
                at > 0 && IsLetter(text[at - 1]) && at + 1 < text.size() && IsLetter(text[at + 1]);
            if (hyphen) {
                Text(text.substr(at, 1), TLast::Other);
            } else {
                Put(Say(TARNELLO_TR("Spoken", "minus")));
            }
            ++at;
        } else if (c == '(') {
            if (last == TLast::Operand) Put(Say(TARNELLO_TR("Spoken", "times")));
            Put(Say(TARNELLO_TR("Spoken", "open bracket")));
            ++at;
        } else if (c == ')') {
            Put(Say(TARNELLO_TR("Spoken", "close bracket")));
            last = TLast::Operand;
            ++at;
        } else if (c == '/') {
            Put(Say(TARNELLO_TR("Spoken", "divided by")));
            ++at;
        } else if (c == ';' && ValuesJoinedAt()) {
            // Two values of a solution, "5; -2".
            Put(Say(TARNELLO_TR("Spoken", "or")));
            ++at;
        } else if (SuperscriptAt(text, at, length) >= 0) {
            Power();
        } else if (!SymbolAt()) {
            Text(text.substr(at, CharacterLength(text, at)), TLast::Other);
            at += CharacterLength(text, at);
        }
    }

    void Letters() {
        const std::size_t start = at;
        while (at < text.size() && IsLetter(text[at])) ++at;
        const std::string_view word = text.substr(start, at - start);
        if (word == "log" && SubscriptAt(text, at) >= 0) {
            Logarithm();
            return;
        }
        Text(word, TLast::Operand);
    }

    // "log₃(7x - 7)", its argument spoken by itself; a base with no argument, "log₃".
    void Logarithm() {
        std::string base;
        for (int digit = SubscriptAt(text, at); digit >= 0; digit = SubscriptAt(text, at)) {
            base += static_cast<char>('0' + digit);
            at += 3;
        }
        const std::size_t close = at < text.size() && text[at] == '(' ? MatchingBracket(at) : 0;
        if (close == 0) {
            Put(Say(TARNELLO_TR("Spoken", "log base %1"), {Literal(base)}));
            return;
        }
        TMessage argument = TSpeaker(text.substr(at + 1, close - at - 1)).Run();
        Put(Say(TARNELLO_TR("Spoken", "log base %1 of %2"), {Literal(base), std::move(argument)}));
        at = close + 1;
        last = TLast::Operand;
    }

    // Where the bracket that opens at open closes, or 0 if it never does.
    [[nodiscard]] std::size_t MatchingBracket(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            if (text[i] == '(') ++depth;
            if (text[i] == ')' && --depth == 0) return i;
        }
        return 0;
    }

    [[nodiscard]] std::string_view Digits(std::size_t from) const {
        std::size_t end = from;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return text.substr(from, end - from);
    }

    [[nodiscard]] bool DigitAt(std::size_t i) const { return i < text.size() && IsDigit(text[i]); }

    // "7", "7x", "10/9", "0.393", "2,5".
    void Number() {
        const std::string_view whole = Digits(at);
        at += whole.size();
        if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && DigitAt(at + 1)) {
            const char separator = text[at];
            const std::string_view places = Digits(at + 1);
            at += 1 + places.size();
            Put(DecimalWords(whole, separator, places));
        } else if (at + 1 < text.size() && text[at] == '/' && DigitAt(at + 1)) {
            const std::string_view denominator = Digits(at + 1);
            at += 1 + denominator.size();
            Put(FractionWords(whole, denominator));
        } else {
            Text(whole, TLast::Operand);
            return;
        }
        last = TLast::Operand;
    }

    // "x²" is "x squared", "7³" "7 cubed", "2⁶" "2 to the power 6".
    void Power() {
        std::string exponent;
        std::size_t length = 0;
        for (int digit = SuperscriptAt(text, at, length); digit >= 0;
             digit = SuperscriptAt(text, at, length)) {
            exponent += static_cast<char>('0' + digit);
            at += length;
        }
        if (exponent == "2") {
            Put(Say(TARNELLO_TR("Spoken", "squared")));
        } else if (exponent == "3") {
            Put(Say(TARNELLO_TR("Spoken", "cubed")));
        } else {
            Put(Say(TARNELLO_TR("Spoken", "to the power %1"), {Literal(exponent)}));
        }
        last = TLast::Operand;
    }

    bool SymbolAt() {
        for (const TSymbol& symbol : Symbols) {
            if (text.substr(at, symbol.written.size()) == symbol.written) {
                Put(Say(symbol.said));
                at += symbol.written.size();
                return true;
            }
        }
        return false;
    }

    // Whether the "; " at at joins two values: a number before it and one after it, which
    // ends the text or a clause.
    [[nodiscard]] bool ValuesJoinedAt() const {
        if (at == 0 || !IsDigit(text[at - 1]) || text.substr(at, 2) != "; ") return false;
        std::size_t i = at + 2;
        if (i < text.size() && text[i] == '-') ++i;
        if (!DigitAt(i)) return false;
        while (i < text.size() && (IsDigit(text[i]) || text[i] == '/' || text[i] == '.' ||
                                   (text[i] == ',' && DigitAt(i + 1)))) {
            ++i;
        }
        return i == text.size() || text[i] == ';' || text.substr(i, 2) == ". " ||
               text.substr(i, 2) == ", " || (text[i] == '.' && i + 1 == text.size());
    }

    void Put(TMessage word) {
        const bool touching = !pending.empty() ? pending.back() != ' ' : !parts.empty();
        if (touching) pending += ' ';
        Flush();
        parts.push_back(std::move(word));
        afterWord = true;
        last = TLast::Other;
    }

    void Text(std::string_view piece, TLast kind) {
        static constexpr std::string_view Closing = " ,.;:!?";
        if (afterWord && Closing.find(piece.front()) == std::string_view::npos) pending += ' ';
        pending += piece;
        afterWord = false;
        last = piece == " " ? TLast::Other : kind;
    }

    void Flush() {
        if (!pending.empty()) parts.push_back(Literal(std::exchange(pending, {})));
    }

    std::string_view text;
    std::size_t at = 0;
    std::vector<TMessage> parts;
    std::string pending;
    bool afterWord = false;
    TLast last = TLast::Other;
};

}  // namespace

TMessage Spoken(std::string_view text) { return TSpeaker(text).Run(); }

}  // namespace tarnello_u1

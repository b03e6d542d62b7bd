/*
 * Converts the engine's UTF-8 text into LaTeX text, LaTeX math, HTML and Moodle gap answers, and
 * reads solution text back into values and numbers. The LaTeX and HTML writers walk the input with
 * NextCodePoint, replace the characters their target needs spelled differently and copy the rest
 * with AppendUtf8. GapText works on the finished output of HtmlText instead. LatexDraws consults
 * the same digit and sign lookups as LatexText, so a new sign in the table reaches both. Nothing
 * is kept between calls.
 */
#include "markup.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "tarnello/number.hpp"

namespace tarnello_sheet {

namespace {

// The next code point of UTF-8 text from at on; the engine writes only valid UTF-8.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // Plain char may be signed, and then a byte such as 0xE2 would be negative and fail the lead
    // tests below.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t c = lead;
    // Tested from the longest form down, because a four-byte lead also passes the two lower
    // limits.
    if (lead >= 0xF0) {
        length = 4;
        c = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1FU;
    }
    // Each further byte adds six bits. For "₂", bytes E2 82 82, the lead leaves 2, the next byte
    // makes 0x82 and the last 0x2082. The size test keeps a sequence cut off at the end from
    // reading past the text.
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        c = (c << 6U) | (byte(at + i) & 0x3FU);
    // After a cut-off sequence this may lie beyond the end, so callers loop on at < size, not on
    // equality.
    at += length;
    return c;
}

// The inverse of NextCodePoint: the lead byte marks the length and each later byte carries six
// bits. U+2212 gives E2, 88, 92.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0U | (c >> 6U));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0U | (c >> 12U));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18U));
        out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

// The digit of a subscript (₀ to ₉) or superscript (⁰ to ⁹, ¹ ² ³) character, or -1.
int SubscriptDigit(char32_t c) { return c >= U'₀' && c <= U'₉' ? static_cast<int>(c - U'₀') : -1; }

// Unlike the subscripts, these digits are not one run in Unicode: ¹ ² ³ sit in Latin-1, ⁰ at
// U+2070 and ⁴ to ⁹ from U+2074, so only the last six allow a range test. Zero is a valid digit,
// so callers compare with >= 0.
int SuperscriptDigit(char32_t c) {
    switch (c) {
        case U'¹':
            return 1;
        case U'²':
            return 2;
        case U'³':
            return 3;
        case U'⁰':
            return 0;
        default:
            return c >= U'⁴' && c <= U'⁹' ? static_cast<int>(c - U'⁴') + 4 : -1;
    }
}

// One row of the table below. The replacement is a string literal, which lives as long as the
// program, so LatexSign can hand out the bare pointer.
struct TLatexSign {
    char32_t c;
    const char* latex;
};

// What LatexText writes for a character beyond the digits, letters and plain punctuation.
constexpr std::array<TLatexSign, 31> LatexSigns{{
    {U'#', "\\#"},
    {U'$', "\\$"},
    {U'%', "\\%"},
    {U'&', "\\&"},
    {U'_', "\\_"},
    {U'{', "\\{"},
    {U'}', "\\}"},
    // The typewriter font has the ASCII characters that the text font puts other glyphs at.
    {U'~', "\\texttt{\\symbol{126}}"},
    {U'^', "\\texttt{\\symbol{94}}"},
    {U'\\', "\\texttt{\\symbol{92}}"},
    {U'"', "\\texttt{\\symbol{34}}"},
    {U'`', "\\texttt{\\symbol{96}}"},
    {U'|', "\\texttt{\\symbol{124}}"},
    {U'<', "\\(<\\)"},
    {U'>', "\\(>\\)"},
    {U'≤', "\\(\\leq\\)"},
    {U'≥', "\\(\\geq\\)"},
    {U'≠', "\\(\\neq\\)"},
    {U'·', "\\(\\cdot\\)"},
    {U'×', "\\(\\times\\)"},
    {U'−', "\\(-\\)"},
    {U'±', "\\(\\pm\\)"},
    {U'√', "\\(\\surd\\)"},
    {U'∅', "\\(\\emptyset\\)"},
    {U'∈', "\\(\\in\\)"},
    {U'⇒', "\\(\\Rightarrow\\)"},
    {U'→', "\\(\\rightarrow\\)"},
    {U'∞', "\\(\\infty\\)"},
    {U'…', "\\dots{}"},
    {U'–', "--"},
    {U'—', "---"},
}};

const char* LatexSign(char32_t c) {
    for (const TLatexSign& sign : LatexSigns)
        if (sign.c == c) return sign.latex;
    return nullptr;
}

}  // namespace

// Stricter than LatexText, which copies a character it has no rule for: "é" would be copied there
// but is refused here. 0x7F is left out as a control character.
bool LatexDraws(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return true;
    return SubscriptDigit(c) >= 0 || SuperscriptDigit(c) >= 0 || LatexSign(c) != nullptr;
}

namespace {

// Whether the blank-separated token is a sign between two terms ("=", "+", "±" ...).
bool IsOperator(std::string_view token) {
    static constexpr std::array<std::string_view, 13> Operators{
        "=",      "+",      "-",      "/",      "<",      ">",     "\u00b1",
        "\u00b7", "\u00d7", "\u2212", "\u2260", "\u2264", "\u2265"};
    return std::find(Operators.begin(), Operators.end(), token) != Operators.end();
}

// A blank next to a sign joins the terms of one expression: TeX must not break the line there,
// as the window and the PDF break only between expressions.
bool InsideExpression(std::string_view text, std::size_t blank) {
    // In "x = 3" the blank at 1 has "x" before it and "=" after it, and the blank at 3 has "="
    // before it, so both are tied. In "3 or" neither neighbour is a sign and a line may break. For
    // a blank at 0 the search position wraps round, so the test for 0 sets the start itself.
    const std::size_t before = text.rfind(' ', blank - 1);
    const std::size_t start = before == std::string_view::npos || blank == 0 ? 0 : before + 1;
    const std::size_t after = text.find(' ', blank + 1);
    const std::string_view previous = text.substr(start, blank - start);
    const std::string_view next =
        text.substr(blank + 1, (after == std::string_view::npos ? text.size() : after) - blank - 1);
    return IsOperator(previous) || IsOperator(next);
}

}  // namespace

std::string LatexText(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ' && at > 0 && InsideExpression(text, at)) {
            // "~" is TeX's unbreakable space; a tilde in the input takes the other path and comes
            // from the sign table.
            out += '~';
            ++at;
            continue;
        }
        const char32_t c = NextCodePoint(text, at);
        if (const int digit = SubscriptDigit(c); digit >= 0) {
            std::string digits(1, static_cast<char>('0' + digit));
            // Collects the whole run so that "₁₀" becomes one subscript. Reading ahead uses next,
            // and at moves only once a digit is confirmed, so the character that ends the run is
            // left for the outer loop.
            for (std::size_t next = at; next < text.size();) {
                const int more = SubscriptDigit(NextCodePoint(text, next));
                if (more < 0) break;
                digits += static_cast<char>('0' + more);
                at = next;
            }
            // The letters of "log" have already been copied, so they are taken back and set again
            // as the math function: "log₁₀" becomes \(\log_{10}\), while "x₁" becomes
            // x\textsubscript{1}.
            if (out.ends_with("log")) {
                out.resize(out.size() - 3);
                out += "\\(\\log_{" + digits + "}\\)";
            } else {
                out += "\\textsubscript{" + digits + "}";
            }
        } else if (const int power = SuperscriptDigit(c); power >= 0) {
            out += "\\textsuperscript{" + std::to_string(power) + "}";
        } else if (const char* sign = LatexSign(c)) {
            out += sign;
        } else if (c == U'-' && at < text.size() && text[at] == '-') {
            out += "-{}";  // never the ligature of an en dash
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// The result has no math delimiters; the caller supplies them. "x² = 4" becomes "x^{2} = 4", and
// characters other than raised or lowered digits are copied unescaped, so the equation must be
// readable as TeX math already.
std::string LatexMath(std::string_view equation) {
    std::string out;
    for (std::size_t at = 0; at < equation.size();) {
        const char32_t c = NextCodePoint(equation, at);
        if (const int digit = SubscriptDigit(c); digit >= 0) {
            if (out.ends_with("log")) out.replace(out.size() - 3, 3, "\\log");
            out += "_{" + std::to_string(digit) + "}";
        } else if (const int power = SuperscriptDigit(c); power >= 0) {
            out += "^{" + std::to_string(power) + "}";
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string HtmlText(std::string_view text) {
    std::string out;
    bool inSub = false;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        const int digit = SubscriptDigit(c);
        // Both tests compare the new character with the state left by the previous one, so inSub
        // may change only after them. A run shares one tag: "log₁₀ x" becomes "log<sub>10</sub>
        // x".
        if (digit >= 0 && !inSub) out += "<sub>";
        if (digit < 0 && inSub) out += "</sub>";
        inSub = digit >= 0;
        if (inSub) {
            out += static_cast<char>('0' + digit);
            continue;
        }
        switch (c) {
            case U'&':
                out += "&amp;";
                break;
            case U'<':
                out += "&lt;";
                break;
            case U'>':
                out += "&gt;";
                break;
            case U'"':
                out += "&quot;";
                break;
            case U'{':
                out += "&#123;";
                break;
            case U'}':
                out += "&#125;";
                break;
            default:
                AppendUtf8(out, c);
        }
    }
    // A text that ends in a subscript has no later character to close the tag.
    if (inSub) out += "</sub>";
    return out;
}

std::string GapText(std::string_view text) {
    std::string out;
    // HtmlText must run first: it would turn the "&" of references written here into "&amp;".
    // Going byte by byte is enough, since the bytes of a multi-byte UTF-8 character are never
    // ASCII.
    for (const char c : HtmlText(text)) {
        switch (c) {
            case '#':
                // Not the one that opens a character reference HtmlText wrote: Moodle's gap
                // syntax takes a "#" after "&" as part of the answer.
                out += out.ends_with('&') ? "#" : "&#35;";
                break;
            case '~':
                out += "&#126;";
                break;
            case '\\':
                out += "&#92;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Gives no value, one, or two in the order of the text. The split is at the first separator only,
// so anything after it stays in the second value.
std::vector<std::string> SolutionValues(std::string_view solution) {
    if (solution == tarnello_u1::NoSolutionText) return {};
    const std::size_t join = solution.find(tarnello_u1::ValueSeparator);
    if (join == std::string_view::npos) return {std::string(solution)};
    return {std::string(solution.substr(0, join)),
            std::string(solution.substr(join + tarnello_u1::ValueSeparator.size()))};
}

double ValueNumber(std::string_view value, std::string_view separator) {
    const bool negative = value.starts_with('-');
    if (negative) value.remove_prefix(1);
    double whole = 0;
    double fraction = 0;
    double place = 1;
    double denominator = 0;
    int part = 0;  // 0 the whole, 1 the decimals, 2 the denominator
    for (std::size_t at = 0; at < value.size();) {
        // An empty separator must be excluded: every text starts with it, and at would never
        // advance. The separator may be several bytes long and is skipped as a whole.
        if (value.substr(at).starts_with(separator) && !separator.empty()) {
            part = 1;
            at += separator.size();
            continue;
        }
        const char c = value[at++];
        if (c == '/') {
            part = 2;
        } else if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (part == 0) whole = whole * 10 + digit;
            // The place is divided before it is used, so the first decimal counts tenths. With ","
            // as separator, "2,75" adds 0.7 and then 0.05 to 2.
            if (part == 1) fraction += digit * (place /= 10);
            if (part == 2) denominator = denominator * 10 + digit;
        }
    }
    double number = whole + fraction;
    // A denominator that is zero or has no digits leaves the number undivided.
    if (part == 2 && denominator != 0) number /= denominator;
    // The sign is applied last, to the complete number, so "-7/4" gives -1.75 and "-0,5" keeps its
    // sign although its whole part is 0.
    return negative ? -number : number;
}

}  // namespace tarnello_sheet

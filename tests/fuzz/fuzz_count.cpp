// The count box's conversion with arbitrary text: it gives the integer the digits spell, or
// the invalid-integer error naming the text, never anything else.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tarnello/answer.hpp"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// What the text spells as a 32-bit integer, worked out the long way.
bool Spells(std::string_view text, std::int64_t& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 10) return false;
    value = std::stoll(std::string(text));
    if (negative) value = -value;
    return value >= INT32_MIN && value <= INT32_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int64_t expected = 0;
    const bool valid = Spells(text, expected);
    try {
        const std::int32_t count = tarnello_u1::CountFromText(text);
        Require(valid && count == expected);
    } catch (const std::invalid_argument& e) {
        Require(!valid);
        // what() is a C string: a pasted NUL ends the message there.
        const std::string message = "\"" + std::string(text) + "\" is an invalid integer";
        Require(e.what() == message.substr(0, message.find('\0')));
    }
    return 0;
}

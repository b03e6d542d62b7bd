#include "answer_text.hpp"

#include "tarnello/number.hpp"

namespace tarnello_u1::detail {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string AskedForm(std::string_view solution) {
    std::string separator;
    for (const std::string& value : Split(solution, ValueSeparator)) {
        const auto first = value.find_first_not_of("-0123456789");
        const auto last = value.find_last_not_of("0123456789");
        if (value.find('/') == std::string::npos && first != std::string::npos) {
            separator = value.substr(first, last - first + 1);
        }
    }
    if (solution.find('/') != std::string_view::npos) {
        return "results are asked for as reduced fractions";
    }
    if (!separator.empty()) {
        return "results are asked for as decimals rounded to 3 places with \"" + separator +
               "\" as separator";
    }
    return "whole numbers are asked for without decimals or fractions";
}

}  // namespace tarnello_u1::detail

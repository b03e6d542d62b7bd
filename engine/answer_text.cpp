/*
 * Cuts blanks off the ends of a text and splits text into copied parts.
 */
#include "answer_text.hpp"

namespace tarnello_u1::detail {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The separator must not be empty, or the loop never ends; an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

}  // namespace tarnello_u1::detail

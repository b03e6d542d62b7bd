/*
 * Wraps a text greedily: it is cut into pieces after its separators, and each piece joins the
 * current line while the trimmed result still measures within the room there. A piece that does
 * not fit ends the line and starts the next; one too wide even for that goes in word by word.
 * Widths come from the caller's measure alone, so width and indent must be in its unit.
 */
#include "tarnello/lines.hpp"

namespace tarnello_u1 {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The pieces that may not be broken: each ends after the blank of ": ", "; ", ", " or ". ".
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The mark counts only with a blank after it, so "2.5" stays whole while "a; b" gives "a; "
    // and "b".
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if ((c == ':' || c == ';' || c == ',' || c == '.') && text[i + 1] == ' ') {
            pieces.push_back(text.substr(start, i + 2 - start));
            start = i + 2;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::vector<std::string> BreakBetweenExpressions(
    std::string_view text, double width, double indent,
    const std::function<double(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    const auto room = [&] { return lines.empty() ? width : width - indent; };
    const auto flush = [&] {
        if (!Trimmed(line).empty()) lines.emplace_back(Trimmed(line));
        line.clear();
    };
    for (const std::string_view piece : Pieces(text)) {
        if (measure(Trimmed(line + std::string(piece))) <= room()) {
            line += piece;
            continue;
        }
        // Must come before the next test: once a line is stored, room() is width - indent.
        flush();
        if (measure(Trimmed(piece)) <= room()) {
            line = piece;
            continue;
        }
        // Wider than a line on its own: word by word.
        std::size_t start = 0;
        while (start < piece.size()) {
            std::size_t end = piece.find(' ', start);
            end = end == std::string_view::npos ? piece.size() : end + 1;
            const std::string_view word = piece.substr(start, end - start);
            if (!Trimmed(line).empty() && measure(Trimmed(line + std::string(word))) > room())
                flush();
            // A word wider than the room is still taken whole, so the loop always advances.
            line += word;
            start = end;
        }
    }
    flush();
    return lines;
}

}  // namespace tarnello_u1

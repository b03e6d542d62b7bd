/*
 * Keeps the running series in memory: Shown appends an entry, and Hinted and Answered then change
 * the last one, so both throw when nothing was shown since Begin.
 */
#include "tseriesrecord.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

// A long series before gives its memory back instead of leaving it reserved for this one.
void TSeriesRecord::Begin() {
    std::vector<TSeriesEntry>().swap(entries);
    practice = false;
}

void TSeriesRecord::Shown(std::string equation, std::string solution) {
    entries.push_back({std::move(equation), std::move(solution), std::nullopt, false, {}, 0});
}

void TSeriesRecord::Answered(std::string answer, bool correct, std::string diagnosis) {
    if (entries.empty()) throw std::logic_error("An answer without an equation shown");
    entries.back().answer = std::move(answer);
    entries.back().correct = correct;
    entries.back().diagnosis = std::move(diagnosis);
}

int TSeriesRecord::Hinted(int available) {
    if (entries.empty()) throw std::logic_error("A hint without an equation shown");
    int& hints = entries.back().hints;
    // The count stops at available: with 2 available, a third request still returns 2.
    hints = std::min(hints + 1, available);
    return hints;
}

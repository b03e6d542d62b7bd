#include "tseriesrecord.hpp"

#include <stdexcept>
#include <utility>

// A long series before gives its memory back instead of leaving it reserved for this one.
void TSeriesRecord::Begin() { std::vector<TSeriesEntry>().swap(entries); }

void TSeriesRecord::Shown(std::string equation, std::string solution) {
    entries.push_back({std::move(equation), std::move(solution), std::nullopt, false});
}

void TSeriesRecord::Answered(std::string answer, bool correct) {
    if (entries.empty()) throw std::logic_error("An answer without an equation shown");
    entries.back().answer = std::move(answer);
    entries.back().correct = correct;
}

#pragma once

#include <optional>
#include <string>
#include <vector>

// One equation of a series as the learner met it.
struct TSeriesEntry {
    std::string equation;
    std::string solution;  // as the engine wrote it, never the display form
    std::optional<std::string>
        answer;  // as typed, before Solve normalised it; none when passed over
    bool correct = false;
    std::string diagnosis;  // what went wrong; empty for a right answer
    int hints = 0;          // hints taken before the answer
};

// The equations of the running or just finished series, in the order shown. It grows by one
// entry per equation shown, never by the count the learner typed: a series may be announced
// with two thousand million equations and still only hold the few that were drawn.
class TSeriesRecord {
public:
    void Begin();
    // The series is practice aimed at weak spots.
    void MarkPractice() { practice = true; }
    void Shown(std::string equation, std::string solution);
    // Answers the equation shown last; there is always one, as Solve needs a shown equation.
    void Answered(std::string answer, bool correct, std::string diagnosis);
    // One more hint taken for the equation shown last, up to the available ones; the count after.
    int Hinted(int available);

    [[nodiscard]] const std::vector<TSeriesEntry>& Entries() const { return entries; }
    [[nodiscard]] bool Practice() const { return practice; }

private:
    std::vector<TSeriesEntry> entries;
    bool practice = false;
};

#pragma once

// The figures the progress window derives from what the history reads: plain functions, so that
// each can be checked against a hand count.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <array>
#include <cstdint>
#include <vector>

#include "thistory.hpp"

// Where a learner stands with a kind at a level, by its last Recent answers.
enum class TStage {
    NotTried,    // no answer yet
    Practising,  // answered, not yet sure
    Sure,        // at least SureAnswers answered, SurePercent or more of them right
};
inline constexpr std::int32_t SureAnswers = 10;
inline constexpr std::int32_t SurePercent = 85;
[[nodiscard]] TStage Stage(const TAccuracy& accuracy);

// The success rate of a series in percent, truncated as its score is.
[[nodiscard]] std::int32_t Rate(std::int32_t right, std::int32_t of);

// For each series, the mean of its rate and those of the up to over - 1 series before it.
[[nodiscard]] std::vector<double> RunningMeans(const std::vector<TSeriesFigure>& series,
                                               int over = 5);

// How often a mistake was made among the wrong answers looked at, and in which kinds 1 to 4.
struct TMistakeCount {
    QString name;
    std::int32_t count = 0;
    std::array<std::int32_t, 4> kinds{};
};

// The named mistakes among the wrong answers (newest first), most frequent first; of two as
// frequent, the one made last comes first. An answer left open and one the diagnosis could not
// name are no mistake with a rule, and are left out.
[[nodiscard]] std::vector<TMistakeCount> RankMistakes(const std::vector<TWrongAnswer>& wrong);

// The weights of a series practising the mistakes given: each kind by how often they were made
// in it, so that a kind where none of them happened is not drawn. All 0 when none was made.
[[nodiscard]] std::array<std::int32_t, 4> MistakeWeights(const std::vector<TMistakeCount>& top);

// How many series began on each day, in the zone given, of the days days up to and including
// today, the oldest first.
[[nodiscard]] std::vector<int> PractisedDays(const std::vector<QDateTime>& starts,
                                             const QTimeZone& zone, QDate today, int days);

// The run of days practised one after the other up to today; a today not practised yet does not
// break it, so it counts from yesterday then.
[[nodiscard]] int CurrentRun(const std::vector<int>& days);

/*
 * Derives the progress window's figures from what the history read, using only the arguments and
 * keeping no state between calls. Two pairs chain: the list RankMistakes builds has the type
 * MistakeWeights adds up per kind, and the day counts of PractisedDays have the layout CurrentRun
 * walks. Both chains rest on order, wrong answers coming newest first and days oldest first.
 */
#include "tprogressfigures.hpp"

#include <algorithm>

TStage Stage(const TAccuracy& accuracy) {
    if (accuracy.of <= 0) return TStage::NotTried;
    // Cross-multiplied in 64 bits, so nothing is rounded at the threshold: 17 of 20 gives 1700
    // against 1700 and is Sure, 16 of 20 gives 1600 and is not. Nine right of nine stays
    // Practising.
    if (accuracy.of >= SureAnswers && static_cast<std::int64_t>(accuracy.right) * 100 >=
                                          static_cast<std::int64_t>(SurePercent) * accuracy.of) {
        return TStage::Sure;
    }
    return TStage::Practising;
}

std::int32_t Rate(std::int32_t right, std::int32_t of) {
    // Integer division truncates, so 2 of 3 is 66; a series without equations rates 0 instead of
    // dividing by zero.
    return of > 0 ? static_cast<std::int32_t>(static_cast<std::int64_t>(right) * 100 / of) : 0;
}

std::vector<double> RunningMeans(const std::vector<TSeriesFigure>& series, int over) {
    std::vector<double> means;
    means.reserve(series.size());
    double sum = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        sum += Rate(series[i].score, series[i].count);
        // With over = 5, series 0 leaves the sum when i reaches 5. Rates are whole numbers, so
        // adding and subtracting them leaves no rounding drift. The caller must pass an over of at
        // least 1, as it also caps the divisor.
        if (i >= static_cast<std::size_t>(over)) {
            const TSeriesFigure& gone = series[i - static_cast<std::size_t>(over)];
            sum -= Rate(gone.score, gone.count);
        }
        const auto counted = std::min(i + 1, static_cast<std::size_t>(over));
        means.push_back(sum / static_cast<double>(counted));
    }
    return means;
}

std::vector<TMistakeCount> RankMistakes(const std::vector<TWrongAnswer>& wrong) {
    std::vector<TMistakeCount> ranked;
    for (const TWrongAnswer& answer : wrong) {
        if (answer.mistake.isEmpty() || answer.mistake == QLatin1String("unanswered") ||
            answer.mistake == QLatin1String("unknown")) {
            continue;
        }
        auto found = std::find_if(ranked.begin(), ranked.end(),
                                  [&](const TMistakeCount& m) { return m.name == answer.mistake; });
        if (found == ranked.end()) {
            // Starts at 0 because the shared increment below counts this answer too; found is
            // taken afresh since push_back may invalidate iterators.
            ranked.push_back({answer.mistake, 0, {}});
            found = ranked.end() - 1;
        }
        ++found->count;
        // A kind outside 1 to 4 still counts in the total but has no slot here.
        if (answer.kind >= 1 && answer.kind <= 4) {
            ++found->kinds[static_cast<std::size_t>(answer.kind - 1)];
        }
    }
    // Met newest first, so a stable sort keeps the one made last ahead of one as frequent.
    std::stable_sort(
        ranked.begin(), ranked.end(),
        [](const TMistakeCount& a, const TMistakeCount& b) { return a.count > b.count; });
    return ranked;
}

std::array<std::int32_t, 4> MistakeWeights(const std::vector<TMistakeCount>& top) {
    std::array<std::int32_t, 4> weights{};
    for (const TMistakeCount& mistake : top) {
        for (std::size_t kind = 0; kind < weights.size(); ++kind) {
            weights[kind] += mistake.kinds[kind];
        }
    }
    return weights;
}

std::vector<int> PractisedDays(const std::vector<QDateTime>& starts, const QTimeZone& zone,
                               QDate today, int days) {
    std::vector<int> practised(static_cast<std::size_t>(std::max(days, 0)), 0);
    // Both ends are included: for 7 days up to the 10th, first is the 4th and today has index 6.
    const QDate first = today.addDays(1 - days);
    for (const QDateTime& start : starts) {
        // The day is the learner's, not UTC's: a start at 23:30 UTC belongs to the next day one
        // hour east. Starts that then fall outside the window are dropped by the index check.
        const QDate day = start.toTimeZone(zone).date();
        const qint64 index = first.daysTo(day);
        if (index >= 0 && index < days) ++practised[static_cast<std::size_t>(index)];
    }
    return practised;
}

int CurrentRun(const std::vector<int>& days) {
    auto day = days.rbegin();
    // Only the newest day is excused: 1, 0, 1, 1, 0 gives a run of 2, while 1, 0, 0 gives 0.
    if (day != days.rend() && *day == 0) ++day;
    int run = 0;
    for (; day != days.rend() && *day > 0; ++day) ++run;
    return run;
}

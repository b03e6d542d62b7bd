#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "thistory.hpp"

// What the practice window keeps of its series in the history. It fills one row as an equation
// is shown and stores it the moment the equation is answered or passed over; the series row is
// written with the first equation kept, so a series begun with Keep history off can still be
// kept from the moment it is turned on. A series of which an equation was not kept gets no end,
// since its score would count answers the history does not hold. The file is opened on first
// use, not with the window.
class TWindowHistory {
public:
    explicit TWindowHistory(QString folder = THistory::DefaultFolder());

    // The history, opened the first time it is asked for.
    THistory& History();
    // Opens the history unless it is open, its check for damage to follow; checked is called
    // once that is done.
    void Open(std::function<void()> checked);

    void Begin(std::int32_t count, std::int32_t level, bool practice = false);
    void Shown(std::int32_t kind, const std::string& equation, const std::string& solution,
               bool decimal, const std::string& separator);
    // Each stores the equation shown last when keep is set; an equation is stored once.
    void Answered(const std::string& answer, bool correct, std::optional<QString> mistake,
                  int hints, bool keep);
    void PassedOver(int hints, bool keep);
    void End(std::int32_t score, bool keep);
    // Whether an equation of the series under way is in the history.
    [[nodiscard]] bool Stored() const { return series.has_value(); }

private:
    void Store(bool keep);

    THistory history;
    bool opened = false;
    bool whole = true;
    std::int32_t count = 0;
    std::int32_t level = 0;
    bool practice = false;
    std::optional<std::int64_t> series;
    std::optional<THistoryAnswer> shown;
};

/*
 * Turns the events of a series into history rows. Shown fills a pending row, Answered or
 * PassedOver completes it, and Store takes it out and writes it if it is to be kept. Begin comes
 * first, since its level goes into each row and its count and practice mark into the series row.
 */
#include "twindowhistory.hpp"

#include <utility>

#include "texport.hpp"

TWindowHistory::TWindowHistory(QString folder) : history(std::move(folder)) {}

THistory& TWindowHistory::History() {
    if (!opened) {
        // Set before opening, so opening is tried once, whatever comes of it.
        opened = true;
        history.Open();
    }
    return history;
}

void TWindowHistory::Open(std::function<void()> checked) {
    if (opened) return;
    opened = true;
    history.OpenCheckingLater(std::move(checked));
}

void TWindowHistory::Begin(std::int32_t count_, std::int32_t level_, bool practice_) {
    count = count_;
    level = level_;
    practice = practice_;
    series.reset();
    shown.reset();
    whole = true;
}

void TWindowHistory::Shown(std::int32_t kind, const std::string& equation,
                           const std::string& solution, bool decimal,
                           const std::string& separator) {
    THistoryAnswer row;
    row.level = level;
    row.decimal = decimal;
    row.separator = QString::fromStdString(separator);
    row.kind = kind;
    row.equation = QString::fromStdString(equation);
    row.solution = QString::fromStdString(solution);
    shown = std::move(row);
}

void TWindowHistory::Answered(const std::string& answer, bool correct,
                              std::optional<QString> mistake, int hints, bool keep) {
    // A second answer to the same equation finds no pending row and changes nothing.
    if (!shown) return;
    // A line break, tab or direction control pasted into an answer box is kept as its code.
    shown->answer = VisibleControls(QString::fromStdString(answer));
    shown->correct = correct;
    shown->mistake = std::move(mistake);
    shown->hints = hints;
    Store(keep);
}

void TWindowHistory::PassedOver(int hints, bool keep) {
    if (shown) shown->hints = hints;
    Store(keep);
}

void TWindowHistory::End(std::int32_t score, bool keep) {
    // An equation still unanswered at the end is dropped, not stored as passed over.
    shown.reset();
    if (keep && whole && series) History().EndSeries(*series, score);
}

void TWindowHistory::Store(bool keep) {
    std::optional<THistoryAnswer> row = std::exchange(shown, std::nullopt);
    if (!row) return;
    // With keep off the history is not even asked for, so its file stays unopened. One row lost
    // here leaves the series without an end, even if later rows are stored.
    if (!keep || !History().IsWritable()) {
        whole = false;
        return;
    }
    // The first row kept creates the series; later ones reuse its id.
    if (!series) series = history.BeginSeries(count, level, practice);
    if (!series) return;
    row->series = *series;
    history.Store(*row);
}

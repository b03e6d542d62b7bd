#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

// The days practised over the last weeks, a column a week as a calendar has them: a filled square
// for a day with a series, an outlined one for a day without, today framed. The month begun in a
// column is named above it, the days of the week beside the first. Colours come from the palette.
class TDayStrip : public QWidget {
public:
    explicit TDayStrip(QWidget* parent = nullptr);

    // The series begun on each day up to today, the oldest first.
    void SetDays(const std::vector<int>& days, QDate today);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QDate FirstShown() const;
    [[nodiscard]] int Weeks() const;
    [[nodiscard]] int Cell() const;
    [[nodiscard]] int Gutter() const;
    [[nodiscard]] int Header() const;

    std::vector<int> counts;
    QDate last;
};

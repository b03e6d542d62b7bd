/*
 * Paints a calendar of practised days, one column a week and one row a weekday. SetDays stores the
 * counts and the last day, and everything else is worked out from those two, the font and the
 * locale. FirstShown sets the date of the top left square, Weeks the number of columns; sizeHint
 * and paintEvent share these measures, so the room asked for matches what is drawn.
 */
#include "tdaystrip.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <utility>

TDayStrip::TDayStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TDayStrip::SetDays(const std::vector<int>& days, QDate today) {
    counts = days;
    last = today;
    // The number of weeks sets the width, so the layout has to ask for the size again; a repaint
    // alone would keep the old one.
    updateGeometry();
    update();
}

// The first day of the week that holds the oldest day shown.
QDate TDayStrip::FirstShown() const {
    // The last entry is today, so 10 entries begin 9 days back. Adding 7 before the remainder
    // keeps it from going negative: with weeks from Sunday (7) and an oldest day on Monday (1),
    // the step back is 1 day.
    const QDate oldest = last.addDays(1 - static_cast<qint64>(counts.size()));
    const int first = QLocale().firstDayOfWeek();
    return oldest.addDays(-((oldest.dayOfWeek() - first + 7) % 7));
}

int TDayStrip::Weeks() const {
    // Without entries the oldest day would fall after the last one, so the count stops here.
    if (counts.empty() || !last.isValid()) return 0;
    return static_cast<int>(FirstShown().daysTo(last) / 7 + 1);
}

// Sized from the font, so that the strip grows with the text at a larger font or scale.
int TDayStrip::Cell() const { return fontMetrics().height() + 2; }

// The 6 pixels added to the widest name are the space paintEvent leaves between names and squares;
// the two figures must agree.
int TDayStrip::Gutter() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int day = 1; day <= 7; ++day) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(QLocale().dayName(day, QLocale::ShortFormat)));
    }
    return widest + 6;
}

int TDayStrip::Header() const { return fontMetrics().height() + 4; }

QSize TDayStrip::sizeHint() const {
    const int cell = Cell();
    const QFontMetrics metrics = fontMetrics();
    // A month's name may stand over the last column and reach past it.
    const int month = metrics.horizontalAdvance(QStringLiteral("MMMM"));
    return {Gutter() + std::max(Weeks(), 1) * cell + month, Header() + 7 * cell};
}

void TDayStrip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
}

void TDayStrip::paintEvent(QPaintEvent*) {
    if (counts.empty() || !last.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale;
    const int cell = Cell();
    const int gap = std::max(2, cell / 6);
    const int left = Gutter();
    const int top = Header();
    const QDate first = FirstShown();
    const QDate oldest = last.addDays(1 - static_cast<qint64>(counts.size()));

    painter.setPen(palette().color(QPalette::WindowText));
    for (int row = 0; row < 7; ++row) {
        // Qt numbers the days 1 for Monday to 7 for Sunday. With weeks from Sunday, row 0 gives 6
        // % 7 + 1 = 7 and row 1 gives 7 % 7 + 1 = 1.
        const int day = (locale.firstDayOfWeek() - 1 + row) % 7 + 1;
        painter.drawText(QRect(0, top + row * cell, left - 6, cell),
                         Qt::AlignRight | Qt::AlignVCenter,
                         locale.dayName(day, QLocale::ShortFormat));
    }
    // The first column, and each in which a month begins, name their month; a name that would
    // run into the next one is left out, so that where a month begins is always named.
    std::vector<std::pair<int, QString>> months;
    for (int week = 0; week < Weeks(); ++week) {
        for (int row = 0; row < 7; ++row) {
            const QDate date = first.addDays(7 * week + row);
            if (date < oldest || date > last) continue;
            if (date.day() == 1 || date == oldest) {
                months.emplace_back(left + week * cell,
                                    locale.monthName(date.month(), QLocale::ShortFormat));
                break;
            }
        }
    }
    // Goes from right to left, free being the left edge of the name drawn last. A name 24 wide at
    // 40 needs room up to 68, so it is dropped if the next stands at 64.
    int free = width();
    for (auto month = months.rbegin(); month != months.rend(); ++month) {
        if (month->first + fontMetrics().horizontalAdvance(month->second) + 4 > free) continue;
        painter.drawText(QPoint(month->first, top - 4 - fontMetrics().descent()), month->second);
        free = month->first;
    }

    const QColor filled = palette().color(QPalette::Highlight);
    const QColor outline = palette().color(QPalette::Mid);
    for (int week = 0; week < Weeks(); ++week) {
        // The first day of the column by the locale, which is a Sunday where weeks begin on one.
        const QDate monday = first.addDays(7LL * week);
        for (int row = 0; row < 7; ++row) {
            const QDate date = monday.addDays(row);
            if (date < oldest || date > last) continue;
            const QRectF square(left + week * cell + gap / 2.0, top + row * cell + gap / 2.0,
                                cell - gap, cell - gap);
            // The days skipped above keep this index between 0 and the last entry.
            const bool practised = counts[static_cast<std::size_t>(oldest.daysTo(date))] > 0;
            painter.setPen(QPen(date == last ? palette().color(QPalette::WindowText) : outline,
                                date == last ? 2 : 1));
            painter.setBrush(practised ? QBrush(filled) : QBrush(Qt::NoBrush));
            painter.drawRoundedRect(square, 2, 2);
        }
    }
}

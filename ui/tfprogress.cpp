/*
 * Shows a learner's progress in one dialog: a grid of kinds by levels, a chart and table of the
 * series, the ranked mistakes and the days practised. The constructor fills each part once from
 * the TProgress it is given, then colours and arranges them; later a palette change runs Colour
 * again and a resize past the width limit runs Arrange again. ShowMistakes keeps the leading
 * mistakes in top, from which the practice button builds the request it leaves in practice before
 * accepting the dialog.
 */
#include "tfprogress.hpp"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidgetItem>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "mistakerules.hpp"
#include "tdaystrip.hpp"
#include "ui_tfprogress.h"

namespace {

// Whether a level draws a kind: level 1 kind 1 alone, level 2 kinds 1 and 2, level 3 all four.
bool Drawn(int level, int kind) { return kind <= (level == 1 ? 1 : level == 2 ? 2 : 4); }

// Takes a share of 0 to 100, not a fraction, and rounds it to a whole number: 66.7 reads 67%. The
// sign is part of the translated text, so a language can place it its own way.
QString Percent(double value) {
    return QCoreApplication::translate("TfProgress", "%1%").arg(QLocale().toString(value, 'f', 0));
}

QString Number(qint64 value) { return QLocale().toString(value); }

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool Dark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The item belongs to nobody until setItem hands it to a table, which then deletes it. Callers
// give the horizontal alignment alone, as the vertical one is added here.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// A step between labelled series numbers that leaves at most about six labels.
int Step(qint64 span) {
    // The first step that fits wins: a span of 100 gives 10 at step 10, which is too many, and 5
    // at step 20, so 20 is taken. The list serves spans up to 6999.
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000}) {
        if (span / step <= 6) return step;
    }
    // A span of 7000 or more is cut into fifths: 7000 gives 1400.
    return static_cast<int>(span / 5);
}

// Headers keep the platform's font unless told; they take the dialog's.
void HeaderFonts(QTableWidget* table, const QFont& face) {
    table->horizontalHeader()->setFont(face);
    table->verticalHeader()->setFont(face);
}

}  // namespace

TfProgress::TfProgress(const TProgress& progress, QWidget* parent, const QTimeZone& zone,
                       QDate today)
    : QDialog(parent), ui(std::make_unique<Ui::TFPROGRESS>()) {
    ui->setupUi(this);
    for (QTableWidget* table : {ui->tbCells, ui->tbSeries, ui->tbMistakes, ui->tbDays}) {
        HeaderFonts(table, font());
    }
    // The group box owns the strip as its parent, so dsDays needs no deleting here.
    dsDays = new TDayStrip(ui->gbDays);
    dsDays->setObjectName(QStringLiteral("dsDays"));
    dsDays->setAccessibleName(tr("Days practised"));
    // The strip is painted and has no parts to click, but with focus the keyboard reaches it, and
    // a screen reader can read its description.
    dsDays->setFocusPolicy(Qt::StrongFocus);
    ui->loDays->insertWidget(0, dsDays);
    ui->loDays->addStretch();

    ShowCells(progress);
    ShowSeries(progress);
    ShowMistakes(progress);
    ShowDays(progress, zone, today);
    ShowNote(progress);
    // Has to follow ShowCells and ShowSeries: it reads each grid item without a null check and
    // colours the chart that ShowSeries puts in the view.
    Colour();
    // This first call also records the arrangement that resizeEvent compares with.
    Arrange(width() >= 860);
    connect(ui->btPractice, &QPushButton::clicked, this, [this] {
        QStringList titles;
        // Read at the click, so the titles and the weights come from the same mistakes the text
        // lists.
        for (const TMistakeCount& mistake : top) titles << MistakeRule(mistake.name).title;
        practice = TPracticeRequest{
            MistakeWeights(top),
            tr("Practising your mistakes: %1.").arg(QLocale().createSeparatedList(titles))};
        accept();
    });
    ui->btClose->setFocus();
}

// Defaulted here because the unique_ptr can delete the form only where Ui::TFPROGRESS is a
// complete type, which ui_tfprogress.h makes it.
TfProgress::~TfProgress() = default;

// Kinds count from 1; 4 and any number not listed take the last name.
QString TfProgress::KindName(int kind) {
    switch (kind) {
        case 1:
            return tr("Equal arguments");
        case 2:
            return tr("Logarithm = number");
        case 3:
            return tr("Three logarithms");
        default:
            return tr("Sum or difference = number");
    }
}

QString TfProgress::LevelName(int level) {
    switch (level) {
        case 1:
            return tr("Elementary");
        case 2:
            return tr("Simple");
        default:
            return tr("Intermediate");
    }
}

QString TfProgress::StageName(TStage stage) {
    // With no default here, a compiler can warn when TStage gains a value that has no name yet.
    switch (stage) {
        case TStage::NotTried:
            return tr("not yet tried");
        case TStage::Practising:
            return tr("practising");
        case TStage::Sure:
            return tr("sure");
    }
    return {};
}

void TfProgress::ShowCells(const TProgress& progress) {
    QTableWidget* table = ui->tbCells;
    table->setRowCount(4);
    table->setColumnCount(3);
    for (int level = 1; level <= 3; ++level) {
        table->setHorizontalHeaderItem(level - 1, new QTableWidgetItem(LevelName(level)));
    }
    for (int kind = 1; kind <= 4; ++kind) {
        table->setVerticalHeaderItem(kind - 1, new QTableWidgetItem(KindName(kind)));
        for (int level = 1; level <= 3; ++level) {
            // Kinds are the rows and levels the columns, both counted from 1, while the array and
            // the table count from 0.
            const TAccuracy& cell =
                progress
                    .cells[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(level - 1)];
            QTableWidgetItem* item = nullptr;
            // Answers given outweigh what the level draws: kind 3 at level 1 reads as not at this
            // level with no answers, but shows its figures as soon as it has one.
            if (!Drawn(level, kind) && cell.of == 0) {
                item = Cell(tr("not at this level"), Qt::AlignHCenter);
            } else if (cell.of == 0) {
                item = Cell(StageName(TStage::NotTried), Qt::AlignHCenter);
            } else {
                item = Cell(tr("%1\n%2 of %3\n%4")
                                .arg(Percent(Rate(cell.right, cell.of)), Number(cell.right),
                                     Number(cell.of), StageName(Stage(cell))),
                            Qt::AlignHCenter);
                // Colour reads this share back to tint the cell. The items of the other two
                // branches carry none and stay untinted.
                item->setData(Qt::UserRole, Rate(cell.right, cell.of));
            }
            item->setToolTip(tr("%1 at %2").arg(KindName(kind), LevelName(level)));
            table->setItem(kind - 1, level - 1, item);
        }
    }
    table->setAccessibleDescription(
        tr("The share right over the last %1 answers of each kind at each level, with the count "
           "and the stage: not yet tried, practising, or sure (%2 answers or more, %3% of them "
           "right).")
            .arg(THistory::Recent)
            .arg(SureAnswers)
            .arg(SurePercent));
    // Runs before the sums below, which would otherwise add up widths and heights that do not fit
    // the texts.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // The whole grid, without scroll bars: it is small, and a cut cell would hide a figure.
    int wide = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() + 2;
    for (int column = 0; column < 3; ++column) wide += table->columnWidth(column);
    int high = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth() + 2;
    for (int row = 0; row < 4; ++row) high += table->rowHeight(row);
    // Equal minimum and maximum sizes fix the table, so the layout can neither cut nor stretch it.
    table->setMinimumSize(wide, high);
    table->setMaximumSize(wide, high);
}

void TfProgress::ShowSeries(const TProgress& progress) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* rates = new QLineSeries;
    rates->setName(tr("Success"));
    rates->setPointsVisible(true);
    auto* means = new QLineSeries;
    means->setName(tr("Mean of the last 5"));
    auto* practised = new QScatterSeries;
    practised->setName(tr("Practice"));
    practised->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    practised->setMarkerSize(11);

    const std::vector<TSeriesFigure>& series = progress.series;
    // Runs parallel to series: mean[i] belongs to series[i].
    const std::vector<double> mean = RunningMeans(series);
    QTableWidget* table = ui->tbSeries;
    // The rows must exist before the loop, as setItem ignores a row outside the table.
    table->setRowCount(static_cast<int>(series.size()));
    for (std::size_t i = 0; i < series.size(); ++i) {
        const TSeriesFigure& s = series[i];
        const auto x = static_cast<qreal>(s.number);
        // One rounded rate serves the line, the practice marker and the table, so a marker sits
        // exactly on its point of the line.
        const std::int32_t rate = Rate(s.score, s.count);
        rates->append(x, rate);
        means->append(x, mean[i]);
        if (s.practice) practised->append(x, rate);
        // The newest first, where the learner looks.
        const int row = static_cast<int>(series.size() - 1 - i);
        table->setItem(row, 0, Cell(Number(s.number), Qt::AlignRight));
        table->setItem(row, 1,
                       Cell(QLocale().toString(s.started.toLocalTime(), QLocale::ShortFormat)));
        table->setItem(row, 2, Cell(Number(s.score), Qt::AlignRight));
        table->setItem(row, 3, Cell(Number(s.count), Qt::AlignRight));
        table->setItem(row, 4, Cell(Percent(rate), Qt::AlignRight));
        table->setItem(row, 5, Cell(Percent(mean[i]), Qt::AlignRight));
        table->setItem(row, 6, Cell(s.practice ? tr("weak spots") : QString()));
    }
    table->resizeColumnsToContents();
    // Colour finds the three series by their position and checks that there are exactly three.
    // Another order would swap their pens, and a fourth series would leave all of them in the
    // theme's colours. The chart owns them from here on.
    chart->addSeries(rates);
    chart->addSeries(means);
    chart->addSeries(practised);

    auto* numbers = new QValueAxis;
    numbers->setLabelFormat(QStringLiteral("%d"));
    const qint64 first = series.empty() ? 1 : series.front().number;
    const qint64 last = series.empty() ? 1 : series.back().number;
    // Half a number on each side keeps the end points off the frame and gives a single series a
    // range of its own: number 7 alone spans 6.5 to 7.5.
    numbers->setRange(static_cast<qreal>(first) - 0.5, static_cast<qreal>(last) + 0.5);
    numbers->setTickType(QValueAxis::TicksDynamic);
    // Series 3 to 44 span 41, which gives a step of 10 and labels at 10, 20, 30 and 40.
    const int step = Step(last - first);
    // Steps of more than one are labelled at their multiples: 10, 20, 30 rather than 1, 11, 21.
    numbers->setTickAnchor(step > 1 ? 0 : static_cast<qreal>(first));
    numbers->setTickInterval(step);
    numbers->setMinorTickCount(0);
    // The series go by their number; the dates of the first and the last say when.
    if (series.empty()) {
        numbers->setTitleText(tr("Series"));
    } else {
        const QDate from = series.front().started.toLocalTime().date();
        const QDate to = series.back().started.toLocalTime().date();
        numbers->setTitleText(
            from == to ? tr("Series, %1").arg(QLocale().toString(from, QLocale::ShortFormat))
                       : tr("Series, %1 to %2")
                             .arg(QLocale().toString(from, QLocale::ShortFormat),
                                  QLocale().toString(to, QLocale::ShortFormat)));
    }
    chart->addAxis(numbers, Qt::AlignBottom);
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    // Six ticks over 0 to 100 put a label at every 20.
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(percent, Qt::AlignLeft);
    // A series can be attached to an axis only once both are in the chart, so this comes after the
    // addSeries and addAxis calls.
    for (QAbstractSeries* shown : chart->series()) {
        shown->attachAxis(numbers);
        shown->attachAxis(percent);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // No practice series, no marker in the legend that explains them.
    if (practised->count() == 0) chart->legend()->markers(practised).first()->setVisible(false);

    // setChart does not delete the chart it replaces but leaves it to the caller. It is held here
    // and deleted on return, when the view no longer uses it.
    const std::unique_ptr<QChart> made(ui->chSeries->chart());
    ui->chSeries->setChart(chart);
    ui->chSeries->setRenderHint(QPainter::Antialiasing);

    // The description below reads the last series, the last mean and the extremes, none of which
    // exist in an empty history.
    if (series.empty()) {
        ui->chSeries->setAccessibleDescription(tr("No series finished yet."));
        return;
    }
    // Among equal rates both searches return the first, so the earliest series with that rate is
    // named.
    const auto lowest = std::min_element(series.begin(), series.end(), [](auto& a, auto& b) {
        return Rate(a.score, a.count) < Rate(b.score, b.count);
    });
    const auto highest = std::max_element(series.begin(), series.end(), [](auto& a, auto& b) {
        return Rate(a.score, a.count) < Rate(b.score, b.count);
    });
    // All eight texts go in with a single arg call, so the percent signs they contain are not
    // taken for place markers.
    ui->chSeries->setAccessibleDescription(
        tr("Series %1 to %2. The last scored %3, the mean of the last five is %4; the lowest "
           "was %5 in series %6, the highest %7 in series %8. The Series tab lists each.")
            .arg(Number(first), Number(last),
                 Percent(Rate(series.back().score, series.back().count)), Percent(mean.back()),
                 Percent(Rate(lowest->score, lowest->count)), Number(lowest->number),
                 Percent(Rate(highest->score, highest->count)), Number(highest->number)));
}

void TfProgress::ShowMistakes(const TProgress& progress) {
    const std::vector<TMistakeCount> ranked = RankMistakes(progress.wrong);
    // Copies the first three, or as many as there are. The text, the button's state and the
    // practice request all draw on this copy and so agree.
    top.assign(ranked.begin(), ranked.begin() + std::min<std::ptrdiff_t>(
                                                    3, static_cast<std::ptrdiff_t>(ranked.size())));
    const auto wrong = static_cast<qint64>(progress.wrong.size());

    // Kinds without this mistake are left out: counts of 2, 0, 1 and 0 name the first kind with 2
    // and the third with 1.
    const auto kindsOf = [](const TMistakeCount& mistake) {
        QStringList kinds;
        for (int kind = 1; kind <= 4; ++kind) {
            const std::int32_t times = mistake.kinds[static_cast<std::size_t>(kind - 1)];
            if (times > 0) kinds << tr("%1 (%2)").arg(KindName(kind), Number(times));
        }
        return QLocale().createSeparatedList(kinds);
    };

    QString text;
    if (top.empty()) {
        text = wrong == 0 ? tr("No wrong answers yet.")
                          : tr("None of your last wrong answers shows a mistake with a rule of "
                               "its own; the worked solution shows each step.");
    }
    int place = 0;
    for (const TMistakeCount& mistake : top) {
        const TMistakeRule rule = MistakeRule(mistake.name);
        // The label shows HTML, so titles, kinds and rules are escaped; the table below takes the
        // same texts as they are, being plain.
        text +=
            tr("<p><b>%1. %2</b>, %3 of the last %4 wrong answers, in %5.<br>%6</p>")
                .arg(Number(++place), rule.title.toHtmlEscaped(), Number(mistake.count),
                     Number(wrong), kindsOf(mistake).toHtmlEscaped(), rule.rule.toHtmlEscaped());
    }
    ui->laMistakes->setText(text);
    // The tags are stripped, so that a screen reader does not read them out.
    ui->laMistakes->setAccessibleDescription(QTextDocumentFragment::fromHtml(text).toPlainText());
    // Disabled without a mistake to practise, so a click cannot build a request from an empty
    // list.
    ui->btPractice->setEnabled(!top.empty());
    ui->btPractice->setAccessibleDescription(
        tr("Starts a series whose equations are of the kinds where these mistakes were made."));

    QTableWidget* table = ui->tbMistakes;
    table->setRowCount(static_cast<int>(ranked.size()));
    for (int row = 0; row < static_cast<int>(ranked.size()); ++row) {
        const TMistakeCount& mistake = ranked[static_cast<std::size_t>(row)];
        const TMistakeRule rule = MistakeRule(mistake.name);
        table->setItem(row, 0, Cell(rule.title));
        table->setItem(row, 1, Cell(Number(mistake.count), Qt::AlignRight));
        table->setItem(row, 2, Cell(kindsOf(mistake)));
        table->setItem(row, 3, Cell(rule.rule));
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void TfProgress::ShowDays(const TProgress& progress, const QTimeZone& zone, QDate today) {
    // The counts come oldest first with today's last, the order SetDays expects.
    const std::vector<int> days =
        PractisedDays(progress.practised, zone, today, THistory::PractisedDays);
    dsDays->SetDays(days, today);
    const int run = CurrentRun(days);
    // Counts days, not series: a day with three series adds one.
    const auto practised = std::count_if(days.begin(), days.end(), [](int n) { return n > 0; });
    // One day has a text of its own; for the rest %n lets the translation choose the plural form
    // that fits the number.
    const QString summary = (run == 1 ? tr("Current run: 1 day.")
                                      : tr("Current run: %n days in a row.", nullptr, run)) +
                            QLatin1Char(' ') +
                            tr("Practised on %1 of the last %2 days.")
                                .arg(Number(practised), Number(THistory::PractisedDays));
    ui->laRun->setText(summary);
    // The days shown include today, so the first lies one day less than their number back.
    dsDays->setAccessibleDescription(
        summary + QLatin1Char(' ') +
        tr("From %1 to %2; the Days tab lists each day.")
            .arg(QLocale().toString(today.addDays(1 - THistory::PractisedDays),
                                    QLocale::ShortFormat),
                 QLocale().toString(today, QLocale::ShortFormat)));

    QTableWidget* table = ui->tbDays;
    table->setRowCount(static_cast<int>(days.size()));
    for (int row = 0; row < static_cast<int>(days.size()); ++row) {
        const QDate day = today.addDays(-row);
        table->setItem(row, 0, Cell(QLocale().toString(day, QLocale::LongFormat)));
        // Row 0 is today, the last entry. Of 5 days, row 1 reads index 3, which is yesterday.
        table->setItem(
            row, 1,
            Cell(Number(days[days.size() - 1 - static_cast<std::size_t>(row)]), Qt::AlignRight));
    }
    table->resizeColumnsToContents();
}

void TfProgress::ShowNote(const TProgress& progress) {
    // Answers may exist before a series is finished, so the wrong answers and the grid's counts
    // are asked as well.
    bool answered = !progress.series.empty() || !progress.wrong.empty();
    for (const auto& kind : progress.cells) {
        for (const TAccuracy& cell : kind) answered = answered || cell.of > 0;
    }
    ui->laNote->setText(answered ? tr("The grid looks at the last %1 answers of each kind at each "
                                      "level, the mistakes at the last %2 wrong answers; an "
                                      "equation passed over counts as not right.")
                                       .arg(THistory::Recent)
                                       .arg(THistory::RecentWrong)
                                 : tr("No answers in the history yet."));
}

// The charts draw their own theme: it is chosen from the palette, light or dark, and given the
// palette's colours and the dialog's font; the grid's colours are tinted to match.
void TfProgress::Colour() {
    const QPalette colours = palette();
    const bool dark = Dark(colours);
    QChart* chart = ui->chSeries->chart();
    // Comes first because a theme overwrites the colours, brushes and pens of the chart, its axes
    // and its series; set later, it would undo the lines below.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(colours.color(QPalette::Base));
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setFont(font());
    chart->legend()->setLabelColor(colours.color(QPalette::Text));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
        axis->setLabelsColor(colours.color(QPalette::Text));
        axis->setTitleBrush(colours.color(QPalette::Text));
        axis->setGridLineColor(colours.color(QPalette::Mid));
        axis->setLinePenColor(colours.color(QPalette::Mid));
    }
    const QList<QAbstractSeries*> series = chart->series();
    if (series.size() == 3) {
        auto* rates = qobject_cast<QLineSeries*>(series[0]);
        auto* means = qobject_cast<QLineSeries*>(series[1]);
        auto* practised = qobject_cast<QScatterSeries*>(series[2]);
        const QColor accent = colours.color(QPalette::Highlight);
        rates->setPen(QPen(accent, 2));
        QPen dashed(colours.color(QPalette::Text), 2, Qt::DashLine);
        means->setPen(dashed);
        // The palette has no role for this mark, so its orange is fixed: bright on a dark chart,
        // deep on a light one.
        practised->setColor(dark ? QColor(0xff, 0xb3, 0x47) : QColor(0xb3, 0x5c, 0x00));
        practised->setBorderColor(colours.color(QPalette::Text));
    }

    for (int row = 0; row < ui->tbCells->rowCount(); ++row) {
        for (int column = 0; column < ui->tbCells->columnCount(); ++column) {
            QTableWidgetItem* item = ui->tbCells->item(row, column);
            const QVariant share = item->data(Qt::UserRole);
            if (!share.isValid()) {
                // An empty brush leaves the cell on the table's own background.
                item->setBackground(QBrush());
                item->setForeground(colours.color(QPalette::PlaceholderText));
                continue;
            }
            // From red at none right through yellow to green at all right.
            const int hue = share.toInt() * 120 / 100;
            // A share of 50 gives hue 60, yellow, and 75 gives 90, halfway to green. The
            // brightness of 95 keeps a cell dark under light text, and 250 keeps it pale under
            // dark text.
            item->setBackground(dark ? QColor::fromHsv(hue, 160, 95)
                                     : QColor::fromHsv(hue, 75, 250));
            item->setForeground(colours.color(QPalette::Text));
        }
    }
}

// Side by side where the dialog is wide, one above the other where it is not: a small screen
// scrolls the overview rather than cut its figures.
void TfProgress::Arrange(bool wide) {
    auto* grid = ui->loOverview;
    // The boxes leave their old cells first. removeWidget neither deletes nor hides them, so they
    // can go straight back into the same grid.
    for (QWidget* box : {ui->gbCells, ui->gbSeries, ui->gbMistakes, ui->gbDays}) {
        grid->removeWidget(box);
    }
    if (wide) {
        grid->addWidget(ui->gbCells, 0, 0);
        grid->addWidget(ui->gbSeries, 0, 1);
        grid->addWidget(ui->gbMistakes, 1, 0);
        grid->addWidget(ui->gbDays, 1, 1);
    } else {
        grid->addWidget(ui->gbCells, 0, 0);
        grid->addWidget(ui->gbSeries, 1, 0);
        grid->addWidget(ui->gbMistakes, 2, 0);
        grid->addWidget(ui->gbDays, 3, 0);
    }
    // Stretch belongs to the column and outlasts its widgets, so it is set back to 0 when stacked;
    // otherwise the empty second column would still claim width.
    grid->setColumnStretch(1, wide ? 1 : 0);
    arrangedWide = wide;
}

void TfProgress::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The same limit as in the constructor. The grid is rebuilt when the width crosses it: going
    // from 900 to 870 changes nothing, going on to 850 stacks the boxes.
    const bool wide = width() >= 860;
    if (wide != arrangedWide) Arrange(wide);
}

void TfProgress::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The chart and the grid items hold colours copied from the palette, so they do not follow a
    // change by themselves.
    if (event->type() == QEvent::PaletteChange) Colour();
}

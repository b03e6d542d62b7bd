#include "tfprogress.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QTableWidgetItem>
#include <QValueAxis>
#include <algorithm>
#include <memory>
#include <vector>

#include "ui_tfprogress.h"

namespace {

// Truncated toward zero, as the score of a series is.
int Rate(std::int64_t right, std::int64_t of) {
    return of > 0 ? static_cast<int>(right * 100 / of) : 0;
}

QString RateText(std::int64_t right, std::int64_t of) {
    return of > 0 ? QStringLiteral("%1%").arg(Rate(right, of)) : QStringLiteral("–");
}

struct TRow {
    QString name;
    std::int64_t right;
    std::int64_t of;
};

// The kinds first, then the levels, in the order the table lists them.
std::vector<TRow> AccuracyRows(const TProgress& progress) {
    std::vector<TRow> rows;
    for (int kind = 1; kind <= 4; ++kind) {
        const TAccuracy& a = progress.kinds[static_cast<std::size_t>(kind - 1)];
        rows.push_back({TfProgress::KindName(kind), a.right, a.of});
    }
    for (int level = 1; level <= 3; ++level) {
        const TAccuracy& a = progress.levels[static_cast<std::size_t>(level - 1)];
        rows.push_back({TfProgress::LevelName(level), a.right, a.of});
    }
    return rows;
}

QChart* NewChart(const QString& title, const QFont& face) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont bold = face;
    bold.setBold(true);
    chart->setTitleFont(bold);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// The view takes the new chart and lets go of the empty one it was made with, which is then ours
// to delete.
void SetChart(QChartView* view, QChart* chart) {
    const std::unique_ptr<QChart> made(view->chart());
    view->setChart(chart);
}

QValueAxis* PercentAxis(const QFont& face) {
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    axis->setLabelsFont(face);
    return axis;
}

}  // namespace

TfProgress::TfProgress(const TProgress& progress, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFPROGRESS>()) {
    ui->setupUi(this);
    QFont face = font();
    face.setPixelSize(15);
    setFont(face);
    ui->tbFigures->horizontalHeader()->setFont(face);
    ui->tbFigures->verticalHeader()->setFont(face);

    ShowSeries(progress);
    ShowAccuracy(progress);
    ShowTable(progress);

    bool answered = !progress.series.empty();
    for (const TAccuracy& a : progress.kinds) answered = answered || a.of > 0;
    ui->laNote->setText(
        answered ? QStringLiteral("Accuracy over the last %1 answers of each kind and level; an "
                                  "equation passed over counts as not right.")
                       .arg(THistory::Recent)
                 : QStringLiteral("No answers in the history yet."));
    // A screen narrower than the note is no reason for the dialog to stick out of it.
    ui->laNote->setWordWrap(true);
    ui->btClose->setFocus();
}

TfProgress::~TfProgress() = default;

QString TfProgress::KindName(int kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("Equal arguments");
        case 2:
            return QStringLiteral("Logarithm = number");
        case 3:
            return QStringLiteral("Three logarithms");
        default:
            return QStringLiteral("Sum or difference = number");
    }
}

QString TfProgress::LevelName(int level) {
    switch (level) {
        case 1:
            return QStringLiteral("Elementary");
        case 2:
            return QStringLiteral("Simple");
        default:
            return QStringLiteral("Intermediate");
    }
}

void TfProgress::ShowSeries(const TProgress& progress) {
    QChart* chart = NewChart(QStringLiteral("Success rate of each series"), font());
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    points->setMarkerSize(7);
    for (const TSeriesFigure& series : progress.series) {
        const QPointF point(static_cast<qreal>(series.started.toMSecsSinceEpoch()),
                            Rate(series.score, series.count));
        line->append(point);
        points->append(point);
    }
    chart->addSeries(line);
    chart->addSeries(points);

    auto* time = new QDateTimeAxis;
    time->setLabelsFont(font());
    time->setTickCount(5);
    QDateTime first = QDateTime::currentDateTime().addDays(-1);
    QDateTime last = first.addDays(1);
    if (!progress.series.empty()) {
        // One series, or several in one minute, still get an axis of some width.
        first = progress.series.front().started.toLocalTime().addSecs(-60);
        last =
            std::max(progress.series.back().started.toLocalTime(), first.addSecs(300)).addSecs(60);
    }
    time->setRange(first, last);
    // Within one day the hours tell the series apart; over longer the days do.
    time->setFormat(first.date() == last.date() ? QStringLiteral("HH:mm")
                                                : QStringLiteral("d MMM"));
    if (first.date() == last.date()) time->setTitleText(QLocale().toString(first.date()));
    time->setTitleFont(font());
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis* rate = PercentAxis(font());
    chart->addAxis(rate, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(rate);
    }
    SetChart(ui->chSeries, chart);
    ui->chSeries->setRenderHint(QPainter::Antialiasing);
}

void TfProgress::ShowAccuracy(const TProgress& progress) {
    QChart* chart =
        NewChart(QStringLiteral("Accuracy over the last %1 answers").arg(THistory::Recent), font());
    auto* set = new QBarSet(QStringLiteral("Accuracy"));
    QStringList names;
    // Horizontal bars run from the bottom up: the last row first, so the chart reads as the table.
    const std::vector<TRow> rows = AccuracyRows(progress);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        names << (row->of > 0 ? row->name : row->name + QStringLiteral(" (none yet)"));
        *set << Rate(row->right, row->of);
    }
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);

    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    // A size smaller, so that the longest name fits beside its bar.
    QFont small = font();
    small.setPixelSize(13);
    categories->setLabelsFont(small);
    chart->addAxis(categories, Qt::AlignLeft);
    bars->attachAxis(categories);
    QValueAxis* rate = PercentAxis(font());
    chart->addAxis(rate, Qt::AlignBottom);
    bars->attachAxis(rate);
    SetChart(ui->chAccuracy, chart);
    ui->chAccuracy->setRenderHint(QPainter::Antialiasing);
}

void TfProgress::ShowTable(const TProgress& progress) {
    QTableWidget* table = ui->tbFigures;
    const std::vector<TRow> accuracy = AccuracyRows(progress);
    std::vector<TRow> rows = accuracy;
    // The newest series first, where the learner looks.
    for (auto series = progress.series.rbegin(); series != progress.series.rend(); ++series) {
        rows.push_back({QStringLiteral("Series %1")
                            .arg(QLocale().toString(series->started.toLocalTime(),
                                                    QStringLiteral("d MMM yyyy HH:mm"))),
                        series->score, series->count});
    }
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const TRow& figure = rows[static_cast<std::size_t>(row)];
        table->setVerticalHeaderItem(row, new QTableWidgetItem(figure.name));
        const QStringList cells = {QString::number(figure.right), QString::number(figure.of),
                                   RateText(figure.right, figure.of)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

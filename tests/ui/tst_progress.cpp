// The progress window on the figures of a real history in a temporary folder, each against a
// count made by hand; the ranking of mistakes and the days practised as tables of cases; the
// palette, the screen and what a screen reader is told.

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "placement.hpp"
#include "tfprogress.hpp"
#include "thistory.hpp"
#include "tprogressfigures.hpp"

namespace {

// Makes one stored answer that differs only in what the figures depend on: series, level, kind,
// verdict and mistake. The equation and its solution are the same whatever the kind, so the tests
// must not read anything from them. A `correct` without a value stands for an equation passed
// over: then neither an answer nor a verdict is set. With no `mistake` given, that field keeps its
// default.
THistoryAnswer Answer(std::int64_t series, std::int32_t level, std::int32_t kind,
                      std::optional<bool> correct, const char* mistake = nullptr) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = level;
    answer.separator = QStringLiteral(".");
    answer.kind = kind;
    answer.equation = QStringLiteral("log₂(4x + 1) = 3");
    answer.solution = QStringLiteral("7/4");
    if (correct) answer.answer = *correct ? QStringLiteral("7/4") : QStringLiteral("4");
    answer.correct = correct;
    if (mistake != nullptr) answer.mistake = QString::fromLatin1(mistake);
    return answer;
}

// Reads a whole row as text. The row must exist and each of its cells must hold an item, since
// `item()` gives null for an empty cell and the result is used at once.
QStringList Row(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
    }
    return cells;
}

// A cell of the grid on one line.
QString Cell(const QTableWidget* grid, int kind, int level) {
    // Kinds and levels count from 1, rows and columns from 0, so kind 4 at level 3 is item (3, 2).
    // The replacement works on the copy that `text()` returns and leaves the grid as it was.
    return grid->item(kind - 1, level - 1)->text().replace(QLatin1Char('\n'), QLatin1String(" | "));
}

QList<qreal> Ys(const QXYSeries* series) {
    QList<qreal> ys;
    for (const QPointF& point : series->points()) ys << point.y();
    return ys;
}

// The text must end in Z: without it, ISODate gives a local time, and the cases would depend on
// the zone of the machine.
QDateTime Utc(const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); }

using TDays = std::vector<int>;
using TStarts = std::vector<QDateTime>;
using TNames = QStringList;

// A dark palette of the kind desktops offer: light text on dark faces.
QPalette DarkPalette() {
    // `setColor` without a colour group sets the active, inactive and disabled groups alike, so
    // the colours hold whether or not the dialog is active. Base and the light text colour are the
    // two that followsThePalette() compares by value.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    return dark;
}

}  // namespace

// Lets the alias be a column of the data tables and be fetched again by QFETCH. TNames needs no
// such line, being a QStringList, which Qt knows already.
Q_DECLARE_METATYPE(TDays)
Q_DECLARE_METATYPE(TStarts)

class TstProgress : public QObject {
    Q_OBJECT

private slots:
    void figuresOfASeededHistory();
    void emptyHistory();
    // Qt Test pairs this with rankMistakes() by the _data ending and runs the test once for each
    // row it adds; a change of name must be made to both.
    void rankMistakes_data();
    void rankMistakes();
    void practisedDays_data();
    void practisedDays();
    void daysInTheWindow();
    void stages_data();
    void stages();
    void followsThePalette();
    void fitsTheScreen();
};

// Three finished series and one left open, counted by hand below.
void TstProgress::figuresOfASeededHistory() {
    // Declared before the history, so it is destroyed after it: the folder is removed only once
    // the history has gone.
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    // Four answers at level 2, two of them right, which is also the number given to EndSeries
    // below: 2 of 4 is the 50% expected of series 1.
    const auto a = history.BeginSeries(4, 2);
    QVERIFY(history.Store(Answer(*a, 2, 1, true)));
    QVERIFY(history.Store(Answer(*a, 2, 1, false, "sign")));
    QVERIFY(history.Store(Answer(*a, 2, 2, true)));
    QVERIFY(history.Store(Answer(*a, 2, 2, std::nullopt)));  // passed over: not right
    QVERIFY(history.EndSeries(*a, 2));
    // The third argument marks a series of practice. It shows later as "weak spots" in the table
    // and as the single point of the scatter series.
    const auto b = history.BeginSeries(5, 3, true);
    QVERIFY(history.Store(Answer(*b, 3, 3, false, "domain")));
    QVERIFY(history.Store(Answer(*b, 3, 3, false, "domain")));
    QVERIFY(history.Store(Answer(*b, 3, 4, false, "sum-rule")));
    QVERIFY(history.Store(Answer(*b, 3, 4, true)));
    QVERIFY(history.Store(Answer(*b, 3, 1, true)));
    QVERIFY(history.EndSeries(*b, 2));
    const auto c = history.BeginSeries(2, 3);
    QVERIFY(history.Store(Answer(*c, 3, 4, false, "unknown")));
    QVERIFY(history.Store(Answer(*c, 3, 4, true)));
    QVERIFY(history.EndSeries(*c, 1));
    // Never ended, so it gets no row in the table and no point in the chart. Its one answer still
    // counts in the grid, and its start still counts among the days.
    const auto open = history.BeginSeries(10, 1);
    QVERIFY(history.Store(Answer(*open, 1, 1, true)));

    // The dialog is built from what Progress() returns here, so every answer has to be stored
    // before this line.
    TfProgress dialog(history.Progress());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Each kind at each level over its last answers, with its stage.
    const auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("tbCells"));
    QVERIFY(grid);
    QCOMPARE(grid->verticalHeaderItem(3)->text(), QStringLiteral("Sum or difference = number"));
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Elementary"));
    // This answer comes from the series left open: the grid counts answers, whether or not their
    // series was finished.
    QCOMPARE(Cell(grid, 1, 1), QStringLiteral("100% | 1 of 1 | practising"));
    QCOMPARE(Cell(grid, 1, 2), QStringLiteral("50% | 1 of 2 | practising"));
    // One right and one passed over. The second counts as tried, which makes it 1 of 2 and not 1
    // of 1.
    QCOMPARE(Cell(grid, 2, 2), QStringLiteral("50% | 1 of 2 | practising"));
    QCOMPARE(Cell(grid, 1, 3), QStringLiteral("100% | 1 of 1 | practising"));
    // Kind 2 does occur at level 3 but has no answers there, which the grid tells apart from a
    // kind that the level does not have.
    QCOMPARE(Cell(grid, 2, 3), QStringLiteral("not yet tried"));
    QCOMPARE(Cell(grid, 3, 3), QStringLiteral("0% | 0 of 2 | practising"));
    // Gathered over two series: wrong and right in the second, wrong and right in the third, so 2
    // of 4.
    QCOMPARE(Cell(grid, 4, 3), QStringLiteral("50% | 2 of 4 | practising"));
    // These five with the seven above make up all twelve cells of the grid. The first pair is
    // written out so that the type of the list can be deduced from it.
    for (const auto& [kind, level] : {std::pair{2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}}) {
        QCOMPARE(Cell(grid, kind, level), QStringLiteral("not at this level"));
    }

    // The series by number, the newest first in the table, with the mean of the last five.
    const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbSeries"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    const auto columns = [table](int row) {
        QStringList cells = Row(table, row);
        cells.removeAt(1);  // the time it began, which is now
        return cells;
    };
    // The mean is taken over as many series as there are, up to five: 50 for the first, (50 + 40)
    // / 2 = 45 for the second, (50 + 40 + 50) / 3 = 46.67, shown as 47%, for the third.
    QCOMPARE(columns(0), QStringList({"3", "1", "2", "50%", "47%", ""}));
    QCOMPARE(columns(1), QStringList({"2", "2", "5", "40%", "45%", "weak spots"}));
    QCOMPARE(columns(2), QStringList({"1", "2", "4", "50%", "50%", ""}));

    const auto* view = dialog.findChild<QChartView*>(QStringLiteral("chSeries"));
    QVERIFY(view && view->chart());
    const QList<QAbstractSeries*> drawn = view->chart()->series();
    // The series are told apart by the order in which the chart holds them: rates, means,
    // practice. The casts below depend on that order and give null if it changes.
    QCOMPARE(drawn.size(), 3);
    const auto* rates = qobject_cast<QLineSeries*>(drawn[0]);
    const auto* means = qobject_cast<QLineSeries*>(drawn[1]);
    const auto* practice = qobject_cast<QScatterSeries*>(drawn[2]);
    QVERIFY(rates && means && practice);
    // The chart runs from the oldest series to the newest, the reverse of the table, with the
    // number of the series as x.
    QCOMPARE(Ys(rates), QList<qreal>({50, 40, 50}));
    QCOMPARE(rates->at(0).x(), 1.0);
    QCOMPARE(rates->at(2).x(), 3.0);
    QCOMPARE(Ys(means).size(), 3);
    QCOMPARE(means->at(1).y(), 45.0);
    // The chart keeps the mean unrounded, 46.666..., where the table shows 47%; hence the small
    // tolerance.
    QVERIFY(qAbs(means->at(2).y() - 140.0 / 3) < 1e-9);
    QCOMPARE(practice->count(), 1);
    // The practice series is number 2 and scored 40%, so its mark lies on the line of the rates.
    QCOMPARE(practice->at(0), QPointF(2, 40));

    // Domain twice; sum rule and sign once each, the sum rule made last; "unknown" has no rule.
    const auto* mistakes = dialog.findChild<QLabel*>(QStringLiteral("laMistakes"));
    const QString told = mistakes->accessibleDescription();
    // The five wrong answers are one sign, two domain, one sum-rule and one "unknown". The
    // equation passed over is not among them, though the grid counts it as not right.
    QVERIFY2(told.startsWith(QStringLiteral(
                 "1. Outside the domain, 2 of the last 5 wrong answers, in Three logarithms (2).")),
             qPrintable(told));
    // Sum rule and sign are level at one each. The sum rule was made in the second series and the
    // sign in the first, so the later one goes ahead.
    QVERIFY(
        told.contains(QStringLiteral("2. Sum of logarithms, 1 of the last 5 wrong answers, in "
                                     "Sum or difference = number (1).")));
    QVERIFY(told.contains(QStringLiteral("log(A) + log(B) = log(A·B)")));
    QVERIFY(told.contains(QStringLiteral("3. The sign, 1 of the last 5")));
    const auto* ranked = dialog.findChild<QTableWidget*>(QStringLiteral("tbMistakes"));
    // Three rows for five wrong answers: "unknown" adds to the total of five but gets no rank of
    // its own.
    QCOMPARE(ranked->rowCount(), 3);
    QCOMPARE(Row(ranked, 0).mid(0, 3),
             QStringList({"Outside the domain", "2", "Three logarithms (2)"}));

    // Every series began today.
    const auto* days = dialog.findChild<QTableWidget*>(QStringLiteral("tbDays"));
    QCOMPARE(days->rowCount(), THistory::PractisedDays);
    // Row 0 is today. The count is 4 and not 3 because the open series began today too.
    QCOMPARE(Row(days, 0)[1], QStringLiteral("4"));
    QCOMPARE(Row(days, 1)[1], QStringLiteral("0"));
    QVERIFY(
        dialog.findChild<QLabel*>(QStringLiteral("laRun"))
            ->text()
            .startsWith(QStringLiteral("Current run: 1 day. Practised on 1 of the last 35 days.")));

    // Every chart is named and described for a screen reader.
    for (const char* name : {"tbCells", "chSeries", "dsDays", "laMistakes"}) {
        // Looked up as plain widgets, because the four are of different classes and only the
        // accessible name and description matter here.
        const auto* chart = dialog.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(chart && !chart->accessibleName().isEmpty(), name);
        QVERIFY2(!chart->accessibleDescription().isEmpty(), name);
    }
    // Series 1 and 3 both scored 50%; the earlier of the two is named as the highest.
    QVERIFY(view->accessibleDescription().startsWith(
        QStringLiteral("Series 1 to 3. The last scored 50%, the mean of the last five is 47%; "
                       "the lowest was 40% in series 2, the highest 50% in series 1.")));

    // The button practises the kinds where the three mistakes were made, as often as they were.
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("btPractice"));
    QVERIFY(button->isEnabled());
    button->click();
    // The click closes the dialog, and what was asked for is read from Practice() afterwards.
    QVERIFY(!dialog.isVisible());
    const auto asked = dialog.Practice();
    QVERIFY(asked);
    // One weight for each kind, in order: the sign in kind 1 gives 1, kind 2 had no named mistake,
    // domain twice in kind 3 gives 2, the sum rule in kind 4 gives 1. The "unknown" answer in kind
    // 4 adds nothing, or the last would be 2.
    QCOMPARE(asked->weights, (std::array<std::int32_t, 4>{1, 0, 2, 1}));
    // A list as the regional settings join one; the C locale of the test joins with commas.
    QCOMPARE(asked->practising, QStringLiteral("Practising your mistakes: Outside the domain, "
                                               "Sum of logarithms, The sign."));
}

// The history is opened but nothing is stored, so each part of the window has to show its empty
// state instead of a figure such as a percentage of nothing.
void TstProgress::emptyHistory() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    TfProgress dialog(history.Progress());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("tbCells"));
    QCOMPARE(Cell(grid, 1, 1), QStringLiteral("not yet tried"));
    QCOMPARE(Cell(grid, 4, 3), QStringLiteral("not yet tried"));
    QCOMPARE(dialog.findChild<QTableWidget*>(QStringLiteral("tbSeries"))->rowCount(), 0);
    QCOMPARE(dialog.findChild<QTableWidget*>(QStringLiteral("tbMistakes"))->rowCount(), 0);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("laMistakes"))->text(),
             QStringLiteral("No wrong answers yet."));
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btPractice"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("laNote"))->text(),
             QStringLiteral("No answers in the history yet."));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("laRun"))
                ->text()
                .startsWith(QStringLiteral("Current run: 0 days in a row.")));
    const auto* view = dialog.findChild<QChartView*>(QStringLiteral("chSeries"));
    // The line of the rates is still in the chart, only without points, so code that takes series
    // by index finds it in an empty history as well.
    QCOMPARE(qobject_cast<QLineSeries*>(view->chart()->series().at(0))->count(), 0);
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btClose"));
    // Close must hold the focus from the start, so that Return leaves the window at once. Closed
    // this way, Practice() has no value, which tells the caller that no practice was asked for.
    QVERIFY(close->hasFocus());
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.Practice());
}

void TstProgress::rankMistakes_data() {
    QTest::addColumn<std::vector<TWrongAnswer>>("wrong");  // newest first
    QTest::addColumn<TNames>("ranked");
    QTest::addColumn<std::vector<std::int32_t>>("weights");  // of the first three
    const auto w = [](std::int32_t kind, const char* name) {
        return TWrongAnswer{kind, QString::fromLatin1(name)};
    };
    // The weights have four entries even when there is nothing to rank, one for each kind, with
    // kind 1 first.
    QTest::newRow("none") << std::vector<TWrongAnswer>{} << TNames{}
                          << std::vector<std::int32_t>{0, 0, 0, 0};
    // Domain was made in kinds 3 and 4 and adds to both; with the sum rule, kind 4 comes to 2. The
    // sum rule stands before the sign because it is the newer of two made once.
    QTest::newRow("most often first")
        << std::vector<TWrongAnswer>{w(4, "sum-rule"), w(3, "domain"), w(4, "domain"), w(2, "sign")}
        << TNames{"domain", "sum-rule", "sign"} << std::vector<std::int32_t>{0, 1, 1, 2};
    // Both were made twice. The list is newest first and opens with a sign, so the sign leads,
    // although its other occurrence is the oldest of all.
    QTest::newRow("of two as often, the one made last")
        << std::vector<TWrongAnswer>{w(1, "sign"), w(2, "power-rule"), w(2, "power-rule"),
                                     w(1, "sign")}
        << TNames{"sign", "power-rule"} << std::vector<std::int32_t>{2, 2, 0, 0};
    // "unanswered", "unknown" and an empty name are left out of both the ranking and the weights,
    // so kinds 1 and 2 stay at 0.
    QTest::newRow("no rule for an open answer or an unnamed one")
        << std::vector<TWrongAnswer>{w(1, "unanswered"), w(1, "unknown"), w(2, ""), w(2, "unknown"),
                                     w(3, "domain")}
        << TNames{"domain"} << std::vector<std::int32_t>{0, 0, 1, 0};
    // All four are ranked, but only the first three are weighted. Domain comes fourth, being the
    // oldest of those made once, so kind 3 stays at 0.
    QTest::newRow("only three practised")
        << std::vector<TWrongAnswer>{w(1, "sign"), w(2, "power-rule"), w(3, "domain"),
                                     w(4, "sum-rule"), w(4, "sum-rule")}
        << TNames{"sum-rule", "sign", "power-rule", "domain"}
        << std::vector<std::int32_t>{1, 1, 0, 2};
}

void TstProgress::rankMistakes() {
    QFETCH(std::vector<TWrongAnswer>, wrong);
    QFETCH(TNames, ranked);
    QFETCH(std::vector<std::int32_t>, weights);
    const std::vector<TMistakeCount> found = RankMistakes(wrong);
    TNames names;
    for (const TMistakeCount& mistake : found) names << mistake.name;
    QCOMPARE(names, ranked);
    // Cut to three here, since RankMistakes() returns the whole ranking. The minimum keeps the end
    // iterator inside a shorter list, such as the empty one of the first row.
    const std::vector<TMistakeCount> top(
        found.begin(),
        found.begin() + std::min<std::ptrdiff_t>(3, static_cast<std::ptrdiff_t>(found.size())));
    const std::array<std::int32_t, 4> drawn = MistakeWeights(top);
    QCOMPARE(std::vector<std::int32_t>(drawn.begin(), drawn.end()), weights);
}

void TstProgress::practisedDays_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<TStarts>("starts");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<TDays>("days");
    QTest::addColumn<int>("run");
    // Summer time ends in Berlin on 25 October 2026 (UTC+2 to UTC+1), in New York on 1 November.
    const TStarts autumn = {Utc("2026-10-24T22:30:00Z"), Utc("2026-10-25T22:30:00Z"),
                            Utc("2026-10-26T23:30:00Z")};
    // Berlin reads the three starts as 00:30 on the 25th, 23:30 on the 25th and 00:30 on the 27th.
    // The first two are 24 hours apart and yet share a date, because that day has 25 hours. The
    // counts run from the 24th to the 27th, oldest first.
    QTest::newRow("Berlin, summer time ends")
        << QByteArray("Europe/Berlin") << autumn << QDate(2026, 10, 27) << TDays{0, 2, 0, 1} << 1;
    // Here the starts fall on the 24th, 25th and 26th. Nothing was done today, the 27th, yet the
    // run is 3: a day still without practice does not end a run that reached yesterday.
    QTest::newRow("the same series in UTC")
        << QByteArray("UTC") << autumn << QDate(2026, 10, 27) << TDays{1, 1, 1, 0} << 3;
    const TStarts monthEnd = {Utc("2026-10-31T22:30:00Z"), Utc("2026-10-31T23:30:00Z"),
                              Utc("2026-11-01T22:59:00Z")};
    // At UTC+1 the starts are 23:30 on 31 October, then 00:30 and 23:59 on 1 November, which gives
    // 1 and 2 on either side of the month's end.
    QTest::newRow("Berlin, across the month's end")
        << QByteArray("Europe/Berlin") << monthEnd << QDate(2026, 11, 2) << TDays{0, 0, 1, 2, 0}
        << 2;
    // The same instants seen from New York: 18:30 and 19:30 on 31 October, still in summer time,
    // and 17:59 on 1 November after it has ended. The counts of the two days change places.
    QTest::newRow("moved to New York") << QByteArray("America/New_York") << monthEnd
                                       << QDate(2026, 11, 2) << TDays{0, 0, 2, 1, 0} << 2;
    // The days are 21 to 25 December. The gap on the 23rd cuts the run to the last two days, and
    // the 22nd no longer counts towards it.
    QTest::newRow("a day left out ends the run")
        << QByteArray("UTC")
        << TStarts{Utc("2026-12-22T10:00:00Z"), Utc("2026-12-24T10:00:00Z"),
                   Utc("2026-12-25T10:00:00Z")}
        << QDate(2026, 12, 25) << TDays{0, 1, 0, 1, 1} << 2;
    // Three days are asked for, 30 December to 1 January, so the start on 1 December falls before
    // them and is dropped. The other two are one second apart and still belong to two days.
    QTest::newRow("across the year's end, older ones left out")
        << QByteArray("UTC")
        << TStarts{Utc("2026-12-01T10:00:00Z"), Utc("2026-12-31T23:59:59Z"),
                   Utc("2027-01-01T00:00:00Z")}
        << QDate(2027, 1, 1) << TDays{0, 1, 1} << 2;
}

void TstProgress::practisedDays() {
    QFETCH(QByteArray, zone);
    QFETCH(TStarts, starts);
    QFETCH(QDate, today);
    QFETCH(TDays, days);
    QFETCH(int, run);
    // The zone is looked up by its IANA name, so the system running the test has to know it. An
    // unknown name fails here by name and not later as a puzzling count.
    const QTimeZone in(zone);
    QVERIFY2(in.isValid(), zone.constData());
    // The length of the expected list is also the number of days asked for, so a row needs no
    // column for it.
    const TDays found = PractisedDays(starts, in, today, static_cast<int>(days.size()));
    QCOMPARE(found, days);
    QCOMPARE(CurrentRun(found), run);
}

// The window counts the days of the zone it is given.
void TstProgress::daysInTheWindow() {
    TProgress progress;
    progress.practised = {Utc("2026-10-31T22:30:00Z"), Utc("2026-10-31T23:30:00Z"),
                          Utc("2026-11-01T22:59:00Z")};
    // Zone and date are given, so the result depends neither on the clock nor on the zone of the
    // machine. The dialog is never shown: its tables are filled once it is constructed.
    TfProgress dialog(progress, nullptr, QTimeZone("Europe/Berlin"), QDate(2026, 11, 2));
    const auto* days = dialog.findChild<QTableWidget*>(QStringLiteral("tbDays"));
    // The table has today on top, the reverse of the list from PractisedDays(). The date is
    // written as the locale writes it, so the expected text is made the same way.
    QCOMPARE(Row(days, 0),
             QStringList({QLocale().toString(QDate(2026, 11, 2), QLocale::LongFormat), "0"}));
    QCOMPARE(Row(days, 1)[1], QStringLiteral("2"));
    QCOMPARE(Row(days, 2)[1], QStringLiteral("1"));
    QVERIFY(
        dialog.findChild<QLabel*>(QStringLiteral("laRun"))
            ->text()
            .startsWith(QStringLiteral("Current run: 2 days in a row. Practised on 2 of the last "
                                       "35 days.")));
}

void TstProgress::stages_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("of");
    QTest::addColumn<QString>("stage");
    QTest::newRow("none") << 0 << 0 << "not yet tried";
    QTest::newRow("all wrong") << 0 << 6 << "practising";
    // Nine of nine is not enough and ten of ten in the last row is, so a full score needs ten
    // answers before it counts as sure.
    QTest::newRow("all right, too few") << 9 << 9 << "practising";
    // 17 of 20 is 85% and passes; 16 of 20 in the next row is 80% and does not. A change to the
    // limit has to be matched by these two rows.
    QTest::newRow("sure at the least") << 17 << 20 << "sure";
    QTest::newRow("just short") << 16 << 20 << "practising";
    QTest::newRow("ten of ten") << 10 << 10 << "sure";
}

void TstProgress::stages() {
    QFETCH(int, right);
    QFETCH(int, of);
    QFETCH(QString, stage);
    QCOMPARE(TfProgress::StageName(Stage(TAccuracy{right, of})), stage);
}

// The chart's theme and colours come from the palette, and follow it when it changes.
void TstProgress::followsThePalette() {
    // Kept to be put back at the end, because the palette belongs to the application and the tests
    // that run later share it.
    const QPalette light = QApplication::palette();
    TfProgress dialog{TProgress{}};
    const QChart* chart = dialog.findChild<QChartView*>(QStringLiteral("chSeries"))->chart();
    QCOMPARE(chart->theme(), QChart::ChartThemeLight);
    QCOMPARE(chart->backgroundBrush().color(), light.color(QPalette::Base));
    QApplication::setPalette(DarkPalette());
    // The change reaches the chart through events, so this waits and lets them run. Once the theme
    // has changed, the colours below are compared without waiting.
    QTRY_COMPARE(chart->theme(), QChart::ChartThemeDark);
    QCOMPARE(chart->backgroundBrush().color(), QColor(0x18, 0x18, 0x18));
    for (const QAbstractAxis* axis : chart->axes()) {
        QCOMPARE(axis->labelsColor(), QColor(0xe0, 0xe0, 0xe0));
        // Checks that the axes keep the font of the dialog after the theme has changed.
        QCOMPARE(axis->labelsFont().family(), dialog.font().family());
    }
    QApplication::setPalette(light);
    QTRY_COMPARE(chart->theme(), QChart::ChartThemeLight);
}

// On a small or scaled screen the dialog lies inside the available area, Close is in reach, and
// the overview stacks its parts to scroll rather than cut them.
void TstProgress::fitsTheScreen() {
    // Called before the dialog is shown, so that it is in force when the dialog gets its place.
    KeepDialogsOnScreen();
    TfProgress dialog{TProgress{}};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    // The frame counts as well as the contents, and the dialog may still be moved after it is
    // exposed, so the check is repeated until it holds or times out. The message gives the last
    // place and size.
    QTRY_VERIFY2(area.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(dialog.frameGeometry().x())
                                .arg(dialog.frameGeometry().y())
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())));
    for (const char* name : {"btClose", "twProgress"}) {
        const auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
        // Mapped to global coordinates, because the available area is given in those while a
        // widget's own position is relative to its parent.
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(area.contains(global), name);
    }
    auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("saOverview"));
    auto* practise = dialog.findChild<QPushButton*>(QStringLiteral("btPractice"));
    scroll->ensureWidgetVisible(practise);
    // The visible region leaves out what the scroll area clips, so it is empty if the button could
    // not be scrolled into view. Part of the button in sight is enough.
    QVERIFY(!practise->visibleRegion().isEmpty());
    // Only a narrow screen is held to the stacked layout; on one 900 or wider the widths of the
    // parts are not checked.
    if (area.width() < 900) {
        // One above the other: no part wider than the dialog.
        for (const char* name : {"gbCells", "gbSeries", "gbMistakes", "gbDays"}) {
            QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name))->width() <= dialog.width(),
                     name);
        }
    }
}

QTEST_MAIN(TstProgress)
#include "tst_progress.moc"

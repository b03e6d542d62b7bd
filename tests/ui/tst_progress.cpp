// The progress window on the figures of a real history in a temporary folder.

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tfprogress.hpp"
#include "thistory.hpp"

namespace {

THistoryAnswer Answer(std::int64_t series, std::int32_t level, std::int32_t kind,
                      std::optional<bool> correct) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = level;
    answer.separator = QStringLiteral(".");
    answer.kind = kind;
    answer.equation = QStringLiteral("log₂(4x + 1) = 3");
    answer.solution = QStringLiteral("7/4");
    if (correct) answer.answer = QStringLiteral("7/4");
    answer.correct = correct;
    return answer;
}

QStringList Row(const QTableWidget* table, int row) {
    QStringList cells{table->verticalHeaderItem(row)->text()};
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
    }
    return cells;
}

}  // namespace

class TstProgress : public QObject {
    Q_OBJECT

private slots:
    void showsTheFiguresOfTheHistory();
    void emptyHistory();
};

void TstProgress::showsTheFiguresOfTheHistory() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    // Three finished series of 4 at level 3 with 1, 2 and 4 right, and one left unfinished.
    for (const int right : {1, 2, 4}) {
        const auto series = history.BeginSeries(4, 3);
        QVERIFY(series);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(history.Store(Answer(*series, 3, 1 + i, i < right)));
        }
        QVERIFY(history.EndSeries(*series, right));
    }
    const auto open = history.BeginSeries(10, 2);
    QVERIFY(history.Store(Answer(*open, 2, 2, std::nullopt)));
    QVERIFY(history.Store(Answer(*open, 2, 1, true)));

    TfProgress dialog(history.Progress());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbFigures"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 7 + 3);
    const QList<QStringList> expected = {
        {QStringLiteral("Equal arguments"), "4", "4", "100%"},
        {QStringLiteral("Logarithm = number"), "2", "4", "50%"},  // passed over: not right
        {QStringLiteral("Three logarithms"), "1", "3", "33%"},
        {QStringLiteral("Sum or difference = number"), "1", "3", "33%"},
        {QStringLiteral("Elementary"), "0", "0", "–"},
        {QStringLiteral("Simple"), "1", "2", "50%"},
        {QStringLiteral("Intermediate"), "7", "12", "58%"},
    };
    for (int row = 0; row < expected.size(); ++row) QCOMPARE(Row(table, row), expected[row]);
    // The series newest first.
    QCOMPARE(Row(table, 7).mid(1), QStringList({"4", "4", "100%"}));
    QCOMPARE(Row(table, 9).mid(1), QStringList({"1", "4", "25%"}));
    QVERIFY(Row(table, 7)[0].startsWith(QStringLiteral("Series ")));

    const auto* seriesView = dialog.findChild<QChartView*>(QStringLiteral("chSeries"));
    QVERIFY(seriesView && seriesView->chart());
    const auto* line = qobject_cast<QLineSeries*>(seriesView->chart()->series().at(0));
    QVERIFY(line);
    QCOMPARE(line->count(), 3);
    QCOMPARE(line->at(0).y(), 25.0);
    QCOMPARE(line->at(2).y(), 100.0);
    QVERIFY(line->at(0).x() <= line->at(2).x());

    const auto* accuracyView = dialog.findChild<QChartView*>(QStringLiteral("chAccuracy"));
    QVERIFY(accuracyView && accuracyView->chart());
    const auto* bars = qobject_cast<QHorizontalBarSeries*>(accuracyView->chart()->series().at(0));
    QVERIFY(bars);
    const QBarSet* set = bars->barSets().at(0);
    QCOMPARE(set->count(), 7);
    // Drawn bottom up, so the last bar is the table's first row.
    QCOMPARE(set->at(6), 100.0);
    QCOMPARE(set->at(5), 50.0);
    QCOMPARE(set->at(0), 58.0);

    const auto* note = dialog.findChild<QLabel*>(QStringLiteral("laNote"));
    QVERIFY(note->text().contains(QStringLiteral("last 20 answers")));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btClose"));
    QVERIFY(close->hasFocus());
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void TstProgress::emptyHistory() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    TfProgress dialog(history.Progress());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbFigures"));
    QCOMPARE(table->rowCount(), 7);
    for (int row = 0; row < 7; ++row) QCOMPARE(table->item(row, 2)->text(), QStringLiteral("–"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("laNote"))->text(),
             QStringLiteral("No answers in the history yet."));
    const auto* seriesView = dialog.findChild<QChartView*>(QStringLiteral("chSeries"));
    QCOMPARE(qobject_cast<QLineSeries*>(seriesView->chart()->series().at(0))->count(), 0);
}

QTEST_MAIN(TstProgress)
#include "tst_progress.moc"

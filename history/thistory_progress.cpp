// The history's side of the progress window: the figures it reads, each through an index.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "thistory.hpp"

std::array<std::array<TAccuracy, 3>, 4> THistory::CellAccuracy() {
    std::array<std::array<TAccuracy, 3>, 4> cells{};
    if (!open) return cells;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // The inner query walks the (kind, level, id) index backwards and stops after Recent rows.
    query.prepare(QStringLiteral("SELECT coalesce(sum(verdict), 0), count(*) FROM"
                                 " (SELECT verdict FROM answers WHERE kind = ? AND level = ?"
                                 " ORDER BY id DESC LIMIT %1)")
                      .arg(Recent));
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        for (std::int32_t level = 1; level <= 3; ++level) {
            query.bindValue(0, kind);
            query.bindValue(1, level);
            if (!query.exec() || !query.next()) {
                Failed(query.lastError());
                return cells;
            }
            cells[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(level - 1)] = {
                query.value(0).toInt(), query.value(1).toInt()};
            query.finish();
        }
    }
    return cells;
}

std::vector<TWrongAnswer> THistory::WrongAnswers(int last) {
    std::vector<TWrongAnswer> wrong;
    if (!open) return wrong;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // Backwards along the rowid; a wrong answer is common enough that few rows are passed.
    query.prepare(
        QStringLiteral("SELECT kind, coalesce(mistake, '') FROM answers"
                       " WHERE verdict = 0 ORDER BY id DESC LIMIT ?"));
    query.addBindValue(last);
    if (!query.exec()) {
        Failed(query.lastError());
        return wrong;
    }
    while (query.next()) wrong.push_back({query.value(0).toInt(), query.value(1).toString()});
    return wrong;
}

std::vector<QDateTime> THistory::SeriesStarts(const QDateTime& since) {
    std::vector<QDateTime> starts;
    if (!open) return starts;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // The stored times are ISO 8601 in UTC, which sort as text.
    query.prepare(QStringLiteral("SELECT started FROM series WHERE started >= ? ORDER BY started"));
    query.addBindValue(since.toUTC().toString(Qt::ISODateWithMs));
    if (!query.exec()) {
        Failed(query.lastError());
        return starts;
    }
    while (query.next()) {
        starts.push_back(QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs));
    }
    return starts;
}

std::int64_t THistory::FinishedSeries() {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM series WHERE score IS NOT NULL")) ||
        !query.next()) {
        Failed(query.lastError());
        return 0;
    }
    return query.value(0).toLongLong();
}

TProgress THistory::Progress() {
    TProgress progress;
    if (!open) return progress;
    progress.series = SeriesFigures();
    const std::int64_t finished = FinishedSeries();
    const auto shown = static_cast<std::int64_t>(progress.series.size());
    for (std::int64_t i = 0; i < shown; ++i) {
        progress.series[static_cast<std::size_t>(i)].number = finished - shown + 1 + i;
    }
    progress.cells = CellAccuracy();
    progress.wrong = WrongAnswers();
    // A day more than shown, so that the first day shown is whole in any time zone.
    progress.practised =
        SeriesStarts(QDateTime::currentDateTimeUtc().addDays(-(PractisedDays + 1)));
    return progress;
}

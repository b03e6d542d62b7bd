#include "thistory.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// SQLite's primary result codes, as the driver hands them on in QSqlError::nativeErrorCode().
enum TSqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// How long a write waits while another Tarnello holds the file; its writes take milliseconds.
constexpr int BusyTimeoutMs = 1000;

int NativeCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString NewConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("tarnello-history-%1").arg(next++);
}

QVariant Nullable(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::QString));
}

QVariant Nullable(const std::optional<std::int32_t>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

QString Now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// Version 1 holds the two tables; version 2 adds the indexes the figures of the progress window
// read through, so they stay quick however long the history grows; version 3 marks the series of
// practice aimed at weak spots and indexes the answers of each kind at each level.
const std::array<QStringList, THistory::SchemaVersion> Migrations = {
    QStringList{
        QStringLiteral("CREATE TABLE series ("
                       " id INTEGER PRIMARY KEY,"
                       " started TEXT NOT NULL,"
                       " ended TEXT,"
                       " count INTEGER NOT NULL,"
                       " level INTEGER NOT NULL,"
                       " score INTEGER)"),
        QStringLiteral("CREATE TABLE answers ("
                       " id INTEGER PRIMARY KEY,"
                       " answered TEXT NOT NULL,"
                       " series INTEGER NOT NULL REFERENCES series (id),"
                       " level INTEGER NOT NULL,"
                       " format TEXT NOT NULL CHECK (format IN ('fraction', 'decimal')),"
                       " separator TEXT NOT NULL,"
                       " kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 4),"
                       " equation TEXT NOT NULL,"
                       " solution TEXT NOT NULL,"
                       " answer TEXT,"
                       " verdict INTEGER CHECK (verdict IN (0, 1)),"
                       " mistake TEXT,"
                       " hints INTEGER)"),
    },
    QStringList{
        QStringLiteral("CREATE INDEX answers_by_kind ON answers (kind, id)"),
        QStringLiteral("CREATE INDEX answers_by_level ON answers (level, id)"),
        QStringLiteral("CREATE INDEX answers_by_series ON answers (series)"),
        QStringLiteral("CREATE INDEX series_finished ON series (id) WHERE score IS NOT NULL"),
    },
    QStringList{
        QStringLiteral("ALTER TABLE series ADD COLUMN practice INTEGER NOT NULL DEFAULT 0"
                       " CHECK (practice IN (0, 1))"),
        QStringLiteral("CREATE INDEX answers_by_cell ON answers (kind, level, id)"),
    },
};

}  // namespace

THistory::THistory(QString folder_) : folder(std::move(folder_)), connection(NewConnectionName()) {}

THistory::~THistory() { Close(); }

QString THistory::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarnello");
}

QString THistory::FilePath() const { return folder + QStringLiteral("/history.sqlite"); }

bool THistory::IsOpen() const { return open; }

QString THistory::TakeProblem() {
    if (problem.isEmpty() || problem == told) return {};
    told = problem;
    return std::exchange(problem, {});
}

void THistory::Close() {
    open = false;
    if (!QSqlDatabase::contains(connection)) return;
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

bool THistory::Open() {
    damaged = false;
    if (OpenFile() || !damaged) return open;
    // Only a file that SQLite itself calls damaged gets here. It is kept beside the new one, with
    // its journal, so that nothing the learner did is deleted.
    Close();
    damaged = false;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = FilePath() + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = FilePath() + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    }
    if (!QFile::rename(FilePath(), aside)) {
        problem = QStringLiteral("History is not kept: %1 is damaged and cannot be moved aside.")
                      .arg(QDir::toNativeSeparators(FilePath()));
        return false;
    }
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(FilePath() + journal)) {
            QFile::rename(FilePath() + journal, aside + journal);
        }
    }
    movedAside = aside;
    problem.clear();
    return OpenFile();
}

bool THistory::OpenFile() {
    Close();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        problem = QStringLiteral(
            "History is not kept: the SQLite driver of Qt is missing (Debian package "
            "libqt6sql6-sqlite).");
        return false;
    }
    if (!QDir().mkpath(folder)) {
        problem = QStringLiteral("History is not kept: the folder %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(FilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) error = db.lastError();
    }
    if (error.isValid()) {
        Close();
        return Fail(error);
    }
    open = true;
    // WAL lets a second Tarnello read while this one writes; FULL syncs each commit to the disk,
    // so a power cut cannot take back a verdict the window has shown. The schema comes first:
    // a file of a newer Tarnello is left exactly as it is.
    if (!Migrate() || !Exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !Exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
        Close();
        return false;
    }
    return true;
}

QString THistory::TakeMovedAside() { return std::exchange(movedAside, {}); }

bool THistory::Exec(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (query.exec(statement)) return true;
    return Fail(query.lastError());
}

bool THistory::Migrate() {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return Fail(query.lastError());
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        // A later Tarnello wrote it; leave its file as it is rather than guess at its schema.
        problem =
            QStringLiteral("History is not kept: %1 was written by a newer Tarnello (schema %2).")
                .arg(QDir::toNativeSeparators(FilePath()))
                .arg(version);
        return false;
    }
    for (int step = version; step < SchemaVersion; ++step) {
        if (!db.transaction()) return Fail(db.lastError());
        bool done = true;
        for (const QString& statement : Migrations[static_cast<std::size_t>(step)]) {
            done = done && Exec(statement);
        }
        done = done && Exec(QStringLiteral("PRAGMA user_version = %1").arg(step + 1));
        if (!done) {
            db.rollback();
            return false;
        }
        if (!db.commit()) return Fail(db.lastError());
    }
    return true;
}

// Keeps the message of a failed statement. Always false, so that callers can return it.
bool THistory::Fail(const QSqlError& error) {
    const QString file = QDir::toNativeSeparators(FilePath());
    switch (NativeCode(error)) {
        case Corrupt:
        case NotADatabase:
            damaged = true;
            problem = QStringLiteral("History: %1 is damaged.").arg(file);
            break;
        case Busy:
        case Locked:
            problem = QStringLiteral(
                "History: another Tarnello is holding the file; this equation is not kept.");
            break;
        case Full:
            problem = QStringLiteral("History: the disk is full; this equation is not kept.");
            break;
        case ReadOnly:
        case CantOpen:
            problem = QStringLiteral("History is not kept: %1 cannot be written.").arg(file);
            break;
        default:
            problem = QStringLiteral("History: %1 could not be written (%2).")
                          .arg(file, error.text().trimmed());
            break;
    }
    return false;
}

// A write that found the file damaged starts a new one, so the next equation is kept again.
bool THistory::Written(QSqlQuery& query) {
    if (query.exec()) {
        told.clear();
        return true;
    }
    Fail(query.lastError());
    if (damaged) Open();
    return false;
}

std::optional<std::int64_t> THistory::BeginSeries(std::int32_t count, std::int32_t level,
                                                  bool practice) {
    if (!open) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(
        QStringLiteral("INSERT INTO series (started, count, level, practice) VALUES (?, ?, ?, ?)"));
    query.addBindValue(Now());
    query.addBindValue(count);
    query.addBindValue(level);
    query.addBindValue(practice ? 1 : 0);
    if (!Written(query)) return std::nullopt;
    return query.lastInsertId().toLongLong();
}

bool THistory::EndSeries(std::int64_t series, std::int32_t score) {
    if (!open) return false;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("UPDATE series SET ended = ?, score = ? WHERE id = ?"));
    query.addBindValue(Now());
    query.addBindValue(score);
    query.addBindValue(QVariant::fromValue(series));
    return Written(query);
}

bool THistory::Store(const THistoryAnswer& answer) {
    if (!open) return false;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // One statement outside a transaction is a transaction of its own, committed when it ends.
    query.prepare(QStringLiteral(
        "INSERT INTO answers (answered, series, level, format, separator, kind, equation,"
        " solution, answer, verdict, mistake, hints) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(Now());
    query.addBindValue(QVariant::fromValue(answer.series));
    query.addBindValue(answer.level);
    query.addBindValue(answer.decimal ? QStringLiteral("decimal") : QStringLiteral("fraction"));
    query.addBindValue(answer.separator);
    query.addBindValue(answer.kind);
    query.addBindValue(answer.equation);
    query.addBindValue(answer.solution);
    query.addBindValue(Nullable(answer.answer));
    query.addBindValue(answer.correct ? QVariant(*answer.correct ? 1 : 0)
                                      : QVariant(QMetaType(QMetaType::Int)));
    query.addBindValue(Nullable(answer.mistake));
    query.addBindValue(Nullable(answer.hints));
    return Written(query);
}

bool THistory::Clear() {
    if (!open) return false;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.transaction()) return Fail(db.lastError());
    if (!Exec(QStringLiteral("DELETE FROM answers")) ||
        !Exec(QStringLiteral("DELETE FROM series"))) {
        db.rollback();
        return false;
    }
    if (!db.commit()) return Fail(db.lastError());
    // The rows are gone from the tables; VACUUM takes them off the disk as well.
    Exec(QStringLiteral("VACUUM"));
    told.clear();
    return true;
}

std::int64_t THistory::AnswerCount() {
    if (!open) return 0;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) {
        Fail(query.lastError());
        return 0;
    }
    return query.value(0).toLongLong();
}

std::vector<TSeriesFigure> THistory::SeriesFigures(int last) {
    std::vector<TSeriesFigure> figures;
    if (!open) return figures;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, started, count, score, practice FROM series"
                       " WHERE score IS NOT NULL ORDER BY id DESC LIMIT ?"));
    query.addBindValue(last);
    if (!query.exec()) {
        Fail(query.lastError());
        return figures;
    }
    while (query.next()) {
        figures.push_back({query.value(0).toLongLong(),
                           QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs),
                           query.value(2).toInt(), query.value(3).toInt(),
                           query.value(4).toInt() != 0});
    }
    std::reverse(figures.begin(), figures.end());
    return figures;
}

std::optional<TAccuracy> THistory::Accuracy(const QString& column, std::int32_t value) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // The inner query walks the (column, id) index backwards and stops after Recent rows.
    query.prepare(QStringLiteral("SELECT coalesce(sum(verdict), 0), count(*) FROM"
                                 " (SELECT verdict FROM answers WHERE %1 = ?"
                                 " ORDER BY id DESC LIMIT %2)")
                      .arg(column)
                      .arg(Recent));
    query.addBindValue(value);
    if (!query.exec() || !query.next()) {
        Fail(query.lastError());
        return std::nullopt;
    }
    return TAccuracy{query.value(0).toInt(), query.value(1).toInt()};
}

std::array<TAccuracy, 4> THistory::KindAccuracy() {
    std::array<TAccuracy, 4> figures{};
    for (std::int32_t kind = 1; open && kind <= 4; ++kind) {
        if (const auto accuracy = Accuracy(QStringLiteral("kind"), kind)) {
            figures[static_cast<std::size_t>(kind - 1)] = *accuracy;
        }
    }
    return figures;
}

std::array<TAccuracy, 3> THistory::LevelAccuracy() {
    std::array<TAccuracy, 3> figures{};
    for (std::int32_t level = 1; open && level <= 3; ++level) {
        if (const auto accuracy = Accuracy(QStringLiteral("level"), level)) {
            figures[static_cast<std::size_t>(level - 1)] = *accuracy;
        }
    }
    return figures;
}

std::optional<std::array<std::int32_t, 4>> WeakSpotWeights(const std::array<TAccuracy, 4>& kinds,
                                                           std::int32_t level) {
    static constexpr std::array<std::int32_t, 3> kindsOfLevel = {1, 2, 4};
    const auto drawn =
        static_cast<std::size_t>(kindsOfLevel.at(static_cast<std::size_t>(level - 1)));
    std::array<std::int32_t, 4> weights{};
    bool practised = false;
    for (std::size_t kind = 0; kind < drawn; ++kind) {
        practised = practised || kinds[kind].of > 0;
        weights[kind] = 1 + THistory::Recent - kinds[kind].right;
    }
    if (!practised) return std::nullopt;
    return weights;
}

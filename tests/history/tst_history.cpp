// The history on a real SQLite file in a temporary folder: what it stores, how it reads back, and
// how it keeps going when the file or the disk fails it.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include "thistory.hpp"

namespace {

THistoryAnswer Answer(std::int64_t series, std::int32_t kind, std::optional<bool> correct,
                      std::int32_t level = 3) {
    THistoryAnswer answer;
    answer.series = series;
    answer.level = level;
    answer.separator = QStringLiteral(".");
    answer.kind = kind;
    answer.equation = QStringLiteral("log₃(7x - 7) = log₃(x + 8)");
    answer.solution = QStringLiteral("5/2");
    if (correct) answer.answer = *correct ? QStringLiteral("5/2") : QStringLiteral("2");
    answer.correct = correct;
    return answer;
}

using TKinds = std::array<TAccuracy, 4>;
using TWeights = std::optional<std::array<std::int32_t, 4>>;

// A connection of the test's own to the file, as a second program would have.
class TPeek {
public:
    explicit TPeek(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) qFatal("cannot open %s", qPrintable(path));
    }
    ~TPeek() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    TPeek(const TPeek&) = delete;
    TPeek& operator=(const TPeek&) = delete;

    QVariant Value(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(statement) || !query.next()) return {};
        return query.value(0);
    }

private:
    QString name = QStringLiteral("peek");
};

QVariant Value(const QString& path, const QString& statement) {
    TPeek peek(path);
    return peek.Value(statement);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Sqlite3() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) qFatal("sqlite3 is missing: scripts/ensure-packages installs it");
    return program;
}

// The connection the history opened on its file, found as any program in the process could.
QSqlDatabase ConnectionOf(const THistory& history) {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == history.FilePath()) return db;
    }
    return {};
}

}  // namespace

class TstHistory : public QObject {
    Q_OBJECT

private slots:
    void storesEveryColumn();
    void survivesReopening();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void unwritable_data();
    void unwritable();
    void fullDiskLosesOnlyThatEquation();
    void secondProgramHoldingTheFile();
    void twoHistoriesOnOneFile();
    void olderSchemaIsMigrated();
    void othersFilesAreLeftAlone_data();
    void othersFilesAreLeftAlone();
    void folderIsNeverALink();
    void privateWhateverTheUmask_data();
    void privateWhateverTheUmask();
    void exportWritesCsv();
    void exportNeverReplacesUnasked_data();
    void exportNeverReplacesUnasked();
    void clearRemovesEverything();
    void figuresOverTheRecentAnswers();
    void seriesFigures();
    void weakSpotWeights_data();
    void weakSpotWeights();

private:
    QTemporaryDir dir;
};

void TstHistory::storesEveryColumn() {
    const QString folder = dir.filePath(QStringLiteral("columns"));
    THistory history(folder);
    QVERIFY(history.Open());
    QCOMPARE(history.FilePath(), folder + QStringLiteral("/history.sqlite"));
    const auto series = history.BeginSeries(3, 2);
    QVERIFY(series);

    THistoryAnswer right = Answer(*series, 2, true, 2);
    right.decimal = true;
    right.separator = QStringLiteral(",");
    right.solution = QStringLiteral("0,5; 2");
    right.answer = QStringLiteral("2; 0,50");
    right.mistake = QStringLiteral("sign");
    right.hints = 2;
    QVERIFY(history.Store(right));
    QVERIFY(history.Store(Answer(*series, 1, false, 2)));
    QVERIFY(history.Store(Answer(*series, 1, std::nullopt, 2)));
    QVERIFY(history.EndSeries(*series, 1));
    QCOMPARE(history.AnswerCount(), 3);
    QCOMPARE(history.TakeProblem(), QString());

    TPeek peek(history.FilePath());
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA user_version")).toInt(), THistory::SchemaVersion);
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(
        peek.Value(QStringLiteral("SELECT group_concat(series || '|' || level || '|' || format"
                                  " || '|' || separator || '|' || kind || '|' || solution || '|'"
                                  " || answer || '|' || verdict || '|' || mistake || '|' || hints)"
                                  " FROM answers WHERE id = 1"))
            .toString(),
        QStringLiteral("1|2|decimal|,|2|0,5; 2|2; 0,50|1|sign|2"));
    QCOMPARE(peek.Value(QStringLiteral("SELECT equation FROM answers WHERE id = 2")).toString(),
             QStringLiteral("log₃(7x - 7) = log₃(x + 8)"));
    QCOMPARE(peek.Value(QStringLiteral("SELECT verdict FROM answers WHERE id = 2")).toInt(), 0);
    // Passed over: no answer, no verdict; no diagnosis and no hints where none were given.
    QCOMPARE(peek.Value(QStringLiteral("SELECT count(*) FROM answers WHERE id = 3 AND answer IS"
                                       " NULL AND verdict IS NULL AND mistake IS NULL AND hints IS"
                                       " NULL"))
                 .toInt(),
             1);
    QCOMPARE(peek.Value(QStringLiteral("SELECT count || ' ' || level || ' ' || score || ' ' ||"
                                       " (ended >= started) FROM series"))
                 .toString(),
             QStringLiteral("3 2 1 1"));
    const QDateTime answered = QDateTime::fromString(
        peek.Value(QStringLiteral("SELECT answered FROM answers WHERE id = 1")).toString(),
        Qt::ISODateWithMs);
    QVERIFY(answered.isValid());
    QVERIFY(qAbs(answered.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TstHistory::survivesReopening() {
    const QString folder = dir.filePath(QStringLiteral("reopen"));
    {
        THistory history(folder);
        QVERIFY(history.Open());
        const auto series = history.BeginSeries(2, 1);
        QVERIFY(series);
        QVERIFY(history.Store(Answer(*series, 1, true, 1)));
    }
    THistory history(folder);
    QVERIFY(history.Open());
    QCOMPARE(history.AnswerCount(), 1);
    const auto next = history.BeginSeries(2, 1);
    QVERIFY(next);
    QVERIFY(history.Store(Answer(*next, 2, false, 1)));
    QCOMPARE(Value(history.FilePath(), QStringLiteral("SELECT group_concat(series) FROM answers"))
                 .toString(),
             QStringLiteral("1,2"));
}

void TstHistory::damagedFileIsMovedAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a database") << QByteArray("these are a learner's notes, not SQLite\n");
    QTest::newRow("random bytes") << QByteArray(4096, '\x5a');

    // A real history cut short after its first page: SQLite reads the header and finds the rest
    // malformed.
    QTemporaryDir source;
    {
        THistory history(source.path());
        if (!history.Open()) qFatal("cannot make a history to cut");
        const auto series = history.BeginSeries(1, 3);
        for (int i = 0; i < 200; ++i) history.Store(Answer(*series, 1 + i % 4, true));
    }
    QTest::newRow("cut short")
        << Contents(source.filePath(QStringLiteral("history.sqlite"))).left(4096 + 100);
}

void TstHistory::damagedFileIsMovedAside() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    Write(path, bytes);

    THistory history(folder.path());
    QVERIFY(history.Open());
    const QString aside = history.TakeMovedAside();
    QVERIFY(aside.startsWith(path + QStringLiteral(".corrupt-")));
    QCOMPARE(Contents(aside), bytes);
    QCOMPARE(history.TakeMovedAside(), QString());  // told once
    QCOMPARE(history.TakeProblem(), QString());

    const auto series = history.BeginSeries(1, 3);
    QVERIFY(series);
    QVERIFY(history.Store(Answer(*series, 1, true)));
    QCOMPARE(Value(path, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);

    // A second damaged file on the same day is kept beside the first, not over it.
    history.Close();
    Write(path, bytes);
    QVERIFY(history.Open());
    const QString second = history.TakeMovedAside();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != aside);
    QCOMPARE(Contents(aside), bytes);
}

void TstHistory::unwritable_data() {
    QTest::addColumn<QString>("setUp");
    QTest::newRow("folder is a file") << QStringLiteral("file");
    QTest::newRow("database is a folder") << QStringLiteral("folder");
    QTest::newRow("read-only folder") << QStringLiteral("mode");
}

void TstHistory::unwritable() {
    QFETCH(QString, setUp);
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("tarnello"));
    if (setUp == QLatin1String("file")) {
        Write(base.filePath(QStringLiteral("blocked")), "a file where a folder should be");
        folder = base.filePath(QStringLiteral("blocked/tarnello"));
    } else if (setUp == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/history.sqlite")));
    } else {
        if (geteuid() == 0) QSKIP("root writes into a read-only folder all the same");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(qPrintable(folder), 0500) == 0);
    }

    THistory history(folder);
    QVERIFY(!history.Open());
    QVERIFY(!history.IsOpen());
    const QString problem = history.TakeProblem();
    QVERIFY2(problem.startsWith(QStringLiteral("History is not kept: ")), qPrintable(problem));
    QCOMPARE(history.TakeProblem(), QString());
    // Everything after goes on quietly, and nothing was moved or made.
    QVERIFY(!history.BeginSeries(1, 3));
    QVERIFY(!history.Store(Answer(1, 1, true)));
    QCOMPARE(history.TakeMovedAside(), QString());
    if (setUp == QLatin1String("mode")) chmod(qPrintable(folder), 0700);
}

// max_page_count caps the file as a full disk would; SQLite answers with the same error.
void TstHistory::fullDiskLosesOnlyThatEquation() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(1000, 3);
    QVERIFY(series);
    QSqlQuery cap(ConnectionOf(history));
    QVERIFY(cap.exec(QStringLiteral("PRAGMA max_page_count")));
    QVERIFY(cap.next());
    QVERIFY(cap.exec(QStringLiteral("PRAGMA page_count")));
    QVERIFY(cap.next());
    const int pages = cap.value(0).toInt();
    QVERIFY(cap.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));

    int stored = 0;
    bool failed = false;
    for (int i = 0; i < 1000 && !failed; ++i) {
        failed = !history.Store(Answer(*series, 1, true));
        stored += failed ? 0 : 1;
    }
    QVERIFY(failed);
    QCOMPARE(history.TakeProblem(),
             QStringLiteral("History: the disk is full; this equation is not kept."));
    QVERIFY(!history.Store(Answer(*series, 1, true)));
    QCOMPARE(history.TakeProblem(), QString());  // the same fault is told once
    QCOMPARE(history.AnswerCount(), stored);

    QVERIFY(cap.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    QVERIFY(history.Store(Answer(*series, 1, true)));
    QCOMPARE(history.AnswerCount(), stored + 1);
}

// sqlite3 in a process of its own holds the write lock, as another Tarnello in mid-write would.
// What is stored meanwhile waits, is told once, and goes in, in order, once the lock is let go:
// the series gets its end.
void TstHistory::secondProgramHoldingTheFile() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(5, 3);
    QVERIFY(series);
    QVERIFY(history.Store(Answer(*series, 1, true)));

    QProcess other;
    other.start(Sqlite3(), {history.FilePath()});
    QVERIFY(other.waitForStarted());
    other.write(
        ".timeout 5000\nBEGIN IMMEDIATE;\n"
        "INSERT INTO series (started, count, level) VALUES ('other', 1, 1);\n"
        "SELECT 'held';\n");
    QVERIFY(other.waitForReadyRead(5000));
    QCOMPARE(other.readAll().trimmed(), QByteArray("held"));

    QVERIFY(!history.Store(Answer(*series, 2, false)));
    QCOMPARE(history.TakeProblem(),
             QStringLiteral("History: another program is holding the file; what is answered "
                            "now is kept as soon as it lets go."));
    QVERIFY(!history.Store(Answer(*series, 3, true)));
    QVERIFY(!history.EndSeries(*series, 2));
    QCOMPARE(history.Waiting(), std::size_t{3});
    QCOMPARE(history.TakeProblem(), QString());  // told once

    other.write("COMMIT;\n.quit\n");
    QVERIFY(other.waitForFinished(5000));
    QTRY_COMPARE(history.Waiting(), std::size_t{0});
    QCOMPARE(history.TakeProblem(), QString());
    TPeek peek(history.FilePath());
    QCOMPARE(peek.Value(QStringLiteral("SELECT group_concat(kind) FROM (SELECT kind FROM answers"
                                       " ORDER BY id)"))
                 .toString(),
             QStringLiteral("1,2,3"));
    QCOMPARE(peek.Value(QStringLiteral("SELECT group_concat(count || ':' || ifnull(score, '-'))"
                                       " FROM series"))
                 .toString(),
             QStringLiteral("5:2,1:-"));

    // Still held when the history closes: it waits longer then, rather than lose the answer.
    const auto next = history.BeginSeries(1, 3);
    QProcess again;
    again.start(Sqlite3(), {history.FilePath()});
    QVERIFY(again.waitForStarted());
    again.write(".timeout 5000\nBEGIN IMMEDIATE;\nSELECT 'held';\n");
    QVERIFY(again.waitForReadyRead(5000));
    QVERIFY(!history.Store(Answer(*next, 4, true)));
    again.write(".shell sleep 0.3\nCOMMIT;\n.quit\n");
    QVERIFY(again.waitForBytesWritten(1000));
    history.Close();
    QVERIFY(again.waitForFinished(5000));
    QCOMPARE(peek.Value(QStringLiteral("SELECT count(*) FROM answers WHERE kind = 4")).toInt(), 1);
}

void TstHistory::twoHistoriesOnOneFile() {
    QTemporaryDir folder;
    THistory first(folder.path());
    THistory second(folder.path());
    QVERIFY(first.Open());
    QVERIFY(second.Open());
    const auto a = first.BeginSeries(10, 3);
    const auto b = second.BeginSeries(10, 2);
    QVERIFY(a && b);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(first.Store(Answer(*a, 1 + i % 4, i % 2 == 0)));
        QVERIFY(second.Store(Answer(*b, 1 + i % 2, true, 2)));
    }
    QCOMPARE(first.AnswerCount(), 20);
    QCOMPARE(second.AnswerCount(), 20);
    QCOMPARE(Value(first.FilePath(), QStringLiteral("SELECT count(DISTINCT series) FROM answers"))
                 .toInt(),
             2);
    QCOMPARE(first.LevelAccuracy()[1].right, 10);
}

void TstHistory::olderSchemaIsMigrated() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    QProcess load;
    load.setStandardInputFile(QFINDTESTDATA("version1.sql"));
    load.start(Sqlite3(), {path});
    QVERIFY(load.waitForFinished());
    QCOMPARE(load.exitCode(), 0);
    QCOMPARE(Value(path, QStringLiteral("PRAGMA user_version")).toInt(), 1);

    THistory history(folder.path());
    QVERIFY(history.Open());
    QCOMPARE(history.AnswerCount(), 2);
    QCOMPARE(history.KindAccuracy()[3].of, 1);
    const auto series = history.BeginSeries(1, 3);
    QVERIFY(series);
    QVERIFY(history.Store(Answer(*series, 3, true)));
    history.Close();

    TPeek peek(path);
    QCOMPARE(peek.Value(QStringLiteral("SELECT max(series) FROM answers")).toInt(), 2);
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA user_version")).toInt(), THistory::SchemaVersion);
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA application_id")).toInt(), THistory::ApplicationId);
    QCOMPARE(peek.Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
                                       " AND name LIKE 'answers_by_%'"))
                 .toInt(),
             4);
    // The series of an older file were no practice of weak spots; a new one may be.
    QCOMPARE(peek.Value(QStringLiteral("SELECT group_concat(practice) FROM series")).toString(),
             QStringLiteral("0,0"));
    QCOMPARE(peek.Value(QStringLiteral("SELECT solution FROM answers WHERE id = 2")).toString(),
             QStringLiteral("-4; 4"));
}

void TstHistory::othersFilesAreLeftAlone_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("readable");
    const QString ours = QString::number(THistory::ApplicationId);
    const QString another = QStringLiteral(
        "PRAGMA journal_mode = WAL; PRAGMA application_id = 1234;"
        " CREATE TABLE notes (id INTEGER PRIMARY KEY, text); INSERT INTO notes (text) VALUES"
        " ('not a learner''s answer');");
    // Another program's tables that happen to have our names, with no mark at all.
    const QString clashing = QStringLiteral(
        "CREATE TABLE series (id, started); CREATE TABLE answers (x); PRAGMA user_version = 2;");
    const QString unmarkedWal =
        QStringLiteral("PRAGMA journal_mode = WAL; CREATE TABLE t (x); INSERT INTO t VALUES (1);");
    QTest::newRow("marked by another program")
        << another << false << "belongs to another program" << false;
    QTest::newRow("our table names, no mark")
        << clashing << false << "belongs to another program" << false;
    QTest::newRow("unmarked, in WAL mode")
        << unmarkedWal << false << "belongs to another program" << false;
    QTest::newRow("a newer Tarnello's")
        << QStringLiteral(
               "PRAGMA application_id = %1; CREATE TABLE answers (x);"
               " PRAGMA user_version = 9;")
               .arg(ours)
        << false << "was written by a newer Tarnello" << true;
    QTest::newRow("symbolic link to another program's file")
        << another << true << "is a symbolic link" << false;
    QTest::newRow("symbolic link to an empty file")
        << QString() << true << "is a symbolic link" << false;
}

// A file that is not ours is never written, not even switched to WAL: byte for byte as it was,
// with no journal left beside it. A newer Tarnello's file can still be read.
void TstHistory::othersFilesAreLeftAlone() {
    QFETCH(QString, made);
    QFETCH(bool, link);
    QFETCH(QString, told);
    QFETCH(bool, readable);
    QTemporaryDir folder;
    const QString other =
        folder.filePath(link ? QStringLiteral("other.db") : QStringLiteral("history.sqlite"));
    QProcess make;
    make.start(Sqlite3(), {other, made.isEmpty() ? QStringLiteral("VACUUM;") : made});
    QVERIFY(make.waitForFinished());
    QCOMPARE(make.exitCode(), 0);
    if (made.isEmpty()) Write(other, {});
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    if (link) QVERIFY(QFile::link(other, path));
    const QByteArray before = Contents(other);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::System);

    THistory history(folder.path());
    QVERIFY(!history.Open());
    QVERIFY(!history.IsWritable());
    QCOMPARE(history.IsOpen(), readable);
    const QString problem = history.TakeProblem();
    QVERIFY2(problem.startsWith(QStringLiteral("History is not kept: ")) && problem.contains(told),
             qPrintable(problem));
    QVERIFY(!history.BeginSeries(1, 3));
    QVERIFY(!history.Store(Answer(1, 1, true)));
    QVERIFY(!history.Clear());
    QCOMPARE(history.TakeMovedAside(), QString());
    history.Close();
    QCOMPARE(Contents(other), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), files);
    QCOMPARE(QFileInfo(path).isSymLink(), link);
}

void TstHistory::folderIsNeverALink() {
    QTemporaryDir base;
    const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString folder = base.filePath(QStringLiteral("tarnello"));
    QVERIFY(QFile::link(elsewhere, folder));
    THistory history(folder);
    QVERIFY(!history.Open());
    QVERIFY(history.TakeProblem().contains(QStringLiteral("is a symbolic link")));
    QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot));
}

void TstHistory::privateWhateverTheUmask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("earlier");  // folder and file left readable by an earlier Tarnello
    QTest::newRow("umask 022") << 022 << false;
    QTest::newRow("umask 000") << 0 << false;
    QTest::newRow("umask 077") << 077 << false;
    QTest::newRow("left 0755 and 0644 before") << 022 << true;
}

void TstHistory::privateWhateverTheUmask() {
    QFETCH(int, mask);
    QFETCH(bool, earlier);
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("data/tarnello"));
    if (earlier) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(qPrintable(folder), 0755) == 0);
        QProcess make;
        make.start(Sqlite3(),
                   {folder + QStringLiteral("/history.sqlite"), QStringLiteral("VACUUM;")});
        QVERIFY(make.waitForFinished());
        QVERIFY(chmod(qPrintable(folder + QStringLiteral("/history.sqlite")), 0644) == 0);
    }
    const mode_t was = umask(static_cast<mode_t>(mask));
    THistory history(folder);
    const bool opened = history.Open();
    const auto series = history.BeginSeries(1, 3);
    const bool stored = series && history.Store(Answer(*series, 1, true));
    umask(was);
    QVERIFY(opened && stored);
    const auto mode = [](const QString& path) {
        struct stat status {};
        return stat(qPrintable(path), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    QCOMPARE(mode(folder), 0700);
    if (!earlier) QCOMPARE(mode(base.filePath(QStringLiteral("data"))), 0700);
    for (const char* file : {"/history.sqlite", "/history.sqlite-wal", "/history.sqlite-shm"}) {
        QCOMPARE(mode(folder + QLatin1String(file)), 0600);
    }
}

void TstHistory::exportWritesCsv() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(3, 3);
    THistoryAnswer comma = Answer(*series, 4, false);
    comma.decimal = true;
    comma.separator = QStringLiteral(",");
    comma.solution = QStringLiteral("0,5");
    comma.answer = QStringLiteral("say \"half\"\nor 0,5");
    QVERIFY(history.Store(comma));
    QVERIFY(history.Store(Answer(*series, 1, std::nullopt)));

    const QString path = folder.filePath(QStringLiteral("history.csv"));
    QVERIFY(history.Export(path, false));
    const QList<QByteArray> lines = Contents(path).split('\n');
    QCOMPARE(lines.size(),
             5);  // the header and two rows, one with a line break, each ended by CRLF
    QCOMPARE(lines[4], QByteArray());
    QCOMPARE(lines[0], QByteArray("answered,series,level,format,separator,kind,equation,solution,"
                                  "answer,verdict,mistake,hints\r"));
    // Commas, quotes and line breaks in quotes, the quotes doubled; the subscripts in UTF-8.
    QVERIFY(lines[1].endsWith(QString::fromUtf8(",1,3,decimal,\",\",4,log₃(7x - 7) = log₃(x + 8),"
                                                "\"0,5\",\"say \"\"half\"\"")
                                  .toUtf8()));
    QCOMPARE(lines[2], QByteArray("or 0,5\",0,,\r"));
    QVERIFY(lines[3].endsWith(QString::fromUtf8(",1,3,fraction,.,1,log₃(7x - 7) = log₃(x + 8),"
                                                "5/2,,,,\r")
                                  .toUtf8()));
    QVERIFY(lines[3].startsWith(QDateTime::currentDateTimeUtc().toString(u"yyyy-").toUtf8()));
}

void TstHistory::exportNeverReplacesUnasked_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("written");
    QTest::newRow("new file") << QStringLiteral("new") << false << true;
    QTest::newRow("existing, not asked") << QStringLiteral("file") << false << false;
    QTest::newRow("existing, asked") << QStringLiteral("file") << true << true;
    QTest::newRow("folder, asked") << QStringLiteral("folder") << true << false;
    QTest::newRow("fifo, asked") << QStringLiteral("fifo") << true << false;
    QTest::newRow("missing folder") << QStringLiteral("nowhere") << false << false;
}

void TstHistory::exportNeverReplacesUnasked() {
    QFETCH(QString, target);
    QFETCH(bool, replace);
    QFETCH(bool, written);
    QTemporaryDir folder;
    THistory history(folder.filePath(QStringLiteral("data")));
    QVERIFY(history.Open());
    QVERIFY(history.Store(Answer(*history.BeginSeries(1, 3), 1, true)));

    QString path = folder.filePath(QStringLiteral("out.csv"));
    if (target == QLatin1String("file")) Write(path, "the learner's own file");
    if (target == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
    if (target == QLatin1String("fifo")) QVERIFY(mkfifo(qPrintable(path), 0600) == 0);
    if (target == QLatin1String("nowhere")) path = folder.filePath(QStringLiteral("no/out.csv"));

    QCOMPARE(history.Export(path, replace), written);
    const QFileInfo after(path);
    if (written) {
        QVERIFY(Contents(path).startsWith("answered,"));
        QCOMPARE(history.TakeProblem(), QString());
    } else {
        QVERIFY(history.TakeProblem().startsWith(QStringLiteral("History not exported: ")));
        if (target == QLatin1String("file")) QCOMPARE(Contents(path), "the learner's own file");
        if (target == QLatin1String("folder")) QVERIFY(after.isDir());
        if (target == QLatin1String("fifo")) QVERIFY(!after.isFile() && after.exists());
    }
}

void TstHistory::clearRemovesEverything() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(3, 3);
    for (int i = 0; i < 50; ++i) QVERIFY(history.Store(Answer(*series, 1 + i % 4, true)));
    QVERIFY(history.EndSeries(*series, 3));
    QVERIFY(history.Clear());
    QCOMPARE(history.AnswerCount(), 0);
    QVERIFY(history.SeriesFigures().empty());
    QCOMPARE(history.KindAccuracy()[0].of, 0);
    // Gone from the file too, not only from the tables.
    QVERIFY(!Contents(history.FilePath()).contains("7x - 7"));
    QVERIFY(history.Store(Answer(*history.BeginSeries(1, 3), 2, true)));
    QCOMPARE(history.AnswerCount(), 1);
}

void TstHistory::figuresOverTheRecentAnswers() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(100, 3);
    // Kind 3: ten wrong long ago, then 20 right; only the last 20 count.
    for (int i = 0; i < 10; ++i) QVERIFY(history.Store(Answer(*series, 3, false)));
    for (int i = 0; i < 20; ++i) QVERIFY(history.Store(Answer(*series, 3, true)));
    // Kind 2 at level 2: 3 right, 1 wrong, 1 passed over.
    for (const std::optional<bool> verdict :
         {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>(),
          std::optional<bool>(true), std::optional<bool>(true)}) {
        QVERIFY(history.Store(Answer(*series, 2, verdict, 2)));
    }

    const auto kinds = history.KindAccuracy();
    QCOMPARE(kinds[0].of, 0);
    QCOMPARE(kinds[1].right, 3);
    QCOMPARE(kinds[1].of, 5);
    QCOMPARE(kinds[2].right, 20);
    QCOMPARE(kinds[2].of, 20);
    QCOMPARE(kinds[3].of, 0);
    const auto levels = history.LevelAccuracy();
    QCOMPARE(levels[0].of, 0);
    QCOMPARE(levels[1].right, 3);
    QCOMPARE(levels[1].of, 5);
    QCOMPARE(levels[2].right, 20);
    QCOMPARE(levels[2].of, 20);

    // The figures are read through the indexes, not by scanning the table.
    TPeek peek(history.FilePath());
    QSqlQuery plan(QSqlDatabase::database(QStringLiteral("peek")));
    for (const char* column : {"kind", "level"}) {
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT verdict FROM answers WHERE %1"
                                         " = 1 ORDER BY id DESC LIMIT 20")
                              .arg(QLatin1String(column))));
        QVERIFY(plan.next());
        QVERIFY2(plan.value(3).toString().contains(
                     QStringLiteral("USING INDEX answers_by_%1").arg(QLatin1String(column))),
                 qPrintable(plan.value(3).toString()));
    }
}

void TstHistory::seriesFigures() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    for (int score = 0; score < 5; ++score) {
        const auto series = history.BeginSeries(4, 3);
        QVERIFY(series);
        if (score != 2) QVERIFY(history.EndSeries(*series, score));  // one left unfinished
    }
    const auto all = history.SeriesFigures();
    QCOMPARE(all.size(), std::size_t{4});
    QCOMPARE(all.front().score, 0);
    QCOMPARE(all.back().score, 4);
    QCOMPARE(all.back().count, 4);
    QVERIFY(all.back().started.isValid());
    const auto last2 = history.SeriesFigures(2);
    QCOMPARE(last2.size(), std::size_t{2});
    QCOMPARE(last2[0].score, 3);
    QCOMPARE(last2[1].id, 4);  // the unfinished series had no answer, and so no row
}

void TstHistory::weakSpotWeights_data() {
    QTest::addColumn<TKinds>("kinds");
    QTest::addColumn<int>("level");
    QTest::addColumn<TWeights>("weights");
    const std::array<TAccuracy, 4> none{};
    const std::array<TAccuracy, 4> some = {TAccuracy{20, 20}, TAccuracy{5, 10}, TAccuracy{0, 0},
                                           TAccuracy{18, 20}};
    QTest::newRow("no history") << none << 3 << TWeights();
    QTest::newRow("level 3") << some << 3 << TWeights({1, 16, 21, 3});
    QTest::newRow("level 2 leaves 3 and 4 out") << some << 2 << TWeights({1, 16, 0, 0});
    QTest::newRow("level 1 draws kind 1 alone") << some << 1 << TWeights({1, 0, 0, 0});
    // Only kinds the level never draws were practised: as good as no history at this level.
    const std::array<TAccuracy, 4> hardOnly = {TAccuracy{}, TAccuracy{}, TAccuracy{1, 4},
                                               TAccuracy{}};
    QTest::newRow("other level's kinds only") << hardOnly << 2 << TWeights();
    // Answered, though never right: practised, and weighing most.
    const std::array<TAccuracy, 4> wrongOnly = {TAccuracy{0, 6}, TAccuracy{}, TAccuracy{},
                                                TAccuracy{}};
    QTest::newRow("level answered only wrongly") << wrongOnly << 1 << TWeights({21, 0, 0, 0});
}

void TstHistory::weakSpotWeights() {
    QFETCH(TKinds, kinds);
    QFETCH(int, level);
    QFETCH(TWeights, weights);
    QCOMPARE(WeakSpotWeights(kinds, level), weights);
}

QTEST_GUILESS_MAIN(TstHistory)
#include "tst_history.moc"

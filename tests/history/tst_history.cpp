// The history on a real SQLite file in a temporary folder: what it stores, how it reads back, and
// how it keeps going when the file or the disk fails it.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include "texport.hpp"
#include "tfolders.hpp"
#include "thistory.hpp"

namespace {

// Builds a sample answer from three states of correct: true gives the answer "5/2", equal to the
// solution, false gives "2", and nullopt leaves both answer and verdict unset, which is how an
// equation passed over looks. Equation and solution stay the same whatever kind and level are
// asked for, so tests tell rows apart by kind, level, verdict or a text they set themselves.
// Fields not named here keep the defaults of THistoryAnswer.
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
    // Opened read-only, so that looking at the file cannot change what a test is about to compare.
    // A constructor has no result to check, hence qFatal. The connection is registered under one
    // fixed name, so two TPeek objects must not live at the same time: Qt would replace the first
    // connection with the second.
    explicit TPeek(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) qFatal("cannot open %s", qPrintable(path));
    }
    // Qt wants no handle or query left on a connection when it is removed. The temporary handle in
    // the first line is gone by its semicolon, and Value keeps its query local; a test that runs a
    // query of its own on this connection must let that query die first.
    ~TPeek() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    TPeek(const TPeek&) = delete;
    TPeek& operator=(const TPeek&) = delete;

    // Gives the first column of the first row. A statement that fails and one that finds no row
    // both give an invalid QVariant, which toInt() turns into 0 and toString() into an empty
    // string.
    QVariant Value(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(statement) || !query.next()) return {};
        return query.value(0);
    }

private:
    QString name = QStringLiteral("peek");
};

// Opens and closes a connection around a single statement, so no reader stays on the file when the
// test goes on to overwrite or damage it. It uses the name of TPeek, so it must not be called
// while a TPeek of the test is still alive.
QVariant Value(const QString& path, const QString& statement) {
    TPeek peek(path);
    return peek.Value(statement);
}

// A file that cannot be opened reads as empty, the same as one of no length.
// clearRemovesEverything relies on this for a journal that may no longer exist.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so the bytes replace whatever was there. A failed QVERIFY
// marks the test as failed but returns from this helper alone, not from the test that called it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes with length of them from at on overwritten, as a disk or another program might.
QByteArray Damaged(QByteArray bytes, qsizetype at, qsizetype length) {
    // The pattern depends on the position alone, so damage is the same in each run: offset 0
    // becomes 11, offset 1 becomes 48, offset 7 becomes 14 (270 & 255). The loop stops at the end
    // of the array, so a range reaching past it never lengthens the file. The array came in by
    // value; the caller's copy stays whole.
    for (qsizetype i = at; i < at + length && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 37 + 11) & 0xff);
    }
    return bytes;
}

// Works in place, without truncating or replacing the file, so a connection that has it open meets
// the damage in the very file it holds.
void Damage(const QString& path, qsizetype at, qsizetype length) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = Damaged(file.readAll(), at, length);
    // readAll left the position at the end of the file; without the seek the damaged bytes would
    // be appended instead of laid over the sound ones.
    QVERIFY(file.seek(at));
    file.write(bytes.mid(at, length));
}

// A small disk of its own: a tmpfs mounted on a temporary folder for as long as the object lives.
class TSmallDisk {
public:
    // A mount that fails is no failed test: the reason is kept in why, and the tests that need the
    // disk pass it to QSKIP. The temporary folder exists by now, since members are initialised
    // before this body runs, and the tmpfs is mounted over it.
    explicit TSmallDisk(const QString& size) {
        if (geteuid() != 0) {
            why = QStringLiteral("a tmpfs can be mounted only by root");
            return;
        }
        QProcess mount;
        mount.start(
            QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=%1,mode=0700").arg(size), QStringLiteral("tmpfs"), dir.path()});
        if (!mount.waitForFinished() || mount.exitCode() != 0) {
            why = QStringLiteral("mount refused a tmpfs: ") +
                  QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        mounted = true;
    }
    // The body runs before the member dir is destroyed, so the mount is gone by the time
    // QTemporaryDir removes the folder; a folder that is still a mount point cannot be removed. A
    // tmpfs with files open on it refuses to go, so a history on the disk must be declared after
    // the disk and thus be destroyed before it.
    ~TSmallDisk() {
        if (!mounted) return;
        QProcess umount;
        umount.start(QStringLiteral("umount"), {dir.path()});
        umount.waitForFinished();
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return mounted; }
    [[nodiscard]] QString Why() const { return why; }
    [[nodiscard]] QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Takes all but room bytes of what is free.
    void LeaveFree(qint64 room) const {
        // Append lets a second call add to the filler instead of starting it over.
        QFile filler(Path("filler"));
        if (!filler.open(QIODevice::Append)) return;
        const QByteArray block(4096, 'f');
        // Takes whole blocks of 4,096 bytes until the free space is at or below room, so up to one
        // block less than room may be left. QStorageInfo is built anew for each pass because it
        // holds the figures of the moment it was made, and the flush is needed for the block to
        // reach the disk before they are read again. With room 0 the loop may also end on a write
        // that fails.
        while (QStorageInfo(dir.path()).bytesAvailable() > room) {
            if (filler.write(block) != block.size() || !filler.flush()) break;
        }
    }
    void Free() const { QFile::remove(Path("filler")); }
    // Remounts in place, so what was stored stays readable. The kernel refuses this while a file
    // on the disk is open for writing; a history there has to be closed first.
    [[nodiscard]] bool ReadOnly() const {
        QProcess remount;
        remount.start(QStringLiteral("mount"),
                      {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir.path()});
        return remount.waitForFinished() && remount.exitCode() == 0;
    }

private:
    QTemporaryDir dir;
    bool mounted = false;
    QString why;
};

// Runs check as an unprivileged user (nobody, when the test runs as root, for whom no mode bit
// is in the way) in a child process, and gives back what it returned.
QString AsUser(const QString& owned, const std::function<QString()>& check) {
    // Without root the mode bits already bind this process, so the check runs right here, with no
    // child and no change of owner.
    if (geteuid() != 0) return check();
    constexpr uid_t nobody = 65534;
    QProcess chown;
    // Has to happen before the fork and while still root: the temporary folder belongs to root,
    // and the unprivileged child could neither enter it nor change modes in it otherwise.
    chown.start(QStringLiteral("chown"),
                {QStringLiteral("-R"), QStringLiteral("65534:65534"), owned});
    if (!chown.waitForFinished() || chown.exitCode() != 0) return QStringLiteral("chown failed");
    int pipe[2];
    if (::pipe(pipe) != 0) return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        // Stands as the result when either call below fails, so the test then compares against a
        // text that names the cause instead of running the check as root.
        QString result = QStringLiteral("setuid failed");
        // The group goes first: once the user is no longer root, the process may not change its
        // group any more.
        if (setgid(nobody) == 0 && setuid(nobody) == 0) result = check();
        const QByteArray bytes = result.toUtf8();
        // The child leaves through _exit on both paths. A return or exit() would run the clean-up
        // it inherited from the parent, and destroying the copied QTemporaryDir, for one, would
        // delete the folder the parent still uses.
        if (::write(pipe[1], bytes.constData(), static_cast<size_t>(bytes.size())) < 0) _exit(2);
        _exit(0);
    }
    ::close(pipe[1]);
    // The parent has just closed its own write end. As long as that stayed open, the read below
    // would never see the end of the data and would wait for good after the child is gone.
    QByteArray bytes;
    char buffer[4096];
    // Collects up to 4,096 bytes at a time, until read gives 0 once the child has exited, or a
    // negative number on an error.
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, got);
    }
    ::close(pipe[0]);
    int status = 0;
    // Reaps the child so that no zombie stays behind. The status is not looked at: a child that
    // died early has written nothing, and the empty text does not match what the caller expects.
    waitpid(child, &status, 0);
    return QString::fromUtf8(bytes);
}

// Ends the whole run when the program is absent instead of skipping, because several tests build
// their files or hold their locks with it.
QString Sqlite3() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) qFatal("sqlite3 is missing: scripts/ensure-packages installs it");
    return program;
}

// The connection the history opened on its file, found as any program in the process could.
QSqlDatabase ConnectionOf(const THistory& history) {
    // Goes by the file name, as the connection's own name is not known here. A TPeek on the same
    // file would match too, so call this while none is alive. When nothing matches, the invalid
    // database returned makes the caller's first statement fail. The argument false keeps the
    // lookup from opening a closed connection.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == history.FilePath()) return db;
    }
    return {};
}

}  // namespace

// Qt Test calls the private slots in the order declared here. A slot ending in _data runs before
// its namesake and fills a table; the namesake then runs once for each row, with fresh locals, so
// rows share no folder and no history.
class TstHistory : public QObject {
    Q_OBJECT

private slots:
    void userFolders_data();
    void userFolders();
    void storesEveryColumn();
    void survivesReopening();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void checkedAfterOpening_data();
    void checkedAfterOpening();
    void damageFoundWhileOpen_data();
    void damageFoundWhileOpen();
    void unwritable_data();
    void unwritable();
    void readOnlyIsStillRead_data();
    void readOnlyIsStillRead();
    void readOnlyFileRecovers();
    void fullDiskLosesOnlyThatEquation();
    void smallDisk_data();
    void smallDisk();
    void secondProgramHoldingTheFile();
    void twoHistoriesOnOneFile();
    void killedAtRandomMoments();
    void olderSchemaIsMigrated();
    void othersFilesAreLeftAlone_data();
    void othersFilesAreLeftAlone();
    void folderIsNeverALink();
    void privateWhateverTheUmask_data();
    void privateWhateverTheUmask();
    void clearRemovesEverything_data();
    void clearRemovesEverything();
    void figuresOverTheRecentAnswers();
    void seriesFigures();
    void weakSpotWeights_data();
    void weakSpotWeights();

private:
    // Used by storesEveryColumn and survivesReopening, which keep apart by taking the subfolders
    // "columns" and "reopen". The other tests that need a folder make one of their own, so that
    // nothing carries over between the rows of a table.
    QTemporaryDir dir;
};

void TstHistory::storesEveryColumn() {
    // This folder does not exist yet: Open has to make it along with the file.
    const QString folder = dir.filePath(QStringLiteral("columns"));
    THistory history(folder);
    QVERIFY(history.Open());
    QCOMPARE(history.FilePath(), folder + QStringLiteral("/history.sqlite"));
    const auto series = history.BeginSeries(3, 2);
    QVERIFY(series);

    // Differs from what the helper gives in the format, separator, solution, answer, mistake and
    // hints, so a column that is dropped, or bound in the wrong place, shows in the joined row
    // below. The three answers stored get the ids 1, 2 and 3, by which the statements pick them
    // out.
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

    // Opened while the history still has the file open. In WAL mode a second connection sees what
    // was committed even before it is moved into the main file, so the history need not be closed
    // first.
    TPeek peek(history.FilePath());
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA user_version")).toInt(), THistory::SchemaVersion);
    QCOMPARE(peek.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // In SQL a NULL in any part makes the whole joined text NULL, so this one comparison also
    // proves that none of the ten columns is NULL. The expected text reads, in order: series 1,
    // level 2, format decimal, separator a comma, kind 2, the solution, the answer, verdict 1, the
    // mistake, 2 hints.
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
    // Reads as count 3, level 2, score 1, and 1 for an end no earlier than the start. Had
    // EndSeries left score or ended NULL, the whole text would be NULL and the comparison would
    // fail.
    QCOMPARE(peek.Value(QStringLiteral("SELECT count || ' ' || level || ' ' || score || ' ' ||"
                                       " (ended >= started) FROM series"))
                 .toString(),
             QStringLiteral("3 2 1 1"));
    const QDateTime answered = QDateTime::fromString(
        peek.Value(QStringLiteral("SELECT answered FROM answers WHERE id = 1")).toString(),
        Qt::ISODateWithMs);
    QVERIFY(answered.isValid());
    // Checks that the stamp is a real moment near now, in either direction; a minute of slack
    // keeps a slow machine from failing the test.
    QVERIFY(qAbs(answered.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TstHistory::survivesReopening() {
    const QString folder = dir.filePath(QStringLiteral("reopen"));
    {
        // The inner scope matters: the first history is destroyed, and its connection gone, before
        // a second one opens the same folder.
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
    // The second series has to get the id 2: numbering goes on from what the file holds. Starting
    // over in the new object would give "1,1" and mix the two series.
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
        // The history lives in a scope of its own, because closing the last connection makes
        // SQLite move the WAL into the main file. Read any earlier, history.sqlite alone could
        // lack many of the 200 answers.
        THistory history(source.path());
        if (!history.Open()) qFatal("cannot make a history to cut");
        const auto series = history.BeginSeries(1, 3);
        for (int i = 0; i < 200; ++i) history.Store(Answer(*series, 1 + i % 4, true));
    }
    const QByteArray whole = Contents(source.filePath(QStringLiteral("history.sqlite")));
    QTest::newRow("cut short") << whole.left(4096 + 100);
    // Sound header, damaged pages: only a check of the whole file finds them at opening.
    QTest::newRow("pages overwritten") << Damaged(whole, 4096, 32 * 1024);
}

void TstHistory::damagedFileIsMovedAside() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    Write(path, bytes);

    THistory history(folder.path());
    // Open succeeds although the file was useless: the damaged one is renamed and a new, empty one
    // takes its place, so the learner can go on at once.
    QVERIFY(history.Open());
    const QString aside = history.TakeMovedAside();
    QVERIFY(aside.startsWith(path + QStringLiteral(".corrupt-")));
    // Byte for byte the same, so the file was moved and not repaired or written to on the way;
    // whatever can still be rescued from it stays there.
    QCOMPARE(Contents(aside), bytes);
    QCOMPARE(history.TakeMovedAside(), QString());  // told once
    QCOMPARE(history.TakeProblem(), QString());

    const auto series = history.BeginSeries(1, 3);
    QVERIFY(series);
    QVERIFY(history.Store(Answer(*series, 1, true)));
    QCOMPARE(Value(path, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);

    // A second damaged file on the same day is kept beside the first, not over it.
    history.Close();
    // The history is closed by now, so this truncates a file nobody has open. The same bytes are
    // planted again to make the second copy want a name on the same day as the first.
    Write(path, bytes);
    QVERIFY(history.Open());
    const QString second = history.TakeMovedAside();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != aside);
    QCOMPARE(Contents(aside), bytes);
}

void TstHistory::checkedAfterOpening_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");
    QTemporaryDir source;
    {
        THistory history(source.path());
        if (!history.Open()) qFatal("cannot make a history to damage");
        const auto series = history.BeginSeries(1, 3);
        for (int i = 0; i < 200; ++i) history.Store(Answer(*series, 1 + i % 4, true));
    }
    const QString path = source.filePath(QStringLiteral("history.sqlite"));
    const QByteArray whole = Contents(path);
    QTest::newRow("sound") << whole << true;
    // The first answers' page: a new answer goes to the last one, so only the check finds this.
    const qsizetype page = Value(path, QStringLiteral("PRAGMA page_size")).toInt();
    // dbstat is SQLite's table of the pages a database uses and what for. The lowest leaf page of
    // the answers table is taken to hold the earliest ids, far from where the next insert goes.
    const qsizetype first = Value(path, QStringLiteral("SELECT min(pageno) FROM dbstat WHERE"
                                                       " name = 'answers' AND pagetype = 'leaf'"))
                                .toInt();
    // Pages are numbered from 1, so page n starts at (n - 1) * page: with pages of 4,096 bytes,
    // page 3 starts at byte 8,192. Exactly one page is overwritten, and the header and schema stay
    // readable.
    QTest::newRow("first answers overwritten") << Damaged(whole, (first - 1) * page, page) << false;
}

// Opened with its check still to come: the first answer waits for the check, so it never goes
// into a file the check finds damaged; the damaged file is set aside as it was.
void TstHistory::checkedAfterOpening() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    Write(path, bytes);

    // Declared before the history, since the callback holds a reference to it and may be called
    // for as long as the history lives.
    int checked = 0;
    THistory history(folder.path());
    QVERIFY(history.OpenCheckingLater([&checked] { ++checked; }));
    QCOMPARE(history.TakeMovedAside(), QString());  // not checked yet
    const auto series = history.BeginSeries(1, 3);
    QVERIFY(series);
    // Succeeds for both rows of the table. For the damaged file it means that the check was
    // finished, the file set aside and the answer put into the new one, all before Store returned.
    QVERIFY(history.Store(Answer(*series, 2, false)));
    const QString aside = history.TakeMovedAside();
    // A path is told exactly when the file was damaged: empty for the sound row, filled for the
    // other.
    QCOMPARE(aside.isEmpty(), sound);
    if (!sound) QCOMPARE(Contents(aside), bytes);
    // The 200 answers of the source file are all right ones, so verdict = 0 picks out the new
    // answer alone, and the same count of 1 holds for the old file and for a fresh one.
    QCOMPARE(Value(path, QStringLiteral("SELECT count(*) FROM answers WHERE verdict = 0")).toInt(),
             1);
    // The callback comes through the event loop, which QTRY_COMPARE keeps running while it waits.
    // It must come once, also when an answer has already forced the check.
    QTRY_COMPARE(checked, 1);
    QCOMPARE(history.TakeMovedAside(), QString());
    QCOMPARE(history.TakeProblem(), QString());
}

void TstHistory::damageFoundWhileOpen_data() {
    QTest::addColumn<qint64>("at");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("reading");  // found by a read of the progress figures, not a store
    QTest::addColumn<int>("salvaged");  // at least this many of the 300 read into the new file
    QTest::newRow("header") << qint64{0} << qint64{100} << false << 0;
    QTest::newRow("pages after the first") << qint64{4096} << qint64{32 * 1024} << false << 0;
    // A negative start counts from the end of the file, whose size is not known until the test has
    // written it: for a file of 40,960 bytes, -4096 becomes 36,864. With a single page lost, at
    // least 250 of the 300 answers must be rescued; the rows that damage the front promise none.
    QTest::newRow("the last page") << qint64{-4096} << qint64{4096} << false << 250;
    QTest::newRow("pages, found reading") << qint64{4096} << qint64{32 * 1024} << true << 0;
}

// Damage planted after the file was written and while it is open: the next statement that meets
// it sets the file aside, and the answer in hand goes into the new file, with its series.
void TstHistory::damageFoundWhileOpen() {
    QFETCH(qint64, at);
    QFETCH(qint64, length);
    QFETCH(bool, reading);
    QFETCH(int, salvaged);
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    // A count of 400 marks this series, so the join further down can prove that its row was
    // carried into the new file together with the answer.
    const auto series = history.BeginSeries(400, 3);
    for (int i = 0; i < 300; ++i) QVERIFY(history.Store(Answer(*series, 1 + i % 4, true)));
    QSqlQuery own(ConnectionOf(history));
    // Moves everything from the WAL into the main file and empties the WAL. Without this, SQLite
    // would go on reading the newer, sound copies of the pages from the WAL and never meet the
    // damage.
    QVERIFY(own.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    // Ends the statement, so that this query holds no lock or read on the file while the history
    // works; the same is done after the next one.
    own.finish();
    const qint64 size = QFileInfo(history.FilePath()).size();
    Damage(history.FilePath(), at < 0 ? size + at : at, length);
    // The pages this connection holds in memory go, as they would in a long run.
    QVERIFY(own.exec(QStringLiteral("PRAGMA shrink_memory")));
    own.finish();

    if (reading) {
        // The damaged file held 75 answers of kind 1, a quarter of the 300, so 0 shows that the
        // figure comes from the new file and not from pages read before the fault was met.
        QCOMPARE(history.KindAccuracy()[0].of, 0);  // read from the new file, empty
    } else {
        THistoryAnswer last = Answer(*series, 2, false);
        last.answer = QStringLiteral("the answer in hand");
        QVERIFY(history.Store(last));
    }
    const QString aside = history.TakeMovedAside();
    QVERIFY2(aside.startsWith(history.FilePath() + QStringLiteral(".corrupt-")),
             qPrintable(history.TakeProblem()));
    QVERIFY(QFileInfo(aside).size() >= size);
    QVERIFY(history.IsWritable());
    if (!reading) {
        // Joins the answer in hand to its series. "400" shows both that the series row came along
        // and that the answer went in once; stored twice, it would read "400,400".
        QCOMPARE(Value(history.FilePath(),
                       QStringLiteral("SELECT group_concat(count) FROM answers JOIN series ON"
                                      " series.id = answers.series WHERE answer = 'the answer in"
                                      " hand'"))
                     .toString(),
                 QStringLiteral("400"));
        // What could still be read of the damaged file came along.
        const std::int64_t read = history.AnswerCount() - 1;
        QVERIFY2(read >= salvaged && read <= 300, qPrintable(QString::number(read)));
    }
    // The series goes on in the new file, but with only part of its answers it is not scored.
    QVERIFY(history.Store(Answer(*series, 3, true)));
    // The score is handed over, yet no series in the new file may end up with one: a score over
    // answers that are partly lost would distort the progress figures.
    QVERIFY(history.EndSeries(*series, 301));
    QCOMPARE(Value(history.FilePath(), QStringLiteral("SELECT count(*) FROM series WHERE score IS"
                                                      " NOT NULL"))
                 .toInt(),
             0);
    QCOMPARE(Value(history.FilePath(), QStringLiteral("PRAGMA quick_check")).toString(),
             QStringLiteral("ok"));
}

void TstHistory::unwritable_data() {
    QTest::addColumn<QString>("setUp");
    QTest::newRow("folder is a file") << QStringLiteral("file");
    QTest::newRow("database is a folder") << QStringLiteral("folder");
    QTest::newRow("read-only folder") << QStringLiteral("mode");
}

void TstHistory::unwritable() {
    // The value of setUp picks one of three obstacles, each of which stops the history at another
    // place: making the folder, opening the file, or creating the file in a folder that exists.
    QFETCH(QString, setUp);
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("tarnello"));
    if (setUp == QLatin1String("file")) {
        // A plain file stands where the parent folder should be, so the folder cannot be made, not
        // even by root; the same goes for the folder put in the file's place below.
        Write(base.filePath(QStringLiteral("blocked")), "a file where a folder should be");
        folder = base.filePath(QStringLiteral("blocked/tarnello"));
    } else if (setUp == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/history.sqlite")));
    } else {
        if (geteuid() == 0) QSKIP("root writes into a read-only folder all the same");
        QVERIFY(QDir().mkpath(folder));
        // 0500 lets the owner list and enter the folder but create nothing in it. Root is not held
        // by mode bits, hence the skip above.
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
    // No series was begun, so the id 1 belongs to nothing; Store has to refuse quietly, without a
    // second message.
    QVERIFY(!history.Store(Answer(1, 1, true)));
    QCOMPARE(history.TakeMovedAside(), QString());
    // Gives the write bit back before the temporary folder is cleaned up.
    if (setUp == QLatin1String("mode")) chmod(qPrintable(folder), 0700);
}

void TstHistory::readOnlyIsStillRead_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("told");
    QTest::newRow("read-only folder")
        << QStringLiteral("folder") << QStringLiteral("History is not kept: %1 cannot be written.");
    QTest::newRow("newer schema")
        << QStringLiteral("newer")
        << QStringLiteral(
               "History is not kept: %1 was written by a newer Tarnello; it is read, never "
               "written.");
}

// A history that cannot be written is still read, for the progress window and Export, and the
// message names what is in the way.
void TstHistory::readOnlyIsStillRead() {
    QFETCH(QString, setUp);
    QFETCH(QString, told);
    const TSmallDisk disk(QStringLiteral("1m"));
    // Only the row with the read-only folder needs a mounted disk. The other one runs on an
    // ordinary temporary folder when there is none.
    if (setUp == QLatin1String("folder") && !disk.Mounted()) QSKIP(qPrintable(disk.Why()));
    QTemporaryDir base;
    const QString folder =
        disk.Mounted() ? disk.Path("tarnello") : base.filePath(QStringLiteral("tarnello"));
    {
        // Closed at the end of this scope, before the file is changed from outside or the disk is
        // remounted, which the kernel would refuse with the database open for writing.
        THistory earlier(folder);
        QVERIFY(earlier.Open());
        const auto series = earlier.BeginSeries(5, 2);
        // Five answers at level 2, of which the first three are right; the figures checked below
        // follow from that. Level 2 sits at index 1 of LevelAccuracy.
        for (int i = 0; i < 5; ++i) QVERIFY(earlier.Store(Answer(*series, 1 + i % 2, i < 3, 2)));
        QVERIFY(earlier.EndSeries(*series, 3));
    }
    const QString path = folder + QStringLiteral("/history.sqlite");
    if (setUp == QLatin1String("newer")) {
        QProcess make;
        make.start(Sqlite3(), {path, QStringLiteral("PRAGMA user_version = 9;")});
        QVERIFY(make.waitForFinished());
        QCOMPARE(make.exitCode(), 0);
    } else {
        QVERIFY(disk.ReadOnly());
    }
    const QByteArray before = Contents(path);

    THistory history(folder);
    // Open gives false since nothing can be stored, while IsOpen is true since the file can be
    // read. A caller must ask IsOpen, not the result of Open, before it gives up on showing
    // figures.
    QVERIFY(!history.Open());
    QVERIFY(history.IsOpen());
    QVERIFY(!history.IsWritable());
    // The message names what stands in the way: the folder when the folder cannot be written, the
    // file when its schema is too new.
    QCOMPARE(history.TakeProblem(), told.arg(setUp == QLatin1String("folder") ? folder : path));
    QCOMPARE(history.AnswerCount(), 5);
    QCOMPARE(history.LevelAccuracy()[1].right, 3);
    QCOMPARE(history.SeriesFigures().size(), std::size_t{1});
    QVERIFY(!history.BeginSeries(1, 3));
    QVERIFY(!history.Clear());
    QCOMPARE(history.TakeProblem(), QString());
    // Export reads it as well.
    const TExportResult exported =
        ExportHistory(history.FilePath(), base.filePath(QStringLiteral("out.csv")), false);
    QVERIFY2(exported.outcome == TExportOutcome::Written, qPrintable(exported.problem));
    QCOMPARE(exported.rows, 5);
    // Closing comes before the comparison, because that is when SQLite would still move pages from
    // a WAL into the file.
    history.Close();
    QCOMPARE(Contents(path), before);
}

// A run on a file made read-only leaves journals of its mode behind; once the file is writable
// again the history is written again, and while it was not the message named the file itself.
void TstHistory::readOnlyFileRecovers() {
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("tarnello"));
    {
        THistory earlier(folder);
        QVERIFY(earlier.Open());
        QVERIFY(earlier.Store(Answer(*earlier.BeginSeries(1, 3), 1, true)));
    }
    const QString path = folder + QStringLiteral("/history.sqlite");
    // The check may run in a child process, from which only text comes back, so it gathers its
    // findings in one string and leaves the comparison to the parent.
    const QString outcome = AsUser(base.path(), [&] {
        QStringList seen;
        // Only the file is made read-only. The folder stays writable, so this run can still leave
        // files beside the database, which the second one then has to cope with.
        chmod(qPrintable(path), 0444);
        {
            THistory history(folder);
            seen << QString::number(history.Open()) << QString::number(history.IsOpen())
                 << history.TakeProblem() << QString::number(history.AnswerCount());
        }
        chmod(qPrintable(path), 0644);
        THistory history(folder);
        const bool opened = history.Open();
        const auto series = history.BeginSeries(1, 3);
        seen << QString::number(opened)
             << QString::number(series && history.Store(Answer(*series, 2, true)))
             << history.TakeProblem() << QString::number(history.AnswerCount());
        return seen.join(QLatin1Char('|'));
    });
    // Read from the left: Open false, IsOpen true, the message, 1 answer; then, with the file
    // writable again, Open true, the second answer stored, no message (the empty place between two
    // bars), and 2 answers.
    QCOMPARE(outcome,
             QStringLiteral("0|1|History is not kept: %1 cannot be written.|1|1|1||2").arg(path));
}

// max_page_count caps the file as a full disk would; SQLite answers with the same error.
void TstHistory::fullDiskLosesOnlyThatEquation() {
    QTemporaryDir folder;
    THistory history(folder.path());
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(1000, 3);
    QVERIFY(series);
    // Has to be the history's own connection: max_page_count holds for the connection that sets it
    // and is not written to the file.
    QSqlQuery cap(ConnectionOf(history));
    QVERIFY(cap.exec(QStringLiteral("PRAGMA max_page_count")));
    QVERIFY(cap.next());
    QVERIFY(cap.exec(QStringLiteral("PRAGMA page_count")));
    QVERIFY(cap.next());
    const int pages = cap.value(0).toInt();
    // Caps the file at the size it has now. Answers still fit while the pages already there have
    // room, so the first few may succeed and the failure comes in the middle of a series.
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
    // The count equals the stores that reported success, so a failed one left nothing behind, and
    // the earlier answers are untouched.
    QCOMPARE(history.AnswerCount(), stored);

    QVERIFY(cap.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    QVERIFY(history.Store(Answer(*series, 1, true)));
    QCOMPARE(history.AnswerCount(), stored + 1);
}

void TstHistory::smallDisk_data() {
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("atStart");  // answers already there when the disk is full at start
    // An atStart of -1 means that the disk is filled only after the history has been opened; 0 or
    // more means that it is full beforehand, with that many answers already in the file.
    QTest::newRow("256 KiB free") << qint64{256 * 1024} << -1;
    QTest::newRow("full before the first opening") << qint64{0} << 0;
    QTest::newRow("full before opening a history") << qint64{0} << 50;
}

// A real small disk: the WAL must not take the room the answers need, and a full disk is named
// as full, at opening too; once there is room again, storing goes on.
void TstHistory::smallDisk() {
    QFETCH(qint64, free);
    QFETCH(int, atStart);
    const TSmallDisk disk(QStringLiteral("2m"));
    if (!disk.Mounted()) QSKIP(qPrintable(disk.Why()));
    const QString folder = disk.Path("tarnello");
    // Constructed here but not opened, so it stays the same object through the failed opening and
    // the one that succeeds after room is made.
    THistory history(folder);
    if (atStart >= 0) {
        if (atStart > 0) {
            // Destroyed at the end of this block, before the disk is filled, so that closing the
            // file still has the room it needs.
            THistory earlier(folder);
            QVERIFY(earlier.Open());
            const auto series = earlier.BeginSeries(atStart, 3);
            for (int i = 0; i < atStart; ++i) QVERIFY(earlier.Store(Answer(*series, 1, true)));
        }
        disk.LeaveFree(free);
        QVERIFY(!history.Open());
        const QString problem = history.TakeProblem();
        QVERIFY2(problem == QStringLiteral("History is not kept: the disk that holds %1 is full.")
                                .arg(history.FilePath()),
                 qPrintable(problem));
        disk.Free();
        QVERIFY(history.Open());
        QVERIFY(history.Store(Answer(*history.BeginSeries(1, 3), 1, true)));
        return;
    }
    QVERIFY(history.Open());
    const auto series = history.BeginSeries(100000, 3);
    // Stored while there is room, so that the series row and the files SQLite keeps beside the
    // database exist before space runs short.
    QVERIFY(history.Store(Answer(*series, 1, true)));
    disk.LeaveFree(free);
    int stored = 0;
    // Runs until the first refusal; the limit merely keeps the loop from going on forever should
    // the disk never fill.
    while (stored < 100000 && history.Store(Answer(*series, 1 + stored % 4, stored % 2 == 0))) {
        ++stored;
    }
    const QString problem = history.TakeProblem();
    QVERIFY2(problem.contains(QStringLiteral("is full")), qPrintable(problem));
    // Each answer takes about 150 bytes with its index entries: most of the room went to them
    // (1,703 here), where a WAL of 1,000 pages left room for ten.
    QVERIFY2(stored > 1000, qPrintable(QString::number(stored)));
    // The 1 is the answer stored before the disk was filled. After the disk is freed, one more
    // makes it stored + 2, so the refused answer was not kept for later.
    QCOMPARE(history.AnswerCount(), stored + 1);
    disk.Free();
    QVERIFY(history.Store(Answer(*series, 1, true)));
    QCOMPARE(history.AnswerCount(), stored + 2);
    QCOMPARE(Value(history.FilePath(), QStringLiteral("PRAGMA quick_check")).toString(),
             QStringLiteral("ok"));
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
    // Given a file and no statement, sqlite3 takes its commands from standard input. That keeps
    // the process, and with it the open transaction, alive until the test tells it to commit.
    other.start(Sqlite3(), {history.FilePath()});
    QVERIFY(other.waitForStarted());
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write. The word 'held' is
    // printed after the insert, so once it has been read the lock is known to be taken and the
    // test does not depend on timing.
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
    // False from Store or EndSeries does not mean lost here: two answers and the end of the series
    // are queued. The end has to queue behind them, or the series would be closed ahead of its
    // answers.
    QCOMPARE(history.Waiting(), std::size_t{3});
    QCOMPARE(history.TakeProblem(), QString());  // told once

    other.write("COMMIT;\n.quit\n");
    QVERIFY(other.waitForFinished(5000));
    // Nothing calls the history any more: it tries again by itself from the event loop, which
    // QTRY_COMPARE keeps running.
    QTRY_COMPARE(history.Waiting(), std::size_t{0});
    QCOMPARE(history.TakeProblem(), QString());
    TPeek peek(history.FilePath());
    // The inner select orders by id, so "1,2,3" proves that the waiting answers went in in the
    // order in which they were given.
    QCOMPARE(peek.Value(QStringLiteral("SELECT group_concat(kind) FROM (SELECT kind FROM answers"
                                       " ORDER BY id)"))
                 .toString(),
             QStringLiteral("1,2,3"));
    // The history's series has count 5 and score 2; the other program's has count 1 and no score,
    // shown as a dash.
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
    // Written before Close, since Close blocks this thread and could send nothing more. The other
    // program then keeps the lock for another 0.3 seconds, a time the closing history has to sit
    // out.
    again.write(".shell sleep 0.3\nCOMMIT;\n.quit\n");
    // Pushes the commands into the pipe now; with no event loop running during Close they would
    // stay in the buffer of QProcess, and the lock would not be released.
    QVERIFY(again.waitForBytesWritten(1000));
    history.Close();
    QVERIFY(again.waitForFinished(5000));
    QCOMPARE(peek.Value(QStringLiteral("SELECT count(*) FROM answers WHERE kind = 4")).toInt(), 1);
}

// SIGKILL at random moments of a writer storing as fast as it can: every answer it had seen
// stored is in the file, the file is sound, and no series row is left without its answers.
void TstHistory::killedAtRandomMoments() {
    QTemporaryDir folder;
    // A fixed seed gives the same series of delays in each run, though where exactly a kill falls
    // still depends on the machine.
    QRandomGenerator random(2026);
    qint64 shown = 0;
    for (int trial = 0; trial < 20; ++trial) {
        QProcess writer;
        writer.start(QStringLiteral(HISTORY_WRITER), {folder.path()});
        QVERIFY(writer.waitForStarted());
        // Waits for the first output, so that the kill comes after the writer has begun to store;
        // the delay added is 20 to 199 ms.
        QVERIFY(writer.waitForReadyRead(5000));
        QTest::qWait(static_cast<int>(random.bounded(20, 200)));
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
        // The last line holds how many answers this run of the writer saw stored. The folder is
        // kept between trials, so that number is added to what was there before.
        shown += lines.last().toLongLong();

        TPeek peek(folder.filePath(QStringLiteral("history.sqlite")));
        const qint64 kept = peek.Value(QStringLiteral("SELECT count(*) FROM answers")).toLongLong();
        // One more may have been committed in the moment before it could be printed.
        QVERIFY2(
            kept >= shown && kept <= shown + 1,
            qPrintable(
                QStringLiteral("trial %1: %2 shown, %3 kept").arg(trial).arg(shown).arg(kept)));
        // Goes on from what is really in the file. If 500 were shown and 501 kept, the next trial
        // starts from 501; otherwise the allowed surplus of one could add up over the 20 trials.
        shown = kept;
        QCOMPARE(peek.Value(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(peek.Value(QStringLiteral("SELECT count(*) FROM series WHERE id NOT IN"
                                           " (SELECT series FROM answers)"))
                     .toInt(),
                 0);
    }
    // A kill must leave a file that SQLite recovers by itself. A copy set aside would mean that
    // the writer had taken its own file for damaged on a later start.
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral("*.corrupt-*")}).isEmpty());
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
    // The two take turns, so each store needs the write lock just after the other has used it;
    // this fails if either keeps a transaction or a read open between calls.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(first.Store(Answer(*a, 1 + i % 4, i % 2 == 0)));
        QVERIFY(second.Store(Answer(*b, 1 + i % 2, true, 2)));
    }
    QCOMPARE(first.AnswerCount(), 20);
    QCOMPARE(second.AnswerCount(), 20);
    QCOMPARE(Value(first.FilePath(), QStringLiteral("SELECT count(DISTINCT series) FROM answers"))
                 .toInt(),
             2);
    // Index 1 is level 2, which only the second history stored: the first one reads the other's
    // answers from the file and does not count from memory.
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
    // Makes sure the script really loads as schema 1, or the test would pass without migrating
    // anything.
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
    // The new series takes the id 2, after the one the old file already has, so migrating has kept
    // the old ids.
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
    // Truncates the file to no length at all. An empty file could pass for a history yet to be
    // filled, so this row shows that the link alone is enough to refuse it.
    if (made.isEmpty()) Write(other, {});
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    if (link) QVERIFY(QFile::link(other, path));
    // Taken from the file itself, behind the link if there is one; the listing of the folder is
    // what would show a journal that was left over.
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
    // Close comes before the comparison so that anything written or cleaned up on closing is
    // caught as well.
    history.Close();
    QCOMPARE(Contents(other), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), files);
    // The link must still be a link: replacing it with a file of our own would leave the other
    // program's data intact and yet break its set-up.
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
    // Hidden and system entries are counted too, so that even a lock or temporary file made
    // through the link would be found.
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
    // Two levels deep, so that the parent folder "data" has to be made by the history as well and
    // its mode can be checked.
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
    // The umask belongs to the whole process. It is put back before the first QVERIFY, which may
    // return from the test, so the outcomes in between are kept in variables instead of checked on
    // the spot.
    const mode_t was = umask(static_cast<mode_t>(mask));
    THistory history(folder);
    const bool opened = history.Open();
    const auto series = history.BeginSeries(1, 3);
    const bool stored = series && history.Store(Answer(*series, 1, true));
    umask(was);
    QVERIFY(opened && stored);
    // Gives the nine permission bits, or -1 when the file is missing, which matches no expected
    // mode; the check therefore also proves that the file exists.
    const auto mode = [](const QString& path) {
        struct stat status {};
        return stat(qPrintable(path), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    QCOMPARE(mode(folder), 0700);
    // In the row with an earlier folder, mkpath made "data" under the umask of the test run, so
    // its mode is not the history's doing.
    if (!earlier) QCOMPARE(mode(base.filePath(QStringLiteral("data"))), 0700);
    // The history is still open here, which is why its -wal and -shm files are there to be looked
    // at.
    for (const char* file : {"/history.sqlite", "/history.sqlite-wal", "/history.sqlite-shm"}) {
        QCOMPARE(mode(folder + QLatin1String(file)), 0600);
    }
}

void TstHistory::clearRemovesEverything_data() {
    QTest::addColumn<bool>("setAside");
    QTest::newRow("the file alone") << false;
    QTest::newRow("with a damaged copy set aside") << true;
}

// What Clear promises, on the files themselves: no answer's text in the file, its WAL or its
// -shm, no free page that could still hold one, and no copy set aside that keeps them.
void TstHistory::clearRemovesEverything() {
    QFETCH(bool, setAside);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    const QByteArray typed = "a learner's very own answer";
    if (setAside) {
        {
            THistory earlier(folder.path());
            QVERIFY(earlier.Open());
            THistoryAnswer answer = Answer(*earlier.BeginSeries(1, 3), 1, false);
            answer.answer = QString::fromUtf8(typed);
            QVERIFY(earlier.Store(answer));
        }
        // Overwrites the first 100 bytes, the length of the SQLite header, so the next opening
        // takes the file for damaged and sets it aside with the typed text still inside.
        Damage(path, 0, 100);
    }
    THistory history(folder.path());
    QVERIFY(history.Open());
    QCOMPARE(history.SetAside().size(), setAside ? 1 : 0);
    const auto series = history.BeginSeries(3, 3);
    for (int i = 0; i < 300; ++i) {
        THistoryAnswer answer = Answer(*series, 1 + i % 4, i % 3 == 0);
        answer.answer = QString::fromUtf8(typed);
        QVERIFY(history.Store(answer));
    }
    QVERIFY(history.EndSeries(*series, 3));
    // Makes the test mean something: the text is in the WAL before Clear, so its absence
    // afterwards is the work of Clear.
    QVERIFY(Contents(path + QStringLiteral("-wal")).contains(typed));

    QVERIFY(history.Clear());
    QCOMPARE(history.TakeProblem(), QString());
    QCOMPARE(history.AnswerCount(), 0);
    QVERIFY(history.SeriesFigures().empty());
    QCOMPARE(history.KindAccuracy()[0].of, 0);
    for (const char* file : {"", "-wal", "-shm"}) {
        // A file that is gone reads as empty and passes, as a removed journal holds no text
        // either.
        QVERIFY2(!Contents(path + QLatin1String(file)).contains(typed), file);
    }
    QSqlQuery own(ConnectionOf(history));
    // Pages on the free list belong to the file but to no table, and may still carry old rows;
    // none may be left.
    QVERIFY(own.exec(QStringLiteral("PRAGMA freelist_count")) && own.next());
    QCOMPARE(own.value(0).toInt(), 0);
    own.finish();
    QCOMPARE(history.SetAside(), QStringList());
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files),
             QStringList());

    // Clearing leaves the history usable: a new series and answer go in without opening it again.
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
    // Stored after the wrong ones, so the last 20 are all right. Counting all 30 would give 20 of
    // 30, and counting the oldest 20 would give 10 of 20.
    for (int i = 0; i < 20; ++i) QVERIFY(history.Store(Answer(*series, 3, true)));
    // Kind 2 at level 2: 3 right, 1 wrong, 1 passed over.
    for (const std::optional<bool> verdict :
         {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>(),
          std::optional<bool>(true), std::optional<bool>(true)}) {
        QVERIFY(history.Store(Answer(*series, 2, verdict, 2)));
    }

    const auto kinds = history.KindAccuracy();
    QCOMPARE(kinds[0].of, 0);
    // An equation passed over counts as asked but not as right: three right, one wrong and one
    // passed over make 3 of 5.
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
    // Runs on the connection that peek opened, found by its name. Declared after peek, so it is
    // destroyed first and the connection can be removed without a query on it.
    QSqlQuery plan(QSqlDatabase::database(QStringLiteral("peek")));
    for (const char* column : {"kind", "level"}) {
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT verdict FROM answers WHERE %1"
                                         " = 1 ORDER BY id DESC LIMIT 20")
                              .arg(QLatin1String(column))));
        QVERIFY(plan.next());
        // The fourth column of a query plan is its readable text. Ordering by id must come out of
        // the same index, as its limit then stops after 20 entries however long the history grows.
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
        // Scores 0, 1, 3 and 4 are recorded, and the series begun for 2 gets neither an answer nor
        // an end, so four figures are expected from five series.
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
    // The limit takes the newest two but keeps them oldest first, as a chart wants them: scores 3
    // and then 4.
    QCOMPARE(last2[0].score, 3);
    QCOMPARE(last2[1].id, 4);  // the unfinished series had no answer, and so no row
}

void TstHistory::weakSpotWeights_data() {
    QTest::addColumn<TKinds>("kinds");
    QTest::addColumn<int>("level");
    QTest::addColumn<TWeights>("weights");
    const std::array<TAccuracy, 4> none{};
    // In these rows a weight is 21 less the number right: 20 right gives 1, 5 gives 16, 18 gives
    // 3, and a kind not yet tried gives the full 21. A mastered kind thus still weighs 1 and goes
    // on being drawn, while 0 is kept for kinds outside the level.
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
    // The aliases are needed here: the comma in std::array<TAccuracy, 4> would split the macro's
    // argument in two.
    QFETCH(TKinds, kinds);
    QFETCH(int, level);
    QFETCH(TWeights, weights);
    QCOMPARE(WeakSpotWeights(kinds, level), weights);
}

void TstHistory::userFolders_data() {
    QTest::addColumn<QByteArray>("given");  // the variable's value; "(unset)" for none
    QTest::addColumn<QString>("folder");    // under the home where it does not count
    QTest::newRow("absolute") << QByteArray("/srv/learner/xdg") << "/srv/learner/xdg";
    QTest::newRow("absolute, with a trailing slash") << QByteArray("/srv/xdg/") << "/srv/xdg";
    QTest::newRow("relative") << QByteArray("xdg") << "";
    QTest::newRow("relative with a dot") << QByteArray("./xdg") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    // An unset variable and an empty one are different states of the environment, so a marker text
    // stands for the first; both must lead to the folder under the home.
    QTest::newRow("unset") << QByteArray("(unset)") << "";
}

// The XDG rules: a variable that holds no absolute path is ignored, and the folder under the
// home taken instead, for the data and the config folder alike; the history and the options
// live under them.
void TstHistory::userFolders() {
    QFETCH(QByteArray, given);
    QFETCH(QString, folder);
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Both variables get the same value, so one expected folder serves for the data and the config
    // path.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        if (given == "(unset)") {
            qunsetenv(variable);
        } else {
            qputenv(variable, given);
        }
    }
    const QString home = QDir::homePath();
    QCOMPARE(DataHome(), folder.isEmpty() ? home + QStringLiteral("/.local/share") : folder);
    QCOMPARE(ConfigHome(), folder.isEmpty() ? home + QStringLiteral("/.config") : folder);
    QCOMPARE(THistory::DefaultFolder(), DataHome() + QStringLiteral("/tarnello"));
    QCOMPARE(SettingsFile(), ConfigHome() + QStringLiteral("/tarnello/tarnello.conf"));
    // Puts back what was there before the row. A variable that had been unset comes back empty,
    // which the rows above treat alike.
    qputenv("XDG_DATA_HOME", data);
    qputenv("XDG_CONFIG_HOME", config);
}

QTEST_GUILESS_MAIN(TstHistory)
#include "tst_history.moc"

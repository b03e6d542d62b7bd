#include "thistory.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

#include "tfolders.hpp"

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

// How long a write waits while another program holds the file before it waits in the queue
// instead: the window is never held longer than a few frames.
constexpr int BusyTimeoutMs = 50;
// On closing, what still waits is given one longer chance.
constexpr int ClosingBusyTimeoutMs = 2000;
constexpr int RetryMs = 250;
// The WAL is checkpointed after 16 pages (64 KiB) and cut back to that size, so that it never
// takes a small disk's last room from the answers.
constexpr int WalPages = 16;
// With room to spare the WAL is checkpointed as SQLite does by default, so that a store costs
// one sync and not a checkpoint every few answers.
constexpr int RoomyWalPages = 1000;
constexpr qint64 RoomyBytes = qint64{64} * 1024 * 1024;
// Less free space than a few pages is a full disk, whatever SQLite calls the failed write.
constexpr qint64 FullBelowBytes = qint64{64} * 1024;

const QStringList Journals = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// The columns of the tables, as every earlier Tarnello made them: a file with no mark but these
// tables is one of ours from before the mark.
const QString AnswerColumns = QStringLiteral(
    "id,answered,series,level,format,separator,kind,equation,solution,answer,verdict,mistake,"
    "hints");
const QString SeriesColumns = QStringLiteral("id,started,ended,count,level,score");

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

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

std::optional<struct stat> LinkStatus(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return status;
}

bool Writable(const QString& path) {
    return access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The application_id in a SQLite file's header, read as plain bytes: a foreign file is known
// without SQLite opening it. Zero for a missing, empty or unmarked file, or one that is no SQLite
// file at all (SQLite itself finds that).
std::int32_t MarkOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return 0;
    }
    const auto byte = [&header](int at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at]));
    };
    return static_cast<std::int32_t>(byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71));
}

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

// Whether a check of the whole file finds it sound, on a read-only connection of its own; a check
// that cannot run says nothing against the file.
bool Sound(const QString& path, const QString& name) {
    bool sound = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()) {
                sound = query.value(0).toString() == QLatin1String("ok");
            } else {
                const int code = NativeCode(query.lastError());
                sound = code != Corrupt && code != NotADatabase;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}

}  // namespace

THistory::THistory(QString folder_) : folder(std::move(folder_)), connection(NewConnectionName()) {}

THistory::~THistory() { Close(); }

QString THistory::DefaultFolder() { return DataHome() + QStringLiteral("/tarnello"); }

QString THistory::FilePath() const { return folder + QStringLiteral("/history.sqlite"); }

bool THistory::IsOpen() const { return open; }

bool THistory::IsWritable() const { return open && writable; }

QString THistory::TakeProblem() {
    if (problem.isEmpty() || problem == told) return {};
    told = problem;
    return std::exchange(problem, {});
}

void THistory::Close() {
    if (open && writable && !waiting.empty()) {
        Exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ClosingBusyTimeoutMs));
        Flush();
    }
    Disconnect();
}

void THistory::Disconnect() {
    if (check.valid()) check.wait();
    check = {};
    if (retry) retry->stop();
    open = false;
    writable = false;
    if (!QSqlDatabase::contains(connection)) return;
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

bool THistory::Open() {
    damaged = false;
    if (!OpenFile() && damaged) SetAsideDamaged();
    return IsWritable();
}

bool THistory::OpenCheckingLater(std::function<void()> checked) {
    onChecked = std::move(checked);
    checkLater = true;
    const bool opened = Open();
    checkLater = false;
    if (opened && unchecked) StartCheck();
    unchecked = false;
    return opened;
}

void THistory::StartCheck() {
    if (!checkContext) checkContext = std::make_unique<QObject>();
    QObject* context = checkContext.get();
    check = std::async(std::launch::async, [this, context, path = FilePath(),
                                            name = connection + QStringLiteral("-check")] {
        const bool sound = Sound(path, name);
        // The context outlives the thread: Disconnect waits for it.
        QMetaObject::invokeMethod(
            context,
            [this] {
                AwaitCheck();
                if (onChecked) onChecked();
            },
            Qt::QueuedConnection);
        return sound;
    });
}

// Takes the check's verdict, waiting for it if need be, and sets a damaged file aside.
void THistory::AwaitCheck() {
    if (!check.valid()) return;
    if (!check.get()) SetAsideDamaged();
}

// Only a file that SQLite itself calls damaged gets here. It is kept beside the new one, with its
// journal, so that nothing the learner did is deleted; the series under way go on in the new one.
bool THistory::SetAsideDamaged() {
    Disconnect();
    damaged = false;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = FilePath() + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = FilePath() + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    }
    if (!QFile::rename(FilePath(), aside)) {
        problem = QCoreApplication::translate(
                      "THistory", "History is not kept: %1 is damaged and cannot be moved aside.")
                      .arg(Native(FilePath()));
        return false;
    }
    for (const QString& journal : Journals) {
        if (QFileInfo::exists(FilePath() + journal)) {
            QFile::rename(FilePath() + journal, aside + journal);
        }
    }
    movedAside = aside;
    problem.clear();
    const bool opened = OpenFile();
    if (opened) Salvage(aside);
    // A series under way goes on in its own row where that could be read, never scored again.
    for (auto& [number, kept] : series) {
        if (!kept.row) continue;
        kept.whole = false;
        QSqlQuery row(QSqlDatabase::database(connection, false));
        row.prepare(QStringLiteral("SELECT 1 FROM series WHERE id = ?"));
        row.addBindValue(QVariant::fromValue(*kept.row));
        if (!opened || !row.exec() || !row.next()) kept.row.reset();
    }
    return opened;
}

// Whatever can still be read of a damaged copy goes into the new file, so that the progress
// window and Export go on showing it: the rows in order up to the first that cannot be read,
// and back from the last one to there. The copy itself stays as it was.
void THistory::Salvage(const QString& aside) {
    const QString name = connection + QStringLiteral("-salvage");
    QStringList made;
    for (const QString& journal : Journals) {
        if (!QFileInfo::exists(aside + journal)) made << aside + journal;
    }
    {
        QSqlDatabase from = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        from.setDatabaseName(aside);
        from.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlDatabase to = QSqlDatabase::database(connection, false);
        if (from.open() && Exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            bool done = true;
            for (const QString& table : {QStringLiteral("series"), QStringLiteral("answers")}) {
                const QString columns =
                    table == QLatin1String("series") ? SeriesColumns : AnswerColumns;
                const int width = static_cast<int>(columns.count(QLatin1Char(','))) + 1;
                QSqlQuery insert(to);
                insert.prepare(
                    QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                        .arg(table, columns, QStringList(width, QStringLiteral("?")).join(u',')));
                // An answer whose series could not be read gets a row that says nothing more.
                QSqlQuery owner(to);
                owner.prepare(
                    QStringLiteral("INSERT OR IGNORE INTO series (id, started, count, level)"
                                   " VALUES (?, ?, 0, ?)"));
                std::int64_t last = 0;
                for (const char* order : {"", " DESC"}) {
                    QSqlQuery read(from);
                    read.setForwardOnly(true);
                    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id > ? ORDER BY id%3")
                                     .arg(columns, table, QLatin1String(order)));
                    read.addBindValue(QVariant::fromValue(last));
                    if (!read.exec()) continue;
                    const std::int64_t stop = last;
                    while (done && read.next()) {
                        const std::int64_t id = read.value(0).toLongLong();
                        if (*order == '\0') last = std::max(last, id);
                        if (*order != '\0' && id <= stop) break;
                        if (table == QLatin1String("answers")) {
                            owner.addBindValue(read.value(2));
                            owner.addBindValue(read.value(1));
                            owner.addBindValue(read.value(3));
                            done = owner.exec();
                        }
                        for (int column = 0; column < width; ++column) {
                            insert.addBindValue(read.value(column));
                        }
                        done = done && insert.exec();
                    }
                }
            }
            if (!done || !Exec(QStringLiteral("COMMIT"))) {
                QSqlQuery(to).exec(QStringLiteral("ROLLBACK"));
            }
        }
        from.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Reading made journals beside the copy; it is left as it was set aside.
    for (const QString& journal : made) QFile::remove(journal);
}

// The folder and every missing one above it are made 0700, whatever the umask: the answers are
// nobody else's business. The history's own folder is never a symbolic link.
bool THistory::MakeFolder() {
    const QString absolute = QDir(folder).absolutePath();
    QStringList missing;
    for (QString at = absolute; !at.isEmpty() && !LinkStatus(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
    }
    for (const QString& at : missing) {
        if (mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST) break;
    }
    const std::optional<struct stat> status = LinkStatus(absolute);
    if (status && S_ISLNK(status->st_mode)) {
        problem = QCoreApplication::translate(
                      "THistory",
                      "History is not kept: the folder %1 is a symbolic link, and the history is "
                      "kept only in a folder of its own.")
                      .arg(Native(folder));
        return false;
    }
    if (!status || !S_ISDIR(status->st_mode)) {
        problem = QCoreApplication::translate("THistory",
                                              "History is not kept: the folder %1 cannot be made.")
                      .arg(Native(folder));
        return false;
    }
    // A folder an earlier Tarnello made readable to all is closed to others; a bit taken away
    // by hand stays away.
    if (status->st_uid == geteuid() && (status->st_mode & 077) != 0) {
        chmod(QFile::encodeName(absolute).constData(), status->st_mode & 0700);
    }
    return true;
}

// The file and its journals are plain files of this user's, never symbolic links, and readable
// by nobody else. A new file is made 0600 before SQLite opens it, so that its journals, which
// SQLite makes with the file's mode, are 0600 too.
bool THistory::CheckFiles() {
    for (const QString& suffix : QStringList{QString()} + Journals) {
        const QString path = FilePath() + suffix;
        const std::optional<struct stat> status = LinkStatus(path);
        if (!status) continue;
        if (S_ISLNK(status->st_mode)) {
            problem = QCoreApplication::translate(
                          "THistory",
                          "History is not kept: %1 is a symbolic link; the history is never "
                          "written through one.")
                          .arg(Native(path));
            return false;
        }
        if (!S_ISREG(status->st_mode)) {
            problem = QCoreApplication::translate(
                          "THistory", "History is not kept: %1 cannot be written; it is no file.")
                          .arg(Native(path));
            return false;
        }
        if (status->st_uid != geteuid()) continue;
        mode_t mode = status->st_mode & 0600;
        // Journals left read-only by a run on a read-only file follow the file once it is
        // writable again.
        if (!suffix.isEmpty() && Writable(FilePath())) mode = 0600;
        if ((status->st_mode & 0777) != mode) chmod(QFile::encodeName(path).constData(), mode);
    }
    if (!LinkStatus(FilePath()) && Writable(folder)) {
        const int made = ::open(QFile::encodeName(FilePath()).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made >= 0) ::close(made);
    }
    return true;
}

bool THistory::Connect(bool readOnly, bool immutable) {
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
        if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (immutable) {
            // Read where no -shm can be made: nobody can write the file there either.
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            QUrl uri = QUrl::fromLocalFile(
                QDir(folder).absoluteFilePath(QStringLiteral("history.sqlite")));
            uri.setQuery(QStringLiteral("immutable=1"));
            db.setDatabaseName(QString::fromUtf8(uri.toEncoded()));
        } else {
            db.setDatabaseName(FilePath());
        }
        db.setConnectOptions(options);
        if (!db.open()) error = db.lastError();
    }
    if (error.isValid()) {
        Disconnect();
        return Fail(error);
    }
    open = true;
    writable = !readOnly;
    return true;
}

// Whether the file is this program's: marked as Tarnello's, empty, or one of an earlier Tarnello,
// whose tables it has and no mark. Only reads; newer is set for a file of a later schema.
bool THistory::Owned(bool& newer) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    const auto value = [&query](const QString& statement) -> std::optional<QString> {
        if (!query.exec(statement) || !query.next()) return std::nullopt;
        QString result = query.value(0).toString();
        query.finish();
        return result;
    };
    const auto mark = value(QStringLiteral("PRAGMA application_id"));
    const auto version = value(QStringLiteral("PRAGMA user_version"));
    const auto objects = value(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!mark || !version || !objects) return Fail(query.lastError());
    newer = version->toInt() > SchemaVersion;
    if (mark->toInt() == ApplicationId) return true;
    if (mark->toInt() == 0 && objects->toInt() == 0) return true;
    const auto columns = [&value](const char* table) {
        return value(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM"
                                    " pragma_table_info('%1') ORDER BY cid)")
                         .arg(QLatin1String(table)))
            .value_or(QString());
    };
    const bool earlier = mark->toInt() == 0 && version->toInt() >= 1 && !newer &&
                         columns("answers") == AnswerColumns && columns("series") == SeriesColumns;
    newer = false;
    if (earlier) return true;
    problem =
        QCoreApplication::translate(
            "THistory", "History is not kept: %1 belongs to another program and is left as it is.")
            .arg(Native(FilePath()));
    return false;
}

// Every connection keeps its own settings; the schema comes before WAL, so that a file of a
// newer Tarnello is left exactly as it is. FULL syncs each commit, so that a power cut cannot
// take back a verdict the window has shown.
bool THistory::Prepare() {
    for (const QString& statement :
         {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA secure_delete = ON"),
          QStringLiteral("PRAGMA journal_size_limit = %1").arg(WalPages * 4096)}) {
        if (!Exec(statement)) return false;
    }
    unchecked = false;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (checkLater) {
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            return Fail(query.lastError());
        }
        unchecked = query.value(0).toInt() == SchemaVersion;
        query.finish();
    }
    // A file to be migrated is checked before anything is written to it.
    if (!unchecked) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
            return Fail(query.lastError());
        }
        if (query.value(0).toString() != QLatin1String("ok")) {
            damaged = true;
            problem = QCoreApplication::translate("THistory", "History: %1 is damaged.")
                          .arg(Native(FilePath()));
            return false;
        }
        query.finish();
    }
    if (!Migrate() || !Exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !Exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !Exec(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(WalPages))) {
        return false;
    }
    walPages = WalPages;
    return true;
}

// Sizes the WAL by the room left on the disk before each write; best effort, as the small WAL
// is always safe.
void THistory::SizeWal() {
    struct statvfs disk {};
    const bool roomy = statvfs(QFile::encodeName(folder).constData(), &disk) == 0 &&
                       qint64(disk.f_bavail) * qint64(disk.f_frsize) >= RoomyBytes;
    const int pages = roomy ? RoomyWalPages : WalPages;
    if (pages == walPages) return;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (query.exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(qint64{pages} * 4096)) &&
        query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(pages))) {
        walPages = pages;
    }
}

// The file, the folder or a journal that keeps the history from being written, if one does.
QString THistory::InTheWay() const {
    if (!Writable(folder)) return folder;
    for (const QString& suffix : QStringList{QString()} + Journals) {
        if (QFileInfo::exists(FilePath() + suffix) && !Writable(FilePath() + suffix)) {
            return FilePath() + suffix;
        }
    }
    return {};
}

// What cannot be written can still be read, for the progress window and Export.
bool THistory::OpenForReading(const QString& inTheWay) {
    Disconnect();
    const QString reason = problem;
    if (!Connect(true) || !Exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        Disconnect();
        damaged = false;
        if (!Connect(true, true) || !Exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            Disconnect();
            problem = reason;
            return false;
        }
    }
    problem = reason.isEmpty() ? QCoreApplication::translate(
                                     "THistory", "History is not kept: %1 cannot be written.")
                                     .arg(Native(inTheWay))
                               : reason;
    return true;
}

bool THistory::OpenFile() {
    opening = true;
    const bool opened = OpenFileNow();
    opening = false;
    return opened;
}

bool THistory::OpenFileNow() {
    Disconnect();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        problem = QCoreApplication::translate(
            "THistory",
            "History is not kept: the SQLite driver of Qt is missing (Debian package "
            "libqt6sql6-sqlite).");
        return false;
    }
    if (!MakeFolder() || !CheckFiles()) return false;
    const std::int32_t mark = MarkOf(FilePath());
    if (mark != 0 && mark != ApplicationId) {
        problem = QCoreApplication::translate(
                      "THistory",
                      "History is not kept: %1 belongs to another program and is left as it is.")
                      .arg(Native(FilePath()));
        return false;
    }
    // A file with no mark is looked at through a connection that cannot write: closing it never
    // checkpoints a foreign file's WAL into it.
    const bool unmarked = mark == 0 && QFileInfo(FilePath()).size() > 0;
    const bool journals =
        QFileInfo::exists(FilePath() + Journals[0]) || QFileInfo::exists(FilePath() + Journals[1]);
    bool newer = false;
    if (unmarked) {
        if (!Connect(true)) return false;
        const bool owned = Owned(newer);
        Disconnect();
        if (!owned) {
            if (!journals && !damaged) {
                for (const QString& journal : Journals) QFile::remove(FilePath() + journal);
            }
            return false;
        }
    }
    const QString inTheWay = InTheWay();
    if (!inTheWay.isEmpty()) return OpenForReading(inTheWay);
    if (!Connect(false)) return false;
    if (!Owned(newer)) {
        Disconnect();
        return false;
    }
    if (newer) {
        const QString version =
            QCoreApplication::translate("THistory",
                                        "History is not kept: %1 was written by a newer "
                                        "Tarnello; it is read, never written.")
                .arg(Native(FilePath()));
        problem = version;
        return OpenForReading(FilePath());
    }
    if (!Prepare()) {
        const int failed = damaged ? Corrupt : -1;
        Disconnect();
        if (failed == Corrupt) return false;
        const QString way = InTheWay();
        if (!way.isEmpty()) {
            problem.clear();
            return OpenForReading(way);
        }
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
    for (int step = version; step < SchemaVersion; ++step) {
        if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
        bool done = true;
        for (const QString& statement : Migrations[static_cast<std::size_t>(step)]) {
            done = done && Exec(statement);
        }
        done = done && Exec(QStringLiteral("PRAGMA user_version = %1").arg(step + 1)) &&
               Exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
        if (!done || !Exec(QStringLiteral("COMMIT"))) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    // A file of an earlier Tarnello, already at this schema, gets its mark.
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next()) {
        return Fail(query.lastError());
    }
    const bool marked = query.value(0).toInt() == ApplicationId;
    query.finish();
    return marked || Exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
}

// Keeps the message of a failed statement. Always false, so that callers can return it.
bool THistory::Fail(const QSqlError& error) {
    const QString file = Native(FilePath());
    const int code = NativeCode(error);
    const bool full = (code == Full || code == IoError || code == CantOpen) &&
                      QStorageInfo(folder).bytesAvailable() < FullBelowBytes &&
                      QStorageInfo(folder).isValid();
    if (full) {
        problem = opening ? QCoreApplication::translate(
                                "THistory", "History is not kept: the disk that holds %1 is full.")
                                .arg(file)
                          : QCoreApplication::translate("THistory",
                                                        "History: the disk that holds %1 is "
                                                        "full; this equation is not kept.")
                                .arg(file);
        return false;
    }
    switch (code) {
        case Corrupt:
        case NotADatabase:
            damaged = true;
            problem = QCoreApplication::translate("THistory", "History: %1 is damaged.").arg(file);
            break;
        case Busy:
        case Locked:
            problem = QCoreApplication::translate(
                "THistory",
                "History: another program is holding the file; what is answered now is kept as "
                "soon as it lets go.");
            break;
        case Full:
            problem = QCoreApplication::translate(
                "THistory", "History: the disk is full; this equation is not kept.");
            break;
        case ReadOnly:
        case CantOpen: {
            const QString way = InTheWay();
            problem = QCoreApplication::translate("THistory",
                                                  "History is not kept: %1 cannot be written.")
                          .arg(Native(way.isEmpty() ? FilePath() : way));
            break;
        }
        default:
            problem =
                QCoreApplication::translate("THistory", "History: %1 could not be written (%2).")
                    .arg(file, error.text().trimmed());
            break;
    }
    return false;
}

// A statement that finds the file damaged, at any time, sets it aside and starts a new one.
void THistory::Failed(const QSqlError& error) {
    Fail(error);
    if (damaged) SetAsideDamaged();
}

bool THistory::Checkpoint() {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !query.next()) {
        return Fail(query.lastError());
    }
    // The first column is 1 when a reader kept the checkpoint from reaching the end.
    return query.value(0).toInt() == 0;
}

THistory::TWritten THistory::WriteOnce(const TWrite& write, QSqlError& error) {
    TSeries& kept = series.at(write.series);
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    const auto failed = [&](QSqlQuery& query) {
        error = query.lastError();
        if (kept.row || !write.answer) return TWritten::Lost;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return TWritten::Lost;
    };
    if (!write.answer) {
        if (!kept.whole) return TWritten::Done;
        QSqlQuery end(db);
        if (kept.row) {
            end.prepare(QStringLiteral("UPDATE series SET ended = ?, score = ? WHERE id = ?"));
            end.addBindValue(write.when);
            end.addBindValue(write.score);
            end.addBindValue(QVariant::fromValue(*kept.row));
        } else {
            end.prepare(
                QStringLiteral("INSERT INTO series (started, ended, count, level, score, practice)"
                               " VALUES (?, ?, ?, ?, ?, ?)"));
            end.addBindValue(kept.started);
            end.addBindValue(write.when);
            end.addBindValue(kept.count);
            end.addBindValue(kept.level);
            end.addBindValue(write.score);
            end.addBindValue(kept.practice ? 1 : 0);
        }
        if (!end.exec()) return failed(end);
        if (!kept.row) kept.row = end.lastInsertId().toLongLong();
        return TWritten::Done;
    }
    // The series row and its first answer go in together: no series is ever left empty.
    std::optional<std::int64_t> row = kept.row;
    QSqlQuery begin(db);
    if (!row) {
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            error = begin.lastError();
            return TWritten::Lost;
        }
        begin.prepare(QStringLiteral(
            "INSERT INTO series (started, count, level, practice) VALUES (?, ?, ?, ?)"));
        begin.addBindValue(kept.started);
        begin.addBindValue(kept.count);
        begin.addBindValue(kept.level);
        begin.addBindValue(kept.practice ? 1 : 0);
        if (!begin.exec()) return failed(begin);
        row = begin.lastInsertId().toLongLong();
    }
    const THistoryAnswer& answer = *write.answer;
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO answers (answered, series, level, format, separator, kind, equation,"
        " solution, answer, verdict, mistake, hints) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(write.when);
    query.addBindValue(QVariant::fromValue(*row));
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
    if (!query.exec()) return failed(query);
    if (!kept.row) {
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT"))) return failed(commit);
        kept.row = row;
    }
    return TWritten::Done;
}

// One write, tried again once where that can succeed: after a checkpoint has given a full disk
// back the WAL's room, or in a new file when this one was found damaged.
THistory::TWritten THistory::Write(const TWrite& write) {
    // Never into a file the check finds damaged.
    AwaitCheck();
    if (writable) SizeWal();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!writable) return TWritten::Lost;
        QSqlError error;
        if (WriteOnce(write, error) == TWritten::Done) return TWritten::Done;
        const int code = NativeCode(error);
        if (code == Busy || code == Locked) return TWritten::Wait;
        Fail(error);
        if (damaged) {
            if (!SetAsideDamaged()) return TWritten::Lost;
        } else if (attempt > 0 || (code != Full && code != IoError) || !Checkpoint()) {
            Fail(error);
            return TWritten::Lost;
        }
    }
    return TWritten::Lost;
}

bool THistory::Flush() {
    bool lost = false;
    while (!waiting.empty()) {
        const TWritten written = Write(waiting.front());
        if (written == TWritten::Wait) {
            if (!waitTold) {
                waitTold = true;
                Fail(QSqlError(QString(), QString(), QSqlError::StatementError,
                               QString::number(Busy)));
            }
            if (!retry) {
                retry = std::make_unique<QTimer>();
                retry->setInterval(RetryMs);
                QObject::connect(retry.get(), &QTimer::timeout, [this] { Flush(); });
            }
            retry->start();
            return false;
        }
        lost = lost || written == TWritten::Lost;
        if (written == TWritten::Done && waiting.size() == 1 && !lost) told.clear();
        waiting.pop_front();
    }
    waitTold = false;
    if (retry) retry->stop();
    return !lost;
}

std::size_t THistory::Waiting() const { return waiting.size(); }

void THistory::FoundDamaged() {
    // Only a file this history writes is moved; one it only reads is left as it is.
    if (!IsWritable()) return;
    // The check made at opening may have found the damage too, and set the file aside itself.
    const QString before = movedAside;
    AwaitCheck();
    if (movedAside == before && QFileInfo::exists(FilePath())) SetAsideDamaged();
}

std::optional<std::int64_t> THistory::BeginSeries(std::int32_t count, std::int32_t level,
                                                  bool practice) {
    if (!IsWritable()) return std::nullopt;
    const std::int64_t number = nextSeries++;
    series[number] = TSeries{count, level, Now(), std::nullopt, true, practice};
    return number;
}

bool THistory::EndSeries(std::int64_t number, std::int32_t score) {
    if (!IsWritable() || !series.contains(number)) return false;
    waiting.push_back(TWrite{number, Now(), std::nullopt, score});
    return Flush();
}

bool THistory::Store(const THistoryAnswer& answer) {
    if (!IsWritable() || !series.contains(answer.series)) return false;
    waiting.push_back(TWrite{answer.series, Now(), answer, 0});
    return Flush();
}

QStringList THistory::SetAside() const {
    QStringList copies;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("history.sqlite.corrupt-*")},
                                             QDir::Files | QDir::System, QDir::Name)) {
        if (!name.endsWith(Journals[0]) && !name.endsWith(Journals[1])) {
            copies << dir.filePath(name);
        }
    }
    return copies;
}

bool THistory::Clear() {
    AwaitCheck();
    if (!IsWritable()) return false;
    // What waits would only be removed with the rest.
    waiting.clear();
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    if (!Exec(QStringLiteral("DELETE FROM answers")) ||
        !Exec(QStringLiteral("DELETE FROM series")) || !Exec(QStringLiteral("COMMIT"))) {
        QSqlQuery(QSqlDatabase::database(connection, false)).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    for (auto& [number, kept] : series) {
        if (kept.row) kept.whole = false;
        kept.row.reset();
    }
    told.clear();
    // The rows are gone from the tables; VACUUM takes them out of the file's free pages, and the
    // checkpoint out of the WAL, which would hold them until the last connection closes.
    if (!Exec(QStringLiteral("VACUUM")) || !Checkpoint()) {
        problem = QCoreApplication::translate(
            "THistory",
            "History: the answers are removed, but another program reading the history keeps "
            "them on the disk until it closes.");
    }
    QStringList kept;
    for (const QString& copy : SetAside()) {
        for (const QString& suffix : QStringList{QString()} + Journals) {
            if (QFileInfo::exists(copy + suffix) && !QFile::remove(copy + suffix)) kept << copy;
        }
    }
    if (!kept.isEmpty()) {
        problem = QCoreApplication::translate(
                      "THistory", "History: the answers are removed, but %1 cannot be removed.")
                      .arg(Native(kept.first()));
    }
    return true;
}

std::int64_t THistory::AnswerCount() {
    if (!open) return 0;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) {
        Failed(query.lastError());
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
        Failed(query.lastError());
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
        Failed(query.lastError());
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

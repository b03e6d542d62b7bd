#include "texport.hpp"

#include "thistory.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::array<const char*, 12> Columns = {"answered",  "series",  "level",    "format",
                                                 "separator", "kind",    "equation", "solution",
                                                 "answer",    "verdict", "mistake",  "hints"};

// The id first, to go on from after a damaged page; the columns of the file after it.
constexpr const char* SelectAnswers =
    "SELECT id, answered, series, level, format, separator, kind, equation, solution, answer,"
    " verdict, mistake, hints FROM answers WHERE id > ? ORDER BY id";

// Rows between two looks at the cancel flag and two reports of progress.
constexpr std::int64_t Stride = 2048;
// The text is handed to the file in pieces of about this size.
constexpr qsizetype Block = 1 << 18;

bool Hidden(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// True when VisibleControls would change the UTF-8 text, or when the text is not valid UTF-8
// (QString then decides what it reads).
bool NeedsRewriting(const char* text, qsizetype size) {
    for (qsizetype i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) return true;
            ++i;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            c = lead & 0x1fU;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            c = lead & 0x0fU;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            c = lead & 0x07U;
        } else {
            return true;
        }
        if (i + length > size) return true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return true;
            c = (c << 6) | (next & 0x3fU);
        }
        if (Hidden(c)) return true;
        i += length;
    }
    return false;
}

bool Digits(const char*& at, const char* end) {
    const char* start = at;
    while (at < end && *at >= '0' && *at <= '9') ++at;
    return at > start;
}

// A solution text as the engine writes it, or an answer typed the same way: one or two number
// texts, each an integer, a fraction or a decimal. A spreadsheet reads such a cell as the number
// or the text it shows, never as a formula, so it is written with no guard.
bool NumberText(const char* at, const char* end) {
    for (int value = 0; value < 2; ++value) {
        if (at < end && *at == '-') ++at;
        if (!Digits(at, end)) return false;
        if (at < end && (*at == '/' || *at == '.' || *at == ',')) {
            ++at;
            if (!Digits(at, end)) return false;
        }
        if (at == end) return true;
        if (value == 1 || end - at < 2 || at[0] != ';' || at[1] != ' ') return false;
        at += 2;
    }
    return false;
}

// One CSV field. A text that a spreadsheet would take for a formula (it begins with =, +, -, @,
// a tab or a carriage return) gets an apostrophe in front, which the spreadsheet shows and does
// not run; a field with a comma, a quote or a guard goes in quotes, its quotes doubled.
void AppendField(QByteArray& csv, const char* text, qsizetype size) {
    QByteArray rewritten;
    if (NeedsRewriting(text, size)) {
        rewritten = VisibleControls(QString::fromUtf8(text, size)).toUtf8();
        text = rewritten.constData();
        size = rewritten.size();
    }
    const char* end = text + size;
    bool guard = false;
    if (size > 0) {
        switch (text[0]) {
            case '=':
            case '+':
            case '@':
            case '\t':
            case '\r':
                guard = true;
                break;
            case '-':
                guard = !NumberText(text, end);
                break;
            default:
                break;
        }
    }
    bool quote = guard;
    for (const char* at = text; !quote && at < end; ++at) {
        quote = *at == ',' || *at == '"' || *at == '\n' || *at == '\r';
    }
    if (!quote) {
        csv.append(text, size);
        return;
    }
    csv.append('"');
    if (guard) csv.append('\'');
    for (const char* at = text; at < end; ++at) {
        if (*at == '"') csv.append('"');
        csv.append(*at);
    }
    csv.append('"');
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A message of the TExport context, its %1 the path and its %2 the detail.
QString Told(const char* text, const QString& path = {}, const QString& detail = {}) {
    QString message = QCoreApplication::translate("TExport", text);
    if (!detail.isNull()) return message.arg(Native(path), detail);
    if (!path.isNull()) return message.arg(Native(path));
    return message;
}

QString SystemProblem(const QString& path, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return Told(QT_TRANSLATE_NOOP("TExport",
                                      "History not exported: the disk is full; %1 is left as "
                                      "it was."),
                    path);
    }
    return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 cannot be written (%2)."),
                path, QString::fromLocal8Bit(std::strerror(error)));
}

// Why a file cannot be written to path as asked, judged from the name itself: a link is
// looked at, not followed. Empty when the way is clear.
QString TargetProblem(const QString& path, bool replace) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return errno == ENOENT ? QString() : SystemProblem(path, errno);
    }
    if (S_ISLNK(status.st_mode)) {
        return Told(QT_TRANSLATE_NOOP("TExport",
                                      "History not exported: %1 is a symbolic link, and Tarnello "
                                      "writes no file through a link. Choose another name."),
                    path);
    }
    if (S_ISDIR(status.st_mode)) {
        return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 is a folder."), path);
    }
    if (!S_ISREG(status.st_mode)) {
        return Told(QT_TRANSLATE_NOOP("TExport",
                                      "History not exported: %1 is a pipe, a socket or a device, "
                                      "not a file."),
                    path);
    }
    if (!replace) {
        return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 is already there."),
                    path);
    }
    return {};
}

// Writes all of bytes to the descriptor itself, so that a full disk is known by its errno; 0 when
// written.
int WriteAll(int descriptor, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        at += written;
        left -= written;
    }
    return 0;
}

QString WriteProblem(const QString& path, const QFileDevice& file) {
    if (file.error() == QFileDevice::ResourceError) return SystemProblem(path, ENOSPC);
    return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 cannot be written (%2)."),
                path, file.errorString());
}

// Puts the finished file in place. Without replace, a file that has come since it was looked
// at is still not replaced; rename never follows a link, whatever is there by then.
bool Rename(const QString& from, const QString& to, bool replace, QString& problem) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int done = -1;
    if (!replace) {
        done = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                           RENAME_NOREPLACE);
        // A file system that cannot rename without replacing: look once more, then rename.
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            problem = TargetProblem(to, replace);
            if (!problem.isEmpty()) return false;
            done = ::rename(source.constData(), target.constData());
        }
    } else {
        problem = TargetProblem(to, replace);
        if (!problem.isEmpty()) return false;
        done = ::rename(source.constData(), target.constData());
    }
    if (done == 0) return true;
    problem = errno == EEXIST ? TargetProblem(to, false) : SystemProblem(to, errno);
    return false;
}

bool Damage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// A connection of the calling thread's own to the history file, read only; closed with it. Where
// no -shm can be made beside the file (a read-only folder), nobody can be writing it either, and
// it is read as immutable.
class TReader {
public:
    explicit TReader(const QString& database) {
        for (const bool immutable : {false, true}) {
            if (Open(database, immutable)) return;
        }
    }
    ~TReader() { Close(); }
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    [[nodiscard]] sqlite3* Handle() const { return handle; }
    sqlite3_stmt* statement = nullptr;
    QString error;

private:
    bool Open(const QString& database, bool immutable) {
        Close();
        static std::atomic<int> next{0};
        name = QStringLiteral("tarnello-export-%1").arg(next++);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QString options = QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000");
        if (immutable) {
            QUrl uri = QUrl::fromLocalFile(QFileInfo(database).absoluteFilePath());
            uri.setQuery(QStringLiteral("immutable=1"));
            db.setDatabaseName(QString::fromUtf8(uri.toEncoded()));
            options += QStringLiteral(";QSQLITE_OPEN_URI");
        } else {
            db.setDatabaseName(database);
        }
        db.setConnectOptions(options);
        if (!db.open()) {
            error = db.lastError().text().trimmed();
            return false;
        }
        const QVariant driver = db.driver()->handle();
        if (!driver.isValid() || qstrcmp(driver.typeName(), "sqlite3*") != 0) return false;
        handle = *static_cast<sqlite3* const*>(driver.constData());
        // SQLite opens lazily: the first read tells whether the file can be read at all.
        const int code =
            sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK || Damage(code)) return true;
        error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }

    void Close() {
        if (statement != nullptr) sqlite3_finalize(statement);
        statement = nullptr;
        handle = nullptr;
        if (name.isEmpty()) return;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
        name.clear();
    }

    QString name;
    sqlite3* handle = nullptr;
};

// The first answer after after that can be read: where a page of the file is damaged the next
// rows are sought further and further on, so that what lies beyond the damage is still read.
int Seek(sqlite3_stmt* statement, std::int64_t after) {
    int step = SQLITE_CORRUPT;
    for (std::int64_t gap = 0; gap >= 0 && after <= INT64_MAX - gap; gap = gap == 0 ? 1 : 2 * gap) {
        sqlite3_reset(statement);
        sqlite3_bind_int64(statement, 1, after + gap);
        step = sqlite3_step(statement);
        if (!Damage(step)) return step;
        if (gap > INT64_MAX / 2) break;
    }
    return step;
}

QString ReadProblem(const QString& database, int code, const QString& detail) {
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 is damaged."), database);
    }
    return Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 cannot be read (%2)."),
                database, detail);
}

}  // namespace

QString VisibleControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        }
        if (Hidden(c)) {
            shown += QStringLiteral("<U+%1>")
                         .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                         .toUpper();
        } else if (c > 0xffff) {
            shown += text[i];
            shown += text[i + 1];
        } else {
            shown += text[i];
        }
        if (c > 0xffff) ++i;
    }
    return shown;
}

TExportResult ExportHistory(const QString& database, const QString& path, bool replace,
                            TExportProgress* progress) {
    TExportResult result;
    result.problem = TargetProblem(path, replace);
    if (!result.problem.isEmpty()) return result;
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        result.problem =
            Told(QT_TRANSLATE_NOOP("TExport", "History not exported: the folder %1 is not there."),
                 target.absolutePath());
        return result;
    }
    struct stat status {};
    if (::lstat(QFile::encodeName(database).constData(), &status) != 0) {
        result.problem = errno == ENOENT
                             ? Told(QT_TRANSLATE_NOOP(
                                   "TExport", "History not exported: no answer has been kept yet."))
                             : ReadProblem(database, SQLITE_CANTOPEN,
                                           QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.problem =
            Told(QT_TRANSLATE_NOOP("TExport", "History not exported: %1 is not a history file."),
                 database);
        return result;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        result.problem = Told(QT_TRANSLATE_NOOP(
            "TExport",
            "History not exported: the SQLite driver of Qt is missing (Debian package "
            "libqt6sql6-sqlite)."));
        return result;
    }

    TReader reader(database);
    if (reader.Handle() == nullptr) {
        result.problem = ReadProblem(database, SQLITE_CANTOPEN, reader.error);
        return result;
    }
    sqlite3* db = reader.Handle();
    sqlite3_stmt* mark = nullptr;
    std::int64_t owner = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &mark, nullptr) == SQLITE_OK &&
        sqlite3_step(mark) == SQLITE_ROW) {
        owner = sqlite3_column_int64(mark, 0);
    }
    sqlite3_finalize(mark);
    if (owner != 0 && owner != THistory::ApplicationId) {
        result.problem = Told(
            QT_TRANSLATE_NOOP("TExport", "History not exported: %1 belongs to another program."),
            database);
        return result;
    }
    if (progress != nullptr) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM answers", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            progress->total = sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
    }
    if (sqlite3_prepare_v2(db, SelectAnswers, -1, &reader.statement, nullptr) != SQLITE_OK) {
        result.damaged = Damage(sqlite3_extended_errcode(db));
        result.problem = ReadProblem(database, sqlite3_extended_errcode(db) & 0xff,
                                     QString::fromUtf8(sqlite3_errmsg(db)));
        return result;
    }

    // Written beside its target, so that the rename at the end is one step on one disk.
    QTemporaryFile file(target.absoluteDir().filePath(QStringLiteral(".tarnello-export-XXXXXX")));
    if (!file.open()) {
        result.problem = WriteProblem(path, file);
        return result;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QByteArray csv;
    csv.reserve(Block + 4096);
    for (const char* column : Columns) {
        if (!csv.isEmpty()) csv.append(',');
        csv.append(column);
    }
    csv.append("\r\n");
    std::int64_t rows = 0;
    std::int64_t last = 0;
    bool& damaged = result.damaged;
    int step = Seek(reader.statement, last);
    while (step == SQLITE_ROW || Damage(step)) {
        if (step != SQLITE_ROW) {
            damaged = true;
            step = Seek(reader.statement, last + 1);
            // Damage as far as any answer could lie: the rest cannot be read.
            if (Damage(step)) step = SQLITE_DONE;
            continue;
        }
        last = sqlite3_column_int64(reader.statement, 0);
        for (int column = 1; column <= static_cast<int>(Columns.size()); ++column) {
            if (column > 1) csv.append(',');
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(reader.statement, column));
            if (text != nullptr) {
                AppendField(csv, text, sqlite3_column_bytes(reader.statement, column));
            }
        }
        csv.append("\r\n");
        ++rows;
        if (csv.size() >= Block) {
            if (const int error = WriteAll(file.handle(), csv)) {
                result.problem = SystemProblem(path, error);
                return result;
            }
            csv.clear();
        }
        if (progress != nullptr && rows % Stride == 0) {
            progress->done = rows;
            if (progress->cancel) {
                result.outcome = TExportOutcome::Cancelled;
                return result;
            }
        }
        step = sqlite3_step(reader.statement);
    }
    if (step != SQLITE_DONE) {
        damaged = damaged || Damage(step);
        result.problem = ReadProblem(database, step & 0xff, QString::fromUtf8(sqlite3_errmsg(db)));
        return result;
    }
    if (damaged && rows == 0) {
        result.problem = ReadProblem(database, SQLITE_CORRUPT, {});
        return result;
    }
    if (progress != nullptr && progress->cancel) {
        result.outcome = TExportOutcome::Cancelled;
        return result;
    }
    // On the disk before it takes the name, so that a crash never leaves an empty file there.
    if (const int error = WriteAll(file.handle(), csv)) {
        result.problem = SystemProblem(path, error);
        return result;
    }
    if (::fsync(file.handle()) != 0) {
        result.problem = SystemProblem(path, errno);
        return result;
    }
    if (!Rename(file.fileName(), path, replace, result.problem)) return result;
    file.setAutoRemove(false);
    if (progress != nullptr) progress->done = rows;
    result.outcome = TExportOutcome::Written;
    result.rows = rows;
    if (damaged) {
        result.problem =
            Told(QT_TRANSLATE_NOOP("TExport",
                                   "%1 is damaged: the answers in its damaged part could not be "
                                   "read. The %2 that could are in the export."),
                 database, QString::number(rows));
    }
    return result;
}

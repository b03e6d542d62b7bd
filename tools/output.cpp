#include "output.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "sheet.hpp"

namespace tarnello_sheet {

namespace {

// "a FIFO" when path names an existing file that is not a regular one nor a folder; empty
// otherwise, also when it does not exist yet. A link counts as what it points to.
QString NonRegularKind(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    switch (status.st_mode & S_IFMT) {
        case S_IFREG:
        case S_IFDIR:
            return {};
        case S_IFIFO:
            return QCoreApplication::translate("Sheet", "a FIFO");
        case S_IFSOCK:
            return QCoreApplication::translate("Sheet", "a socket");
        case S_IFCHR:
            return QCoreApplication::translate("Sheet", "a character device");
        case S_IFBLK:
            return QCoreApplication::translate("Sheet", "a block device");
        default:
            return QCoreApplication::translate("Sheet", "a special file");
    }
}

int WriteStdout(const std::function<bool(QIODevice&)>& write) {
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return WriteFailed();
    if (!write(out) || !out.flush() || out.error() != QFileDevice::NoError) return WriteFailed();
    return 0;
}

}  // namespace

int CannotWrite(const QString& option, const QString& path, const QString& reason, int status) {
    Complain(QCoreApplication::translate("Sheet", "cannot write --%1 \"%2\": %3")
                 .arg(option, path, reason));
    return status;
}

int WriteOutput(const QString& option, const QString& path,
                const std::function<bool(QIODevice&)>& write) {
    if (path.isEmpty())
        return CannotWrite(option, path, QCoreApplication::translate("Sheet", "no file name given"),
                           BadInput);
    if (path == u'-') return WriteStdout(write);
    // The save below renames a new file over FILE, which would replace a FIFO, a socket or a
    // device node (as root even /dev/null) with a regular file. A folder is left to the save,
    // which refuses it.
    if (const QString kind = NonRegularKind(path); !kind.isEmpty())
        return CannotWrite(option, path,
                           QCoreApplication::translate("Sheet", "%1, not a regular file").arg(kind),
                           BadInput);

    // A temporary file beside FILE, renamed over it only when the sheet is complete: a failed
    // run leaves neither half a sheet nor a clobbered old one. Opening it first finds a missing
    // folder, a folder named as FILE or a missing permission before any equation is drawn.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(option, path, file.errorString(), BadInput);
    // Past a file size limit, a write then fails instead of ending the process before the
    // temporary file is removed.
    std::signal(SIGXFSZ, SIG_IGN);
    // The flush before commit() keeps the reason of a failed write: commit() reports only that
    // it failed.
    const bool written = write(file) && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(option, path, reason, WriteError);
    }
    return file.commit() ? 0 : CannotWrite(option, path, file.errorString(), WriteError);
}

}  // namespace tarnello_sheet

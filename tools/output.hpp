#pragma once

// Where a sheet written as a file goes: FILE, replaced only once the sheet is complete, or the
// standard output for "-".

#include <QIODevice>
#include <QString>

#include <functional>

namespace tarnello_sheet {

// Writes with write(device) to path for the option named (such as "pdf"), or to stdout when
// path is "-". write returns false when a write failed. Returns the exit status; a failure is
// reported in one line that names the option and path, and leaves no file behind and an old
// FILE as it was.
int WriteOutput(const QString& option, const QString& path,
                const std::function<bool(QIODevice&)>& write);

// "cannot write --pdf "FILE": reason", reported, and the status given back.
int CannotWrite(const QString& option, const QString& path, const QString& reason, int status);

}  // namespace tarnello_sheet

#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

// Export of the history as CSV: RFC 4180, UTF-8, a header row, one line a record. It reads the
// history file through a connection of its own, so it runs on any thread, and the window shows
// its progress and may cancel it from its own.

// What a running export and the window that waits for it share.
struct TExportProgress {
    std::atomic<std::int64_t> done{0};   // rows written so far
    std::atomic<std::int64_t> total{0};  // rows to write, known once the export has begun
    std::atomic<bool> cancel{false};     // set by the window; the export stops at the next row
};

enum class TExportOutcome { Written, Cancelled, Failed };

struct TExportResult {
    TExportOutcome outcome = TExportOutcome::Failed;
    std::int64_t rows = 0;
    QString problem;       // why nothing was written; when written, what could not be read
    bool damaged = false;  // SQLite found the file damaged
};

// Writes every answer of the history file database to path; of a damaged file, every answer that
// can still be read. An existing file is replaced only
// when replace is set and it is a regular file; a link is never followed nor replaced. The file
// is written beside its target and renamed over it at the end, readable by its owner only, so a
// failed or cancelled export leaves no part of a file behind and the old one untouched.
[[nodiscard]] TExportResult ExportHistory(const QString& database, const QString& path,
                                          bool replace, TExportProgress* progress = nullptr);

// The text with every control character, direction control and other invisible format
// character written as <U+XXXX>, so that what is kept of a pasted answer shows what it holds and
// can neither break a line nor turn the text around in a table.
[[nodiscard]] QString VisibleControls(const QString& text);

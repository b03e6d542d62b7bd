#pragma once

#include <QString>

#include "texport.hpp"

class QWidget;

// Runs an export on a thread of its own. The window keeps drawing while it runs; one that takes
// longer than a moment shows a progress dialog over parent, whose Cancel stops the export and
// leaves no file behind.
[[nodiscard]] TExportResult RunExport(QWidget* parent, const QString& database, const QString& path,
                                      bool replace);

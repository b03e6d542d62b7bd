#pragma once

// The sheet as an A4 PDF: the equations with room to work, then the answer key on a page of
// its own. Needs a QGuiApplication (for the fonts), never a display.

#include <QString>

#include "sheet.hpp"

namespace tarnello_sheet {

// Writes the sheet to path, replacing a file that was there only once the sheet is complete.
// Returns the exit status; every failure is reported in one line that names path.
int WritePdf(const TSheet& sheet, const QString& path);

}  // namespace tarnello_sheet

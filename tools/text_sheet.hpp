#pragma once

// The sheet on standard output: as a worksheet with its answer key, or as tab-separated lines.

#include "sheet.hpp"

namespace tarnello_sheet {

// Each returns the exit status. A reader that went away ends the run quietly with status 1;
// any other failed write is reported.
int WriteWorksheet(const TSheet& sheet);
int WriteTsv(const TSheet& sheet);

}  // namespace tarnello_sheet

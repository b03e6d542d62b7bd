#pragma once

// The equations of a sheet as a Moodle XML question bank: Cloze questions that Moodle marks
// itself, or STACK questions that its computer algebra marks.

#include <QString>

#include "sheet.hpp"

namespace tarnello_sheet {

enum class TQuestionKind { Cloze, Stack };

// Writes the question bank to path ("-": stdout); returns the exit status.
int WriteMoodle(const TSheet& sheet, const QString& path, TQuestionKind kind);

}  // namespace tarnello_sheet

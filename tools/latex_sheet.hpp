#pragma once

// The sheet as a LaTeX document of the exam class, for pdflatex: each equation a \question with
// its solution, which \printanswers shows and which otherwise leaves room to work.

#include <QString>

#include "sheet.hpp"

namespace tarnello_sheet {

// Writes the document to path ("-": stdout); returns the exit status.
int WriteLatex(const TSheet& sheet, const QString& path);

}  // namespace tarnello_sheet

#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <string>

#include "tarnello/lines.hpp"

// A text laid out in lines of at most width pixels of that font, broken only between
// expressions; each further line starts with indent blanks' worth of room left to the caller.
inline QStringList BrokenText(const std::string& text, const QFontMetrics& metrics, int width,
                              int indent = 0) {
    QStringList lines;
    for (const std::string& line : tarnello_u1::BreakBetweenExpressions(
             text, width, indent, [&metrics](std::string_view piece) {
                 return metrics.horizontalAdvance(
                     QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
             })) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

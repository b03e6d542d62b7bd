#pragma once

#include <QColor>

// The contrast of two colours as WCAG defines it, from 1 to 21.
[[nodiscard]] double Contrast(const QColor& one, const QColor& other);

// The ink as it reads on the base (a translucent ink blended into it), moved toward the text
// colour just far enough to read on the base at the ratio or better; always opaque.
[[nodiscard]] QColor Readable(const QColor& ink, const QColor& text, const QColor& base,
                              double ratio = 4.5);

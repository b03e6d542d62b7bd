#pragma once

#include <QColor>

// The toolkit's names for the colours of a verdict and a score: success, a middling rate, failure.
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clRed{255, 0, 0};

// What they stand on: each of the three reads on it at 4.5:1 or better.
inline const QColor clBlack{0, 0, 0};

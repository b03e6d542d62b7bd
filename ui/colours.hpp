#pragma once

#include <QColor>

// The toolkit's names for the colours of a verdict and a score: success, a middling rate, failure.
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clRed{255, 0, 0};

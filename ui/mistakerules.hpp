#pragma once

#include <QString>

// What the progress window says of a mistake, found by the stable name the diagnosis stores
// (`sum-rule`, `sign`, ...): a short title and the one-line rule that avoids it. A name this
// program does not know yet gets its own name as the title and a general rule.
struct TMistakeRule {
    QString title;
    QString rule;
};

[[nodiscard]] TMistakeRule MistakeRule(const QString& name);

#pragma once

// What the monkey types, pastes and counts with: its own dice, and the texts a learner, a cat on
// the keyboard or a paste from elsewhere put into a box.

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace monkey {

inline int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The count that Start reads from its box, worked out here on our own: nothing when the text is
// no 32-bit integer, which must bring up the error dialog.
inline std::optional<std::int32_t> CountOf(const QString& text) {
    if (text.isEmpty()) return 0;
    static const QRegularExpression integer(QRegularExpression::anchoredPattern("-?[0-9]+"));
    if (!integer.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

inline QString Shown(const QString& solution) {
    if (solution == QLatin1String("no solution")) return solution;
    return QStringLiteral("x = ") + QString(solution).replace(QLatin1String("; "), " or x = ");
}

inline bool AsciiDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

inline QString Brief(const QString& text) {
    if (text.size() <= 80) return '"' + text + '"';
    return QStringLiteral("\"%1...\" (%2 characters)")
        .arg(text.left(60), QString::number(text.size()));
}

class TDice {
public:
    explicit TDice(std::uint32_t seed) : engine(seed) {}

    std::uint32_t Next() { return static_cast<std::uint32_t>(engine()); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    int Below(int n) { return Between(0, n - 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    QString Pick(const QStringList& texts) { return texts[Below(static_cast<int>(texts.size()))]; }
    template <typename T>
    T* Pick(const QList<T*>& items) {
        return items.isEmpty() ? nullptr : items[Below(static_cast<int>(items.size()))];
    }

private:
    std::mt19937 engine;
};

// What a learner, a cat on the keyboard or a paste from elsewhere puts into a box: digits, both
// decimal separators, signs, the answer's own punctuation, words, and characters from other
// scripts and planes (the equation's subscripts, a Unicode minus, other scripts' digits, an emoji
// beyond 16 bits, a zero-width and a no-break space, right-to-left text, a combining accent).
inline const QStringList pieces = {
    "0",           "1", "2", "3",  "4",  "5", "7",    "9",           "10", "-", "/",
    ".",           ",", ";", "; ", " ",  "x", "x = ", "e",           "or", "?", "%",
    "no solution", "ä", "ß", "é",  "₂",  "−", "½",    "٣",           "３", "😀", "​",
    " ",           "א", "é", "∞",  "\\", "'", "\"",   "%1 %2 %n %%",
};

inline QString Garbage(TDice& dice) {
    QString text;
    for (int n = dice.Between(1, 6); n > 0; --n) text += dice.Pick(pieces);
    return text;
}

inline QString LongText(TDice& dice) {
    const int length = dice.Between(1000, 4000);
    QString text;
    if (dice.Chance(40)) {
        while (text.size() < length) text += QString::number(dice.Below(10));
    } else {
        while (text.size() < length) text += dice.Pick(pieces);
    }
    return text;
}

// Mostly small counts, so that series end within a seed's actions; now and then none, a large
// one, one beyond 32 bits, or one that never ends.
inline QString CountText(TDice& dice) {
    const int roll = dice.Below(1000);
    if (roll < 550) return QString::number(dice.Between(1, 3));
    if (roll < 800) return QString::number(dice.Between(4, 10));
    if (roll < 880) return dice.Chance(50) ? QStringLiteral("0") : QString();
    if (roll < 960) return QString::number(dice.Between(11, 40));
    if (roll < 995) {
        return dice.Pick({"2147483648", "99999999999", "0000000000000000000000003", "٣", "３"});
    }
    return dice.Pick({"2147483647", "1000000"});
}

// An answer a learner might try: an integer, a fraction, a decimal with either separator.
inline QString Number(TDice& dice, const QString& separator) {
    switch (dice.Below(4)) {
        case 0:
            return QString::number(dice.Between(-12, 12));
        case 1:
            return QStringLiteral("%1/%2").arg(dice.Between(-20, 20)).arg(dice.Between(1, 9));
        case 2:
            return QStringLiteral("%1%2%3")
                .arg(dice.Between(-5, 5))
                .arg(dice.Chance(70) ? separator : QStringLiteral(".,").at(dice.Below(2)))
                .arg(dice.Between(0, 999));
        default:
            return Garbage(dice);
    }
}

inline QString PasteText(TDice& dice) {
    switch (dice.Below(12)) {
        case 0:
        case 1:
            return CountText(dice);
        case 2:
            return Garbage(dice);
        case 3:
            return LongText(dice);
        case 4:
            return dice.Pick({" 5", "5 ", "1 0", "+3", "3.0", "3,0", "0x10", "1e3", "٣", "１２",
                              "4\n", "\t2", "-", "--1", "abc", "12a"});
        case 5:
            return dice.Pick({"-1", "-5", "-0", "-2147483648", "-2147483649", "2147483647",
                              "9223372036854775808", "-99999999999999999999"});
        case 6:
            return QString::number(dice.Between(1, 20));
        default:
            return Number(dice, dice.Chance(50) ? "." : ",");
    }
}

}  // namespace monkey

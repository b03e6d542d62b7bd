/*
 * Turns a possibly translucent ink into an opaque colour that reads on a base, trying growing
 * shares of the text colour and judging each by relative luminance.
 */
#include "readable.hpp"

#include <cmath>

namespace {

double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

}  // namespace

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Readable(const QColor& ink, const QColor& text, const QColor& base, double ratio) {
    const QColor shown = Mixed(base, QColor(ink.rgb()), ink.alphaF());
    QColor readable = shown;
    // Each try mixes from shown, not from the last result, so step 5 is exactly a quarter of the
    // way. Step 20 is the text colour itself, returned even if it misses the ratio.
    for (int step = 1; step <= 20 && Contrast(readable, base) < ratio; ++step) {
        readable = Mixed(shown, QColor(text.rgb()), step / 20.0);
    }
    return readable;
}

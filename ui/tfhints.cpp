#include "tfhints.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QScreen>
#include <algorithm>

#include "accessibility.hpp"
#include "brokentext.hpp"
#include "placement.hpp"
#include "ui_tfhints.h"

namespace {

// Pixels of text a line: the panel fits beside the window on a screen 1024 pixels wide or
// below it on one shorter than 768.
constexpr int HintsWidth = 440;
// Lines no longer than a reader's eye follows easily.
constexpr int WidestHints = 900;

}  // namespace

std::optional<QPoint> PlaceBeside(const QRect& window, const QSize& panel, const QRect& area) {
    // Along each side the panel slides as far as the area needs, keeping to the window's edge.
    const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - panel.width()));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - panel.height()));
    const QPoint places[] = {
        {window.right() + 1, y},
        {window.left() - panel.width(), y},
        {x, window.bottom() + 1},
        {x, window.top() - panel.height()},
    };
    for (const QPoint& place : places) {
        if (area.contains(QRect(place, panel))) return place;
    }
    return std::nullopt;
}

QPoint PlaceOver(const QRect& window, const QSize& panel, const QRect& area,
                 const TKeepClear& keep) {
    const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - panel.width()));
    for (const int bottom : {keep.rather.top(), keep.always.top()}) {
        if (bottom - panel.height() >= area.top()) return {x, bottom - panel.height()};
    }
    return {x, area.top()};
}

TfHints::TfHints(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFHINTS>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QFont face = font();
    face.setPixelSize(15);
    setFont(face);
}

TfHints::~TfHints() = default;

void TfHints::ShowHints(const std::vector<std::string>& hints, const TKeepClear& keep) {
    shown = hints;
    kept = keep;
    Lay(HintsWidth);
    // Shown first: only a shown window knows the size of its frame, and a window manager tells
    // it only once the window is first exposed, when it is placed again.
    const bool placed = isVisible();
    // A screen reader says only what the keyboard comes to: with one listening, the panel takes
    // the keyboard, and Escape gives it back to the answer.
    const bool listened = QAccessible::isActive();
    if (listened) Focusable();
    show();
    Place();
    // The hint just taken is heard, whether or not the panel had the keyboard.
    SpeakItem(ui->laHints, static_cast<int>(hints.size()) - 1);
    if (listened) TakeKeyboard();
    if (!placed) AfterFirstExpose(this, [this] { Place(); });
}

void TfHints::Focusable() {
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) return;
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void TfHints::TakeKeyboard() {
    if (testAttribute(Qt::WA_ShowWithoutActivating)) {
        Focusable();
        show();
    }
    activateWindow();
    ui->laHints->setFocus();
}

// Narrow enough to stand beside the window on a small screen; a long hint takes more lines, each
// further one indented under the text of its first.
void TfHints::Lay(int width) {
    const QFontMetrics metrics = ui->laHints->fontMetrics();
    const QString hanging(
        (metrics.horizontalAdvance(QStringLiteral("3. ")) + metrics.horizontalAdvance(u' ') - 1) /
            metrics.horizontalAdvance(u' '),
        u' ');
    QStringList lines;
    QStringList whole;
    QList<int> firstLines;
    int number = 0;
    for (const std::string& hint : shown) {
        const QString first = QStringLiteral("%1. ").arg(++number);
        whole << first + QString::fromStdString(hint);
        firstLines << static_cast<int>(lines.size());
        const QStringList broken =
            BrokenText(hint, metrics, width - metrics.horizontalAdvance(hanging));
        for (qsizetype i = 0; i < broken.size(); ++i) {
            lines << (i == 0 ? first : hanging) + broken[i];
        }
    }
    ui->laHints->setText(lines.join(QLatin1Char('\n')));
    SpeakItemByItem(ui->laHints, whole, firstLines,
                    QCoreApplication::translate("TfHints", "Hints"));
    adjustSize();
}

// Beside the window where the screen has room, as narrow as the hints allow, else as wide as the
// screen, which takes fewer lines, below or above it; else over it, above its answer area.
void TfHints::Place() {
    const QWidget* window = parentWidget()->window();
    const QRect area = window->screen()->availableGeometry();
    const QMargins frame = FrameMargins(this);
    const QRect outer = window->frameGeometry();
    Lay(HintsWidth);
    const int around = width() - ui->laHints->width() + frame.left() + frame.right();
    for (const int text : {HintsWidth, std::min(area.width() - around, WidestHints)}) {
        if (text != HintsWidth) Lay(text);
        const std::optional<QPoint> beside = PlaceBeside(outer, size().grownBy(frame), area);
        if (beside) {
            move(*beside);
            return;
        }
    }
    // Over the window: clear of the equation as wide as the screen if it can be, else as wide as
    // the window, which stands nearest to the form it explains.
    const int wide = std::min(area.width() - around, WidestHints);
    Lay(wide);
    const QPoint over = PlaceOver(outer, size().grownBy(frame), area, kept);
    if (QRect(over, size().grownBy(frame)).bottom() < kept.rather.top()) {
        move(over);
        return;
    }
    Lay(std::min(wide, outer.width() - around));
    move(PlaceOver(outer, size().grownBy(frame), area, kept));
}

#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where a panel of that size goes beside the window: right of it, else left, below or above it,
// slid along that side as far as the area needs, the first place wholly inside the area;
// nothing where none is.
[[nodiscard]] std::optional<QPoint> PlaceBeside(const QRect& window, const QSize& panel,
                                                const QRect& area);

// What of the practice window the panel leaves in sight, in the screen's coordinates: what it
// never covers (the answer area with the verdict and the buttons, the status bar), and what it
// covers only where there is no other room (the equation).
struct TKeepClear {
    QRect always;
    QRect rather;
};

// Where a panel goes over a window with no room beside it on the screen: above the answer area,
// above the equation too where the area leaves room for that, at the window's left as far as
// the area allows; at the area's top where it is too tall for either.
[[nodiscard]] QPoint PlaceOver(const QRect& window, const QSize& panel, const QRect& area,
                               const TKeepClear& keep);

namespace Ui {
class TFHINTS;
}

// The hints taken so far for the shown equation, in a small window beside the practice window.
// It takes the keyboard only for a screen reader: the learner goes on typing the answer while
// reading. Up and Down go from hint to hint.
class TfHints : public QDialog {
public:
    explicit TfHints(QWidget* parent);
    ~TfHints() override;

    // Shows the hints numbered from 1, beside the parent window where the screen has room, else
    // over it, leaving what keep names in sight.
    void ShowHints(const std::vector<std::string>& hints, const TKeepClear& keep);

    // The panel takes the keyboard, as it does as it opens with a screen reader listening.
    void TakeKeyboard();

private:
    void Focusable();
    void Lay(int width);
    void Place();

    std::vector<std::string> shown;
    TKeepClear kept;
    std::unique_ptr<Ui::TFHINTS> ui;
};

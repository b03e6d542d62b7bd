#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

// Where a panel of that size goes beside the window: right of it, else left, below or above it,
// the first place wholly on the screen; where none is, below it pushed back onto the screen.
[[nodiscard]] QPoint PlaceBeside(const QRect& window, const QSize& panel, const QRect& screen);

namespace Ui {
class TFHINTS;
}

// The hints taken so far for the shown equation, in a small window beside the practice window.
// It never takes the keyboard: the learner goes on typing the answer while reading.
class TfHints : public QDialog {
public:
    explicit TfHints(QWidget* parent);
    ~TfHints() override;

    // Shows the hints numbered from 1, beside the parent window where the screen has room.
    void ShowHints(const std::vector<std::string>& hints);

private:
    std::unique_ptr<Ui::TFHINTS> ui;
};

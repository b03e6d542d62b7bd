#include "tfhints.hpp"

#include <QScreen>
#include <algorithm>

#include "ui_tfhints.h"

QPoint PlaceBeside(const QRect& window, const QSize& panel, const QRect& screen) {
    const QPoint places[] = {
        {window.right() + 1, window.top()},
        {window.left() - panel.width(), window.top()},
        {window.left(), window.bottom() + 1},
        {window.left(), window.top() - panel.height()},
    };
    for (const QPoint& place : places) {
        if (screen.contains(QRect(place, panel))) return place;
    }
    return {std::max(screen.left(), std::min(places[0].x(), screen.right() + 1 - panel.width())),
            std::max(screen.top(), std::min(places[0].y(), screen.bottom() + 1 - panel.height()))};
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

void TfHints::ShowHints(const std::vector<std::string>& hints) {
    QStringList lines;
    for (const std::string& hint : hints) {
        lines << QStringLiteral("%1. %2").arg(lines.size() + 1).arg(QString::fromStdString(hint));
    }
    ui->laHints->setText(lines.join(QLatin1Char('\n')));
    adjustSize();

    // Shown first: only a shown window knows the size of its frame.
    show();
    const QWidget* window = parentWidget()->window();
    move(PlaceBeside(window->frameGeometry(), frameGeometry().size(),
                     window->screen()->availableGeometry()));
}

#include "tfhints.hpp"

#include <QScreen>
#include <algorithm>

#include "accessibility.hpp"
#include "brokentext.hpp"
#include "ui_tfhints.h"

namespace {

// Pixels of text a line: the panel fits beside the window on a screen 1024 pixels wide or
// below it on one shorter than 768.
constexpr int HintsWidth = 440;

}  // namespace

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
    // Below, pushed up onto the screen: over the status bar, which says nothing while hints
    // are taken, before it covers any of the form.
    return {std::max(screen.left(), std::min(places[2].x(), screen.right() + 1 - panel.width())),
            std::max(screen.top(), std::min(places[2].y(), screen.bottom() + 1 - panel.height()))};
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
    // Narrow enough to stand beside the window on a small screen; a long hint takes more lines,
    // each further one indented under the text of its first.
    const QFontMetrics metrics = ui->laHints->fontMetrics();
    const QString hanging(
        (metrics.horizontalAdvance(QStringLiteral("3. ")) + metrics.horizontalAdvance(u' ') - 1) /
            metrics.horizontalAdvance(u' '),
        u' ');
    QStringList lines;
    QStringList whole;
    int number = 0;
    for (const std::string& hint : hints) {
        const QString first = QStringLiteral("%1. ").arg(++number);
        whole << first + QString::fromStdString(hint);
        const QStringList broken =
            BrokenText(hint, metrics, HintsWidth - metrics.horizontalAdvance(hanging));
        for (qsizetype i = 0; i < broken.size(); ++i) {
            lines << (i == 0 ? first : hanging) + broken[i];
        }
    }
    ui->laHints->setText(lines.join(QLatin1Char('\n')));
    NameSpoken(ui->laHints, whole, QStringLiteral("Hints"));
    adjustSize();

    // Shown first: only a shown window knows the size of its frame.
    show();
    const QWidget* window = parentWidget()->window();
    move(PlaceBeside(window->frameGeometry(), frameGeometry().size(),
                     window->screen()->availableGeometry()));
}

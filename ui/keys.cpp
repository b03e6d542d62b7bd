#include "keys.hpp"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>
#include <utility>

TReturnKeys::TReturnKeys(QObject* parent, THandler handler)
    : QObject(parent), pressed(std::move(handler)) {}

void TReturnKeys::Watch(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->installEventFilter(this);
}

bool TReturnKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt+Return and the like are left to whoever binds them.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            pressed(watched);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CloseOnEscape(QWidget* window, QWidget* panel) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, panel, &QWidget::hide);
}

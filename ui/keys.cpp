/*
 * Takes keys and clicks before the widget they were meant for acts on them, through two event
 * filters and one shortcut, each owned by a Qt parent. A filter that answers true ends the event
 * there; what it does not handle goes on to the widget as usual.
 */
#include "keys.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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
        // Enter on the number pad arrives with KeypadModifier, masked out above so that it counts
        // as plain. Shift+Return keeps its modifier and reaches the control.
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

namespace {

class TClickTriggers : public QObject {
public:
    TClickTriggers(QObject* parent, QAction* triggered) : QObject(parent), action(triggered) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The pointer turns null once the action is deleted; then, or while the action is
        // disabled, the release passes on to the widget.
        if (event->type() == QEvent::MouseButtonRelease && action != nullptr &&
            action->isEnabled() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action->trigger();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAction> action;
};

}  // namespace

void TriggerOnClick(QWidget* widget, QAction* action) {
    widget->installEventFilter(new TClickTriggers(widget, action));
}

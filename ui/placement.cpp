#include "placement.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint PlaceInside(QPoint place, QSize outer, const QRect& area) {
    return {std::max(area.left(), std::min(place.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(place.y(), area.bottom() + 1 - outer.height()))};
}

QRect FitInside(const QRect& wanted, const QMargins& frame, const QSize& minimum,
                const QRect& area) {
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = wanted.size().boundedTo(room).expandedTo(minimum);
    const QPoint outer = PlaceInside(wanted.topLeft() - QPoint(frame.left(), frame.top()),
                                     size.grownBy(frame), area);
    return {outer + QPoint(frame.left(), frame.top()), size};
}

namespace {

QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Fits the window again at the first expose after a show: only then has a window manager put
// its frame around it.
class TFitOnExpose : public QObject {
public:
    TFitOnExpose(QWindow* handle, QWidget* window) : QObject(handle), fitted(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            if (fitted != nullptr && fitted->isVisible()) FitOnScreen(fitted);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> fitted;
};

class TDialogsOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog != nullptr && dialog->isWindow()) {
                FitOnScreen(dialog);
                QWindow* handle = dialog->windowHandle();
                if (handle != nullptr) handle->installEventFilter(new TFitOnExpose(handle, dialog));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

namespace {

const QWidget* ParentWindow(const QWidget* window) {
    return window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
}

const QScreen* ScreenOf(const QWidget* window) {
    const QWidget* parent = ParentWindow(window);
    return parent != nullptr ? parent->screen() : window->screen();
}

QMargins FrameOrParentsFrame(const QWidget* window) {
    const QMargins frame = FrameOf(window);
    const QWidget* parent = ParentWindow(window);
    return frame.isNull() && parent != nullptr ? FrameOf(parent) : frame;
}

}  // namespace

QSize RoomOnScreen(const QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) return {1024, 768};
    return screen->availableGeometry().size().shrunkBy(FrameOrParentsFrame(window));
}

void FitOnScreen(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) return;
    const QMargins frame = FrameOrParentsFrame(window);
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QPoint corner(frame.left(), frame.top());
    const QRect fitted = FitInside(QRect(window->pos() + corner, window->size()), frame, minimum,
                                   screen->availableGeometry());
    if (fitted.size() != window->size()) window->resize(fitted.size());
    // A window's place is that of its frame.
    if (fitted.topLeft() - corner != window->pos()) window->move(fitted.topLeft() - corner);
}

void KeepDialogsOnScreen() {
    // The filter goes with the application, and a new application gets one of its own.
    static QPointer<QObject> installed;
    if (installed != nullptr) return;
    installed = new TDialogsOnScreen(qApp);
    qApp->installEventFilter(installed);
}

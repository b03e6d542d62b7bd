/*
 * Keeps windows within the available area of their screen. Two pure functions do the arithmetic on
 * rectangles; the rest reads frame, screen and minimum size from a widget and applies the result.
 * An application-wide filter fits each dialog twice, at its show event and again at its next
 * expose, since the frame may not be known the first time.
 */
#include "placement.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

// The upper bound is applied first and the lower one last, so something larger than the area keeps
// its top left corner visible. With an area 1000 wide from 0, a width of 300 at x = 900 moves to
// 700; a width of 1200 gives -200, then 0. QRect's right() is left + width - 1, hence the + 1.
QPoint PlaceInside(QPoint place, QSize outer, const QRect& area) {
    return {std::max(area.left(), std::min(place.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(place.y(), area.bottom() + 1 - outer.height()))};
}

// Takes and returns the rectangle without its frame, but places it with the frame. The minimum is
// applied after the room, so it wins on a small screen. In 1024x768 with a frame of 4, 30, 4, 4,
// the room is 1016x734: 1100x700 at (50, 80) becomes 1016x700 at (4, 64).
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

class TOnExpose : public QObject {
public:
    TOnExpose(QWindow* handle, QWidget* window, std::function<void()> run)
        : QObject(handle), watched(window), action(std::move(run)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            // One expose uses the filter up, even if the widget is gone or hidden and the action
            // is skipped. The deletion waits for the event loop, so this object can still finish
            // the call; removing the filter stops a second run until then.
            if (watched != nullptr && watched->isVisible()) action();
            deleteLater();
            object->removeEventFilter(this);
        }
        return QObject::eventFilter(object, event);
    }

private:
    QPointer<QWidget> watched;
    std::function<void()> action;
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
                // The dialog's own frame can be measured by now, where the first fit may have used
                // its parent's. TOnExpose checks that the dialog still exists before it runs this.
                AfterFirstExpose(dialog, [dialog] { FitOnScreen(dialog); });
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

// Until the window system has framed a window, its four margins are zero; the parent's frame then
// serves as the estimate.
QMargins FrameOrParentsFrame(const QWidget* window) {
    const QMargins frame = FrameOf(window);
    const QWidget* parent = ParentWindow(window);
    return frame.isNull() && parent != nullptr ? FrameOf(parent) : frame;
}

}  // namespace

QMargins FrameMargins(const QWidget* window) { return FrameOrParentsFrame(window); }

// Needs a native window: without a handle the action is dropped and never runs.
void AfterFirstExpose(QWidget* window, std::function<void()> action) {
    QWindow* handle = window->windowHandle();
    if (handle != nullptr) {
        handle->installEventFilter(new TOnExpose(handle, window, std::move(action)));
    }
}

QSize RoomOnScreen(const QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) return {1024, 768};
    return screen->availableGeometry().size().shrunkBy(FrameOrParentsFrame(window));
}

void FitOnScreen(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) return;
    const QMargins frame = FrameOrParentsFrame(window);
    // In each direction the larger of the minimum set and the one the layout asks for.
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

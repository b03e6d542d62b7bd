#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// Where a window of the outer size goes: at the place given, moved just enough to lie inside the
// area; one larger than the area keeps its top left corner in it. On a small or scaled screen
// Start and Solve would otherwise be out of reach.
[[nodiscard]] QPoint PlaceInside(QPoint place, QSize outer, const QRect& area);

// The client geometry a window asking for `wanted` gets inside the area once its frame is
// added: no larger than the area leaves room for, no smaller than its minimum, moved just
// enough to lie inside the area.
[[nodiscard]] QRect FitInside(const QRect& wanted, const QMargins& frame, const QSize& minimum,
                              const QRect& area);

// Sizes a top-level window down to the available area of its screen and moves it inside, where
// it stands now; a frame not yet known is taken to be as wide as its parent window's.
void FitOnScreen(QWidget* window);

// The room a window has for its client area on the screen of its parent (or its own): the
// available area less its frame, taken to be as wide as its parent window's until it is known.
[[nodiscard]] QSize RoomOnScreen(const QWidget* window);

// The frame a window has around it, or its parent window's while its own is not known yet.
[[nodiscard]] QMargins FrameMargins(const QWidget* window);

// Runs the action once, at the first expose of the shown window: only then has a window manager
// put its frame around it.
void AfterFirstExpose(QWidget* window, std::function<void()> action);

// Makes every dialog and message box of the program open inside the available area of its
// screen, each time it is shown and once more when its frame is known; the practice window
// places itself. Installed once for the application, however often it is called.
void KeepDialogsOnScreen();

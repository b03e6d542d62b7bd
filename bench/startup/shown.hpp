#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

// Ends the program once its window has been drawn and the event loop has nothing left to do:
// the first paint inside the window starts a zero timer, which fires only after the events
// already queued. It then prints the steady clock in nanoseconds, so that the process that
// started this one can take its start-up time from its own clock.
class TShownProbe final : public QObject {
public:
    explicit TShownProbe(QWidget& window) : window_(window) {
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !idle_.isActive()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == &window_) {
                QCoreApplication::instance()->removeEventFilter(this);
                idle_.start(0);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QTimer idle_;
};

// Progress opened the first time, as the learner opens it: the program started as it starts,
// then File, Progress triggered once its window is drawn, up to the progress window drawn with
// the event loop idle. It prints the time that took in nanoseconds and ends.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "tapplication.hpp"
#include "tftarnello.hpp"

namespace {

class TProgressProbe final : public QObject {
public:
    explicit TProgressProbe(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        if (!opened_ && widget->window() == &window_) {
            opened_ = true;
            // After the events queued now: the window is drawn and idle.
            QTimer::singleShot(0, this, [this] {
                started_ = std::chrono::steady_clock::now();
                window_.findChild<QAction*>(QStringLiteral("mFileProgress"))->trigger();
                QCoreApplication::quit();
            });
        } else if (opened_ && !shown_ && qobject_cast<QDialog*>(widget->window()) != nullptr &&
                   widget->window()->windowTitle() == QLatin1String("Progress")) {
            shown_ = true;
            QDialog* dialog = qobject_cast<QDialog*>(widget->window());
            QTimer::singleShot(0, this, [this, dialog] {
                const auto took = std::chrono::steady_clock::now() - started_;
                std::printf(
                    "%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
                std::fflush(stdout);
                dialog->reject();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    bool opened_ = false;
    bool shown_ = false;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    const auto window = ShowTarnello();
    const TProgressProbe probe(*window);
    return TApplication::exec();
}

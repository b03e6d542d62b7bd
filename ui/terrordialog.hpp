#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

// The program's error dialog. An error that leaves an event handler ends that handler and is
// shown in a modal dialog; the program goes on.
class TErrorDialog {
public:
    static void Show(const QString& message);

    // Runs one handler, catching at its boundary: Qt's own frames are not built to let an
    // exception pass.
    template <typename THandler>
    static void Guard(THandler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            Show(QString::fromUtf8(error.what()));
        } catch (...) {
            Show(QCoreApplication::translate("TErrorDialog", "Unknown error"));
        }
    }
};

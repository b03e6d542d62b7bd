#pragma once

#include <QApplication>
#include <QString>
#include <exception>

// The application object with the program's error dialog. An error that leaves an event handler
// is shown in a modal dialog, and the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // Last net only: Qt's own frames are not built to let an exception pass, so handlers catch
    // at their connection with Guard.
    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowError(const QString& message);

    // Runs one handler; an error it raises ends it and goes to the error dialog.
    template <typename THandler>
    static void Guard(THandler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowError(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowError(QStringLiteral("Unknown error"));
        }
    }
};

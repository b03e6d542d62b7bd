#pragma once

#include <QApplication>
#include <memory>

class TfTarnello;

// The application object. Its notify is the last net for an error that leaves an event handler
// unguarded: the error dialog shows it, and the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The program's start once its application object exists: the icon and the desktop entry, then
// the practice window, built, made fTarnello and shown. The program and its start-up benchmark
// both start here.
[[nodiscard]] std::unique_ptr<TfTarnello> ShowTarnello();

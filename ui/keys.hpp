#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>

class QAction;
class QWidget;

// Return and Enter on the watched controls all go to one handler, in place of what each control
// would do with them itself, so that the keyboard loop reads the same from wherever the focus
// sits: a box, a choice, a button, the verdict.
class TReturnKeys : public QObject {
public:
    using THandler = std::function<void(QObject* sender)>;

    TReturnKeys(QObject* parent, THandler handler);

    void Watch(std::initializer_list<QWidget*> controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THandler pressed;
};

// Escape anywhere in the window closes the panel, which never has the keyboard itself.
void CloseOnEscape(QWidget* window, QWidget* panel);

// A click on the widget triggers the action while it is enabled: on a screen too short for the
// whole diagnosis, a click on the status bar opens the worked solution, which is headed by it.
void TriggerOnClick(QWidget* widget, QAction* action);

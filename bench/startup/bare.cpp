// The window's own form and nothing else: tftarnello.ui compiled and shown in a main window, with
// none of the program's logic, up to the moment it is drawn with the event loop idle. What the
// program's start-up adds to this is what it costs beyond its form.

#include <QApplication>
#include <QMainWindow>

#include "shown.hpp"
#include "ui_tftarnello.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::TFTARNELLO form;
    form.setupUi(&window);
    const TShownProbe probe(window);
    window.show();
    return QApplication::exec();
}

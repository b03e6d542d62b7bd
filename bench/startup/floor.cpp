// The toolkit's floor for a window like Tarnello's: an empty main window of the same size, with
// a menu bar of the same three menus, up to the moment it is drawn with the event loop idle.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "shown.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setGeometry(238, 156, 565, 423);
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("Options"));
    window.menuBar()->addMenu(QStringLiteral("Help"));
    const TShownProbe probe(window);
    window.show();
    return QApplication::exec();
}

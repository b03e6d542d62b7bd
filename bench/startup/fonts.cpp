// The window's form as the program draws it, and nothing else: tftarnello.ui compiled and shown
// in a main window with its captions in the pixel sizes the program gives them and its labels
// sized to their captions, up to the moment it is drawn with the event loop idle. The form's own
// fonts are in points, which its file cannot give in pixels; what this adds to the bare form is
// what those fonts cost, and what the program adds to this is its logic.

#include <QApplication>
#include <QMainWindow>

#include "formfonts.hpp"
#include "shown.hpp"
#include "ui_tftarnello.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::TFTARNELLO form;
    form.setupUi(&window);
    DrawInFormFonts(form);
    const TShownProbe probe(window);
    window.show();
    return QApplication::exec();
}

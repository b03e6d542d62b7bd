// The program's own start, up to the window drawn with the event loop idle, and no further.

#include <QIcon>

#include "shown.hpp"
#include "tapplication.hpp"
#include "tftarnello.hpp"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnello.png")));
    TApplication::setDesktopFileName(QStringLiteral("org.tarnello.Tarnello"));
    TfTarnello window;
    fTarnello = &window;
    const TShownProbe probe(window);
    window.show();
    return TApplication::exec();
}

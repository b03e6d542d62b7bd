#include <QIcon>

#include "tapplication.hpp"
#include "tftarnello.hpp"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    // Qt reads SVG icons only through an optional plugin; the PNG is rendered from tarnello.svg.
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnello.png")));
    TApplication::setDesktopFileName(QStringLiteral("org.tarnello.Tarnello"));
    TfTarnello window;
    fTarnello = &window;
    window.show();
    return TApplication::exec();
}

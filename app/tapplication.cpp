#include "tapplication.hpp"

#include <QIcon>

#include "terrordialog.hpp"
#include "tftarnello.hpp"
#include "tlanguage.hpp"

// The window's texts, and Qt's own buttons and dialogs, in the desktop's language.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallTranslations(DesktopLanguage());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    TErrorDialog::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

std::unique_ptr<TfTarnello> ShowTarnello() {
    // Qt reads SVG icons only through an optional plugin; the PNG is rendered from tarnello.svg.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnello.png")));
    QApplication::setDesktopFileName(QStringLiteral(TARNELLO_APP_ID));
    auto window = std::make_unique<TfTarnello>();
    fTarnello = window.get();
    window->show();
    return window;
}

#include "tapplication.hpp"

#include <QMessageBox>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::ShowError(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"), message);
}

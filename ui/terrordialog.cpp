#include "terrordialog.hpp"

#include <QApplication>
#include <QMessageBox>

void TErrorDialog::Show(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"), message);
}

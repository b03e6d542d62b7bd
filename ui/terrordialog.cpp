/*
 * Blocks in a critical message box over the active window until dismissed.
 */
#include "terrordialog.hpp"

#include <QApplication>
#include <QMessageBox>

void TErrorDialog::Show(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(),
                          QCoreApplication::translate("TErrorDialog", "Error"), message);
}

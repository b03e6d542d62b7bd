#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <vector>

#include "inputs.hpp"

namespace monkey {

struct TDialogSeen {
    QString kind;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every modal dialog that opens, the way a user would (Escape, one of its buttons,
// Return), and notes what it showed. A dialog that will not close that way is rejected.
class TDialogCloser : public QObject {
public:
    explicit TDialogCloser(TDice& random) : dice(random) {
        connect(&timer, &QTimer::timeout, this, [this] { Look(); });
        timer.start(0);
    }

    std::vector<TDialogSeen> seen;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (modal != current) {
            current = modal;
            tries = 0;
            TDialogSeen dialog{QString::fromLatin1(modal->metaObject()->className()),
                               modal->windowTitle(),
                               {},
                               QMessageBox::NoIcon};
            if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
                dialog.text = box->text();
                dialog.icon = box->icon();
            }
            seen.push_back(dialog);
        }
        if (++tries > 3) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            return;
        }
        const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
        QList<QPushButton*> usable;
        for (QPushButton* button : buttons) {
            // The progress window's practice button starts a series behind the model's back; the
            // window's tests follow that series instead.
            if (button->objectName() == QLatin1String("btPractice")) continue;
            if (button->isVisible() && button->isEnabled()) usable << button;
        }
        switch (dice.Below(3)) {
            case 0:
                if (!usable.isEmpty()) {
                    QPushButton* button = dice.Pick(usable);
                    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                    break;
                }
                [[fallthrough]];
            case 1:
                QTest::keyClick(modal, Qt::Key_Escape);
                break;
            default:
                QTest::keyClick(modal, Qt::Key_Return);
                break;
        }
    }

    TDice& dice;
    QTimer timer;
    QPointer<QWidget> current;
    int tries = 0;
};

}  // namespace monkey

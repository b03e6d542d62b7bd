#pragma once

// What the window's tests share: its controls found by name, the verdict colours, the equation
// the window draws next, and a watcher for the modal dialogs it opens.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "colours.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/random.hpp"

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

// The equation the window draws next, with all that was drawn for it; the seed is set again so
// that the window draws the same.
inline tarnello_u1::TDrawnEquation Prepare(std::uint32_t seed, int level, int count) {
    tarnello_u1::SeedRandom(seed);
    tarnello_u1::TDrawnEquation drawn = tarnello_u1::DrawEquation(level, count);
    tarnello_u1::SeedRandom(seed);
    return drawn;
}

using TFits = std::function<bool(const tarnello_u1::TDrawnEquation&)>;

// The first seed whose equation fits; 0 when none of the first many does.
inline std::uint32_t FindSeed(int level, int count, const TFits& fits) {
    for (std::uint32_t seed = 1; seed < 200000; ++seed) {
        if (fits(Prepare(seed, level, count))) return seed;
    }
    return 0;
}

// A renamed or missing control ends the run at once instead of failing later on a null pointer.
template <typename T>
T* Child(const QObject* parent, const char* name) {
    auto* object = parent->findChild<T*>(QLatin1String(name));
    if (object == nullptr) qFatal("no %s in %s", name, qPrintable(parent->objectName()));
    return object;
}

struct TWindowControls {
    TWindowControls() = default;
    explicit TWindowControls(const QWidget& window)
        : btStart(Child<QPushButton>(&window, "btStart")),
          btSolve(Child<QPushButton>(&window, "btSolve")),
          edQuestions(Child<QLineEdit>(&window, "edQuestions")),
          edQuestion(Child<QLineEdit>(&window, "edQuestion")),
          edEquation(Child<QLineEdit>(&window, "edEquation")),
          edEval(Child<QLineEdit>(&window, "edEval")),
          edAnswer1(Child<QLineEdit>(&window, "edAnswer1")),
          edAnswer21(Child<QLineEdit>(&window, "edAnswer21")),
          edAnswer22(Child<QLineEdit>(&window, "edAnswer22")),
          rbSolOne(Child<QRadioButton>(&window, "rbSolOne")),
          rbSolTwo(Child<QRadioButton>(&window, "rbSolTwo")),
          edSolNone(Child<QRadioButton>(&window, "edSolNone")) {}

    // A click as the learner makes it: a radio button near its indicator, a button at its centre.
    static void Click(QAbstractButton* button) {
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QTest::mouseClick(button, Qt::LeftButton, {},
                          radio ? QPoint(8, button->height() / 2) : button->rect().center());
    }

    QPushButton* btStart = nullptr;
    QPushButton* btSolve = nullptr;
    QLineEdit* edQuestions = nullptr;
    QLineEdit* edQuestion = nullptr;
    QLineEdit* edEquation = nullptr;
    QLineEdit* edEval = nullptr;
    QLineEdit* edAnswer1 = nullptr;
    QLineEdit* edAnswer21 = nullptr;
    QLineEdit* edAnswer22 = nullptr;
    QRadioButton* rbSolOne = nullptr;
    QRadioButton* rbSolTwo = nullptr;
    QRadioButton* edSolNone = nullptr;
};

// Closes the first modal dialog that opens while it lives, after letting the test look at it and
// noting what it showed. A message box is closed with OK, as the learner would; any other dialog
// is rejected unless the look has closed it already.
class TModalWatch {
public:
    explicit TModalWatch(std::function<void(QDialog*)> onOpen = {}) : look(std::move(onOpen)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start(0);
    }

    bool seen = false;
    QString title;
    // Of a message box only.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

private:
    void Look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer.stop();
        seen = true;
        title = dialog->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box != nullptr) {
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
        }
        if (look) look(dialog);
        if (!dialog->isVisible()) return;
        if (box != nullptr) {
            box->done(QMessageBox::Ok);
        } else {
            dialog->reject();
        }
    }

    std::function<void(QDialog*)> look;
    QTimer timer;
};

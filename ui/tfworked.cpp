#include "tfworked.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

#include "accessibility.hpp"
#include "brokentext.hpp"
#include "placement.hpp"
#include "ui_tfworked.h"

TfWorked::TfWorked(const std::string& diagnosis, const std::vector<std::string>& steps,
                   const std::string& note, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFWORKED>()) {
    ui->setupUi(this);
    // Designer keeps font sizes in points; the window beside it is drawn in pixels.
    QFont face = font();
    face.setPixelSize(15);
    setFont(face);
    QFont bold = ui->laDiagnosis->font();
    bold.setBold(true);
    ui->laDiagnosis->setFont(bold);

    // The equation heads the steps, which are numbered from 1. A step wider than the screen
    // allows goes on in lines indented under its text, broken only between expressions: an
    // expression cut in two reads as two wrong ones.
    const int widest = RoomOnScreen(this).width() * 9 / 10 - 40;
    const QFontMetrics metrics = ui->laSteps->fontMetrics();
    QStringList lines;
    QStringList whole;
    QList<int> firstLines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QString number = i == 0 ? QString() : QStringLiteral("%1. ").arg(i);
        whole << number + QString::fromStdString(steps[i]);
        firstLines << static_cast<int>(lines.size());
        const QString hanging(number.size() + 1, u' ');
        const QStringList broken =
            BrokenText(steps[i], metrics, widest - metrics.horizontalAdvance(hanging));
        for (qsizetype k = 0; k < broken.size(); ++k)
            lines << (k == 0 ? number : i == 0 ? QString() : hanging) + broken[k];
    }
    ui->laSteps->setText(lines.join(QLatin1Char('\n')));
    SpeakItemByItem(ui->laSteps, whole, firstLines,
                    QCoreApplication::translate("TfWorked", "Steps"));

    // The sentences around the steps take their width, or a readable one beside short steps,
    // and break between expressions.
    const int width =
        std::max(ui->laSteps->sizeHint().width(), QFontMetrics(bold).averageCharWidth() * 48);
    ui->laDiagnosis->setText(
        BrokenText(diagnosis, ui->laDiagnosis->fontMetrics(), width).join(QLatin1Char('\n')));
    ui->laDiagnosis->setVisible(!diagnosis.empty());
    ui->laNote->setText(BrokenText(note, ui->laNote->fontMetrics(), width).join(QLatin1Char('\n')));
    ui->laNote->setVisible(!note.empty());
    NameSpoken(ui->laDiagnosis,
               diagnosis.empty() ? QStringList() : QStringList{QString::fromStdString(diagnosis)},
               QCoreApplication::translate("TfWorked", "Diagnosis"));
    NameSpoken(ui->laNote, note.empty() ? QStringList() : QStringList{QString::fromStdString(note)},
               {});
    // A screen reader says what the keyboard comes to: with one listening, the keyboard starts
    // on what went wrong, and Tab goes on to the steps, which Up and Down go through.
    if (QAccessible::isActive()) {
        ui->laDiagnosis->setFocusPolicy(Qt::StrongFocus);
        ui->laSteps->setFocusPolicy(Qt::StrongFocus);
        (diagnosis.empty() ? static_cast<QWidget*>(ui->laSteps) : ui->laDiagnosis)->setFocus();
    } else {
        ui->btClose->setFocus();
    }
}

TfWorked::~TfWorked() = default;

#include "tfworked.hpp"

#include "ui_tfworked.h"

TfWorked::TfWorked(const std::vector<std::string>& steps, const std::string& note, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFWORKED>()) {
    ui->setupUi(this);
    // Designer keeps font sizes in points; the window beside it is drawn in pixels.
    QFont face = font();
    face.setPixelSize(15);
    setFont(face);

    QStringList lines;
    for (const std::string& step : steps) lines << QString::fromStdString(step);
    ui->edSteps->setPlainText(lines.join(QLatin1Char('\n')));
    ui->laNote->setText(QString::fromStdString(note));
    ui->laNote->setVisible(!note.empty());
    ui->btClose->setFocus();
}

TfWorked::~TfWorked() = default;

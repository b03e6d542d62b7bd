#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TFWORKED;
}

// The worked solution of the equation just answered: what went wrong in the answer, when
// something did; the equation and its numbered steps, one a line and never broken inside; and
// the note on a right value written in another form when there is one. The dialog takes the
// size of what it shows.
class TfWorked : public QDialog {
public:
    TfWorked(const std::string& diagnosis, const std::vector<std::string>& steps,
             const std::string& note, QWidget* parent = nullptr);
    ~TfWorked() override;

private:
    std::unique_ptr<Ui::TFWORKED> ui;
};

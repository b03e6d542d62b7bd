#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TFWORKED;
}

// The worked solution of the equation just answered: the engine's steps, one a line, and the
// note on a right value written in another form when there is one.
class TfWorked : public QDialog {
public:
    TfWorked(const std::vector<std::string>& steps, const std::string& note,
             QWidget* parent = nullptr);
    ~TfWorked() override;

private:
    std::unique_ptr<Ui::TFWORKED> ui;
};

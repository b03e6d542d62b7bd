#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <vector>

#include "tseriesrecord.hpp"

namespace Ui {
class TFREVIEW;
}

// The series just finished as a table, one row an equation, the wrong ones in red, with the
// hints taken for each and what went wrong in each wrong answer.
class TfReview : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TfReview)

public:
    // practice: the series was practice aimed at weak spots, which the dialog says.
    explicit TfReview(const std::vector<TSeriesEntry>& entries, bool practice = false,
                      QWidget* parent = nullptr);
    ~TfReview() override;

private:
    std::unique_ptr<Ui::TFREVIEW> ui;
};

#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "thistory.hpp"

namespace Ui {
class TFPROGRESS;
}

// How the learner is doing: the success rate of each series over time, and the accuracy per kind
// of equation and per level over the latest answers, as charts beside a table of the same figures.
class TfProgress : public QDialog {
public:
    explicit TfProgress(const TProgress& progress, QWidget* parent = nullptr);
    ~TfProgress() override;

    // The weights of a series aimed at the learner's mistakes, once asked for; none otherwise.
    [[nodiscard]] std::optional<std::array<std::int32_t, 4>> Practice() const { return practice; }

    // The names of the kinds 1 to 4 and the levels 1 to 3, as the charts and the table show them.
    [[nodiscard]] static QString KindName(int kind);
    [[nodiscard]] static QString LevelName(int level);

private:
    void ShowSeries(const TProgress& progress);
    void ShowAccuracy(const TProgress& progress);
    void ShowTable(const TProgress& progress);

    std::unique_ptr<Ui::TFPROGRESS> ui;
    std::optional<std::array<std::int32_t, 4>> practice;
};

#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <vector>

#include "thistory.hpp"
#include "tprogressfigures.hpp"
#include "tprogressplugin.hpp"

class QChart;
class TDayStrip;

namespace Ui {
class TFPROGRESS;
}

// How the learner is doing, in one look: a grid of the kinds against the levels coloured by the
// share right, the success rate of each series by its number with the mean of the last five, the
// mistakes made most often with their rules and a button that practises them, and the days
// practised. Every figure is also in a table of its own tab; the colours follow the palette.
class TfProgress : public QDialog {
    Q_OBJECT

public:
    // The days are those of the zone given up to today in it.
    explicit TfProgress(const TProgress& progress, QWidget* parent = nullptr,
                        const QTimeZone& zone = QTimeZone::systemTimeZone(),
                        QDate today = QDate::currentDate());
    ~TfProgress() override;

    // The names of the kinds 1 to 4 and the levels 1 to 3, as the grid and the tables show them.
    [[nodiscard]] static QString KindName(int kind);
    [[nodiscard]] static QString LevelName(int level);
    [[nodiscard]] static QString StageName(TStage stage);

    // The series the learner asked for with the button, once asked; none otherwise.
    [[nodiscard]] std::optional<TPracticeRequest> Practice() const { return practice; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCells(const TProgress& progress);
    void ShowSeries(const TProgress& progress);
    void ShowMistakes(const TProgress& progress);
    void ShowDays(const TProgress& progress, const QTimeZone& zone, QDate today);
    void ShowNote(const TProgress& progress);
    void Colour();
    void Arrange(bool wide);

    std::unique_ptr<Ui::TFPROGRESS> ui;
    TDayStrip* dsDays = nullptr;
    std::vector<TMistakeCount> top;
    std::optional<TPracticeRequest> practice;
    bool arrangedWide = true;
};

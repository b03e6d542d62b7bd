#include "tfreview.hpp"

#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>

#include "brokentext.hpp"
#include "colours.hpp"
#include "placement.hpp"
#include "tlanguage.hpp"
#include "ui_tfreview.h"

TfReview::TfReview(const std::vector<TSeriesEntry>& entries, bool practice, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFREVIEW>()) {
    ui->setupUi(this);
    ui->laPractice->setVisible(practice);
    QFont face = font();
    face.setPixelSize(15);
    setFont(face);
    // The platform gives headers a font of their own, which a parent's font does not reach.
    ui->tbSeries->horizontalHeader()->setFont(face);

    QTableWidget* table = ui->tbSeries;
    table->setRowCount(static_cast<int>(entries.size()));
    int row = 0;
    for (const TSeriesEntry& entry : entries) {
        const QStringList cells = {
            QString::number(row + 1),
            QString::fromStdString(entry.equation),
            entry.answer ? SolutionText(*entry.answer) : tr("not answered"),
            SolutionText(entry.solution),
            entry.correct ? tr("correct") : tr("wrong"),
            entry.hints > 0 ? QString::number(entry.hints) : QString(),
            QString::fromStdString(entry.diagnosis),
        };
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (!entry.correct) {
                // Red reads at 4.5:1 only on a near-black, in a light palette or a dark one.
                item->setForeground(clRed);
                item->setBackground(clBlack);
            }
            // A diagnosis runs longer than its column shows.
            if (column == static_cast<int>(cells.size()) - 1) item->setToolTip(cells[column]);
            table->setItem(row, column, item);
        }
        ++row;
    }
    // The diagnosis takes the room the other columns leave, cut short where it runs longer; the
    // chosen row's is shown whole below the table.
    const int last = table->columnCount() - 1;
    for (int column = 0; column < last; ++column) table->resizeColumnToContents(column);
    table->horizontalHeader()->setSectionResizeMode(last, QHeaderView::Stretch);
    table->setTextElideMode(Qt::ElideRight);
    // The lines take the width the dialog has on this screen, which may be less than its own.
    const int room = std::min(width(), RoomOnScreen(this).width()) - 40;
    const auto showDiagnosis = [this, table, last, room](int chosen) {
        const QTableWidgetItem* item = chosen >= 0 ? table->item(chosen, last) : nullptr;
        const std::string text = item != nullptr ? item->text().toStdString() : std::string();
        ui->laDiagnosis->setText(
            BrokenText(text, ui->laDiagnosis->fontMetrics(), room).join(QLatin1Char('\n')));
    };
    connect(table, &QTableWidget::currentCellChanged, this,
            [showDiagnosis](int chosen) { showDiagnosis(chosen); });
    if (table->rowCount() > 0) table->setCurrentCell(0, 0);
    ui->btClose->setFocus();
}

TfReview::~TfReview() = default;

/*
 * Helpers that build a QTableView with the grids' shared settings, colour its selection by focus,
 * and give a cell alignment and the width of a row-number column. They hold no state.
 * SetSelectionColour puts one colour in both the active and inactive groups, so only its focused
 * argument decides the colour.
 */
#include "widgets/GridLook.h"

#include <QHeaderView>
#include <QTableView>

namespace GridLook {

QTableView* MakeGrid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->setVisible(false);
    // A row is a text line plus 8 px; for example, a 16 px line gives 24 px rows.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setStretchLastSection(false);
    return grid;
}

void SetSelectionColour(QTableView* grid, bool focused) {
    QPalette palette = grid->palette();
    const QColor colour = focused ? QColor(135, 206, 235) : QColor(192, 192, 192);
    // The same colour in both groups, so the window's activation does not change it.
    palette.setColor(QPalette::Active, QPalette::Highlight, colour);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, colour);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    grid->setPalette(palette);
}

QVariant CellAlignment(int column) {
    // Returned as an int, the form a model can give for its text-alignment data.
    return int(column == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

int NumberColumnWidth(const QTableView& grid, int largest) {
    // The cell's text margins on both sides and the grid line.
    constexpr int kCellMargins = 10;
    // Example: if "250" is 21 px wide, a largest number of 250 gives 31.
    return grid.fontMetrics().horizontalAdvance(QString::number(largest)) + kCellMargins;
}

} // namespace GridLook

#pragma once

#include <QVariant>

class QAbstractItemModel;
class QTableView;
class QWidget;

// The look the program's grids share: whole rows selected one at a time, no editing in place,
// no row headers, and the selection colour that shows whether the grid has the focus.
namespace GridLook {

// A grid named name over the model.
QTableView* MakeGrid(const char* name, QAbstractItemModel* model, QWidget* parent);
// Sky blue while the grid has the focus, silver otherwise.
void SetSelectionColour(QTableView* grid, bool focused);
// The alignment of a cell: the row numbers of column 0 centred, other texts on the left.
QVariant CellAlignment(int column);
// The width of a row-number column that shows every number up to the largest whole.
int NumberColumnWidth(const QTableView& grid, int largest);

} // namespace GridLook

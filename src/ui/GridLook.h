#pragma once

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

} // namespace GridLook

#pragma once

#include <QObject>

class QTableView;

// Keeps the first columns of a grid in place while the grid scrolls sideways: a second view
// over the same model and selection lies over the grid's left edge and shows only those
// columns, with the grid's delegates, row heights and column widths, scrolling up and down
// with it. Clicks on those columns land in the overlay and act as clicks on the grid.
class FixedColumns : public QObject {
    Q_OBJECT

public:
    FixedColumns(QTableView* grid, int count);

    QTableView* Overlay() const { return m_overlay; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void FollowColumns();

    QTableView* m_grid;
    QTableView* m_overlay;
    int m_count;
};

/*
 * Freezes the first count columns of a QTableView by laying a second, frameless QTableView over
 * its left edge. The overlay shares the grid's model and selection model and copies its row
 * settings. The two vertical scroll bars drive each other, so the rows stay lined up.
 * FollowColumns copies widths, hidden state and delegates from the grid when a grid column is
 * resized or the model is reset. Place sizes the overlay to cover the shown fixed columns and the
 * header, and the event filter calls Place on resize, show and grid layout events.
 */
#include "widgets/FixedColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FixedColumns::FixedColumns(QTableView* grid, int count)
    : QObject(grid), m_grid(grid), m_overlay(new QTableView(grid)), m_count(count) {
    m_overlay->setObjectName(grid->objectName() + QStringLiteral("Fixed"));
    m_overlay->setModel(grid->model());
    // Sharing the selection model means a selection made in either view shows in both.
    m_overlay->setSelectionModel(grid->selectionModel());
    m_overlay->setSelectionBehavior(grid->selectionBehavior());
    m_overlay->setSelectionMode(grid->selectionMode());
    m_overlay->setEditTriggers(grid->editTriggers());
    m_overlay->setWordWrap(grid->wordWrap());
    m_overlay->setFocusPolicy(Qt::ClickFocus);
    // A click gives the focus to the grid, so keyboard work stays in the grid.
    m_overlay->setFocusProxy(grid);
    m_overlay->verticalHeader()->setVisible(false);
    // The grid's mode for row 0 is taken as the mode for all rows.
    m_overlay->verticalHeader()->setSectionResizeMode(grid->verticalHeader()->sectionResizeMode(0));
    m_overlay->verticalHeader()->setDefaultSectionSize(
        grid->verticalHeader()->defaultSectionSize());
    m_overlay->horizontalHeader()->setHighlightSections(false);
    m_overlay->horizontalHeader()->setDefaultAlignment(
        grid->horizontalHeader()->defaultAlignment());
    m_overlay->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With no scroll bars of its own, the overlay moves only by following the grid.
    m_overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setFrameShape(QFrame::NoFrame);
    m_overlay->setVerticalScrollMode(grid->verticalScrollMode());
    m_overlay->setAccessibleName(grid->accessibleName());

    // The link goes both ways; setValue emits nothing when the value is unchanged, so the pair
    // does not loop.
    connect(m_overlay->verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, m_overlay->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FixedColumns::FollowColumns);
    // A reset can change the number of columns, so their settings are copied again.
    connect(grid->model(), &QAbstractItemModel::modelReset, this, &FixedColumns::FollowColumns);
    // The grid's header gets its height only when it is first laid out.
    grid->installEventFilter(this);
    grid->horizontalHeader()->installEventFilter(this);
    // The viewport's height feeds the overlay's height in Place.
    grid->viewport()->installEventFilter(this);
    FollowColumns();
    m_overlay->show();
    m_overlay->raise();
}

bool FixedColumns::eventFilter(QObject* watched, QEvent* event) {
    // Resize and Show count from all three watched objects, and LayoutRequest only from the grid.
    // The event is always passed on.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        (watched == m_grid && event->type() == QEvent::LayoutRequest))
        Place();
    return QObject::eventFilter(watched, event);
}

// The same columns as the grid, its delegates included; only the fixed ones shown.
void FixedColumns::FollowColumns() {
    const int columns = m_grid->model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        // Only columns among the first m_count that the grid shows are shown in the overlay. The
        // rest stay in its model but hidden, so the shown columns sit at the same x as in the
        // grid.
        const bool fixed = column < m_count && !m_grid->isColumnHidden(column);
        m_overlay->setColumnHidden(column, !fixed);
        if (!fixed)
            continue;
        m_overlay->setColumnWidth(column, m_grid->columnWidth(column));
        // A delegate is copied only where the grid has one for that column.
        if (QAbstractItemDelegate* delegate = m_grid->itemDelegateForColumn(column))
            m_overlay->setItemDelegateForColumn(column, delegate);
    }
    Place();
}

void FixedColumns::Place() {
    int width = 0;
    for (int column = 0; column < m_count; ++column)
        width += m_grid->isColumnHidden(column) ? 0 : m_grid->columnWidth(column);
    // The overlay starts inside the grid's frame.
    const int left = m_grid->frameWidth();
    const int top = m_grid->frameWidth();
    // The overlay runs from the top of the header to the bottom of the rows, so it stops above the
    // horizontal scroll bar.
    const int height = m_grid->viewport()->height() + m_grid->horizontalHeader()->height();
    m_overlay->setGeometry(left, top, width, height);
    // Matching header heights keep the first row of both views at the same y.
    m_overlay->horizontalHeader()->setFixedHeight(m_grid->horizontalHeader()->height());
}

#pragma once

#include <QStyledItemDelegate>

// Draws a cell's check state as a 13 by 13 check box centred in the cell and reports a left
// click that lands inside the box; a click elsewhere in the cell is left to the grid.
class CheckBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kBoxSide = 13;
    // Where a check box sits in its cell: at the left edge, at the right edge, or centred.
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    explicit CheckBoxDelegate(QObject* parent = nullptr);

    // The box: centred vertically; horizontally at the left or right edge with a margin equal
    // to its top margin, or centred.
    static QRect BoxRect(const QRect& cell, Alignment alignment = AlignCentre);
    // Whether the point lies inside the box (left and top edges inside, right and bottom
    // edges outside).
    static bool Hit(const QRect& cell, const QPoint& point, Alignment alignment = AlignCentre);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void Clicked(const QModelIndex& index);
};

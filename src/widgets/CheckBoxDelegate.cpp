/*
 * Paints a model's check state as a style-drawn check box on an otherwise empty cell, and turns
 * left presses inside that box into a Clicked signal instead of a change to the model. BoxRect is
 * the only place the box's geometry is worked out, and both Hit and paint go through it, so the
 * drawn square and the clickable square always match. paint and editorEvent both use the default
 * centred alignment.
 */
#include "widgets/CheckBoxDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

CheckBoxDelegate::CheckBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CheckBoxDelegate::BoxRect(const QRect& cell, Alignment alignment) {
    // Odd remainders round down. Example: a cell 100 wide and 20 high gives top (20-13)/2 = 3 and
    // a centred left of (100-13)/2 = 43; AlignLeft gives left 3, and AlignRight gives 100-13-3 =
    // 84.
    const int top = (cell.height() - kBoxSide) / 2;
    int left = (cell.width() - kBoxSide) / 2;
    if (alignment == AlignLeft)
        left = top;
    else if (alignment == AlignRight)
        left = cell.width() - kBoxSide - top;
    return {cell.left() + left, cell.top() + top, kBoxSide, kBoxSide};
}

bool CheckBoxDelegate::Hit(const QRect& cell, const QPoint& point, Alignment alignment) {
    // QRect::contains counts the right and bottom edges in; the box's square does not.
    const QRect box = BoxRect(cell, alignment);
    // Example: a box at left 43 takes x from 43 to 55; a point at x 56 misses it.
    return point.x() >= box.left() && point.x() < box.left() + kBoxSide && point.y() >= box.top() &&
           point.y() < box.top() + kBoxSide;
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // The copy is filled from the index (text, check state, features), so the steps below only
    // strip parts of it.
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell's background and selection, without the item's own check indicator.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // Without this the cell's own text would be drawn under the box.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.rect = BoxRect(option.rect);
    // Only Qt::Checked draws as on; PartiallyChecked or a missing check state draws as off. The
    // box is always drawn enabled.
    box.state = QStyle::State_Enabled |
                (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                       : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A quick second click arrives as a double click and counts as a click of its own.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Hit uses the default centred alignment, the same as paint. Returning true consumes the
        // press, so the base class never toggles the item's check state for it.
        if (mouse->button() == Qt::LeftButton && Hit(option.rect, mouse->position().toPoint())) {
            Q_EMIT Clicked(index);
            return true;
        }
    }
    // Releases, keys and presses outside the box are left to the base class.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

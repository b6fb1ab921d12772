/*
 * Paints a small push button with dots at the right end of cells whose HasButtonRole data is true,
 * draws the cell's text to its left, and emits ButtonClicked for left presses on it. ButtonRect
 * gives the one square that both painting and hit testing use.
 */
#include "widgets/TemplateCellDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TemplateCellDelegate::TemplateCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect TemplateCellDelegate::ButtonRect(const QRect& cell) {
    // The side is at least 8. Example: a cell 24 high at x 0 and 100 wide gives side 21 and a
    // square from 78 to 98, one pixel short of the cell's right edge.
    const int side = std::max(cell.height() - 3, 8);
    return {cell.right() - side, cell.top() + (cell.height() - side) / 2, side, side};
}

bool TemplateCellDelegate::HasButton(const QModelIndex& index) {
    return index.data(HasButtonRole).toBool();
}

void TemplateCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    if (!HasButton(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem text = option;
    // The text ends one pixel before the button.
    text.rect.setRight(ButtonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, text, index);

    QStyleOptionButton button;
    button.rect = ButtonRect(option.rect);
    button.text = QStringLiteral("···");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool TemplateCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    // Only single presses are caught here, and only in cells that have a button; double clicks go
    // to the base class.
    if (event->type() == QEvent::MouseButtonPress && HasButton(index)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // QRect::contains counts all four edges of the square in.
        if (mouse->button() == Qt::LeftButton &&
            ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            Q_EMIT ButtonClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

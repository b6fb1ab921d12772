/*
 * Paints each row of the options page tree by hand and fixes its height. paint fills the
 * background, picks the text colour, indents the text by the item's depth and elides it, while
 * sizeHint keeps the base delegate's width but forces every row to kRowHeight.
 */
#include "ui/options/PageTreeDelegate.h"

#include <QPainter>

void PageTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.widget && option.widget->hasFocus();
    QColor background = option.palette.color(QPalette::Base);
    // Focus is read from the whole tree widget, not the row, so a selected row turns silver as
    // soon as the tree loses focus.
    if (selected)
        background = focused ? QColor(135, 206, 235) : QColor(192, 192, 192);
    painter->fillRect(option.rect, background);
    painter->setPen(enabled ? option.palette.color(QPalette::Active, QPalette::Text)
                            : QColor(Qt::gray));
    painter->setFont(option.font);
    // The tree has no indentation of its own (its branch area would take the style's
    // selection colour): a child's text moves in here instead.
    int depth = 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++depth;
    // For a child of a top-level item depth is 1, so the text starts 4 + 19 = 23 pixels in and
    // stops 2 pixels short of the right edge; a top-level item starts 4 pixels in.
    const QRect text = option.rect.adjusted(4 + depth * kIndent, 0, -2, 0);
    painter->drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}

QSize PageTreeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

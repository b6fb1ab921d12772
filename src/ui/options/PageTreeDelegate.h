#pragma once

#include <QStyledItemDelegate>

// Draws the rows of a window's page tree (a tree without indentation of its own: the delegate
// indents a child's text): 20 pixels high, the text in the window text colour
// (grey for a disabled page), the selected page sky blue while the tree has the focus and
// silver otherwise.
class PageTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 20;
    static constexpr int kIndent = 19;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/*
 * Lets the template tree's owner decide menus and drops. Right presses, the menu key and accepted
 * drops come out as signals, a drop is offered only for the view's own drags, and the owner's rule
 * (SetDropRule) says whether the item under the mouse takes it. When the lines are hidden, drawRow
 * paints the selected row as a framed white bar and TemplateTreeDelegate skips its own selection
 * look; when they are shown, drawBranches adds dotted connector lines.
 */
#include "editor/TemplateTreeView.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
// What a drag of the tree carries: only a mark that it is the tree's own; the dragged item is
// the selected one.
const QString kDragFormat = QStringLiteral("application/x-kartolist-template-item");

// The index must be valid and belong to a model. Example: row 1 of 3 gives 2 < 3, true; row 2 of 3
// gives 3 < 3, false (the last child).
bool HasNextSibling(const QModelIndex& index) {
    return index.row() + 1 < index.model()->rowCount(index.parent());
}
} // namespace

TemplateTreeView::TemplateTreeView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(kIndentation);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Nothing opens an editor by itself; a rename starts only when the owner calls edit().
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Click focus only, so Tab never moves into the tree.
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // No indicator is drawn between rows, because the target is the item under the mouse, as
    // Dropped reports it.
    setDropIndicatorShown(false);
    // Hovering 700 ms over a collapsed folder during a drag opens it.
    setAutoExpandDelay(700);
}

void TemplateTreeView::SetShowsLines(bool shows) {
    m_showsLines = shows;
    // Both the branch lines and the selected row's look depend on this flag, so the whole viewport
    // is repainted.
    viewport()->update();
}

QPoint TemplateTreeView::TextBottomLeft(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    // The option is built as the delegate builds it (a 16×16 icon plus text), so
    // SE_ItemViewItemText returns the text's rectangle to the right of the icon. visualRect is in
    // viewport coordinates, hence the mapping through viewport().
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = QSize(16, 16);
    option.text = index.data(Qt::DisplayRole).toString();
    const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    return viewport()->mapToGlobal(text.bottomLeft());
}

void TemplateTreeView::mousePressEvent(QMouseEvent* event) {
    // The right press is not passed to the base class, so it neither selects nor moves the current
    // row; the owner decides. The index is invalid over empty space.
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT RightPressed(indexAt(event->position().toPoint()),
                            event->globalPosition().toPoint());
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TemplateTreeView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // These keys are accepted and dropped, so the base class does not act on them and they do not
    // propagate to the parent window.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Menu:
        event->accept();
        Q_EMIT MenuKeyPressed();
        return;
    default:
        QTreeView::keyPressEvent(event);
    }
}

void TemplateTreeView::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's menu was decided at the press already.
    event->accept();
    // Every context-menu event is accepted. Only a keyboard-triggered one emits the signal,
    // because the mouse case was already sent as RightPressed.
    if (event->reason() == QContextMenuEvent::Keyboard)
        Q_EMIT MenuKeyPressed();
}

void TemplateTreeView::startDrag(Qt::DropActions) {
    // With nothing selected there is nothing to drag. The receiver takes the item from the
    // selection, not from the data.
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    auto* mime = new QMimeData;
    // The payload is empty; only the format matters, and IsOwnDrag checks it.
    mime->setData(kDragFormat, {});
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The drop only opens the drop menu; what happens is chosen there, never by the drag.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool TemplateTreeView::IsOwnDrag(const QDropEvent* event) const {
    // Both conditions must hold, so drags from other widgets or other programs are refused even if
    // they carry the format.
    return event->source() == this && event->mimeData()->hasFormat(kDragFormat);
}

bool TemplateTreeView::AcceptsDropAt(const QDropEvent* event) const {
    // Without a rule no drop is accepted. Empty space is passed to the rule as an invalid index.
    return IsOwnDrag(event) && m_acceptsDrop && m_acceptsDrop(indexAt(event->position().toPoint()));
}

void TemplateTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (!IsOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // DraggingState lets the base dragMoveEvent auto-scroll and auto-expand folders.
    setState(DraggingState);
}

void TemplateTreeView::dragMoveEvent(QDragMoveEvent* event) {
    // The base class scrolls and opens folders under the mouse; the answer is ours.
    QTreeView::dragMoveEvent(event);
    if (AcceptsDropAt(event)) {
        // The action is always reported as Copy, so the cursor never promises a move; the actual
        // operation is chosen in the owner's menu.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TemplateTreeView::dropEvent(QDropEvent* event) {
    // The state is reset first, so even a refused drop ends the dragging state.
    stopAutoScroll();
    setState(NoState);
    if (!AcceptsDropAt(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The target may be invalid (empty space). The position is given in screen coordinates for the
    // menu.
    Q_EMIT Dropped(indexAt(event->position().toPoint()),
                   viewport()->mapToGlobal(event->position().toPoint()));
}

void TemplateTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // While the lines are shown, or for unselected rows, the base drawing is used unchanged.
    if (m_showsLines || !selectionModel()->isSelected(index)) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    // White highlight and black text in both the active and inactive groups make the bar look the
    // same with or without focus; only the frame colour changes.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        plain.palette.setColor(group, QPalette::Highlight, Qt::white);
        plain.palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    // The fill covers the whole row, branch area included, before the base draws on top.
    painter->fillRect(option.rect, Qt::white);
    QTreeView::drawRow(painter, plain, index);
    painter->save();
    painter->setPen(QColor(hasFocus() ? kFocusedFrame : kUnfocusedFrame));
    painter->setBrush(Qt::NoBrush);
    // The rectangle is shrunk by 1 so the 1 px frame stays inside option.rect instead of spilling
    // onto the next row.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void TemplateTreeView::drawBranches(QPainter* painter, const QRect& rect,
                                    const QModelIndex& index) const {
    // The lines are drawn first, so the base's expand markers end up on top of them.
    if (m_showsLines)
        DrawLines(painter, rect, index);
    QTreeView::drawBranches(painter, rect, index);
}

void TemplateTreeView::DrawLines(QPainter* painter, const QRect& rect,
                                 const QModelIndex& index) const {
    painter->save();
    painter->setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    const int middleY = rect.center().y();
    // The item's own column is the rightmost one of the branch area; each ancestor's is one
    // indentation further left, and goes on downwards while the ancestor has a next sibling.
    int left = rect.left() + rect.width() - kIndentation;
    const int ownX = left + kIndentation / 2;
    // The horizontal stub stops 2 px short of the next column, where the icon starts.
    painter->drawLine(ownX, middleY, left + kIndentation - 2, middleY);
    // For the last child the vertical line stops at the middle, forming an L; otherwise it runs
    // through the full row.
    painter->drawLine(ownX, rect.top(), ownX, HasNextSibling(index) ? rect.bottom() : middleY);
    // The left > rect.left() guard stops the loop once no column remains, even if further
    // ancestors exist.
    for (QModelIndex ancestor = index.parent(); ancestor.isValid() && left > rect.left();
         ancestor = ancestor.parent()) {
        left -= kIndentation;
        if (HasNextSibling(ancestor)) {
            const int x = left + kIndentation / 2;
            painter->drawLine(x, rect.top(), x, rect.bottom());
        }
    }
    painter->restore();
}

#pragma once

#include <QTreeView>

#include <functional>

// The tree of the template library: one column without a header, rows 20 px high, indentation
// 19 px, read-only unless the owner opens an editor itself, not a tab stop. The owner gets the
// right mouse press and the context-menu key as signals (the menu rules are its own), decides
// which drops are accepted and what a drop does; Esc and Enter do nothing here.
//
// A drag always carries the selected item (a press selects the item under the mouse first).
// While the lines are hidden, the selected row is drawn as a white bar with a thin frame,
// light blue while the tree has the focus and silver otherwise.
class TemplateTreeView : public QTreeView {
    Q_OBJECT

public:
    static constexpr int kIndentation = 19;
    static constexpr QRgb kFocusedFrame = qRgb(166, 202, 240);
    static constexpr QRgb kUnfocusedFrame = qRgb(192, 192, 192);

    explicit TemplateTreeView(QWidget* parent = nullptr);

    bool ShowsLines() const { return m_showsLines; }
    // Whether the view draws the selected row itself (while the lines are hidden).
    bool DrawsOwnSelection() const { return !m_showsLines; }
    // Whether an in-place editor is open.
    bool IsEditing() const { return state() == EditingState; }
    void SetShowsLines(bool shows);
    // Whether a drop on the item (invalid: empty space) would be taken.
    void SetDropRule(std::function<bool(const QModelIndex&)> accepts) {
        m_acceptsDrop = std::move(accepts);
    }
    // Where a menu of the item opens from the keyboard: the bottom-left corner of its text, in
    // screen coordinates.
    QPoint TextBottomLeft(const QModelIndex& index) const;

Q_SIGNALS:
    void RightPressed(const QModelIndex& index, const QPoint& globalPos);
    void MenuKeyPressed();
    void Dropped(const QModelIndex& target, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    bool IsOwnDrag(const QDropEvent* event) const;
    bool AcceptsDropAt(const QDropEvent* event) const;
    void DrawLines(QPainter* painter, const QRect& rect, const QModelIndex& index) const;

    std::function<bool(const QModelIndex&)> m_acceptsDrop;
    bool m_showsLines = false;
};

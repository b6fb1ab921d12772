#pragma once

#include <QStyledItemDelegate>

// Draws the small "···" button at the right edge of every entry's "Wzór pisma" cell and
// reports a press on it; the rest of the cell is drawn as usual.
class TemplateCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Rows whose model answers true for HasButtonRole get the button.
    static constexpr int HasButtonRole = Qt::UserRole + 1;

    explicit TemplateCellDelegate(QObject* parent = nullptr);

    // The button: square, its side the row height less 3 pixels, at the right edge and
    // centred vertically.
    static QRect ButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void ButtonClicked(const QModelIndex& index);

private:
    static bool HasButton(const QModelIndex& index);
};

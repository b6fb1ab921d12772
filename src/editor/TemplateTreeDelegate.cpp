/*
 * Shows each template tree item with a folder or document picture and a fixed 20 px row, and drops
 * the style's selection look on the selected row when the view paints that row itself
 * (TemplateTreeView::DrawsOwnSelection). The in-place rename uses a plain line editor that starts
 * from the display text. On confirm, setModelData writes nothing into the model: it emits
 * RenameTyped with a persistent index, which keeps pointing at the same item even if rows move
 * before the receiver handles it.
 */
#include "editor/TemplateTreeDelegate.h"

#include "core/TemplateLibraryModel.h"
#include "editor/TemplateTreeView.h"
#include "widgets/AppIcons.h"

#include <QLineEdit>

// Both pictures are loaded once here and reused for every row that is painted.
TemplateTreeDelegate::TemplateTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_folderIcon(AppIcons::Icon(QStringLiteral("folder"))),
      m_fileIcon(AppIcons::Icon(QStringLiteral("document"))) {}

void TemplateTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The cast gives null when the delegate serves a widget other than a TemplateTreeView; such a
    // widget, and every unselected row, gets the style's normal painting.
    const auto* view = qobject_cast<const TemplateTreeView*>(option.widget);
    if (!view || !view->DrawsOwnSelection() || !(option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The view has drawn the selected row's bar, whose frame shows the focus; the item itself
    // is drawn as any other, in black, without the style's own focus frame.
    QStyleOptionViewItem plain = option;
    // Clearing both flags stops the style from drawing its highlight over the white bar from
    // TemplateTreeView::drawRow, and from drawing its own focus rectangle inside that bar's frame.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, Qt::black);
    QStyledItemDelegate::paint(painter, plain, index);
}

QSize TemplateTreeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // The width comes from the base computation (icon and text); the height is always kItemHeight,
    // in line with the view's uniform row heights.
    return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
}

QWidget* TemplateTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("TV1Edit"));
    editor->setAccessibleName(QStringLiteral("Nazwa"));
    editor->setFrame(true);
    return editor;
}

void TemplateTreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The library's model has a display text only; the edit starts from the name on disk.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The whole name is selected, so typing replaces it rather than appending to it.
        line->setText(index.data(Qt::DisplayRole).toString());
        line->selectAll();
    }
}

void TemplateTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                        const QModelIndex& index) const {
    // The model argument is ignored. The signal fires even when the text is unchanged, and nothing
    // is emitted for an editor that is not a QLineEdit.
    if (const auto* line = qobject_cast<QLineEdit*>(editor))
        Q_EMIT RenameTyped(QPersistentModelIndex(index), line->text());
}

void TemplateTreeDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Forcing HasDecoration makes the style reserve and draw the icon. FolderRole chooses it: true
    // gives the folder picture, and anything else, a missing value included (it converts to
    // false), gives the document picture.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon =
        index.data(TemplateLibraryModel::FolderRole).toBool() ? m_folderIcon : m_fileIcon;
    // The same 16×16 size is used in TemplateTreeView::TextBottomLeft, so both compute the same
    // text rectangle.
    option->decorationSize = QSize(16, 16);
}

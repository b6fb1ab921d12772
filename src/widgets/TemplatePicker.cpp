/*
 * Mirrors a TemplateLibraryModel into a popup QTreeWidget, copying each node's text, a folder or
 * file icon and its reference under a role of its own, and rebuilds the whole tree on every model
 * reset. DropDown collapses the tree, selects the item whose reference matches, places the popup
 * below the given rectangle and focuses it. A click or activation goes through Choose, which emits
 * Picked and hides the tree. Every hide, whether by Choose, Escape or losing the popup, emits
 * ClosedUp, so ClosedUp follows each Picked.
 */
#include "widgets/TemplatePicker.h"

#include "core/TemplateLibraryModel.h"
#include "widgets/AppIcons.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
constexpr int kReferenceRole = Qt::UserRole + 1;

struct Icons {
    QIcon folder;
    QIcon file;
};

// Depth first: a node's children are added under its item before the next sibling; a null parent
// puts the item at the tree's top level.
void AddNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const QAbstractItemModel& library,
              const QModelIndex& libraryParent, const Icons& icons) {
    for (int row = 0; row < library.rowCount(libraryParent); ++row) {
        const QModelIndex node = library.index(row, 0, libraryParent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.data().toString());
        const bool isFolder = node.data(TemplateLibraryModel::FolderRole).toBool();
        item->setIcon(0, isFolder ? icons.folder : icons.file);
        // Choose tells a folder from a file only by this value being empty.
        item->setData(0, kReferenceRole, node.data(TemplateLibraryModel::ReferenceRole));
        AddNodes(item, tree, library, node, icons);
    }
}
} // namespace

TemplatePicker::TemplatePicker(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TemplatePicker"));
    setAccessibleName(QStringLiteral("Wzór pisma"));
    setWindowFlags(Qt::Popup);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    connect(this, &QTreeWidget::itemClicked, this, &TemplatePicker::Choose);
    connect(this, &QTreeWidget::itemActivated, this, &TemplatePicker::Choose);
}

void TemplatePicker::SetLibrary(TemplateLibraryModel* library) {
    // Every connection from the old model to this tree is dropped, so a reset of a model no longer
    // shown does not rebuild it; m_library is a QPointer, so a deleted model reads as null.
    if (m_library)
        disconnect(m_library, nullptr, this, nullptr);
    m_library = library;
    if (m_library)
        connect(m_library, &QAbstractItemModel::modelReset, this, &TemplatePicker::ShowLibrary);
    ShowLibrary();
}

void TemplatePicker::ShowLibrary() {
    clear();
    if (m_library)
        AddNodes(
            nullptr, this, *m_library, {},
            {AppIcons::Icon(QStringLiteral("folder")), AppIcons::Icon(QStringLiteral("document"))});
}

QTreeWidgetItem* TemplatePicker::ItemOfReference(const QString& reference) const {
    if (reference.isEmpty())
        return nullptr;
    // The iterator needs a non-const tree. It visits every item, collapsed ones too, and the first
    // match wins.
    for (QTreeWidgetItemIterator it(const_cast<TemplatePicker*>(this)); *it; ++it) {
        if ((*it)->data(0, kReferenceRole).toString() == reference)
            return *it;
    }
    return nullptr;
}

void TemplatePicker::DropDown(const QRect& cell, const QString& reference, int height) {
    collapseAll();
    QTreeWidgetItem* current = ItemOfReference(reference);
    setCurrentItem(current);
    if (current)
        scrollToItem(current);
    // QRect::bottom is top plus height minus 1, so bottom + 1 is the first pixel row below the
    // cell.
    setGeometry(cell.left(), cell.bottom() + 1, cell.width(), height);
    show();
    setFocus();
}

void TemplatePicker::Choose(QTreeWidgetItem* item) {
    const QString reference = item ? item->data(0, kReferenceRole).toString() : QString();
    // A null item does nothing.
    if (!item || (reference.isEmpty() && !m_folderPicks))
        return; // a folder opens and closes with its arrow
    Q_EMIT Picked(reference);
    // Hiding after the emit makes ClosedUp arrive after Picked.
    hide();
}

void TemplatePicker::keyPressEvent(QKeyEvent* event) {
    // Escape closes without Picked, so the box keeps its reference.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TemplatePicker::hideEvent(QHideEvent* event) {
    QTreeWidget::hideEvent(event);
    Q_EMIT ClosedUp();
}

#include "widgets/TemplatePicker.h"

#include "services/TemplateLibrary.h"
#include "widgets/AppIcons.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
constexpr int kReferenceRole = Qt::UserRole + 1;

void AddNodes(QTreeWidgetItem* parent, QTreeWidget* tree,
              const std::vector<std::unique_ptr<TemplateNode>>& nodes, const QIcon& folderIcon,
              const QIcon& fileIcon) {
    for (const auto& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node->text);
        const bool isFile = node->picture == TemplateNode::kFilePicture;
        item->setIcon(0, isFile ? fileIcon : folderIcon);
        item->setData(0, kReferenceRole, TemplateLibrary::ReferenceOfNode(node.get()));
        AddNodes(item, tree, node->children, folderIcon, fileIcon);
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

void TemplatePicker::Fill(const QString& templatesFolder) {
    clear();
    TemplateTree tree;
    TemplateLibrary::FillTree(tree, nullptr, templatesFolder, true);
    AddNodes(nullptr, this, tree.Top(), AppIcons::Icon(QStringLiteral("folder")),
             AppIcons::Icon(QStringLiteral("document")));
}

QTreeWidgetItem* TemplatePicker::ItemOfReference(const QString& reference) const {
    if (reference.isEmpty())
        return nullptr;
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
    setGeometry(cell.left(), cell.bottom() + 1, cell.width(), height);
    show();
    setFocus();
}

void TemplatePicker::Choose(QTreeWidgetItem* item) {
    const QString reference = item ? item->data(0, kReferenceRole).toString() : QString();
    if (!item || (reference.isEmpty() && !m_folderPicks))
        return; // a folder opens and closes with its arrow
    Q_EMIT Picked(reference);
    hide();
}

void TemplatePicker::keyPressEvent(QKeyEvent* event) {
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

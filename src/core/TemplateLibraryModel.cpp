/*
 * Exposes a TemplateTree, built from the templates folder, as a one-column Qt item model. Refresh
 * rebuilds the tree and swaps it in through Replace, which resets the model only when texts,
 * pictures or structure changed, so views are left untouched by an unchanged refresh. Each index
 * carries a raw pointer to its TemplateNode. A row is the node's position in its parent's children
 * vector, and a parent index is found by searching the grandparent's children.
 */
#include "core/TemplateLibraryModel.h"

#include <algorithm>

namespace {

bool SameNodes(const std::vector<std::unique_ptr<TemplateNode>>& a,
               const std::vector<std::unique_ptr<TemplateNode>>& b) {
    // std::equal is given both ranges, so differing child counts make the trees differ; the
    // recursion compares every level.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const auto& x, const auto& y) {
        return x->text == y->text && x->picture == y->picture &&
               SameNodes(x->children, y->children);
    });
}

} // namespace

TemplateLibraryModel::TemplateLibraryModel(QString templatesFolder, QObject* parent)
    : QAbstractItemModel(parent), m_folder(std::move(templatesFolder)) {}

void TemplateLibraryModel::Refresh() {
    TemplateTree tree;
    try {
        TemplateLibrary::FillTree(tree, nullptr, m_folder, true);
    } catch (...) {
        // If filling throws, the model is emptied before the exception is passed on, so views
        // never show a stale tree.
        Replace(TemplateTree());
        throw;
    }
    Replace(std::move(tree));
}

void TemplateLibraryModel::Replace(TemplateTree tree) {
    // An identical tree is dropped without a reset.
    if (SameNodes(tree.Top(), m_tree.Top()))
        return;
    // The reset surrounds the swap so views drop their indices, which point into the old tree,
    // before the move assignment frees it.
    beginResetModel();
    m_tree = std::move(tree);
    endResetModel();
}

QModelIndex TemplateLibraryModel::IndexOfReference(const QString& reference) const {
    return IndexOf(TemplateLibrary::NodeOfReference(m_tree, reference));
}

const TemplateNode* TemplateLibraryModel::Node(const QModelIndex& index) const {
    return index.isValid() ? static_cast<const TemplateNode*>(index.internalPointer()) : nullptr;
}

const std::vector<std::unique_ptr<TemplateNode>>&
TemplateLibraryModel::ChildrenOf(const TemplateNode* node) const {
    // A null node stands for the invisible root, whose children are the tree's top level.
    return node ? node->children : m_tree.Top();
}

QModelIndex TemplateLibraryModel::IndexOf(const TemplateNode* node) const {
    if (!node)
        return {};
    const auto& siblings = ChildrenOf(node->parent);
    // The row is found by a linear search of the siblings for this exact pointer.
    const auto found = std::find_if(siblings.cbegin(), siblings.cend(),
                                    [node](const auto& sibling) { return sibling.get() == node; });
    // A node that is not among its parent's children gives an invalid index.
    if (found == siblings.cend())
        return {};
    // createIndex takes a non-const pointer; the model only reads through it.
    return createIndex(int(found - siblings.cbegin()), 0, const_cast<TemplateNode*>(node));
}

QModelIndex TemplateLibraryModel::index(int row, int column, const QModelIndex& parent) const {
    const auto& children = ChildrenOf(Node(parent));
    // Only column 0 exists, and any row outside the children vector gives an invalid index.
    if (column != 0 || row < 0 || row >= int(children.size()))
        return {};
    return createIndex(row, column, children[size_t(row)].get());
}

QModelIndex TemplateLibraryModel::parent(const QModelIndex& child) const {
    const TemplateNode* node = Node(child);
    return node ? IndexOf(node->parent) : QModelIndex();
}

int TemplateLibraryModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, as Qt tree models expect.
    if (parent.column() > 0)
        return 0;
    return int(ChildrenOf(Node(parent)).size());
}

int TemplateLibraryModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TemplateLibraryModel::data(const QModelIndex& index, int role) const {
    const TemplateNode* node = Node(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return node->text;
    case ReferenceRole:
        return TemplateLibrary::ReferenceOfNode(node);
    case FolderRole:
        // True only for nodes that carry the folder picture.
        return node->picture == TemplateNode::kFolderPicture;
    default:
        return {};
    }
}

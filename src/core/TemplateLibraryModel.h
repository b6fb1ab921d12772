#pragma once

#include "services/TemplateLibrary.h"

#include <QAbstractItemModel>
#include <QString>

// The template library as an item model: the tree of the templates folder (sub-folders first,
// then files, each group by name without regard to case), one column. Every template picker
// and the template editor show this one model; Refresh() reads the folder again, so what they
// offer is what the folder holds. The model has no icons: a view adds them by FolderRole.
class TemplateLibraryModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // The template reference of a file node ("Folder\Name.rtf"); empty for a folder.
    static constexpr int ReferenceRole = Qt::UserRole + 1;
    // Whether the node is a folder.
    static constexpr int FolderRole = Qt::UserRole + 2;

    explicit TemplateLibraryModel(QString templatesFolder, QObject* parent = nullptr);

    const QString& Folder() const { return m_folder; }

    // Reads the templates folder again; the model is reset only when the tree differs from
    // the one it holds (a folder listing, cheap enough to do whenever a picker drops down).
    // Throws KError when a folder cannot be listed; the model is then empty.
    void Refresh();

    // The index of the first node, in tree order, whose reference is the reference exactly;
    // invalid when none is.
    QModelIndex IndexOfReference(const QString& reference) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const TemplateNode* Node(const QModelIndex& index) const;
    const std::vector<std::unique_ptr<TemplateNode>>& ChildrenOf(const TemplateNode* node) const;
    QModelIndex IndexOf(const TemplateNode* node) const;
    void Replace(TemplateTree tree);

    QString m_folder;
    TemplateTree m_tree;
};

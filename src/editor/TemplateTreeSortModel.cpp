/*
 * Sorts the template library for the editor's tree with TemplateLibraryFiles::SortsBefore, and
 * marks every real item editable, draggable and droppable.
 */
#include "editor/TemplateTreeSortModel.h"

#include "core/TemplateLibraryFiles.h"
#include "core/TemplateLibraryModel.h"

TemplateTreeSortModel::TemplateTreeSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setObjectName(QStringLiteral("TemplateTreeSortModel"));
    // Dynamic sorting re-sorts whenever the source changes, so a new listing lands in order
    // without another call to sort.
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseSensitive);
    // Sorting starts at construction on column 0, so the proxy is ordered from its first use.
    sort(0, Qt::AscendingOrder);
}

Qt::ItemFlags TemplateTreeSortModel::flags(const QModelIndex& index) const {
    // The invalid index (the root) keeps the base flags; only real items gain the three extra
    // ones.
    if (!index.isValid())
        return QSortFilterProxyModel::flags(index);
    return QSortFilterProxyModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

bool TemplateTreeSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Each side is reduced to its display name and folder flag, the two things SortsBefore
    // compares.
    const auto item = [](const QModelIndex& index) {
        return TemplateLibraryFiles::Item{index.data(Qt::DisplayRole).toString(),
                                          index.data(TemplateLibraryModel::FolderRole).toBool()};
    };
    return TemplateLibraryFiles::SortsBefore(item(left), item(right));
}

#pragma once

#include <QSortFilterProxyModel>

// The template library in the order of the editor's tree: at every level folders first, then
// the names compared code unit by code unit with letter case counting ("B.rtf" before "a.rtf").
// The library's own order (without regard to case) is the pickers' order; the editor sorts
// always, so a new or renamed item lands where the next listing puts it.
//
// Every item offers editing, dragging and dropping; the view decides when any of them happens
// (a rename started by the window, a drag of the selected item), and the edit never writes
// through the model: a rename is a file operation followed by a new listing.
class TemplateTreeSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TemplateTreeSortModel(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

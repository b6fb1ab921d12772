#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <functional>

// The selection of the template tree (one row at a time) with a gate in front of every change:
// before the selected row would become another one, or none, the gate is asked, and when it
// answers false the selection stays as it is. So a question about unsaved changes comes
// before anything moves, whatever moves it (a click, a key, a search by typing).
class TemplateTreeSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    explicit TemplateTreeSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    // Asked before the selection moves; none lets every change through.
    void SetGate(std::function<bool()> mayMove) { m_mayMove = std::move(mayMove); }
    // The selected row's index in the first column; invalid when nothing is selected.
    QModelIndex SelectedIndex() const;

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override;

private:
    QModelIndex SelectedAfter(const QItemSelection& selection, SelectionFlags command) const;
    void KeepCurrentOnSelection();

    std::function<bool()> m_mayMove;
    QPersistentModelIndex m_refused;
    bool m_refusing = false;
};

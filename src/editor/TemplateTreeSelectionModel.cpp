#include "editor/TemplateTreeSelectionModel.h"

#include <QMetaObject>

TemplateTreeSelectionModel::TemplateTreeSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

QModelIndex TemplateTreeSelectionModel::SelectedIndex() const {
    const QModelIndexList rows = selectedIndexes();
    return rows.isEmpty() ? QModelIndex() : rows.first().siblingAtColumn(0);
}

void TemplateTreeSelectionModel::select(const QItemSelection& selection, SelectionFlags command) {
    const QModelIndex after = SelectedAfter(selection, command);
    if (m_mayMove && after != SelectedIndex()) {
        // One key press may ask twice for the same row (the current index, then the row under
        // it); a refusal holds for the rest of that event.
        if (m_refusing && after == m_refused)
            return;
        if (!m_mayMove()) {
            m_refused = after;
            m_refusing = true;
            KeepCurrentOnSelection();
            return;
        }
    }
    QItemSelectionModel::select(selection, command);
}

QModelIndex TemplateTreeSelectionModel::SelectedAfter(const QItemSelection& selection,
                                                      SelectionFlags command) const {
    const QModelIndex before = SelectedIndex();
    const QModelIndexList indexes = selection.indexes();
    const QModelIndex named =
        indexes.isEmpty() ? QModelIndex() : indexes.first().siblingAtColumn(0);
    if (command & Select)
        return named.isValid() ? named : ((command & Clear) ? QModelIndex() : before);
    if (command & Clear)
        return {};
    if (command & Toggle)
        return named == before ? QModelIndex() : named;
    if ((command & Deselect) && named == before)
        return {};
    return before;
}

void TemplateTreeSelectionModel::KeepCurrentOnSelection() {
    // The view moves its current index before it asks for the selection (a click) or after (a
    // key); once it is done, the current index goes back to the row that stayed selected.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refusing = false;
            const QModelIndex selected = SelectedIndex();
            if (currentIndex() != selected)
                setCurrentIndex(selected, NoUpdate);
        },
        Qt::QueuedConnection);
}

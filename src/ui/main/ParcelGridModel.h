#pragma once

#include "widgets/TemplateCellDelegate.h"

#include <QAbstractTableModel>

class ParcelList;

// The parcel grid SG1 as a view of the project's parcel list: the shown texts, the colours and
// the hints of the "Uwagi" cells. The list's signals tell the grid what to redraw, so no row
// is ever copied into the view.
class ParcelGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // True for the rows that are entries (not the blank row of an empty list).
    static constexpr int IsEntryRole = TemplateCellDelegate::HasButtonRole;

    enum Column { ColLp, ColObreb, ColNumer, ColTyp, ColWzor, ColNrKW, ColUwagi, ColId, ColCount };

    explicit ParcelGridModel(ParcelList& parcels, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows move by drag within the grid; the list renumbers its entries.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Moves the dragged entry before row (or onto the row of parent); gives false, so that the
    // view never removes the source row itself.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The texts the grid shows for the stored values.
    static QString ShownType(const QString& typ);
    // One remark per line: every ". " ends a line.
    static QString RemarksAsLines(const QString& uwagi);

Q_SIGNALS:
    // An entry was dragged to this row.
    void EntryMoved(int row);

private:
    QString ShownText(int row, int column) const;

    ParcelList& m_parcels;
};

#pragma once

#include "gml/TWlascList.h"

#include <QAbstractTableModel>

// The addressee grid SG2: the addressees of the current parcel, the address on one line.
class AddresseeGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColLp, ColNazwa, ColAdres, ColTyp, ColCount };

    explicit AddresseeGridModel(QObject* parent = nullptr);

    // Takes the records (the grid keeps its own rows, the list is the caller's).
    void SetAddressees(const TWlascList& list);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TWlasc> m_rows;
};

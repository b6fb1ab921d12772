/*
 * A flat table model for the addressee grid. SetAddressees copies the records into its own list
 * and resets the model, so the view never holds the caller's list. Each row shows a computed
 * ordinal, the name, the address on one line and the type; alignment comes from GridLook.
 */
#include "ui/main/AddresseeGridModel.h"

#include "widgets/GridLook.h"

AddresseeGridModel::AddresseeGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void AddresseeGridModel::SetAddressees(const TWlascList& list) {
    beginResetModel();
    m_rows.clear();
    for (const TWlasc& record : list)
        m_rows.append(record);
    endResetModel();
}

void AddresseeGridModel::Clear() {
    // Skips the reset when already empty, so the view is not reset for nothing.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int AddresseeGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AddresseeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount;
}

QVariant AddresseeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return GridLook::CellAlignment(index.column());
    if (role != Qt::DisplayRole)
        return {};
    const TWlasc& record = m_rows[index.row()];
    switch (index.column()) {
    case ColLp:
        // The ordinal is the row plus one, so row 0 shows "1".
        return QString::number(index.row() + 1);
    case ColNazwa:
        return record.Nazwa;
    case ColAdres:
        // Address parts joined by '¦' are shown with ", ", e.g. "Polna 1¦Kraków" becomes "Polna 1,
        // Kraków".
        return QString(record.Adres).replace(u'¦', QStringLiteral(", "));
    case ColTyp:
        return record.Typ;
    default:
        return {};
    }
}

QVariant AddresseeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The ordinal column has an empty heading; sections outside the four columns get an empty
    // string.
    static const char16_t* const kHeadings[ColCount] = {u"", u"Nazwisko", u"Adres", u"Typ"};
    return section >= 0 && section < ColCount ? QString::fromUtf16(kHeadings[section]) : QString();
}

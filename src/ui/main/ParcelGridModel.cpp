/*
 * Presents the project's parcel list as an eight-column table for the grid. Each cell's text,
 * colour, hint and alignment are worked out from the list's entries on every request, so nothing
 * is cached here. The list's about-to-change and changed signals wrap a full model reset, and its
 * update signal redraws a span of rows across all columns. Rows are dragged one at a time:
 * mimeData packs the source row number under a private MIME type, and dropMimeData reads it back
 * and asks the list to move the entry, so the list stays the only holder of the rows.
 */
#include "ui/main/ParcelGridModel.h"

#include "core/ParcelList.h"
#include "services/TemplateLibrary.h"
#include "widgets/GridLook.h"

#include <QColor>
#include <QMimeData>

#include <algorithm>

namespace {
// Red for a non-empty remarks cell; the dark green of an empty one is set where it is used.
const QColor kRemarksColour(192, 0, 0);
// A private format, so only a drag that starts in this model is accepted; the payload is the row
// number as decimal text.
const QString kRowMime = QStringLiteral("application/x-kartolist-parcel-row");
} // namespace

ParcelGridModel::ParcelGridModel(ParcelList& parcels, QObject* parent)
    : QAbstractTableModel(parent), m_parcels(parcels) {
    // The list must emit RowsAboutToChange before and RowsChanged after every change of rows;
    // between them the view holds no valid index and reads rowCount again at the end.
    connect(&m_parcels, &ParcelList::RowsAboutToChange, this, [this] { beginResetModel(); });
    connect(&m_parcels, &ParcelList::RowsChanged, this, [this] { endResetModel(); });
    // Entries first..last changed in place: every column of those rows is redrawn, without a
    // reset.
    connect(&m_parcels, &ParcelList::EntriesUpdated, this, [this](int first, int last) {
        Q_EMIT dataChanged(index(first, 0), index(last, ColCount - 1));
    });
}

int ParcelGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows. RowCount may hold a row that is not an
    // entry, and data() returns nothing for it.
    return parent.isValid() ? 0 : m_parcels.RowCount();
}

int ParcelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount;
}

QVariant ParcelGridModel::data(const QModelIndex& index, int role) const {
    // A row that IsEntry rejects gives an invalid QVariant in every role, so IsEntryRole is either
    // true or invalid.
    if (!index.isValid() || !m_parcels.IsEntry(index.row()))
        return {};
    const int column = index.column();
    switch (role) {
    case IsEntryRole:
        return true;
    case Qt::DisplayRole:
        return ShownText(index.row(), column);
    case Qt::ForegroundRole:
        // The remarks cell is dark green when empty (its text is then "OK") and red otherwise.
        if (column == ColUwagi)
            return m_parcels.Entries()[index.row()].Uwagi.isEmpty() ? QColor(Qt::darkGreen)
                                                                    : kRemarksColour;
        return {};
    case Qt::ToolTipRole:
        // The hint shows the remarks one per line.
        if (column == ColUwagi)
            return RemarksAsLines(m_parcels.Entries()[index.row()].Uwagi);
        return {};
    case Qt::TextAlignmentRole:
        return GridLook::CellAlignment(column);
    default:
        return {};
    }
}

QVariant ParcelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by Column, so the order must match the enum; the first heading, over the Lp column,
    // is empty.
    static const char16_t* const kHeadings[ColCount] = {
        u"", u"Obręb", u"Nr działki", u"Typ", u"Wzór pisma", u"Nr KW", u"Uwagi", u"C1I"};
    // A section outside 0..ColCount-1 gives an empty heading instead of reading past the table.
    return section >= 0 && section < ColCount ? QString::fromUtf16(kHeadings[section]) : QString();
}

QString ParcelGridModel::ShownText(int row, int column) const {
    const ParcelEntry& entry = m_parcels.Entries()[row];
    switch (column) {
    case ColLp:
        return QString::number(entry.Lp);
    case ColObreb:
        return entry.Obreb;
    case ColNumer:
        return entry.Numer;
    case ColTyp:
        return ShownType(entry.Typ);
    case ColWzor:
        return TemplateLibrary::ShownReference(entry.Wzor);
    case ColNrKW:
        return entry.NrKW;
    case ColUwagi:
        // An entry without remarks reads "OK".
        return entry.Uwagi.isEmpty() ? QStringLiteral("OK") : entry.Uwagi;
    case ColId:
        return entry.Id;
    default:
        return {};
    }
}

// "D" and "S" get full names. Any other non-empty code is shown with a question mark ("X" becomes
// "X?"), and an empty code stays empty.
QString ParcelGridModel::ShownType(const QString& typ) {
    if (typ == u"D")
        return QStringLiteral("Dzielona");
    if (typ == u"S")
        return QStringLiteral("Sąsiadująca");
    return typ.isEmpty() ? QString() : typ + u'?';
}

QString ParcelGridModel::RemarksAsLines(const QString& uwagi) {
    // Example: "Brak KW. Brak wzoru" becomes "Brak KW." and "Brak wzoru" on two lines; a final "."
    // with no space after it stays.
    return QString(uwagi).replace(QStringLiteral(". "), QStringLiteral(".\n"));
}

Qt::ItemFlags ParcelGridModel::flags(const QModelIndex& index) const {
    // Every index, the root included, takes drops, so a row can land between rows or below the
    // last one; only entries can be dragged.
    Qt::ItemFlags flags = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (m_parcels.IsEntry(index.row()))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList ParcelGridModel::mimeTypes() const {
    return {kRowMime};
}

QMimeData* ParcelGridModel::mimeData(const QModelIndexList& indexes) const {
    // One entry moves at a time: a drag of several selected rows carries nothing.
    if (indexes.isEmpty() || !m_parcels.IsEntry(indexes.first().row()))
        return nullptr;
    const int row = indexes.first().row();
    if (std::any_of(indexes.begin(), indexes.end(),
                    [row](const QModelIndex& index) { return index.row() != row; }))
        return nullptr;
    auto* data = new QMimeData;
    // The row travels as decimal text, e.g. "3".
    data->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool ParcelGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
    // Only a move that carries this model's format is taken.
    if (!data || action != Qt::MoveAction || !data->hasFormat(kRowMime))
        return false;
    bool isNumber = false;
    // The payload must parse as an int and still name an entry when the drop arrives.
    const int from = data->data(kRowMime).toInt(&isNumber);
    if (!isNumber || !m_parcels.IsEntry(from))
        return false;
    // A drop onto a row targets that row. A drop in a gap gives the gap's index, and -1 (below
    // every row) means after the last entry.
    int to = parent.isValid() ? parent.row() : row;
    if (to < 0)
        to = m_parcels.EntryCount();
    // Dropped between rows: the gap is counted before the entry leaves its place.
    if (!parent.isValid() && to > from)
        --to;
    // Example with 5 entries: entry 1 dropped in the gap before row 4 gives 4, then 3, so it lands
    // just above the old row 4. A drop at -1 gives 5, then 4, the last place. The clamp keeps the
    // target within the entries.
    to = std::clamp(to, 0, m_parcels.EntryCount() - 1);
    // Same place: nothing moves and no signal is sent.
    if (to == from)
        return false;
    // The list moves the entry and its signals reset the model; EntryMoved then tells the window
    // which row now holds the entry.
    m_parcels.MoveEntry(from, to);
    Q_EMIT EntryMoved(to);
    return false;
}

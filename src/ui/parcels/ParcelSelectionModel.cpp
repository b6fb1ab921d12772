/*
 * Presents the reader's parcel records as a grid. Its check boxes and template column are read
 * from the project's parcel list by identifier whenever a cell is asked for, so ClickBox and
 * SetRowTemplate only change the project and then report the row. Fill also packs every folded
 * number into one string with start offsets for the number filter. It empties the find bar's
 * folded columns, which FoldedText rebuilds on its next call.
 */
#include "ui/parcels/ParcelSelectionModel.h"

#include "core/ProjectDocument.h"
#include "services/TemplateLibrary.h"
#include "ui/main/ParcelGridModel.h"
#include "widgets/GridLook.h"
#include "widgets/SearchText.h"

#include <QColor>

namespace {
const QColor kHighlightColour(255, 236, 139);

QChar LetterOfColumn(int column) {
    return column == ParcelSelectionModel::ColDD ? u'D' : u'S';
}
} // namespace

ParcelSelectionModel::ParcelSelectionModel(ProjectDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document) {}

void ParcelSelectionModel::Fill(TDzialki parcels) {
    beginResetModel();
    m_parcels = std::move(parcels);
    // All numbers in one text, so a filter pass reads one block of memory instead of a
    // hundred thousand small ones.
    m_numbers.clear();
    // One start per parcel plus the end, so row r spans starts[r] to starts[r+1]. Example: the
    // numbers "12" and "3/4" give "123/4" with starts 0, 2 and 5.
    m_numberStarts.clear();
    m_numberStarts.reserve(m_parcels.size() + 1);
    qsizetype length = 0;
    for (const TDzialka& parcel : std::as_const(m_parcels))
        length += parcel.Numer.size();
    m_numbers.reserve(length);
    for (const TDzialka& parcel : std::as_const(m_parcels)) {
        m_numberStarts.append(m_numbers.size());
        m_numbers.append(parcel.Numer);
    }
    m_numberStarts.append(m_numbers.size());
    m_numbers = std::move(m_numbers).toCaseFolded();
    // The cached folded columns belong to the old rows; once emptied, FoldedText fills them again
    // for the new ones.
    m_foldedObreb.clear();
    m_foldedNumer.clear();
    m_foldedNrKW.clear();
    endResetModel();
}

QStringView ParcelSelectionModel::FoldedNumber(int row) const {
    // With the starts above, row 1 gives start 2 and length 5 − 2 = 3, which is the view "3/4"
    // into m_numbers. The row must lie between 0 and ParcelCount() − 1.
    const qsizetype start = m_numberStarts.at(row);
    return QStringView(m_numbers).mid(start, m_numberStarts.at(row + 1) - start);
}

void ParcelSelectionModel::Clear() {
    Fill({});
}

QString ParcelSelectionModel::TypeOfRow(int row) const {
    return m_document.Parcels().TypeOf(m_parcels.at(row).Id);
}

QString ParcelSelectionModel::TemplateOfRow(int row) const {
    return m_document.Parcels().TemplateOf(m_parcels.at(row).Id);
}

void ParcelSelectionModel::ClickBox(int row, int column) {
    // A row out of range or any column other than the two boxes is ignored.
    if (row < 0 || row >= m_parcels.size() || (column != ColDD && column != ColDS))
        return;
    const TDzialka& parcel = m_parcels.at(row);
    ParcelList& list = m_document.Parcels();
    const QString letter = LetterOfColumn(column);
    const QString current = list.TypeOf(parcel.Id);
    // A parcel not in the project is added with the column's letter. SetType then sets that same
    // letter again, because the letter differs from the empty type read before.
    if (current.isEmpty())
        list.Add(parcel.Id, letter, parcel.NrKW, m_document.Wzor);
    if (letter != current)
        list.SetType(parcel.Id, letter);
    else
        list.Remove(parcel.Id);
    m_document.MarkModified();
    // The change names no roles, which the window's listener takes as a possible mark change, so
    // it refreshes the map.
    RowChanged(row);
}

void ParcelSelectionModel::SetRowTemplate(int row, const QString& wzor) {
    if (row < 0 || row >= m_parcels.size() || wzor == TemplateOfRow(row))
        return;
    m_document.Parcels().SetTemplate(m_parcels.at(row).Id, wzor);
    RowChanged(row);
}

void ParcelSelectionModel::SetHighlight(const QString& foldedNeedle) {
    if (m_highlight == foldedNeedle)
        return;
    m_highlight = foldedNeedle;
    // Only BackgroundRole is named, over Obręb to Wzór pisma and every row, so listeners that
    // react to marks let it pass. An unchanged needle emits nothing.
    if (!m_parcels.isEmpty())
        Q_EMIT dataChanged(index(0, ColObreb), index(rowCount() - 1, ColWzor),
                           {Qt::BackgroundRole});
}

void ParcelSelectionModel::RowChanged(int row) {
    Q_EMIT dataChanged(index(row, ColDD), index(row, ColWzor));
}

int ParcelSelectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_parcels.size());
}

int ParcelSelectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount;
}

QVariant ParcelSelectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_parcels.size())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return ShownText(row, column);
    case Qt::CheckStateRole:
        if (column == ColDD || column == ColDS)
            return TypeOfRow(row) == LetterOfColumn(column) ? Qt::Checked : Qt::Unchecked;
        return {};
    case ParcelGridModel::IsEntryRole:
        // The "···" button of the template cell shows while the parcel is in the project.
        return !TypeOfRow(row).isEmpty();
    case FoldedTextRole:
        return FoldedText(row, column);
    case Qt::BackgroundRole:
        // A substring test on folded text: the needle must arrive already folded, as SetHighlight
        // takes it.
        if (!m_highlight.isEmpty() && column >= ColObreb && column <= ColWzor &&
            FoldedText(row, column).contains(m_highlight))
            return kHighlightColour;
        return {};
    case Qt::TextAlignmentRole:
        return GridLook::CellAlignment(column);
    default:
        return {};
    }
}

QString ParcelSelectionModel::ShownText(int row, int column) const {
    const TDzialka& parcel = m_parcels.at(row);
    switch (column) {
    case ColLp:
        // The source row plus one, so a parcel keeps its position in the full list behind the
        // number filter: the fifth parcel reads 5 even when it is the only row shown.
        return QString::number(row + 1);
    case ColObreb:
        return parcel.Obreb;
    case ColNumer:
        return parcel.Numer;
    case ColNrKW:
        return parcel.NrKW;
    case ColWzor:
        return TemplateLibrary::ShownReference(TemplateOfRow(row));
    case ColId:
        return parcel.Id;
    default:
        return {};
    }
}

QString ParcelSelectionModel::FoldedText(int row, int column) const {
    // Built on the first call after Fill and kept until the next Fill; the members are mutable
    // because data is const. The hash folds each precinct name once and hands back the earlier
    // result for every repeat.
    if (m_foldedObreb.isEmpty() && !m_parcels.isEmpty()) {
        QHash<QString, QString> precincts;
        m_foldedObreb.reserve(m_parcels.size());
        m_foldedNumer.reserve(m_parcels.size());
        m_foldedNrKW.reserve(m_parcels.size());
        for (const TDzialka& parcel : m_parcels) {
            auto precinct = precincts.constFind(parcel.Obreb);
            if (precinct == precincts.cend())
                precinct = precincts.insert(parcel.Obreb, SearchText::Folded(parcel.Obreb));
            m_foldedObreb.append(*precinct);
            m_foldedNumer.append(SearchText::Folded(parcel.Numer));
            m_foldedNrKW.append(SearchText::Folded(parcel.NrKW));
        }
    }
    switch (column) {
    case ColObreb:
        return m_foldedObreb.at(row);
    case ColNumer:
        return m_foldedNumer.at(row);
    case ColNrKW:
        return m_foldedNrKW.at(row);
    case ColWzor:
        // A template can change with any click, so its shown reference is folded on every call
        // instead of being cached. A parcel without a template gives empty text.
        if (const QString wzor = TemplateOfRow(row); !wzor.isEmpty())
            return SearchText::Folded(TemplateLibrary::ShownReference(wzor));
        return {};
    default:
        return {};
    }
}

QVariant ParcelSelectionModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole) {
        if (section == ColDD)
            return QStringLiteral("Działka Dzielona");
        if (section == ColDS)
            return QStringLiteral("Działka Sąsiadująca");
        return {};
    }
    if (role == Qt::TextAlignmentRole && (section == ColDD || section == ColDS))
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Indexed by Column, so the order must follow the enum. The range test gives an empty heading
    // for any other section.
    static const char16_t* const kHeadings[ColCount] = {
        u"", u"DD", u"DS", u"Obręb", u"Nr działki", u"Nr KW", u"Wzór pisma", u"C1I"};
    return section >= 0 && section < ColCount ? QString::fromUtf16(kHeadings[section]) : QString();
}

/*
 * Keeps a flat view of the parcel grid's rows whose folded parcel number matches the folded filter
 * text. SetFilterText folds and splits the text, and Rebuild makes one pass over the model's
 * numbers to fill the shown-to-source list and its inverse. Every mapping, index and row count
 * then reads those two lists. With an empty pattern both lists stay empty and rows pass through
 * one to one.
 */
#include "ui/parcels/ParcelNumberFilter.h"

#include "ui/parcels/ParcelSelectionModel.h"

namespace {

// Whether the piece (with "?" for any character) matches the text at position at.
bool PieceAt(QStringView text, qsizetype at, QStringView piece) {
    // Precondition: at + piece.size() must not exceed text.size(), since the index into text is
    // not checked here; FindPiece only calls it for such positions.
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] != u'?' && piece[i] != text[at + i])
            return false;
    }
    return true;
}

// The first position at or after from where the piece matches, or -1.
qsizetype FindPiece(QStringView text, qsizetype from, QStringView piece) {
    // Two fast cases go to indexOf: a lone ordinary character, and a piece without "?". Only
    // pieces holding "?" are tried position by position, and the loop bound keeps each try inside
    // the text.
    if (piece.size() == 1 && piece[0] != u'?')
        return text.indexOf(piece[0], from);
    if (!piece.contains(u'?'))
        return text.indexOf(piece, from);
    for (qsizetype at = from; at + piece.size() <= text.size(); ++at) {
        if (PieceAt(text, at, piece))
            return at;
    }
    return -1;
}

// The pieces of a pattern between its stars.
QList<QStringView> PiecesOf(QStringView pattern) {
    QList<QStringView> pieces;
    // SkipEmptyParts drops the empty pieces that leading, trailing or doubled stars leave, so
    // "*12**3*" gives "12" and "3". "*" alone gives no piece at all, which MatchesPieces accepts
    // for every text.
    for (QStringView piece : pattern.tokenize(u'*', Qt::SkipEmptyParts))
        pieces.append(piece);
    return pieces;
}

// Each piece is found in turn, as early as it can be: a later piece then has the most room
// left, so no other choice could succeed where this one fails.
bool MatchesPieces(QStringView text, const QList<QStringView>& pieces) {
    // Nothing ties the first piece to the start or the last to the end, so "12*" matches like
    // "12". Example: pieces "12" and "3" in "a12b3": "12" is found at 1, the search goes on from
    // 3, and "3" is found at 4, so the text matches.
    qsizetype at = 0;
    for (QStringView piece : pieces) {
        const qsizetype found = FindPiece(text, at, piece);
        if (found < 0)
            return false;
        at = found + piece.size();
    }
    return true;
}

} // namespace

ParcelNumberFilter::ParcelNumberFilter(ParcelSelectionModel& model, QObject* parent)
    : QAbstractProxyModel(parent), m_model(model) {
    setSourceModel(&model);
    // A source reset becomes a reset of this proxy, with Rebuild run between its begin and end so
    // the row lists match the new parcels.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        Rebuild();
        endResetModel();
    });
    connect(&model, &QAbstractItemModel::dataChanged, this, &ParcelNumberFilter::SourceDataChanged);
}

bool ParcelNumberFilter::Matches(QStringView text, QStringView pattern) {
    return MatchesPieces(text, PiecesOf(pattern));
}

void ParcelNumberFilter::SetFilterText(const QString& text) {
    // The text is trimmed and folded, so "AB " after "ab" gives the same pattern and returns
    // without a reset, though m_text still takes the latest spelling.
    const QString pattern = text.trimmed().toCaseFolded();
    m_text = text.trimmed();
    if (pattern == m_pattern)
        return;
    beginResetModel();
    m_pattern = pattern;
    m_plain = !pattern.contains(u'*') && !pattern.contains(u'?');
    // m_pieces are views into m_pattern, so they are split only after m_pattern holds the new
    // text.
    m_pieces = PiecesOf(m_pattern);
    Rebuild();
    endResetModel();
}

void ParcelNumberFilter::Rebuild() {
    m_sourceRows.clear();
    m_proxyRowOf.clear();
    // An empty pattern leaves both lists empty, so IsFiltering is false and rows map unchanged.
    if (m_pattern.isEmpty())
        return;
    const int count = m_model.ParcelCount();
    m_proxyRowOf.fill(-1, count);
    m_sourceRows.reserve(count);
    for (int row = 0; row < count; ++row) {
        const QStringView number = m_model.FoldedNumber(row);
        if (m_plain ? number.contains(m_pattern) : MatchesPieces(number, m_pieces)) {
            m_proxyRowOf[row] = int(m_sourceRows.size());
            m_sourceRows.append(row);
        }
    }
}

void ParcelNumberFilter::SourceDataChanged(const QModelIndex& topLeft,
                                           const QModelIndex& bottomRight,
                                           const QList<int>& roles) {
    if (!IsFiltering()) {
        Q_EMIT dataChanged(index(topLeft.row(), topLeft.column()),
                           index(bottomRight.row(), bottomRight.column()), roles);
        return;
    }
    if (m_sourceRows.isEmpty())
        return;
    // The shown rows in the source range: the numbers never change, so no row comes or goes.
    int first = -1;
    int last = -1;
    // Rows are appended in source order, so the first and last shown rows of the range bound
    // exactly the shown rows inside it. Example: source rows 3 to 7, with 4 and 6 shown as rows 1
    // and 2, give one change over shown rows 1 to 2.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (const int shown = m_proxyRowOf.value(row, -1); shown >= 0) {
            if (first < 0)
                first = shown;
            last = shown;
        }
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()),
                           roles);
}

QModelIndex ParcelNumberFilter::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid())
        return {};
    // value() with -1 turns a row outside the shown list into an invalid index instead of a read
    // past the end.
    const int row = IsFiltering() ? m_sourceRows.value(proxyIndex.row(), -1) : proxyIndex.row();
    return row < 0 ? QModelIndex() : m_model.index(row, proxyIndex.column());
}

QModelIndex ParcelNumberFilter::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid())
        return {};
    const int row = IsFiltering() ? m_proxyRowOf.value(sourceIndex.row(), -1) : sourceIndex.row();
    return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

QModelIndex ParcelNumberFilter::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ParcelNumberFilter::parent(const QModelIndex&) const {
    return {};
}

int ParcelNumberFilter::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return IsFiltering() ? int(m_sourceRows.size()) : m_model.ParcelCount();
}

int ParcelNumberFilter::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_model.columnCount();
}

QVariant ParcelNumberFilter::headerData(int section, Qt::Orientation orientation, int role) const {
    // The columns are the model's, also when no row is shown.
    return m_model.headerData(section, orientation, role);
}

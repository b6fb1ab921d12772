#pragma once

#include <QAbstractProxyModel>
#include <QList>

class ParcelSelectionModel;

// The number filter of the parcel selection window: only the rows whose parcel number holds
// the filter text, letter case ignored. "*" in the text stands for any run of characters and
// "?" for any one character; everything else is taken as typed. A new filter text resets the
// grid once (one pass over the parcels and one redraw, however scattered the rows are), and
// the parcel grid keeps no row of its own: it maps rows to the model's.
class ParcelNumberFilter : public QAbstractProxyModel {
    Q_OBJECT

public:
    explicit ParcelNumberFilter(ParcelSelectionModel& model, QObject* parent = nullptr);

    // Applies the filter text (blanks at its ends ignored); an empty text shows every row.
    void SetFilterText(const QString& text);
    const QString& FilterText() const { return m_text; }
    bool IsFiltering() const { return !m_pattern.isEmpty(); }

    // Whether the folded text holds the folded pattern, with its wildcards.
    static bool Matches(QStringView text, QStringView pattern);

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Rebuild();
    void SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);

    ParcelSelectionModel& m_model;
    QString m_text;
    QString m_pattern;
    bool m_plain = true;         // no wildcards: a plain search for the text
    QList<QStringView> m_pieces; // of m_pattern, between its stars
    QList<int> m_sourceRows;     // the shown rows, when filtering
    QList<int> m_proxyRowOf;     // source row -> shown row or -1, when filtering
};

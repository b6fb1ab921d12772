#pragma once

#include "gml/Records.h"

#include <QAbstractTableModel>
#include <QStringList>

class ProjectDocument;

// The parcel grid of the parcel selection window: every parcel of the GML file (as the reader
// lists them) joined with the project's parcel list, looked up by identifier as each cell is
// drawn, so a click shows at once and nothing is copied back and forth. The clicks act on the
// project here, so the window only passes them on.
class ParcelSelectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColLp, ColDD, ColDS, ColObreb, ColNumer, ColNrKW, ColWzor, ColId, ColCount };
    // The cell text folded for the find bar (letter case and accents ignored); columns
    // Obręb to Wzór pisma only.
    static constexpr int FoldedTextRole = Qt::UserRole + 2;

    explicit ParcelSelectionModel(ProjectDocument& document, QObject* parent = nullptr);

    // Takes the reader's records; the grid shows them in this order.
    void Fill(TDzialki parcels);
    void Clear();
    int ParcelCount() const { return int(m_parcels.size()); }
    const TDzialka& Parcel(int row) const { return m_parcels.at(row); }
    // The parcel number folded to lower case, for the number filter.
    QStringView FoldedNumber(int row) const;

    // The type letter of the row's parcel in the project; empty when it is not in it.
    QString TypeOfRow(int row) const;
    QString TemplateOfRow(int row) const;

    // A click inside the check box of column ColDD or ColDS: a parcel not in the project is
    // added with the type of the column and the default template; a parcel of the other type
    // changes to this one, keeping its template; a click on the checked box removes the
    // parcel. Every click marks the project modified.
    void ClickBox(int row, int column);
    // Gives the row's parcel the template; the project is modified only when it changes.
    void SetRowTemplate(int row, const QString& wzor);

    // Cells of the searched columns whose folded text holds the folded needle are drawn
    // highlighted; an empty needle highlights nothing.
    void SetHighlight(const QString& foldedNeedle);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString ShownText(int row, int column) const;
    QString FoldedText(int row, int column) const;
    void RowChanged(int row);

    ProjectDocument& m_document;
    TDzialki m_parcels;
    QString m_numbers;               // every parcel number folded, one after another
    QList<qsizetype> m_numberStarts; // where each row's number starts, and the end
    // Folded once, on the first search: precinct names repeat over thousands of parcels.
    mutable QStringList m_foldedObreb;
    mutable QStringList m_foldedNumer;
    mutable QStringList m_foldedNrKW;
    QString m_highlight;
};

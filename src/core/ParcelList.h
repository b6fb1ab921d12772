#pragma once

#include "core/ParcelEntry.h"
#include "gml/Records.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class ParcelSource;

// The parcel list of a project: the entries in grid order, the lookups by parcel identifier
// (without regard to letter case; the first entry of an identifier counts) and the check that
// decides whether letters can be made. An empty list still shows one blank row, which is no
// entry. The grid is a view of it; the signals tell it what to redraw.
class ParcelList : public QObject {
    Q_OBJECT

public:
    ParcelList(ParcelSource& source, QString templatesFolder, QObject* parent = nullptr);

    // Rows as the grid shows them: the entries, or the one blank row of an empty list.
    int RowCount() const { return m_entries.isEmpty() ? 1 : int(m_entries.size()); }
    bool IsEntry(int row) const { return row >= 0 && row < m_entries.size(); }
    int EntryCount() const { return int(m_entries.size()); }
    const QList<ParcelEntry>& Entries() const { return m_entries; }
    const QString& TemplatesFolder() const { return m_templatesFolder; }

    // Appends an entry numbered by its position, with precinct name and parcel number taken
    // from the identifier; no lookup for an existing entry, the document stays unmodified.
    void Add(const QString& id, const QString& typ, const QString& nrKW, const QString& wzor);
    QString TypeOf(const QString& id) const;
    QString TemplateOf(const QString& id) const;
    // Leaves the document unmodified.
    void SetType(const QString& id, const QString& typ);
    // Modifies the document when an entry has the identifier.
    void SetTemplate(const QString& id, const QString& wzor);
    // Removes the entry and renumbers those that remain.
    void Remove(const QString& id);
    // Appends every template of the list not yet in it (compared without regard to case).
    void TemplatesInUse(QStringList& templates) const;
    // Appends the parcels whose template is exactly wzor, in list order.
    void ParcelsOfTemplate(const QString& wzor, TDzialki& parcels) const;

    // Recomputes the remarks of every entry and the remarks count.
    void Check();
    int RemarksCount() const { return m_remarksCount; }

    // Edits of the grid; each modifies the document (SetTemplateAt only when it changes).
    void SetTemplateAt(int row, const QString& wzor);
    void MoveEntry(int from, int to); // then renumbered 1..n
    void RemoveAt(int row);           // the others keep their numbers
    void RemoveAll();
    // Empties the list without modifying the document (new document, reading a project).
    void Clear();

    // Holds back the row signals until the outermost scope ends, which then reports one
    // change of all rows (reading thousands of entries redraws the grid once).
    class UpdateScope {
    public:
        explicit UpdateScope(ParcelList& list);
        ~UpdateScope();
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        ParcelList& m_list;
    };

Q_SIGNALS:
    // Rows are about to be added, removed or moved, and have been.
    void RowsAboutToChange();
    void RowsChanged();
    // The fields of rows first..last changed in place.
    void EntriesUpdated(int first, int last);
    // A change that leaves the document with unsaved changes.
    void Edited();

private:
    int IndexOf(const QString& id) const;
    void Renumber();
    QString RemarksOf(const ParcelEntry& entry, QHash<QString, bool>& templateExists) const;
    void BeginStructureChange();
    void EndStructureChange();
    void EntryChanged(int index);

    ParcelSource& m_source;
    QString m_templatesFolder;
    QList<ParcelEntry> m_entries;
    int m_remarksCount = 0;
    int m_updateDepth = 0;
    mutable QHash<QString, int> m_indexById; // case-folded identifier -> first entry
    mutable bool m_indexValid = false;
};

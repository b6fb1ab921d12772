/*
 * Keeps a project's parcel entries in order with their shown numbers, finds an entry by identifier
 * without regard to case through a lazily rebuilt index, and checks entries for missing fields,
 * GML problems and unknown templates. Changes signal through BeginStructureChange,
 * EndStructureChange or EntryChanged, which stay silent inside an UpdateScope. The outermost scope
 * emits one RowsAboutToChange/RowsChanged pair around the whole batch instead. Edited comes only
 * from SetTemplate, SetTemplateAt, MoveEntry, RemoveAt and RemoveAll.
 */
#include "core/ParcelList.h"

#include "core/ParcelSource.h"
#include "services/TemplateLibrary.h"
#include "services/TextUtils.h"

namespace {
const QString kNoIdentifier = QStringLiteral("Brak identyfikatora działki.");
const QString kMissingField = QStringLiteral("Brak parametru '%s'.");
const QString kUnknownTemplate = QStringLiteral(" Nieznany wzór pisma.");

QString MissingField(const QString& header) {
    return TextUtils::FormatText(kMissingField, {header});
}
} // namespace

ParcelList::ParcelList(ParcelSource& source, QString templatesFolder, QObject* parent)
    : QObject(parent), m_source(source), m_templatesFolder(std::move(templatesFolder)) {}

void ParcelList::Add(const QString& id, const QString& typ, const QString& nrKW,
                     const QString& wzor) {
    ParcelEntry entry;
    // Lp is the position the entry takes, so an entry appended after two others gets 3.
    entry.Lp = int(m_entries.size()) + 1;
    entry.Obreb = m_source.NazwaObrebu(id);
    entry.Numer = TextUtils::ParcelNumber(id);
    entry.Typ = typ;
    entry.Wzor = wzor;
    entry.NrKW = nrKW;
    entry.Id = id;
    BeginStructureChange();
    m_entries.append(std::move(entry));
    // A valid index is updated in place. An invalid one is rebuilt whole on the next lookup, which
    // already sees this entry. An earlier entry with the same identifier keeps its slot.
    const QString key = id.toCaseFolded();
    if (m_indexValid && !m_indexById.contains(key)) // the first entry of an identifier counts
        m_indexById.insert(key, int(m_entries.size()) - 1);
    EndStructureChange();
}

int ParcelList::IndexOf(const QString& id) const {
    if (!m_indexValid) {
        m_indexById.clear();
        m_indexById.reserve(m_entries.size());
        // Walking backwards lets each earlier entry overwrite a later one with the same
        // case-folded identifier, so the first wins: "A" at 0 and "a" at 2 give 0.
        for (int i = int(m_entries.size()) - 1; i >= 0; --i)
            m_indexById.insert(m_entries.at(i).Id.toCaseFolded(), i);
        m_indexValid = true;
    }
    return m_indexById.value(id.toCaseFolded(), -1);
}

QString ParcelList::TypeOf(const QString& id) const {
    const int index = IndexOf(id);
    return index < 0 ? QString() : m_entries.at(index).Typ;
}

QString ParcelList::TemplateOf(const QString& id) const {
    const int index = IndexOf(id);
    return index < 0 ? QString() : m_entries.at(index).Wzor;
}

void ParcelList::SetType(const QString& id, const QString& typ) {
    const int index = IndexOf(id);
    if (index < 0)
        return;
    m_entries[index].Typ = typ;
    EntryChanged(index);
}

void ParcelList::SetTemplate(const QString& id, const QString& wzor) {
    const int index = IndexOf(id);
    if (index < 0)
        return;
    m_entries[index].Wzor = wzor;
    EntryChanged(index);
    Q_EMIT Edited();
}

void ParcelList::Remove(const QString& id) {
    const int index = IndexOf(id);
    if (index < 0)
        return;
    BeginStructureChange();
    m_entries.removeAt(index);
    // Later entries shift down, so the index is dropped and every Lp renumbered.
    m_indexValid = false;
    Renumber();
    EndStructureChange();
}

void ParcelList::TemplatesInUse(QStringList& templates) const {
    for (const ParcelEntry& entry : m_entries) {
        // The comparison ignores case, so "Wzor.rtf" and "wzor.rtf" are collected once. An empty
        // reference is collected like any other.
        if (!templates.contains(entry.Wzor, Qt::CaseInsensitive))
            templates.append(entry.Wzor);
    }
}

void ParcelList::ParcelsOfTemplate(const QString& wzor, TDzialki& parcels) const {
    for (const ParcelEntry& entry : m_entries) {
        // Only the first letter of Typ is passed on, and the template match here is
        // case-sensitive.
        if (entry.Wzor == wzor)
            parcels.append({entry.Obreb, entry.Numer, entry.NrKW, entry.Id, entry.Typ.left(1)});
    }
}

QString ParcelList::RemarksOf(const ParcelEntry& entry,
                              QHash<QString, bool>& templateExists) const {
    QString remarks;
    // Without an identifier no field or GML check is made, but an unknown template is still
    // reported.
    if (entry.Id.isEmpty()) {
        remarks = kNoIdentifier;
    } else {
        const std::pair<const QString*, const char16_t*> fields[] = {
            {&entry.Obreb, u"Obręb"},
            {&entry.Numer, u"Nr działki"},
            {&entry.Typ, u"Typ"},
            {&entry.Wzor, u"Wzór pisma"},
        };
        for (const auto& [value, header] : fields) {
            if (value->isEmpty())
                remarks += u' ' + MissingField(QString::fromUtf16(header));
        }
        // The source's text is appended even when empty; the final trimmed() removes the spare
        // spaces.
        remarks += u' ' + m_source.TestujDzialke(entry.Id);
    }
    if (!entry.Wzor.isEmpty()) {
        // One look at the disk per template and pass: a list of thousands of parcels
        // shares a few templates.
        auto known = templateExists.constFind(entry.Wzor);
        // The cache lives for one Check call, so a template added to the library is seen on the
        // next check.
        if (known == templateExists.cend())
            known = templateExists.insert(
                entry.Wzor, TemplateLibrary::TemplateExists(m_templatesFolder, entry.Wzor));
        if (!*known)
            remarks += kUnknownTemplate;
    }
    return remarks.trimmed();
}

void ParcelList::Check() {
    m_remarksCount = 0;
    QHash<QString, bool> templateExists;
    for (ParcelEntry& entry : m_entries) {
        entry.Uwagi = RemarksOf(entry, templateExists);
        if (!entry.Uwagi.isEmpty())
            ++m_remarksCount;
    }
    if (m_updateDepth == 0)
        Q_EMIT EntriesUpdated(0, RowCount() - 1);
}

void ParcelList::SetTemplateAt(int row, const QString& wzor) {
    if (!IsEntry(row) || m_entries.at(row).Wzor == wzor)
        return;
    m_entries[row].Wzor = wzor;
    EntryChanged(row);
    Q_EMIT Edited();
}

void ParcelList::MoveEntry(int from, int to) {
    if (!IsEntry(from) || !IsEntry(to))
        return;
    BeginStructureChange();
    m_entries.move(from, to);
    m_indexValid = false;
    // Positions change, so the index is dropped and every Lp renumbered.
    Renumber();
    EndStructureChange();
    Q_EMIT Edited();
}

void ParcelList::RemoveAt(int row) {
    if (!IsEntry(row))
        return;
    BeginStructureChange();
    m_entries.removeAt(row);
    m_indexValid = false;
    EndStructureChange();
    Q_EMIT Edited();
}

void ParcelList::RemoveAll() {
    Clear();
    Q_EMIT Edited();
}

void ParcelList::Clear() {
    BeginStructureChange();
    m_entries.clear();
    m_indexValid = false;
    m_remarksCount = 0;
    EndStructureChange();
}

void ParcelList::Renumber() {
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries[i].Lp = i + 1;
}

void ParcelList::BeginStructureChange() {
    if (m_updateDepth == 0)
        Q_EMIT RowsAboutToChange();
}

void ParcelList::EndStructureChange() {
    if (m_updateDepth == 0)
        Q_EMIT RowsChanged();
}

void ParcelList::EntryChanged(int index) {
    if (m_updateDepth == 0)
        Q_EMIT EntriesUpdated(index, index);
}

ParcelList::UpdateScope::UpdateScope(ParcelList& list) : m_list(list) {
    // Only the outermost scope emits. Nested scopes just raise the depth, and the signals of
    // changes made inside are held back.
    if (m_list.m_updateDepth++ == 0)
        Q_EMIT m_list.RowsAboutToChange();
}

ParcelList::UpdateScope::~UpdateScope() {
    // The last scope to close emits RowsChanged, so a batch of adds yields one pair of signals.
    if (--m_list.m_updateDepth == 0)
        Q_EMIT m_list.RowsChanged();
}

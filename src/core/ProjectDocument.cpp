/*
 * Keeps the state of the open project and its flag of unsaved changes: edits of the parcel list
 * reach MarkModified through the Edited signal. SetZmiany signals only real changes of the flag,
 * and BusyScope counts nested commands so that BusyChanged is sent only when the first one starts
 * and the last one ends.
 */
#include "core/ProjectDocument.h"

#include "core/AppInfo.h"
#include "core/ParcelSource.h"
#include "services/TextUtils.h"

#include <QFileInfo>

ProjectDocument::ProjectDocument(ParcelSource& source, const QString& templatesFolder,
                                 QObject* parent)
    : QObject(parent), m_source(source), m_parcels(source, templatesFolder) {
    connect(&m_parcels, &ParcelList::Edited, this, &ProjectDocument::MarkModified);
}

void ProjectDocument::SetZmiany(bool modified) {
    // Setting the flag it already has emits nothing, so the caption is not refreshed needlessly.
    if (m_zmiany == modified)
        return;
    m_zmiany = modified;
    Q_EMIT ZmianyChanged(modified);
}

void ProjectDocument::New(const QString& defPlikGML) {
    // The scope makes WhyNoLetters report a running command until New returns, and its destructor
    // resets the count even when the GML reader throws.
    BusyScope busy(*this);
    PlikProjektu = NewName();
    PlikGML = defPlikGML;
    IdRoboty.clear();
    Data = QDate::currentDate();
    Godz = QTime(8, 0);
    m_parcels.Clear();
    SetZmiany(false);
    // Last, so a GML file that cannot be parsed still leaves a clean, usable document.
    m_source.OtworzDokumentGML(PlikGML, false);
}

// The checks run in order and the first one that fails gives the reason: an empty list while a
// command runs reports the running command.
QString ProjectDocument::WhyNoLetters() const {
    if (Busy())
        return QStringLiteral("trwa inne polecenie");
    if (m_parcels.EntryCount() == 0)
        return QStringLiteral("lista działek jest pusta");
    if (PlikGML.isEmpty())
        return QStringLiteral("nie wybrano pliku GML");
    // The singular and the two plural forms are passed to CountedNoun, which picks one to match
    // the count.
    if (const int remarks = m_parcels.RemarksCount(); remarks > 0)
        return TextUtils::CountedNoun(remarks, QStringLiteral("wiersz ma"),
                                      QStringLiteral("wiersze mają"),
                                      QStringLiteral("wierszy ma")) +
               QStringLiteral(" uwagi (kolumna „Uwagi”)");
    return {};
}

QString ProjectDocument::Caption() const {
    return (m_zmiany ? QStringLiteral("*") : QString()) + QFileInfo(PlikProjektu).fileName() +
           QStringLiteral("  -  ") + AppInfo::Title();
}

ProjectDocument::BusyScope::BusyScope(ProjectDocument& document) : m_document(document) {
    // The post-increment compares the old depth: only 0 to 1 emits true, while a nested scope
    // going from 1 to 2 stays silent.
    if (m_document.m_busyDepth++ == 0)
        Q_EMIT m_document.BusyChanged(true);
}

ProjectDocument::BusyScope::~BusyScope() {
    if (--m_document.m_busyDepth == 0)
        Q_EMIT m_document.BusyChanged(false);
}

#pragma once

#include "core/ParcelList.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

class ParcelSource;

// The one open project: the work data, the default template and the parcel list, with the
// flag of unsaved changes. Reading and writing it is ProjectFile's job.
class ProjectDocument : public QObject {
    Q_OBJECT

public:
    // The name of a document that was never saved.
    static QString NewName() { return QStringLiteral("Nowy"); }

    ProjectDocument(ParcelSource& source, const QString& templatesFolder,
                    QObject* parent = nullptr);

    ParcelList& Parcels() { return m_parcels; }
    const ParcelList& Parcels() const { return m_parcels; }
    ParcelSource& Source() { return m_source; }

    QString PlikProjektu = NewName(); // full path of the project file, or "Nowy"
    QString PlikGML;                  // full path of the cadastral GML file; may be empty
    QString IdRoboty;                 // work identifier
    QDate Data = QDate::currentDate();
    QTime Godz = QTime(8, 0);
    QString Wzor; // default template for parcels added in the parcel selection window

    bool Zmiany() const { return m_zmiany; }
    // Marks the document as having unsaved changes.
    void MarkModified() { SetZmiany(true); }
    void SetZmiany(bool modified);

    // A fresh document with the default GML file, loaded without a word when it is missing.
    // A GML file that is not well-formed XML throws after the document has been emptied.
    void New(const QString& defPlikGML);

    // True while a command works on the document (reading, a new document, a run).
    bool Busy() const { return m_busyDepth > 0; }
    class BusyScope {
    public:
        explicit BusyScope(ProjectDocument& document);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        ProjectDocument& m_document;
    };

    // Letters can be made: nothing running, at least one entry, a GML file, no remarks.
    bool CanGenerate() const { return WhyNoLetters().isEmpty(); }
    // Why letters cannot be made now, as the end of a sentence ("lista działek jest pusta");
    // empty when they can.
    QString WhyNoLetters() const;
    // "*" for unsaved changes, the file name, "  -  Kartolist".
    QString Caption() const;

Q_SIGNALS:
    void ZmianyChanged(bool modified);
    void BusyChanged(bool busy);

private:
    ParcelSource& m_source;
    ParcelList m_parcels;
    bool m_zmiany = false;
    int m_busyDepth = 0;
};

#pragma once

#include "letters/TemplateParcels.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProjectDocument;

// One letter of a run as the post office and the survey's records need it.
struct AddresseeRow {
    int Lp = 0;          // the letter's number in the list, from 1
    QString Nazwa;       // the addressee's name, as the letter prints it
    QString Adres1;      // first address line (street and number), as «ADRES1»
    QString Adres2;      // second address line (postal code and town), whole, as «ADRES2»
    QString KodPocztowy; // the postal code at the start of Adres2; empty when there is none
    QString Miejscowosc; // the rest of Adres2; Adres2 whole when it does not begin with a code
    QString Dzialki;     // the parcels the letter concerns, as «DZIALKI.W»
    QString Wzor;        // the template's caption (folders joined by " » ")

    friend bool operator==(const AddresseeRow&, const AddresseeRow&) = default;
};

// The addressees of letter runs, one row per letter in the order of the letters: the
// addressees of a template's parcels as the run finds them, without the blank letter of the
// empty document and without the attached documents (they travel in the same envelope).
class AddresseeList {
public:
    // The rows of the templates' runs one after another, numbered on, each template's
    // addressees found as its letter run finds them (a parcel's owners asked once).
    static AddresseeList OfTemplates(const ProjectDocument& document,
                                     const QStringList& templateReferences,
                                     const AddresseeLoader& load);

    // Adds the letters of one run: its parcels with their owners, and its template.
    void AppendRun(const TemplateParcels& parcels, const QString& templateReference);

    // The work identifier, printed above the posting book's table.
    void SetIdRoboty(const QString& idRoboty) { m_idRoboty = idRoboty; }
    const QString& IdRoboty() const { return m_idRoboty; }

    const QList<AddresseeRow>& Rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The captions of the templates of the rows, each once, in order of first appearance.
    QStringList TemplateCaptions() const;

    // Splits a second address line into the postal code it begins with ("95-100") and the
    // town after it; a line that does not begin with a code followed by a blank (or that is
    // the code alone) gives no code and the whole line as the town, or the code and no town.
    static void SplitPostalCode(const QString& line2, QString& kodPocztowy, QString& miejscowosc);

private:
    QList<AddresseeRow> m_rows;
    QString m_idRoboty;
};

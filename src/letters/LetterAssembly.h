#pragma once

#include "core/GenerateSettings.h"
#include "letters/LetterFields.h"
#include "rtf/RtfDocument.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class LetterOutputFile;

// Progress of a run: first the number of letters, then each addressee's position from 1.
// Warnings come before the count: something the user must know although the letters are
// made (an attached document left out, a template without text). They are in the log too.
struct LetterProgress {
    std::function<void(int count)> onCount = {};
    std::function<void(int position)> onPosition = {};
    std::function<void(const QString& warning)> onWarning = {};
};

// Makes the letters of one template: one letter per addressee of the template's parcels, each
// on a new page, followed by the attached document when one is set.
class LetterAssembly {
public:
    LetterAssembly(QString templatesFolder, GenerateSettings settings,
                   AddresseeLoader loadAddressees);

    // The date printed as «DNIA»; today's date at the time of filling when not set.
    void SetToday(const QDate& today) { m_today = today; }

    // The letters of the template for the parcels (the parcels of that template, in
    // parcel-list order) as one RTF document. Throws KError when the template cannot be read,
    // is neither RTF nor text, or its reference reaches outside the templates folder. An
    // attached document that is set but missing, empty, unreadable, not RTF or text, or
    // outside the library is left out with a warning; so is a template without text.
    QByteArray GenerateForTemplate(const QString& reference, const TDzialki& parcels,
                                   const WorkParameters& work,
                                   const LetterProgress& progress = {}) const;
    // The same letters written to the output file as they are made (the output is the same
    // bytes); the caller finishes and commits the file. Also throws when the file cannot be
    // written.
    void WriteForTemplate(const QString& reference, const TDzialki& parcels,
                          const WorkParameters& work, LetterOutputFile& output,
                          const LetterProgress& progress = {}) const;

    // One letter: the template with a page break before its first paragraph and every field
    // replaced for the addressee, from the parcels of the run (their owners asked once).
    RtfDocument FillLetter(const RtfDocument& templateDocument, const TWlasc& addressee,
                           const TemplateParcels& parcels, const WorkParameters& work) const;

    // The template's bytes; throws KError naming the reference or the file.
    QByteArray ReadTemplate(const QString& reference) const;

private:
    // Makes the letters of the template, one after another, and hands each to append.
    void MakeLetters(const QString& reference, const TDzialki& parcels, const WorkParameters& work,
                     const std::function<void(const RtfDocument&)>& append,
                     const LetterProgress& progress) const;
    RtfDocument LoadTemplate(const QString& reference, const LetterProgress& progress) const;
    std::optional<RtfDocument> LoadAttachedDocument(const LetterProgress& progress) const;
    // The run's addressees, each once, in order of first appearance; the empty one last when
    // the settings ask for it.
    TWlascList LetterAddressees(const TemplateParcels& parcels) const;

    QString m_templatesFolder;
    GenerateSettings m_settings;
    AddresseeLoader m_loadAddressees;
    QDate m_today;
};

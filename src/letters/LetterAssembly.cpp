/*
 * Fills one RTF template once per addressee and hands each filled letter to a sink.
 * GenerateForTemplate collects the letters in memory, and WriteForTemplate streams them to a
 * LetterOutputFile. Both go through MakeLetters, which loads the template (where errors throw) and
 * the optional attached document (where errors become warnings). MakeLetters then resolves the
 * parcels' owners once and calls FillLetter per addressee. The folder, settings, loader and fixed
 * date are set at construction or by SetToday, and every method is const, so one instance can
 * serve several runs.
 */
#include "letters/LetterAssembly.h"

#include "letters/LetterOutputFile.h"
#include "letters/TemplateCheck.h"
#include "rtf/RtfOutputBuilder.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/TemplateLibrary.h"
#include "services/Unit_DM.h"

#include <QFileInfo>

LetterAssembly::LetterAssembly(QString templatesFolder, GenerateSettings settings,
                               AddresseeLoader loadAddressees)
    : m_templatesFolder(std::move(templatesFolder)), m_settings(std::move(settings)),
      m_loadAddressees(std::move(loadAddressees)) {}

// FileToRead gives no path both for an unknown reference and for one the library refuses to read.
// Asking FileOfReference as well tells the two apart, so the user gets the matching message.
QByteArray LetterAssembly::ReadTemplate(const QString& reference) const {
    const QString path = TemplateLibrary::FileToRead(m_templatesFolder, reference);
    if (path.isEmpty() && !TemplateLibrary::FileOfReference(m_templatesFolder, reference).isEmpty())
        throw KError(QStringLiteral("Wzór pisma „%1” jest dowiązaniem do pliku poza biblioteką "
                                    "wzorów, więc nie zostanie użyty.")
                         .arg(reference));
    if (path.isEmpty())
        throw KError(QStringLiteral("Nieznany wzór pisma: %1").arg(reference));
    return FileIO::ReadAll(path);
}

// The default TWlasc added last makes one extra letter whose addressee fields come out empty and
// so print as the EmptyValue blank.
TWlascList LetterAssembly::LetterAddressees(const TemplateParcels& parcels) const {
    TWlascList addressees = parcels.Addressees();
    if (m_settings.DodajPustyDokum)
        addressees.append(TWlasc{});
    return addressees;
}

RtfDocument LetterAssembly::FillLetter(const RtfDocument& templateDocument, const TWlasc& addressee,
                                       const TemplateParcels& parcels,
                                       const WorkParameters& work) const {
    // A copy, so the same template serves every addressee untouched.
    RtfDocument letter = templateDocument;
    // The page break is set on the attached document's copies too, so each one starts on its own
    // page after its letter.
    letter.SetPageBreakBefore();
    // With no date set, the current date is read afresh for each letter filled.
    const LetterFields::Context context{&parcels, work, m_settings.Miejscowosc,
                                        m_today.isValid() ? m_today : QDate::currentDate()};
    const QStringList values = LetterFields::Values(addressee, context);
    const QStringList& names = LetterFields::Names();
    // Names and values are parallel lists in the same order. Walking them in that order keeps the
    // replacement order that decides what a value holding a later marker prints.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& value = values.at(i);
        letter.ReplaceField(names.at(i), value.isEmpty() ? LetterFields::EmptyValue() : value);
    }
    return letter;
}

namespace {
// The log gets every warning; the callback gets it only when the caller set one.
void Warn(const LetterProgress& progress, const char* code, const QString& warning) {
    DM().Report(code, warning);
    if (progress.onWarning)
        progress.onWarning(warning);
}
} // namespace

// An unreadable template, or one that is neither RTF nor text, throws and ends the run. A template
// without text only warns.
RtfDocument LetterAssembly::LoadTemplate(const QString& reference,
                                         const LetterProgress& progress) const {
    const QByteArray bytes = ReadTemplate(reference);
    TemplateCheck::RequireRtfOrText(bytes, reference);
    RtfDocument document = RtfDocument::FromTemplateBytes(bytes);
    document.CountPagesPerSection();
    const QString empty = TemplateCheck::EmptyWarning(document, reference);
    if (!empty.isEmpty())
        Warn(progress, Loc::UGR_PW_58, empty);
    return document;
}

// The letters go out without the attached document rather than not at all, but the user
// hears of it: it is usually the legal instruction the letters must carry.
std::optional<RtfDocument>
LetterAssembly::LoadAttachedDocument(const LetterProgress& progress) const {
    // No attached document is set, so nothing is loaded and nothing is warned.
    const QString& reference = m_settings.DolaczajDokum;
    if (reference.isEmpty())
        return std::nullopt;
    // Each KError below becomes one warning and an empty result, so the letters still go out.
    // Other exceptions are not caught here.
    try {
        const QString path = TemplateLibrary::FileToRead(m_templatesFolder, reference);
        if (path.isEmpty())
            throw KError(QStringLiteral("Odwołanie wskazuje plik poza biblioteką wzorów."));
        if (!QFileInfo::exists(path))
            throw KError(QStringLiteral("Nie ma takiego pliku w bibliotece wzorów:\r\n") + path);
        const QByteArray bytes = FileIO::ReadAll(path);
        if (bytes.isEmpty())
            throw KError(QStringLiteral("Plik jest pusty."));
        TemplateCheck::RequireRtfOrText(bytes, reference);
        RtfDocument attached = RtfDocument::FromTemplateBytes(bytes);
        attached.CountPagesPerSection();
        return attached;
    } catch (const KError& error) {
        Warn(progress, Loc::UGR_DD_77,
             QStringLiteral("Uwaga: dołączany dokument „%1” pominięto, pisma nie "
                            "zawierają go.\r\n%2")
                 .arg(reference, error.Message()));
        return std::nullopt;
    }
}

void LetterAssembly::MakeLetters(const QString& reference, const TDzialki& parcels,
                                 const WorkParameters& work,
                                 const std::function<void(const RtfDocument&)>& append,
                                 const LetterProgress& progress) const {
    // The template loads first: if it throws, no attached-document warning is given and no
    // addressee is asked for.
    const RtfDocument letterTemplate = LoadTemplate(reference, progress);
    const std::optional<RtfDocument> attached = LoadAttachedDocument(progress);
    // Every parcel's owners are asked for here, once for all the letters of the run.
    const TemplateParcels resolved(parcels, m_loadAddressees);
    const TWlascList addressees = LetterAddressees(resolved);
    // The count includes the blank letter when one is added. It counts addressees, not documents,
    // since an attached copy adds none.
    if (progress.onCount)
        progress.onCount(int(addressees.size()));
    for (qsizetype i = 0; i < addressees.size(); ++i) {
        if (progress.onPosition)
            progress.onPosition(int(i + 1));
        // For each addressee the letter comes first, then the attached document filled with that
        // same addressee's fields.
        append(FillLetter(letterTemplate, addressees.at(i), resolved, work));
        if (attached)
            append(FillLetter(*attached, addressees.at(i), resolved, work));
    }
}

QByteArray LetterAssembly::GenerateForTemplate(const QString& reference, const TDzialki& parcels,
                                               const WorkParameters& work,
                                               const LetterProgress& progress) const {
    // The whole output stays in memory until ToBytes. WriteForTemplate makes the same letters but
    // hands them to a file as they are made.
    RtfOutputBuilder output;
    MakeLetters(
        reference, parcels, work, [&output](const RtfDocument& letter) { output.Append(letter); },
        progress);
    return output.ToBytes();
}

void LetterAssembly::WriteForTemplate(const QString& reference, const TDzialki& parcels,
                                      const WorkParameters& work, LetterOutputFile& output,
                                      const LetterProgress& progress) const {
    MakeLetters(
        reference, parcels, work, [&output](const RtfDocument& letter) { output.Append(letter); },
        progress);
}

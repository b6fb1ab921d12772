#include "letters/LetterAssembly.h"

#include "rtf/RtfOutputBuilder.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/TemplateLibrary.h"

#include <optional>

LetterAssembly::LetterAssembly(QString templatesFolder, GenerateSettings settings,
                               AddresseeLoader loadAddressees)
    : m_templatesFolder(std::move(templatesFolder)), m_settings(std::move(settings)),
      m_loadAddressees(std::move(loadAddressees)) {}

QByteArray LetterAssembly::ReadTemplate(const QString& reference) const {
    const QString path = TemplateLibrary::FileOfReference(m_templatesFolder, reference);
    if (path.isEmpty())
        throw KError(QStringLiteral("Nieznany wzór pisma: %1").arg(reference));
    return FileIO::ReadAll(path);
}

TWlascList LetterAssembly::Addressees(const TDzialki& parcels) const {
    return LetterAddressees(TemplateParcels(parcels, m_loadAddressees));
}

TWlascList LetterAssembly::LetterAddressees(const TemplateParcels& parcels) const {
    TWlascList addressees = parcels.Addressees();
    if (m_settings.DodajPustyDokum)
        addressees.append(TWlasc{});
    return addressees;
}

RtfDocument LetterAssembly::FillLetter(const RtfDocument& templateDocument, const TWlasc& addressee,
                                       const TDzialki& parcels, const WorkParameters& work) const {
    return FillLetter(templateDocument, addressee, TemplateParcels(parcels, m_loadAddressees),
                      work);
}

RtfDocument LetterAssembly::FillLetter(const RtfDocument& templateDocument, const TWlasc& addressee,
                                       const TemplateParcels& parcels,
                                       const WorkParameters& work) const {
    RtfDocument letter = templateDocument;
    letter.SetPageBreakBefore();
    const LetterFields::Context context{&parcels, work, m_settings.Miejscowosc,
                                        m_today.isValid() ? m_today : QDate::currentDate()};
    const QStringList values = LetterFields::Values(addressee, context);
    const QStringList& names = LetterFields::Names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& value = values.at(i);
        letter.ReplaceField(names.at(i), value.isEmpty() ? LetterFields::EmptyValue() : value);
    }
    return letter;
}

namespace {
std::optional<RtfDocument> AttachedDocument(const LetterAssembly& assembly,
                                            const QString& reference) {
    if (reference.isEmpty())
        return std::nullopt;
    try {
        const QByteArray bytes = assembly.ReadTemplate(reference);
        if (bytes.isEmpty())
            return std::nullopt;
        return RtfDocument::FromTemplateBytes(bytes);
    } catch (const KError&) {
        return std::nullopt; // not there: left out without a word
    }
}
} // namespace

QByteArray LetterAssembly::GenerateForTemplate(const QString& reference, const TDzialki& parcels,
                                               const WorkParameters& work,
                                               const LetterProgress& progress) const {
    const RtfDocument letterTemplate = RtfDocument::FromTemplateBytes(ReadTemplate(reference));
    const std::optional<RtfDocument> attached = AttachedDocument(*this, m_settings.DolaczajDokum);
    // Every parcel's owners are asked for here, once for all the letters of the run.
    const TemplateParcels resolved(parcels, m_loadAddressees);
    const TWlascList addressees = LetterAddressees(resolved);
    if (progress.onCount)
        progress.onCount(int(addressees.size()));
    RtfOutputBuilder output;
    for (qsizetype i = 0; i < addressees.size(); ++i) {
        if (progress.onPosition)
            progress.onPosition(int(i + 1));
        output.Append(FillLetter(letterTemplate, addressees.at(i), resolved, work));
        if (attached)
            output.Append(FillLetter(*attached, addressees.at(i), resolved, work));
    }
    return output.ToBytes();
}

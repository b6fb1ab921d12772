#include "letters/AddresseeList.h"

#include "core/ProjectDocument.h"
#include "services/TSParser.h"
#include "services/TemplateLibrary.h"
#include "services/TextUtils.h"

#include <QRegularExpression>

AddresseeList AddresseeList::OfTemplates(const ProjectDocument& document,
                                         const QStringList& templateReferences,
                                         const AddresseeLoader& load) {
    AddresseeList list;
    list.SetIdRoboty(document.IdRoboty);
    for (const QString& reference : templateReferences) {
        TDzialki parcels;
        document.Parcels().ParcelsOfTemplate(reference, parcels);
        list.AppendRun(TemplateParcels(parcels, load), reference);
    }
    return list;
}

// The addressees of the parcels are exactly the letters' addressees: the run adds the blank
// addressee of the empty document only after them, and the attached documents are no letters
// of their own.
void AddresseeList::AppendRun(const TemplateParcels& parcels, const QString& templateReference) {
    const QString caption = TemplateLibrary::ShownReference(templateReference);
    const QString separators{QChar(TextUtils::kAddressSeparator)};
    m_rows.reserve(m_rows.size() + parcels.Addressees().size());
    for (const TWlasc& addressee : parcels.Addressees()) {
        AddresseeRow row;
        row.Lp = int(m_rows.size() + 1);
        row.Nazwa = addressee.Nazwa;
        // Split as the letters split it, so that the list shows the lines the letter prints.
        const TSParser address(addressee.Adres, separators);
        row.Adres1 = address.Item(0);
        row.Adres2 = address.Item(1);
        SplitPostalCode(row.Adres2, row.KodPocztowy, row.Miejscowosc);
        row.Dzialki = parcels.ParcelsOf(addressee.Id);
        row.Wzor = caption;
        m_rows.append(std::move(row));
    }
}

QStringList AddresseeList::TemplateCaptions() const {
    QStringList captions;
    for (const AddresseeRow& row : m_rows)
        if (captions.isEmpty() || captions.last() != row.Wzor) // rows of one run follow on
            if (!captions.contains(row.Wzor))
                captions.append(row.Wzor);
    return captions;
}

void AddresseeList::SplitPostalCode(const QString& line2, QString& kodPocztowy,
                                    QString& miejscowosc) {
    // A Polish postal code: two digits, a hyphen, three digits.
    static const QRegularExpression code(QStringLiteral("^([0-9]{2}-[0-9]{3})(?:\\s+(.*))?$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = code.match(line2);
    if (!match.hasMatch()) {
        kodPocztowy.clear();
        miejscowosc = line2;
        return;
    }
    kodPocztowy = match.captured(1);
    miejscowosc = match.captured(2).trimmed();
}

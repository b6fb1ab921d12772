/*
 * Composes the postal address and the display name of an owner subject in a GML document.
 * SubjectAddress first tries a direct egb:adresPodmiotu element, then kind-specific rules. For
 * institutions and persons, the older reference elements come first, then inline addresses, then
 * the newer elements. Group subjects and land communities have only their newer elements.
 * References are resolved through m_index to address features, and every path ends in
 * ComposeAddress(parts). The steps run inside Guarded with a location code and a fallback value,
 * which is what the caller receives in place of an address when a step does not complete.
 */
#include "gml/GmlAddressResolver.h"

#include "gml/GmlIndex.h"
#include "gml/GmlNames.h"
#include "gml/GmlNode.h"
#include "services/Guarded.h"
#include "services/TextUtils.h"

#include <optional>

using namespace GmlNames;

namespace {

// The address elements of the older exports: two correspondence elements (the first present
// one counts), then the seat or residence.
constexpr std::string_view kInstitutionCorrespondence[] = {"egb:adresDoKoresInstytucji",
                                                           "egb:adresKorespondencyjnyI"};
constexpr std::string_view kInstitutionSeat = "egb:adresInstytucji";
constexpr std::string_view kPersonCorrespondence[] = {"egb:adresDoKoresOsobyFiz",
                                                      "egb:adresKorespondencyjnyOF"};
constexpr std::string_view kPersonResidence = "egb:adresOsobyFizycznej";

QString Join(const QString& a, const char* separator, const QString& b) {
    return TextUtils::JoinNonEmpty(a, QString::fromLatin1(separator), b);
}

} // namespace

QString GmlAddressResolver::SubjectAddress(pugi::xml_node feature) const {
    // The optional separates two cases. With no egb:adresPodmiotu element, or when the guarded
    // step gives its fallback std::nullopt, the kind rules follow. A present element ends the
    // search, even when it gives no address and the result is an empty string.
    const std::optional<QString> direct =
        Guarded(Loc::UFGML_AP_469, std::optional<QString>(), [&]() -> std::optional<QString> {
            const pugi::xml_node property = GmlNode::Child(feature, "egb:adresPodmiotu");
            if (!property)
                return std::nullopt;
            QString address;
            return AddressOfElement(property, address) ? address : QString();
        });
    if (direct)
        return *direct;
    // For an institution, a correspondence or seat reference is composed first. Only when there is
    // none does LaterAddress try inline addresses in those three elements and then
    // egb:adresSiedziby.
    if (GmlNode::NameIs(feature, kInstitution)) {
        const QString reference = InstitutionAddressReference(feature);
        if (!reference.isEmpty())
            return ComposeAddress(reference);
        return LaterAddress(
            feature, Loc::UFGML_AI_455,
            {kInstitutionCorrespondence[0], kInstitutionCorrespondence[1], kInstitutionSeat},
            {"egb:adresSiedziby"});
    }
    // A person follows the same order, with the residence element and two newer elements tried in
    // turn.
    if (GmlNode::NameIs(feature, kPerson)) {
        const QString reference = PersonAddressReference(feature);
        if (!reference.isEmpty())
            return ComposeAddress(reference);
        return LaterAddress(feature, Loc::UFGML_AO_425,
                            {kPersonCorrespondence[0], kPersonCorrespondence[1], kPersonResidence},
                            {"egb:adresStalegoPobytu", "egb:adresZameldowania"});
    }
    // Group subjects and land communities have no older form. The first of these three elements
    // that gives a reference or an inline address supplies the result.
    if (GmlNode::NameIs(feature, kGroup) || GmlNode::NameIs(feature, kCommunity))
        return Guarded(Loc::UFGML_AP_469, QString(), [&] {
            return FirstAddress(feature, {"egb:adresSiedziby", "egb:adresKorespondencyjnyPG",
                                          "egb:adresPodmiotuGrupowego"});
        });
    return {};
}

QString GmlAddressResolver::InstitutionAddressReference(pugi::xml_node feature) const {
    return Guarded(Loc::UFGML_AI_455, QString(), [&] {
        return AddressReference(feature,
                                {kInstitutionCorrespondence[0], kInstitutionCorrespondence[1]},
                                kInstitutionSeat);
    });
}

QString GmlAddressResolver::PersonAddressReference(pugi::xml_node feature) const {
    return Guarded(Loc::UFGML_AO_425, QString(), [&] {
        return AddressReference(feature, {kPersonCorrespondence[0], kPersonCorrespondence[1]},
                                kPersonResidence);
    });
}

bool GmlAddressResolver::FindAddress(const QString& reference, TCzesciAdresu& parts) const {
    // Without an index, or when the id names no address feature, the result is false and parts is
    // left untouched.
    if (!m_index)
        return false;
    const pugi::xml_node address = m_index->AddressById(reference.toStdString());
    if (!address)
        return false;
    ReadParts(address, parts);
    return true;
}

QString GmlAddressResolver::ComposeAddress(const QString& reference) const {
    // An empty reference returns at once, without a lookup or the guard.
    if (reference.isEmpty())
        return {};
    return Guarded(Loc::UFGML_A_600, QString(), [&] {
        TCzesciAdresu parts;
        return FindAddress(reference, parts) ? ComposeAddress(parts) : QString();
    });
}

QString GmlAddressResolver::ComposeAddress(const TCzesciAdresu& parts) {
    // The number is the house number joined with the local number by "/". When there is no street
    // but there is a number and a place, the place takes the street's position, so an address
    // without a street starts its first line with the place.
    const QString number = Join(parts.Numer, "/", parts.Lokal);
    QString street = parts.Ulica;
    if (street.isEmpty() && !number.isEmpty() && !parts.Miejscowosc.isEmpty())
        street = parts.Miejscowosc;
    const QString line1 = Join(street, " ", number);
    const QString line2 = Join(parts.KodPocztowy, " ", parts.Miejscowosc);
    // The street line and the postal-code-and-place line are joined with
    // TextUtils::kAddressSeparator.
    return TextUtils::JoinNonEmpty(line1, QString(TextUtils::kAddressSeparator), line2);
}

// Given names are joined by a space and the surname parts by a hyphen, and the two results are
// then joined by a space.
QString GmlAddressResolver::PersonName(pugi::xml_node person) {
    const QString givenNames = Join(GmlNode::ChildQString(person, "egb:pierwszeImie"), " ",
                                    GmlNode::ChildQString(person, "egb:drugieImie"));
    const QString surname = Join(GmlNode::ChildQString(person, "egb:pierwszyCzlonNazwiska"), "-",
                                 GmlNode::ChildQString(person, "egb:drugiCzlonNazwiska"));
    return Join(givenNames, " ", surname);
}

QString GmlAddressResolver::AddressReference(pugi::xml_node feature,
                                             std::initializer_list<std::string_view> firstNames,
                                             std::string_view laterName) {
    // The first present element of firstNames is chosen even if its href is empty. laterName is
    // consulted only when no reference came from it.
    QString reference;
    pugi::xml_node property;
    for (const std::string_view name : firstNames) {
        property = GmlNode::Child(feature, name);
        if (property)
            break;
    }
    if (property)
        reference = GmlNode::ReferenceText(property, GmlNode::kHref);
    if (reference.isEmpty()) {
        property = GmlNode::Child(feature, laterName);
        if (property)
            reference = GmlNode::ReferenceText(property, GmlNode::kHref);
    }
    return reference;
}

QString
GmlAddressResolver::AddressOfLaterForms(pugi::xml_node feature,
                                        std::initializer_list<std::string_view> olderNames,
                                        std::initializer_list<std::string_view> newerNames) const {
    // Any present older element, even one without an inline address, blocks the newer elements,
    // and the result is then empty.
    bool olderPresent = false;
    for (const std::string_view name : olderNames) {
        const pugi::xml_node property = GmlNode::Child(feature, name);
        olderPresent = olderPresent || property;
        if (const pugi::xml_node address = GmlNode::ChildByPrefix(property, kAddressPrefix))
            return ComposeInline(address);
    }
    return olderPresent ? QString() : FirstAddress(feature, newerNames);
}

QString GmlAddressResolver::LaterAddress(pugi::xml_node feature, const char* code,
                                         std::initializer_list<std::string_view> olderNames,
                                         std::initializer_list<std::string_view> newerNames) const {
    // Runs the older-then-newer search under the caller's location code, so institutions and
    // persons report under their own codes.
    return Guarded(code, QString(),
                   [&] { return AddressOfLaterForms(feature, olderNames, newerNames); });
}

QString GmlAddressResolver::FirstAddress(pugi::xml_node feature,
                                         std::initializer_list<std::string_view> names) const {
    // AddressOfElement writes address only when it succeeds, and the first element that succeeds
    // ends the loop.
    QString address;
    for (const std::string_view name : names)
        if (AddressOfElement(GmlNode::Child(feature, name), address))
            return address;
    return {};
}

bool GmlAddressResolver::AddressOfElement(pugi::xml_node property, QString& address) const {
    // A non-empty href is composed and counts as success even when it resolves to nothing, so the
    // search stops there. Only without a reference is inline content read.
    const QString reference = GmlNode::ReferenceText(property, GmlNode::kHref);
    if (!reference.isEmpty()) {
        address = ComposeAddress(reference);
        return true;
    }
    const pugi::xml_node written = GmlNode::ChildByPrefix(property, kAddressPrefix);
    if (!written)
        return false;
    address = ComposeInline(written);
    return true;
}

QString GmlAddressResolver::ComposeInline(pugi::xml_node address) {
    // Reading and composing are guarded under UFGML_A_600, with an empty string as fallback.
    return Guarded(Loc::UFGML_A_600, QString(), [&] {
        TCzesciAdresu parts;
        ReadParts(address, parts);
        return ComposeAddress(parts);
    });
}

void GmlAddressResolver::ReadParts(pugi::xml_node address, TCzesciAdresu& parts) {
    parts.Ulica = GmlNode::ChildQString(address, "egb:ulica");
    parts.Numer = GmlNode::ChildQString(address, "egb:numerPorzadkowy");
    // Lokal joins the texts of both local-number elements, so whichever of them is present
    // supplies it.
    parts.Lokal = GmlNode::ChildQString(address, "egb:nrLokalu") +
                  GmlNode::ChildQString(address, "egb:numerLokalu");
    parts.KodPocztowy = GmlNode::ChildQString(address, "egb:kodPocztowy");
    parts.Miejscowosc = GmlNode::ChildQString(address, "egb:miejscowosc");
}

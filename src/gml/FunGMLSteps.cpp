/*
 * Carries out TFunGML's owner and address steps on a parsed GML document. FeatureById, Pointed and
 * SubjectOfProperty find features by id through gml.m_index and fall back to features written
 * inline in a property. ScanShares merges a registration unit's shares with the unrecognised ones
 * by position and resolves each share's subject. AddSubjectFeature then picks the Add function by
 * element name, and each one builds TWlasc records for gml.DodajWlasciciela. The address functions
 * prefer href references, resolved by gml.ZlozAdres, over inline address elements, which are read
 * into parts and composed by TFunGML::ZlozAdres.
 */
#include "gml/FunGMLSteps.h"

#include "gml/GmlIndex.h"
#include "gml/GmlNames.h"
#include "gml/GmlNode.h"
#include "gml/GmlShare.h"
#include "gml/Unit_FunGML.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"

using namespace GmlNames;

namespace {

// The subject features a share's subject property may name, in the order they are tried.
constexpr std::string_view kSubjectFeatures[] = {kPerson, kMarriage, kInstitution, kGroup,
                                                 kCommunity};

// The length is passed explicitly because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The outer loop runs over the children, so the first child whose name matches any subject feature
// wins, not the first feature name in the list.
pugi::xml_node InlineSubject(pugi::xml_node property) {
    for (pugi::xml_node child = property.first_child(); child; child = child.next_sibling())
        for (const std::string_view name : kSubjectFeatures)
            if (GmlNode::NameIs(child, name))
                return child;
    return {};
}

} // namespace

// --- Lookups ----------------------------------------------------------------------------

pugi::xml_node FunGMLSteps::FeatureById(const TFunGML& gml, std::string_view name,
                                        std::string_view id) {
    // Without an index nothing can be found, and an empty node, which tests false, is returned.
    if (!gml.m_index)
        return {};
    // An exception from the index is reported under its location code and treated as not found, so
    // one bad lookup does not stop a scan.
    try {
        return gml.m_index->FeatureById(name, id);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_XNP3_619, ErrorMessage(error));
        return {};
    }
}

pugi::xml_node FunGMLSteps::Pointed(const TFunGML& gml, pugi::xml_node property,
                                    std::string_view featureName) {
    std::string reference;
    // The reference is looked up whatever it holds. When no feature of that name matches, the
    // inline child of that name is returned, which may itself be empty.
    GmlNode::Reference(property, GmlNode::kHref, reference);
    if (const pugi::xml_node feature = FeatureById(gml, featureName, reference))
        return feature;
    return GmlNode::Child(property, featureName);
}

// Unlike Pointed, the id lookup runs only for a non-empty reference. It tries each subject feature
// name in kSubjectFeatures order. A reference that none of them resolves falls through to the
// inline search.
pugi::xml_node FunGMLSteps::SubjectOfProperty(const TFunGML& gml, pugi::xml_node property) {
    if (!property)
        return {};
    std::string reference;
    GmlNode::Reference(property, GmlNode::kHref, reference);
    if (!reference.empty())
        for (const std::string_view name : kSubjectFeatures)
            if (const pugi::xml_node feature = FeatureById(gml, name, reference))
                return feature;
    return InlineSubject(property);
}

pugi::xml_node FunGMLSteps::Parcel(const TFunGML& gml, const QString& parcelId) {
    return gml.ZnajdzObiektPoPolu(kParcel, "egb:idDzialki", parcelId);
}

QString FunGMLSteps::IdOf(pugi::xml_node feature) {
    std::string id;
    GmlNode::Reference(feature, GmlNode::kGmlId, id);
    return FromUtf8(id);
}

QString FunGMLSteps::Text(pugi::xml_node node, std::string_view name) {
    return FromUtf8(GmlNode::ChildText(node, name));
}

// --- Owners -------------------------------------------------------------------------------

void FunGMLSteps::ScanShares(const TFunGML& gml, TWlascList& list, std::string_view unit) {
    // The loop merges two ascending lists of positions into index.Shares() and takes the smaller
    // position each time; on a tie the unit's share goes first. For example, matching {3, 9} and
    // unrecognised {5} are visited as 3, then 5, which is reported, then 9.
    const GmlIndex& index = *gml.m_index;
    const std::vector<uint32_t> matching = index.SharesOfUnit(unit);
    const std::vector<uint32_t>& unrecognised = index.UnrecognisedShares();
    auto next = matching.begin();
    auto nextUnrecognised = unrecognised.begin();
    while (next != matching.end() || nextUnrecognised != unrecognised.end()) {
        const bool takeUnrecognised =
            next == matching.end() ||
            (nextUnrecognised != unrecognised.end() && *nextUnrecognised < *next);
        const uint32_t position = takeUnrecognised ? *nextUnrecognised++ : *next++;
        const GmlIndex::Share& share = index.Shares()[position];
        const pugi::xml_node node(share.node);
        // An unrecognised share is only reported with its element name and adds no record.
        if (takeUnrecognised) {
            DM().Report(Loc::UFGML_DW_250,
                        QStringLiteral("Nieznany udział '%1'").arg(FromUtf8(node.name())), {},
                        true);
            continue;
        }
        const QString label = GmlShare::Label(share.kind);
        // The nested subject of the older form is tried first and handled by DodajPodmiot. Only
        // when that path finds nothing is the share's subject property resolved. A share giving
        // neither adds nothing.
        if (const pugi::xml_node subject =
                GmlNode::Path(node, GmlShare::Info(share.kind).subjectPath))
            gml.DodajPodmiot(list, subject, label);
        else if (const pugi::xml_node feature =
                     SubjectOfProperty(gml, GmlShare::SubjectProperty(node, share.kind)))
            AddSubjectFeature(gml, list, feature, label);
    }
}

void FunGMLSteps::AddSubjectFeature(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                                    const QString& label) {
    // The checks run in this order. A feature with any other name adds nothing.
    if (GmlNode::NameIs(feature, kInstitution))
        AddInstitution(gml, list, feature, label);
    else if (GmlNode::NameIs(feature, kMarriage))
        AddSpouses(gml, list, feature, label);
    else if (GmlNode::NameIs(feature, kPerson))
        AddPerson(gml, list, feature, label);
    else if (GmlNode::NameIs(feature, kGroup) || GmlNode::NameIs(feature, kCommunity))
        AddGroup(gml, list, feature, label);
}

void FunGMLSteps::AddInstitution(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                                 const QString& label) {
    // The record holds the gml:id, the full name, the address from AdresPodmiotu and the share
    // label.
    TWlasc record{IdOf(feature), Text(feature, "egb:nazwaPelna"), gml.AdresPodmiotu(feature),
                  label};
    gml.DodajWlasciciela(list, std::move(record));
}

void FunGMLSteps::AddPerson(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                            const QString& label) {
    TWlasc record{IdOf(feature), TFunGML::NazwaOsoby(feature), gml.AdresPodmiotu(feature), label};
    gml.DodajWlasciciela(list, std::move(record));
}

void FunGMLSteps::AddSpouses(const TFunGML& gml, TWlascList& list, pugi::xml_node marriage,
                             const QString& label) {
    // Both spouse elements are optional, and each resolved person is added with the marriage's
    // label. A marriage therefore yields zero, one or two records.
    for (const std::string_view spouse : {"egb:osobaFizyczna2", "egb:osobaFizyczna3"}) {
        const pugi::xml_node property = GmlNode::Child(marriage, spouse);
        if (!property)
            continue;
        if (const pugi::xml_node person = Pointed(gml, property, kPerson))
            AddPerson(gml, list, person, label);
    }
}

void FunGMLSteps::AddGroup(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                           const QString& label) {
    // The name falls back from the full name to the short name to the plain name. When all three
    // are empty, the record is still added with an empty name.
    QString name = Text(feature, "egb:nazwaPelna");
    if (name.isEmpty())
        name = Text(feature, "egb:nazwaSkrocona");
    if (name.isEmpty())
        name = Text(feature, "egb:nazwa");
    gml.DodajWlasciciela(list, {IdOf(feature), name, gml.AdresPodmiotu(feature), label});
}

// --- Addresses ----------------------------------------------------------------------------

QString FunGMLSteps::AddressReference(pugi::xml_node feature,
                                      std::initializer_list<std::string_view> firstNames,
                                      std::string_view laterName) {
    // The first present element of firstNames is chosen even when its href is empty. laterName is
    // read only when that left the reference empty. For example, a first correspondence element
    // with no href makes the later element supply the reference.
    QString reference;
    pugi::xml_node property;
    for (const std::string_view name : firstNames) {
        property = GmlNode::Child(feature, name);
        if (property)
            break;
    }
    if (property)
        reference = TFunGML::Odnosnik(property, GmlNode::kHref);
    if (reference.isEmpty()) {
        property = GmlNode::Child(feature, laterName);
        if (property)
            reference = TFunGML::Odnosnik(property, GmlNode::kHref);
    }
    return reference;
}

QString FunGMLSteps::AddressOfLaterForms(const TFunGML& gml, pugi::xml_node feature,
                                         std::initializer_list<std::string_view> olderNames,
                                         std::initializer_list<std::string_view> newerNames) {
    // Any older element being present, even one without an inline address, blocks the newer
    // elements, and the result is then empty.
    bool olderPresent = false;
    for (const std::string_view name : olderNames) {
        const pugi::xml_node property = GmlNode::Child(feature, name);
        olderPresent = olderPresent || property;
        if (const pugi::xml_node address = GmlNode::ChildByPrefix(property, kAddressPrefix))
            return ComposeInline(address);
    }
    return olderPresent ? QString() : FirstAddress(gml, feature, newerNames);
}

QString FunGMLSteps::FirstAddress(const TFunGML& gml, pugi::xml_node feature,
                                  std::initializer_list<std::string_view> names) {
    // A single string is reused. AddressOfElement writes it only when it returns true, and the
    // loop stops at the first element that does.
    QString address;
    for (const std::string_view name : names)
        if (AddressOfElement(gml, GmlNode::Child(feature, name), address))
            return address;
    return {};
}

bool FunGMLSteps::AddressOfElement(const TFunGML& gml, pugi::xml_node property, QString& address) {
    // A non-empty href wins over inline content and returns true whatever gml.ZlozAdres composes
    // for it, so FirstAddress stops at that element.
    const QString reference = TFunGML::Odnosnik(property, GmlNode::kHref);
    if (!reference.isEmpty()) {
        address = gml.ZlozAdres(reference);
        return true;
    }
    const pugi::xml_node written = GmlNode::ChildByPrefix(property, kAddressPrefix);
    if (!written)
        return false;
    address = ComposeInline(written);
    return true;
}

QString FunGMLSteps::ComposeInline(pugi::xml_node address) {
    // An exception while reading or composing is reported under UFGML_A_600, and the address
    // becomes empty.
    try {
        TCzesciAdresu parts;
        ReadParts(address, parts);
        return TFunGML::ZlozAdres(parts);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_A_600, ErrorMessage(error));
        return {};
    }
}

void FunGMLSteps::ReadParts(pugi::xml_node address, TCzesciAdresu& parts) {
    parts.Ulica = Text(address, "egb:ulica");
    parts.Numer = Text(address, "egb:numerPorzadkowy");
    // Lokal joins the texts of both local-number elements, so whichever of them is present
    // supplies the number.
    parts.Lokal = Text(address, "egb:nrLokalu") + Text(address, "egb:numerLokalu");
    parts.KodPocztowy = Text(address, "egb:kodPocztowy");
    parts.Miejscowosc = Text(address, "egb:miejscowosc");
}

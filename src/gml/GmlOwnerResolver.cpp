/*
 * Finds parcels, their precinct names and the addressees of a parcel through the GmlIndex lookups,
 * and turns each subject it finds into a TWlasc record. Owners reads the parcel's egb:JRG2 unit
 * reference. ScanShares then walks the index's shares of that unit together with the unrecognised
 * shares. Each recognised share leads to a subject either by its nested egb:EGB_Podmiot path
 * (AddSubject) or through its subject property (SubjectOfProperty, then AddSubjectFeature). Every
 * path ends in AddAddressee, and every index call runs inside Guarded or GuardedRun under a
 * location code.
 */
#include "gml/GmlOwnerResolver.h"

#include "gml/GmlIndex.h"
#include "gml/GmlNames.h"
#include "gml/GmlNode.h"
#include "gml/GmlShare.h"
#include "services/Guarded.h"
#include "services/TextUtils.h"

#include <optional>
#include <string>

using namespace GmlNames;

namespace {

// The parcel property whose xlink:href names the registration unit; ParcelVerdict and Owners both
// read it.
constexpr std::string_view kUnitOfParcel = "egb:JRG2";

// The subject features a share's subject property may name, in the order they are tried.
constexpr std::string_view kSubjectFeatures[] = {kPerson, kMarriage, kInstitution, kGroup,
                                                 kCommunity};

// The outer loop runs over the children in document order, so the first child that is any subject
// feature wins, whatever its place in kSubjectFeatures.
pugi::xml_node InlineSubject(pugi::xml_node property) {
    for (pugi::xml_node child = property.first_child(); child; child = child.next_sibling())
        for (const std::string_view name : kSubjectFeatures)
            if (GmlNode::NameIs(child, name))
                return child;
    return {};
}

// This normalised gml:id becomes TWlasc::Id, the key AddAddressee uses to skip duplicates.
QString IdOf(pugi::xml_node feature) {
    return GmlNode::ReferenceText(feature, GmlNode::kGmlId);
}

} // namespace

// --- Lookups ------------------------------------------------------------------------------

pugi::xml_node GmlOwnerResolver::FeatureById(std::string_view name,
                                             std::string_view normalisedId) const {
    // Without an index every lookup yields a null node, which callers treat as "not found".
    if (!m_index)
        return {};
    return Guarded(Loc::UFGML_XNP3_619, pugi::xml_node(),
                   [&] { return m_index->FeatureById(name, normalisedId); });
}

pugi::xml_node GmlOwnerResolver::FeatureByProperty(std::string_view name, std::string_view property,
                                                   const QString& value) const {
    if (!m_index)
        return {};
    return Guarded(Loc::UFGML_XNP3_619, pugi::xml_node(),
                   [&] { return m_index->FeatureByProperty(name, property, value.toStdString()); });
}

// Parcels are found by the text of egb:idDzialki, not by gml:id.
pugi::xml_node GmlOwnerResolver::Parcel(const QString& parcelId) const {
    return FeatureByProperty(kParcel, "egb:idDzialki", parcelId);
}

pugi::xml_node GmlOwnerResolver::Pointed(pugi::xml_node property,
                                         std::string_view featureName) const {
    std::string reference;
    GmlNode::Reference(property, GmlNode::kHref, reference);
    // The reference is tried first; the inline child of that name is the fallback when the
    // reference names no such feature.
    if (const pugi::xml_node feature = FeatureById(featureName, reference))
        return feature;
    return GmlNode::Child(property, featureName);
}

pugi::xml_node GmlOwnerResolver::SubjectOfProperty(pugi::xml_node property) const {
    if (!property)
        return {};
    std::string reference;
    GmlNode::Reference(property, GmlNode::kHref, reference);
    // Only a non-empty reference is looked up. The five names are tried in order, so the first
    // name under which the index holds that id wins; with no match, the inline subject is used.
    if (!reference.empty())
        for (const std::string_view name : kSubjectFeatures)
            if (const pugi::xml_node feature = FeatureById(name, reference))
                return feature;
    return InlineSubject(property);
}

// --- Parcels ------------------------------------------------------------------------------

void GmlOwnerResolver::Parcels(TDzialki& list) const {
    if (!m_index)
        return;
    // Records are appended inside the guarded loop, so a failure part way keeps the parcels
    // already listed.
    GuardedRun(Loc::UFGML_WD_88, [&] {
        for (pugi::xml_node_struct* node : m_index->FirstFeatures(kParcel)) {
            const pugi::xml_node parcel(node);
            TDzialka record;
            record.Id = GmlNode::ChildQString(parcel, "egb:idDzialki");
            // Each parcel costs one precinct lookup by property.
            record.Obreb = PrecinctName(record.Id);
            record.Numer = TextUtils::ParcelNumber(record.Id);
            record.NrKW = GmlNode::ChildQString(parcel, "egb:numerKW");
            // The paper register number is preferred; the electronic one is used when the first is
            // empty or absent.
            if (record.NrKW.isEmpty())
                record.NrKW = GmlNode::ChildQString(parcel, "egb:numerElektronicznejKW");
            list.append(std::move(record));
        }
    });
}

QString GmlOwnerResolver::PrecinctName(const QString& parcelId) const {
    // The first 13 characters of the parcel id select the precinct; a shorter id is used whole. An
    // unknown precinct gives a null node, and ChildQString on it yields an empty name.
    const pugi::xml_node precinct = FeatureByProperty(kPrecinct, "egb:idObrebu", parcelId.left(13));
    return GmlNode::ChildQString(precinct, "egb:nazwaWlasna");
}

QString GmlOwnerResolver::ParcelVerdict(const QString& parcelId) const {
    QString verdict;
    try {
        const pugi::xml_node parcel = Parcel(parcelId);
        // The checks run in order and the first failure sets the verdict; when all three pass, the
        // verdict stays empty.
        if (!parcel) {
            verdict = QStringLiteral("Nie znaleziono działki '%1'.").arg(parcelId);
        } else if (const pugi::xml_node unit = GmlNode::Child(parcel, kUnitOfParcel); !unit) {
            verdict = QStringLiteral("Nie znaleziono noda 'egb:JRG2'.");
        } else if (GmlNode::ReferenceText(unit, GmlNode::kHref).isEmpty()) {
            verdict = QStringLiteral("Nie znaleziono atrybutu 'egb:JRG2.xlink:href'.");
        }
    } catch (const std::exception& error) {
        // The verdict carries the failure too, so the parcel list shows it as a remark.
        const QString message = ErrorMessage(error);
        // The message is appended after a space to any verdict already set. With an empty verdict,
        // " X" becomes "X" after the trim at the return.
        verdict += u' ' + message;
        DM().Report(Loc::UFGML_TD_173, message);
    }
    return verdict.trimmed();
}

// --- Owners -------------------------------------------------------------------------------

void GmlOwnerResolver::Owners(TWlascList& list, const QString& parcelId) const {
    const std::optional<std::string> unit =
        Guarded(Loc::UFGML_WW1_210, std::optional<std::string>(), [&] {
            std::string reference;
            const pugi::xml_node parcel = Parcel(parcelId);
            const pugi::xml_node unitProperty = GmlNode::Child(parcel, kUnitOfParcel);
            // A missing parcel or egb:JRG2 property, or an empty href, ends with nullopt, and then
            // no scan runs.
            if (parcel && unitProperty)
                GmlNode::Reference(unitProperty, GmlNode::kHref, reference);
            return reference.empty() ? std::nullopt : std::optional(reference);
        });
    // The scan has its own location code, so a lookup failure and a scan failure are reported
    // apart.
    if (unit)
        GuardedRun(Loc::UFGML_WW2_248, [&] { ScanShares(list, *unit); });
}

void GmlOwnerResolver::ScanShares(TWlascList& list, std::string_view unit) const {
    // m_index is dereferenced unchecked. This is reachable only with a unit reference, and Parcel
    // returns null without an index, so one exists here.
    const GmlIndex& index = *m_index;
    const std::vector<uint32_t> matching = index.SharesOfUnit(unit);
    const std::vector<uint32_t>& unrecognised = index.UnrecognisedShares();
    auto next = matching.begin();
    auto nextUnrecognised = unrecognised.begin();
    // A two-way merge of positions into Shares(). Each step takes the smaller next position, or
    // the unrecognised list once the unit's list is used up; on equal positions the unit's share
    // goes first. Example: matching {2, 7}, unrecognised {5} gives 2, 5, 7.
    while (next != matching.end() || nextUnrecognised != unrecognised.end()) {
        const bool takeUnrecognised =
            next == matching.end() ||
            (nextUnrecognised != unrecognised.end() && *nextUnrecognised < *next);
        const uint32_t position = takeUnrecognised ? *nextUnrecognised++ : *next++;
        const GmlIndex::Share& share = index.Shares()[position];
        const pugi::xml_node node(share.node);
        if (takeUnrecognised) {
            DM().Report(Loc::UFGML_DW_250,
                        QStringLiteral("Nieznany udział '%1'").arg(GmlNode::ToQString(node.name())),
                        {},
                        Loc::ShowsDialog(Loc::UFGML_DW_250) && index.TakeUnrecognisedShareNotice());
            // An unrecognised share only produces a report, never an addressee.
            continue;
        }
        const QString label = GmlShare::Label(share.kind);
        // The nested egb:EGB_Podmiot form is tried first. The subject property is tried only when
        // that path is missing, not when the subject it reaches yields no addressee.
        if (const pugi::xml_node subject =
                GmlNode::Path(node, GmlShare::Info(share.kind).subjectPath))
            AddSubject(list, subject, label);
        else if (const pugi::xml_node feature =
                     SubjectOfProperty(GmlShare::SubjectProperty(node, share.kind)))
            AddSubjectFeature(list, feature, label);
    }
}

void GmlOwnerResolver::AddSubject(TWlascList& list, pugi::xml_node subject,
                                  const QString& label) const {
    // Each subject kind is checked on its own, so one subject element can add an institution,
    // spouses, a person and groups, in that order. Prefix matching also admits longer property
    // names that begin with these prefixes.
    if (const pugi::xml_node property = GmlNode::ChildByPrefix(subject, "egb:instytucja")) {
        if (const pugi::xml_node institution = Pointed(property, kInstitution))
            AddInstitution(list, institution, label);
    }
    if (const pugi::xml_node property = GmlNode::ChildByPrefix(subject, "egb:malzenstwo")) {
        if (const pugi::xml_node marriage = Pointed(property, kMarriage))
            AddSpouses(list, marriage, label);
    }
    if (const pugi::xml_node property = GmlNode::ChildByPrefix(subject, "egb:osobaFizyczna")) {
        if (const pugi::xml_node person = Pointed(property, kPerson))
            AddPerson(list, person, label);
    }
    // Group subjects and land communities: one addressee each, after the subject kinds above.
    const std::pair<std::string_view, std::string_view> groups[] = {
        {"egb:podmiotGrupowy", kGroup}, {"egb:wspolnotaGruntowa", kCommunity}};
    for (const auto& [prefix, featureName] : groups) {
        if (const pugi::xml_node property = GmlNode::ChildByPrefix(subject, prefix)) {
            if (const pugi::xml_node group = Pointed(property, featureName))
                AddGroup(list, group, label);
        }
    }
}

void GmlOwnerResolver::AddSubjectFeature(TWlascList& list, pugi::xml_node feature,
                                         const QString& label) const {
    // A feature of any other name adds nothing.
    if (GmlNode::NameIs(feature, kInstitution))
        AddInstitution(list, feature, label);
    else if (GmlNode::NameIs(feature, kMarriage))
        AddSpouses(list, feature, label);
    else if (GmlNode::NameIs(feature, kPerson))
        AddPerson(list, feature, label);
    else if (GmlNode::NameIs(feature, kGroup) || GmlNode::NameIs(feature, kCommunity))
        AddGroup(list, feature, label);
}

void GmlOwnerResolver::AddInstitution(TWlascList& list, pugi::xml_node feature,
                                      const QString& label) const {
    // Braced fields follow TWlasc's order: Id, Nazwa, Adres, Typ.
    AddAddressee(list, {IdOf(feature), GmlNode::ChildQString(feature, "egb:nazwaPelna"),
                        m_addresses.SubjectAddress(feature), label});
}

void GmlOwnerResolver::AddPerson(TWlascList& list, pugi::xml_node feature,
                                 const QString& label) const {
    AddAddressee(list, {IdOf(feature), GmlAddressResolver::PersonName(feature),
                        m_addresses.SubjectAddress(feature), label});
}

void GmlOwnerResolver::AddSpouses(TWlascList& list, pugi::xml_node marriage,
                                  const QString& label) const {
    // The two spouses are tried in this order; a missing property is skipped, and a person already
    // listed is dropped by AddAddressee.
    for (const std::string_view spouse : {"egb:osobaFizyczna2", "egb:osobaFizyczna3"}) {
        const pugi::xml_node property = GmlNode::Child(marriage, spouse);
        if (!property)
            continue;
        if (const pugi::xml_node person = Pointed(property, kPerson))
            AddPerson(list, person, label);
    }
}

void GmlOwnerResolver::AddGroup(TWlascList& list, pugi::xml_node feature,
                                const QString& label) const {
    // Name fallbacks: full name, then short name, then plain name; all three may be empty, and the
    // record is added anyway.
    QString name = GmlNode::ChildQString(feature, "egb:nazwaPelna");
    if (name.isEmpty())
        name = GmlNode::ChildQString(feature, "egb:nazwaSkrocona");
    if (name.isEmpty())
        name = GmlNode::ChildQString(feature, "egb:nazwa");
    AddAddressee(list, {IdOf(feature), name, m_addresses.SubjectAddress(feature), label});
}

void GmlOwnerResolver::AddAddressee(TWlascList& list, TWlasc record) const {
    // Dedup runs before the replacement and on Id alone, so the first record wins. A person met as
    // owner and then as holder stays "Właściciel".
    if (list.ContainsId(record.Id))
        return;
    OwnerDataReplacement::Apply(m_replacement, record);
    list.append(std::move(record));
}

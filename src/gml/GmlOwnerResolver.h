#pragma once

#include "gml/GmlAddressResolver.h"
#include "gml/OwnerDataReplacement.h"
#include "gml/TWlascList.h"

#include <QString>

#include <pugixml.hpp>

#include <string_view>

class GmlIndex;

// Parcels, precincts and the owners, holders and managers of a parcel, over the indexes of a
// loaded tree (none: nothing is found). The rules of the older exports (shares nesting the
// registration unit and an egb:EGB_Podmiot, referenced subjects and addresses) come first; the
// forms of the 1.10 schema (references written on the share's property elements, features
// written inline, group subjects, land communities) are tried only where those rules find
// nothing. Failures are reported under the operations' location codes; an operation then ends
// with what it had found.
class GmlOwnerResolver {
public:
    GmlOwnerResolver(const GmlIndex* index, const TZmianaDanych& replacement)
        : m_index(index), m_replacement(replacement), m_addresses(index) {}

    const GmlAddressResolver& Addresses() const { return m_addresses; }

    // The first feature of that name (the first of its name in each container, containers in
    // document order) whose normalised gml:id / text-only property equals the value.
    pugi::xml_node FeatureById(std::string_view name, std::string_view normalisedId) const;
    pugi::xml_node FeatureByProperty(std::string_view name, std::string_view property,
                                     const QString& value) const;

    // One record per parcel of the file, in document order (Typ empty).
    void Parcels(TDzialki& list) const;
    // The name of the precinct of a parcel identifier (its first 13 characters).
    QString PrecinctName(const QString& parcelId) const;
    // Empty when the parcel resolves to a registration unit, otherwise the reason.
    QString ParcelVerdict(const QString& parcelId) const;
    // Appends the owners, holders and managers of the parcel that the list does not hold yet.
    void Owners(TWlascList& list, const QString& parcelId) const;
    // Adds the records of one subject element (egb:EGB_Podmiot) under the share's label.
    void AddSubject(TWlascList& list, pugi::xml_node subject, const QString& label) const;
    // Appends the record unless an addressee of the same Id is listed already; applies the
    // owner-data replacement to a record it appends.
    void AddAddressee(TWlascList& list, TWlasc record) const;

private:
    pugi::xml_node Parcel(const QString& parcelId) const;
    // The feature of that name named by the property's reference; when none is, a feature of
    // that name written inline in the property.
    pugi::xml_node Pointed(pugi::xml_node property, std::string_view featureName) const;
    // The subject feature (person, marriage, institution, group subject, land community) that
    // a share's subject property names or holds inline.
    pugi::xml_node SubjectOfProperty(pugi::xml_node property) const;
    // The share scan of one registration unit: the unrecognised shares (reported wherever
    // they are) and the unit's shares, merged in document order.
    void ScanShares(TWlascList& list, std::string_view unit) const;
    void AddSubjectFeature(TWlascList& list, pugi::xml_node feature, const QString& label) const;
    void AddInstitution(TWlascList& list, pugi::xml_node feature, const QString& label) const;
    void AddPerson(TWlascList& list, pugi::xml_node feature, const QString& label) const;
    void AddSpouses(TWlascList& list, pugi::xml_node marriage, const QString& label) const;
    // A group subject or a land community: one addressee.
    void AddGroup(TWlascList& list, pugi::xml_node feature, const QString& label) const;

    const GmlIndex* m_index;
    const TZmianaDanych& m_replacement;
    GmlAddressResolver m_addresses;
};

#pragma once

#include "core/TWlascList.h"
#include "gml/Unit_FunGML.h"

#include <QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

// The steps behind TFunGML's owner and address operations. The rules of the older exports
// (shares nesting the registration unit and an egb:EGB_Podmiot, referenced subjects and
// addresses) come first; the forms of the 1.10 schema (references written on the share's
// property elements, features written inline, group subjects, land communities and the
// newer address elements) are tried only where those rules find nothing.
struct FunGMLSteps {
    // --- Lookups ------------------------------------------------------------------------

    static pugi::xml_node FeatureById(const TFunGML& gml, std::string_view name,
                                      std::string_view id);
    // The feature of that name named by the property's reference; when none is, a feature of
    // that name written inline in the property.
    static pugi::xml_node Pointed(const TFunGML& gml, pugi::xml_node property,
                                  std::string_view featureName);
    // The subject feature (person, marriage, institution, group subject, land community) that
    // a share's subject property names or holds inline.
    static pugi::xml_node SubjectOfProperty(const TFunGML& gml, pugi::xml_node property);
    static pugi::xml_node Parcel(const TFunGML& gml, const QString& parcelId);
    static QString IdOf(pugi::xml_node feature);
    static QString Text(pugi::xml_node node, std::string_view name);

    // --- Owners ---------------------------------------------------------------------------

    // The share scan of one registration unit: the unrecognised shares (reported wherever
    // they are) and the unit's shares, merged in document order.
    static void ScanShares(const TFunGML& gml, TWlascList& list, std::string_view unit);
    // Adds the records of a subject feature according to its kind.
    static void AddSubjectFeature(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                                  const QString& label);
    static void AddInstitution(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                               const QString& label);
    static void AddPerson(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                          const QString& label);
    static void AddSpouses(const TFunGML& gml, TWlascList& list, pugi::xml_node marriage,
                           const QString& label);
    // A group subject or a land community: one addressee.
    static void AddGroup(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                         const QString& label);

    // --- Addresses ------------------------------------------------------------------------

    // The reference of the first of firstNames that is present; when it is empty, the
    // reference of laterName.
    static QString AddressReference(pugi::xml_node feature,
                                    std::initializer_list<std::string_view> firstNames,
                                    std::string_view laterName);
    // Where the older address elements give no reference: an address written inline in one of
    // them; when none of them is present, the first of the newer elements that gives a
    // reference or an inline address.
    static QString AddressOfLaterForms(const TFunGML& gml, pugi::xml_node feature,
                                       std::initializer_list<std::string_view> olderNames,
                                       std::initializer_list<std::string_view> newerNames);
    // The address of the first element that gives a reference or an inline address.
    static QString FirstAddress(const TFunGML& gml, pugi::xml_node feature,
                                std::initializer_list<std::string_view> names);
    // The address that one address element gives; false when it gives none.
    static bool AddressOfElement(const TFunGML& gml, pugi::xml_node property, QString& address);
    static QString ComposeInline(pugi::xml_node address);
    static void ReadParts(pugi::xml_node address, TCzesciAdresu& parts);
};

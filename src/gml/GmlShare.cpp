/*
 * Classifies share elements by substrings of their names and maps each resolvable kind to a
 * KindInfo. A KindInfo holds the dotted path to the unit element, the dotted path to the nested
 * subject and the Typ label. UnitProperty and SubjectProperty use the first name of those paths,
 * which is the share's direct property element. UnitReference tries the nested path, then the
 * property's own reference, then an inline unit's gml:id. Lease and Unrecognised map to kNone,
 * whose paths and label are empty.
 */
#include "gml/GmlShare.h"

#include "gml/GmlNode.h"

#include <cstring>

namespace GmlShare {
namespace {

const KindInfo kOwnership{"egb:przedmiotUdzialuWlasnosci.egb:EGB_JednostkaRejestrowa.egb:JRG",
                          "egb:podmiotUdzialuWlasnosci.egb:EGB_Podmiot", u"Właściciel"};
const KindInfo kHolding{"egb:przedmiotUdzialuWladania.egb:EGB_JednostkaRejestrowa.egb:JRG",
                        "egb:podmiotUdzialuWeWladaniu.egb:EGB_Podmiot", u"Władający"};
const KindInfo kManagement{"egb:przedmiotUdzialuGZ1.egb:EGB_JednostkaRejestrowa.egb:JRG",
                           "egb:podmiotUdzialuGZ.egb:EGB_Podmiot", u"Gospodarz"};
const KindInfo kNone{{}, {}, u""};

// "a.b.c" gives "a"; a path without a dot gives the whole path, because substr clamps npos.
std::string_view FirstName(std::string_view dottedPath) {
    return dottedPath.substr(0, dottedPath.find('.'));
}

} // namespace

bool IsShare(pugi::xml_node node) {
    return GmlNode::NameStartsWith(node, kSharePrefix);
}

Kind Classify(pugi::xml_node share) {
    const char* name = share.name();
    // The tests run in this order and strstr matches anywhere in the name, so the first test
    // passed decides the kind.
    if (std::strstr(name, "Wlasnosci"))
        return Kind::Ownership;
    if (std::strstr(name, "Wladaniu"))
        return Kind::Holding;
    if (std::strstr(name, "Gospodarowania"))
        return Kind::Management;
    // Lease is recognised by its exact name, but Resolves excludes it, so it yields no unit
    // reference.
    if (std::strcmp(name, "egb:EGB_UdzialDzierzawy") == 0)
        return Kind::Lease;
    return Kind::Unrecognised;
}

bool Resolves(Kind kind) {
    return kind == Kind::Ownership || kind == Kind::Holding || kind == Kind::Management;
}

const KindInfo& Info(Kind kind) {
    switch (kind) {
    case Kind::Ownership:
        return kOwnership;
    case Kind::Holding:
        return kHolding;
    case Kind::Management:
        return kManagement;
    default:
        return kNone;
    }
}

QString Label(Kind kind) {
    return QString::fromUtf16(Info(kind).label);
}

pugi::xml_node UnitProperty(pugi::xml_node share, Kind kind) {
    return GmlNode::Child(share, FirstName(Info(kind).unitPath));
}

pugi::xml_node SubjectProperty(pugi::xml_node share, Kind kind) {
    return GmlNode::Child(share, FirstName(Info(kind).subjectPath));
}

bool UnitReference(pugi::xml_node share, Kind kind, std::string& out) {
    out.clear();
    if (!Resolves(kind))
        return false;
    // A null node from a broken path makes Reference see no attribute, leaving out empty.
    const pugi::xml_node nested = GmlNode::Path(share, Info(kind).unitPath);
    GmlNode::Reference(nested, GmlNode::kHref, out);
    if (!out.empty())
        return true;
    const pugi::xml_node property = UnitProperty(share, kind);
    GmlNode::Reference(property, GmlNode::kHref, out);
    if (out.empty())
        GmlNode::Reference(GmlNode::ChildByPrefix(property, kUnitPrefix), GmlNode::kGmlId, out);
    // True when either element exists, even if out stayed empty: a property with no href and no
    // inline unit gives true with an empty reference.
    return nested || property;
}

} // namespace GmlShare

#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string>
#include <string_view>

// The kinds of share features (elements whose names begin with "egb:EGB_Udzial") and the
// paths from a share to its registration unit and to its subject.
namespace GmlShare {

enum class Kind { Ownership, Holding, Management, Lease, Unrecognised };

struct KindInfo {
    std::string_view unitPath;    // dotted path to the element holding the unit reference
    std::string_view subjectPath; // dotted path to the egb:EGB_Podmiot element
    const char16_t* label;        // Typ of the addressees found through it
};

inline constexpr std::string_view kSharePrefix = "egb:EGB_Udzial";

bool IsShare(pugi::xml_node node);
// The first test of the kind table that the element's name passes.
Kind Classify(pugi::xml_node share);
bool Resolves(Kind kind); // ownership, holding, management
const KindInfo& Info(Kind kind);
QString Label(Kind kind);

// The share's property elements: the first names of the unit and subject paths.
pugi::xml_node UnitProperty(pugi::xml_node share, Kind kind);
pugi::xml_node SubjectProperty(pugi::xml_node share, Kind kind);

// The normalised reference of the share's registration unit: that of the element on the unit
// path; when that gives nothing, the reference of the unit property element itself (1.10
// schema); when that is empty too, the gml:id of a registration unit written inline in it.
// False when the share has none of these elements.
bool UnitReference(pugi::xml_node share, Kind kind, std::string& out);

inline constexpr std::string_view kUnitPrefix = "egb:EGB_JednostkaRejestrowa";

} // namespace GmlShare

#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string>
#include <string_view>

// Questions about one node of the loaded tree, answered on the UTF-8 text of the document
// (no copies). Only element nodes ever match a name. The tree is parsed with text embedded in
// its element: an element holds text only when it has no child nodes and a non-empty value
// (a comment, processing instruction or CDATA section is a child node of its own).
namespace GmlNode {

bool NameIs(pugi::xml_node node, std::string_view name);
bool NameStartsWith(pugi::xml_node node, std::string_view prefix);

// The first child element whose qualified name equals the name / begins with the prefix.
pugi::xml_node Child(pugi::xml_node node, std::string_view name);
pugi::xml_node ChildByPrefix(pugi::xml_node node, std::string_view prefix);
// Follows a path of names joined by ".", stopping at the first name that is missing.
pugi::xml_node Path(pugi::xml_node node, std::string_view dottedPath);

// True for an element that holds text only; text then receives it.
bool TextOnly(pugi::xml_node node, std::string_view& text);
// The text of the named child when that child holds text only; empty otherwise.
std::string_view ChildText(pugi::xml_node node, std::string_view name);

// The attribute's value; false when the node is absent or lacks the attribute.
bool Attribute(pugi::xml_node node, std::string_view name, std::string_view& value);
// The attribute as a normalised identifier (empty when absent), written into out.
void Reference(pugi::xml_node node, std::string_view name, std::string& out);

// Text of the document (UTF-8) as a QString, made only for results.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
// The attribute as a normalised identifier, empty when absent.
QString ReferenceText(pugi::xml_node node, std::string_view name);
// The text of the named child when it holds text only; empty otherwise.
inline QString ChildQString(pugi::xml_node node, std::string_view name) {
    return ToQString(ChildText(node, name));
}

inline constexpr std::string_view kGmlId = "gml:id";
inline constexpr std::string_view kHref = "xlink:href";

} // namespace GmlNode

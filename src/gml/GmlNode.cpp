/*
 * Answers name, child, path, text and attribute questions on pugixml nodes by comparing the
 * document's own null-terminated strings with string_views, so nothing is copied. Child and
 * ChildByPrefix scan only direct children in order and return the first element that matches. Path
 * chains Child across dotted names. ChildText and Reference build on TextOnly and Attribute, and
 * Reference hands the raw attribute to GmlId::Normalize.
 */
#include "gml/GmlNode.h"

#include "gml/GmlId.h"

#include <cstring>

namespace GmlNode {
namespace {

bool TextEquals(const char* text, std::string_view expected) {
    // strncmp compares only expected.size() characters, so the terminator check rejects longer
    // names: against "egb:JRG", the name "egb:JRG2" matches seven characters but text[7] is '2'.
    // text[size] is read only after those characters matched, so it is in bounds.
    return std::strncmp(text, expected.data(), expected.size()) == 0 &&
           text[expected.size()] == '\0';
}

bool TextStartsWith(const char* text, std::string_view prefix) {
    // No terminator check: any longer name that begins with the prefix passes, and an empty prefix
    // passes every name.
    return std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

} // namespace

bool NameIs(pugi::xml_node node, std::string_view name) {
    // The element check keeps comment, text and document nodes out even when their name field
    // would compare equal.
    return node.type() == pugi::node_element && TextEquals(node.name(), name);
}

bool NameStartsWith(pugi::xml_node node, std::string_view prefix) {
    return node.type() == pugi::node_element && TextStartsWith(node.name(), prefix);
}

pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (NameIs(child, name))
            return child;
    return {};
}

pugi::xml_node ChildByPrefix(pugi::xml_node node, std::string_view prefix) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (NameStartsWith(child, prefix))
            return child;
    return {};
}

// Example "a.b.c": Child "a", then "b", then at the last name dot is npos and substr clamps to the
// rest, "c". A missing name leaves current null, which ends the loop and is returned.
pugi::xml_node Path(pugi::xml_node node, std::string_view dottedPath) {
    pugi::xml_node current = node;
    size_t start = 0;
    while (current) {
        const size_t dot = dottedPath.find('.', start);
        current = Child(current, dottedPath.substr(start, dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return current;
}

bool TextOnly(pugi::xml_node node, std::string_view& text) {
    // Any child node, even a comment, disqualifies the element, because with embedded text the
    // text lives in the element's own value.
    if (node.type() != pugi::node_element || node.first_child())
        return false;
    const char* value = node.value();
    if (*value == '\0')
        return false;
    text = value;
    return true;
}

std::string_view ChildText(pugi::xml_node node, std::string_view name) {
    std::string_view text;
    // An absent child is a null node, which TextOnly rejects by its type check.
    if (!TextOnly(Child(node, name), text))
        return {};
    return text;
}

bool Attribute(pugi::xml_node node, std::string_view name, std::string_view& value) {
    if (node.type() != pugi::node_element)
        return false;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (TextEquals(attribute.name(), name)) {
            value = attribute.value();
            return true;
        }
    }
    return false;
}

void Reference(pugi::xml_node node, std::string_view name, std::string& out) {
    std::string_view value;
    // An absent attribute still reaches Normalize, as an empty view, instead of skipping the call.
    if (!Attribute(node, name, value))
        value = {};
    GmlId::Normalize(value, out);
}

QString ReferenceText(pugi::xml_node node, std::string_view name) {
    std::string reference;
    Reference(node, name, reference);
    return ToQString(reference);
}

} // namespace GmlNode

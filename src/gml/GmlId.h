#pragma once

#include <QString>

#include <string>
#include <string_view>

// The normalised identifier: the form in which gml:id values and xlink:href references are
// compared, and the identity handed out for an addressee. Steps, in order: a leading "#" (the
// same-document XLink form) dropped; every "urn:pzgik:id:" removed; "_" and ":" become "-"; the
// text cut to 40 characters after the position of the first "EGiB" (to 40 characters without one).
// Characters are counted as the program's texts count them (UTF-16 code units).
namespace GmlId {

// UTF-8 in, UTF-8 out; out is overwritten (its capacity is reused).
void Normalize(std::string_view text, std::string& out);
std::string Normalize(std::string_view text);
QString Normalize(const QString& text);

} // namespace GmlId

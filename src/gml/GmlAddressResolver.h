#pragma once

#include <QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <string_view>

class GmlIndex;

// The five parts of an address feature, each empty when the feature lacks it.
struct TCzesciAdresu {
    QString Ulica;
    QString Numer;
    QString Lokal; // egb:nrLokalu followed by egb:numerLokalu
    QString KodPocztowy;
    QString Miejscowosc;

    friend bool operator==(const TCzesciAdresu&, const TCzesciAdresu&) = default;
};

// The postal addresses of subjects, over the indexes of a loaded tree (none: references find
// nothing, addresses written inline still count). The rules of the older exports (referenced
// address features) come first; the forms of the 1.10 schema (addresses written inline, the
// newer address elements) are tried only where those rules find nothing. Failures inside are
// reported under the operations' location codes and give an empty address.
class GmlAddressResolver {
public:
    explicit GmlAddressResolver(const GmlIndex* index) : m_index(index) {}

    // The two-line address of a subject feature (institution, person, group subject, land
    // community), or empty.
    QString SubjectAddress(pugi::xml_node feature) const;
    // The normalised reference of the address chosen for an institution or a natural person.
    QString InstitutionAddressReference(pugi::xml_node feature) const;
    QString PersonAddressReference(pugi::xml_node feature) const;
    // The parts of the address feature of that normalised identifier; false when none.
    bool FindAddress(const QString& reference, TCzesciAdresu& parts) const;
    // The two address lines of the referenced address joined by "¦" (only when both are there).
    QString ComposeAddress(const QString& reference) const;
    static QString ComposeAddress(const TCzesciAdresu& parts);
    // Given names and surname parts of a natural person, joined.
    static QString PersonName(pugi::xml_node person);

private:
    // The reference of the first of firstNames that is present; when it is empty, the
    // reference of laterName.
    static QString AddressReference(pugi::xml_node feature,
                                    std::initializer_list<std::string_view> firstNames,
                                    std::string_view laterName);
    // Where the older address elements give no reference: an address written inline in one of
    // them; when none of them is present, the first of the newer elements that gives a
    // reference or an inline address.
    QString AddressOfLaterForms(pugi::xml_node feature,
                                std::initializer_list<std::string_view> olderNames,
                                std::initializer_list<std::string_view> newerNames) const;
    QString LaterAddress(pugi::xml_node feature, const char* code,
                         std::initializer_list<std::string_view> olderNames,
                         std::initializer_list<std::string_view> newerNames) const;
    // The address of the first element that gives a reference or an inline address.
    QString FirstAddress(pugi::xml_node feature,
                         std::initializer_list<std::string_view> names) const;
    // The address that one address element gives; false when it gives none.
    bool AddressOfElement(pugi::xml_node property, QString& address) const;
    static QString ComposeInline(pugi::xml_node address);
    static void ReadParts(pugi::xml_node address, TCzesciAdresu& parts);

    const GmlIndex* m_index;
};

#pragma once

#include <string>
#include <string_view>

// Word lists for synthetic registers: given names, surnames, places, streets and institutions,
// with the Polish letters that real exports are full of. Every value is picked by index modulo
// the list's length, so any number picks something.
namespace PolishData {

struct Town {
    std::string_view name;
    std::string_view postalCode;
    std::string_view commune; // gmina
    std::string_view county;  // powiat
};

std::string_view MaleName(int index);
std::string_view FemaleName(int index);
// Surnames in their masculine form; FemaleSurname gives "Kowalska" for "Kowalski" and leaves
// "Nowak" as it is.
std::string_view Surname(int index);
std::string FemaleSurname(std::string_view surname);
std::string_view Street(int index);
const Town& TownAt(int index);
std::string_view PrecinctName(int index);
int PrecinctNameCount();
std::string_view KwCourt(int index);

// Institutions and group subjects: "%1" stands for a town, "%2" for its county, "%3" for a
// precinct name, "%4" for a street with a house number.
std::string_view InstitutionPattern(int index);
std::string_view GroupPattern(int index);

} // namespace PolishData

/*
 * Fixed word lists held as constexpr arrays, each reached through a one-line accessor that maps
 * any int onto a valid element by a wrap-around modulo. The lists differ in length (40 given names
 * of each sex, 100 surnames, 40 streets, 24 towns, 40 precincts, 8 court codes, 12 institution and
 * 3 group patterns), so one index fed to several accessors does not land on matching positions:
 * index 45 picks male name 5 but surname 45. Returned string_views point into string literals and
 * stay valid for the whole run, and TownAt hands back a reference into the static town table.
 */
#include "PolishData.h"

#include <array>

namespace PolishData {
namespace {

// Each list is a std::array whose size is deduced from its initializers, so adding or removing an
// entry changes the list's length and which entry every index picks, with no other edit needed.
constexpr std::array kMaleNames{
    "Jan",     "Stanisław", "Andrzej",   "Józef",  "Tadeusz",    "Jerzy",  "Zbigniew", "Krzysztof",
    "Henryk",  "Ryszard",   "Kazimierz", "Marek",  "Marian",     "Piotr",  "Janusz",   "Władysław",
    "Adam",    "Wiesław",   "Zdzisław",  "Edward", "Mieczysław", "Roman",  "Mirosław", "Grzegorz",
    "Czesław", "Dariusz",   "Wojciech",  "Jacek",  "Eugeniusz",  "Tomasz", "Stefan",   "Zygmunt",
    "Łukasz",  "Bogusław",  "Bolesław",  "Leszek", "Michał",     "Paweł",  "Sławomir", "Bronisław"};

// Same length as kMaleNames (40), so one index picks the same position in either list.
constexpr std::array kFemaleNames{
    "Anna",     "Maria",      "Krystyna", "Barbara",    "Teresa",    "Elżbieta",  "Janina",
    "Zofia",    "Jadwiga",    "Danuta",   "Halina",     "Irena",     "Ewa",       "Małgorzata",
    "Helena",   "Grażyna",    "Bożena",   "Stanisława", "Jolanta",   "Marianna",  "Urszula",
    "Wanda",    "Alicja",     "Dorota",   "Agnieszka",  "Beata",     "Katarzyna", "Joanna",
    "Wiesława", "Renata",     "Iwona",    "Genowefa",   "Kazimiera", "Józefa",    "Łucja",
    "Bogumiła", "Władysława", "Żaneta",   "Zdzisława",  "Jagoda"};

// Masculine forms only; the entries ending in "ski" or "cki" are the ones FemaleSurname turns into
// "ska" and "cka", and every other ending, such as "Nowak" or "Mazur", is returned unchanged.
constexpr std::array kSurnames{
    "Nowak",       "Kowalski",    "Wiśniewski",    "Wójcik",      "Kowalczyk",   "Kamiński",
    "Lewandowski", "Zieliński",   "Szymański",     "Woźniak",     "Dąbrowski",   "Kozłowski",
    "Jankowski",   "Mazur",       "Wojciechowski", "Kwiatkowski", "Krawczyk",    "Kaczmarek",
    "Piotrowski",  "Grabowski",   "Zając",         "Pawłowski",   "Michalski",   "Król",
    "Wieczorek",   "Jabłoński",   "Wróbel",        "Nowakowski",  "Majewski",    "Olszewski",
    "Stępień",     "Malinowski",  "Jaworski",      "Adamczyk",    "Dudek",       "Nowicki",
    "Pawlak",      "Górski",      "Witkowski",     "Walczak",     "Sikora",      "Baran",
    "Rutkowski",   "Michalak",    "Szewczyk",      "Ostrowski",   "Tomaszewski", "Pietrzak",
    "Marciniak",   "Wróblewski",  "Zalewski",      "Jakubowski",  "Jasiński",    "Zawadzki",
    "Sadowski",    "Bąk",         "Chmielewski",   "Włodarczyk",  "Borkowski",   "Czarnecki",
    "Sawicki",     "Sokołowski",  "Urbański",      "Kubiak",      "Maciejewski", "Szczepański",
    "Kucharski",   "Wilk",        "Kalinowski",    "Lis",         "Mazurek",     "Wysocki",
    "Adamski",     "Kaźmierczak", "Wasilewski",    "Sobczak",     "Czerwiński",  "Andrzejewski",
    "Cieślak",     "Głowacki",    "Zakrzewski",    "Kołodziej",   "Sikorski",    "Krajewski",
    "Gajewski",    "Szymczak",    "Szulc",         "Baranowski",  "Laskowski",   "Brzeziński",
    "Makowski",    "Ziółkowski",  "Przybylski",    "Żak",         "Łuczak",      "Śliwiński",
    "Żółtowski",   "Ćwikliński",  "Źróbek",        "Łęcki"};

// Bare street names with no house number; several contain spaces or digits, so each entry must be
// handled as one opaque string.
constexpr std::array kStreets{"Polna",
                              "Leśna",
                              "Słoneczna",
                              "Krótka",
                              "Szkolna",
                              "Ogrodowa",
                              "Lipowa",
                              "Łąkowa",
                              "Brzozowa",
                              "Kwiatowa",
                              "Kościelna",
                              "Sosnowa",
                              "Zielona",
                              "Parkowa",
                              "Akacjowa",
                              "Mickiewicza",
                              "Kościuszki",
                              "Żeromskiego",
                              "Słowackiego",
                              "Sienkiewicza",
                              "Świętokrzyska",
                              "Źródlana",
                              "Ćmielowska",
                              "Żwirki i Wigury",
                              "Jana Pawła II",
                              "Piłsudskiego",
                              "Wojska Polskiego",
                              "3 Maja",
                              "Rynek",
                              "Młyńska",
                              "Wiśniowa",
                              "Jaśminowa",
                              "Różana",
                              "Bażantowa",
                              "Gęsia",
                              "Powstańców Śląskich",
                              "Armii Krajowej",
                              "Księdza Skorupki",
                              "Ułańska",
                              "Łódzka"};

// Each Town fills name, postal code, commune and county in that order. TownAt is its only
// accessor, because the generic Pick would return a Town by value.
constexpr std::array kTowns{
    Town{"Łęczyca", "99-100", "Łęczyca", "łęczycki"},
    Town{"Kutno", "99-300", "Kutno", "kutnowski"},
    Town{"Żychlin", "99-320", "Żychlin", "kutnowski"},
    Town{"Gąbin", "09-530", "Gąbin", "płocki"},
    Town{"Płock", "09-400", "Płock", "m. Płock"},
    Town{"Łowicz", "99-400", "Łowicz", "łowicki"},
    Town{"Sochaczew", "96-500", "Sochaczew", "sochaczewski"},
    Town{"Gostynin", "09-500", "Gostynin", "gostyniński"},
    Town{"Kłodawa", "62-650", "Kłodawa", "kolski"},
    Town{"Włocławek", "87-800", "Włocławek", "m. Włocławek"},
    Town{"Kowal", "87-820", "Kowal", "włocławski"},
    Town{"Lipno", "87-600", "Lipno", "lipnowski"},
    Town{"Kowalewo Pomorskie", "87-410", "Kowalewo Pomorskie", "golubsko-dobrzyński"},
    Town{"Żuromin", "09-300", "Żuromin", "żuromiński"},
    Town{"Sierpc", "09-200", "Sierpc", "sierpecki"},
    Town{"Bielsk", "09-230", "Bielsk", "płocki"},
    Town{"Świedziebnia", "87-335", "Świedziebnia", "brodnicki"},
    Town{"Grzegorzew", "62-640", "Grzegorzew", "kolski"},
    Town{"Dąbrowice", "99-352", "Dąbrowice", "kutnowski"},
    Town{"Nowe Ostrowy", "99-350", "Nowe Ostrowy", "kutnowski"},
    Town{"Ślesin", "62-561", "Ślesin", "koniński"},
    Town{"Chodów", "62-652", "Chodów", "kolski"},
    Town{"Warszawa", "02-972", "Warszawa", "m.st. Warszawa"},
    Town{"Łódź", "90-001", "Łódź", "m. Łódź"}};

// 40 names, the count PrecinctNameCount reports; an index at or past it wraps, so precinct 40 gets
// the same name as precinct 0.
constexpr std::array kPrecincts{"Bełchów",
                                "Chruślin",
                                "Dzierzgówek",
                                "Gągolin",
                                "Jeżów",
                                "Kłodnica",
                                "Łęki Kościelne",
                                "Mąkolice",
                                "Nieborów",
                                "Oszkowice",
                                "Piaski Łętowskie",
                                "Różyce",
                                "Sierżniki",
                                "Śleszyn",
                                "Topola Królewska",
                                "Uroczysko",
                                "Wąkczew",
                                "Zduny",
                                "Żdżary",
                                "Źrebięta",
                                "Bąkowiec",
                                "Cieśle",
                                "Dębsk",
                                "Gołębiewo",
                                "Koźle",
                                "Łazin",
                                "Miłonice",
                                "Nagórki",
                                "Ośno",
                                "Pniewo",
                                "Rębów",
                                "Sójki",
                                "Strzegocin",
                                "Świeszyno",
                                "Tumidaj",
                                "Węglewice",
                                "Wola Łaska",
                                "Zawada",
                                "Żelazna",
                                "Ćwików"};

// Picked by KwCourt; with 8 entries, indexes 3, 11 and -5 all yield the same entry.
constexpr std::array kKwCourts{"LD1K", "LD1E", "PL1G", "PL1C", "WL1W", "WL1L", "LD1G", "PL1P"};

// The placeholders stay in the text for a caller to fill. One entry contains a bare '&', which
// stays well-formed XML only when written through XmlOut::Text, which turns it into "&amp;".
constexpr std::array kInstitutions{
    "Gmina %1",
    "Skarb Państwa",
    "Skarb Państwa - Starosta",
    "Powiat %2",
    "Parafia Rzymskokatolicka pw. św. Józefa",
    "Państwowe Gospodarstwo Leśne Lasy Państwowe Nadleśnictwo %1",
    "Krajowy Ośrodek Wsparcia Rolnictwa",
    "Gminna Spółdzielnia „Samopomoc Chłopska”",
    "Ochotnicza Straż Pożarna %1",
    "Przedsiębiorstwo Usługowo-Handlowe „Żuraw” Sp. z o.o. & Wspólnicy",
    "Zarząd Dróg Wojewódzkich",
    "Polskie Koleje Państwowe S.A."};

// %3: a precinct name; %4: a street with a house number.
constexpr std::array kGroups{"Wspólnota Gruntowa wsi %3",
                             "Spółka dla zagospodarowania wspólnoty gruntowej %3",
                             "Wspólnota Mieszkaniowa ul. %4"};

// Returns the element by value, which for these lists is a const char* into a literal; each
// wrapper's return type turns it into a string_view.
template <typename List>
auto Pick(const List& list, int index) {
    const int size = int(list.size());
    // The double modulo keeps negative indexes in range, because C++ '%' keeps the sign of the
    // dividend: for size 40 and index -1, -1 % 40 is -1, plus 40 is 39, and 39 % 40 picks the last
    // element, while index 41 gives 1. A list of size zero would divide by zero, so no list may be
    // empty.
    return list[std::size_t(((index % size) + size) % size)];
}

} // namespace

std::string_view MaleName(int index) {
    return Pick(kMaleNames, index);
}
std::string_view FemaleName(int index) {
    return Pick(kFemaleNames, index);
}
std::string_view Surname(int index) {
    return Pick(kSurnames, index);
}

// Returns an owned string rather than a view, because the feminine form may match no literal in
// the list.
std::string FemaleSurname(std::string_view surname) {
    std::string female(surname);
    // Only the last byte changes, from 'i' to 'a': "Kowalski" becomes "Kowalska" and "Czarnecki"
    // becomes "Czarnecka". Both endings are plain ASCII, so this byte test and replacement leave
    // any multi-byte Polish letters earlier in the name intact.
    if (surname.ends_with("ski") || surname.ends_with("cki"))
        female.back() = 'a';
    return female;
}

std::string_view Street(int index) {
    return Pick(kStreets, index);
}
const Town& TownAt(int index) {
    const int size = int(kTowns.size());
    // Same wrap-around as Pick, written out so the result is a reference into the static table
    // rather than a copy.
    return kTowns[std::size_t(((index % size) + size) % size)];
}
std::string_view PrecinctName(int index) {
    return Pick(kPrecincts, index);
}
int PrecinctNameCount() {
    // Lets a caller know after how many precincts the names start to repeat.
    return int(kPrecincts.size());
}
std::string_view KwCourt(int index) {
    return Pick(kKwCourts, index);
}
std::string_view InstitutionPattern(int index) {
    // Returns the raw pattern with its placeholders; nothing here substitutes them.
    return Pick(kInstitutions, index);
}
std::string_view GroupPattern(int index) {
    return Pick(kGroups, index);
}

} // namespace PolishData

/*
 * Builds the in-memory register that the writers turn into GML: one unit, its precincts and
 * institutions, parcels grouped into registration units, and shares tying units to persons,
 * marriages, institutions and groups, all with addresses. Records refer to each other by index
 * into the public vectors; each new record is appended and its index returned. Every random choice
 * draws from m_random, seeded once from the options' seed, so the order of the constructor's steps
 * decides which draws each part gets. The form option sets the eras and whether management and
 * lease shares exist.
 */
#include "EgibModel.h"

#include "PolishData.h"

#include <algorithm>
#include <cstdio>

namespace {

// Share patterns of a registration unit, roughly as often as they occur in rural registers.
enum class Pattern {
    Person,
    Marriage,
    CoOwners,
    Institution,
    StateWithManager,
    OwnerWithHolder,
    OwnerWithLease,
    Group,
    MarriageAndHolder,
};

// The first nine registration units take these patterns in turn, each pattern once, so even a
// small file holds every share pattern.
constexpr Pattern kFirstPatterns[] = {
    Pattern::Marriage,          Pattern::Person,
    Pattern::CoOwners,          Pattern::Institution,
    Pattern::StateWithManager,  Pattern::OwnerWithHolder,
    Pattern::OwnerWithLease,    Pattern::Group,
    Pattern::MarriageAndHolder,
};

// Maps a draw of 0–99 to a pattern with weights 40, 25, 12, 6, 4, 4, 4, 2 and 3 percent; for
// example 80 falls in 77–82 and gives Institution.
Pattern PatternFor(int percent) {
    if (percent < 40)
        return Pattern::Person;
    if (percent < 65)
        return Pattern::Marriage;
    if (percent < 77)
        return Pattern::CoOwners;
    if (percent < 83)
        return Pattern::Institution;
    if (percent < 87)
        return Pattern::StateWithManager;
    if (percent < 91)
        return Pattern::OwnerWithHolder;
    if (percent < 95)
        return Pattern::OwnerWithLease;
    if (percent < 97)
        return Pattern::Group;
    return Pattern::MarriageAndHolder;
}

// Replaces only the first occurrence of key; with none, the pattern comes back unchanged.
std::string Fill(std::string_view pattern, std::string_view key, std::string_view value) {
    std::string text(pattern);
    const std::size_t at = text.find(key);
    if (at != std::string::npos)
        text.replace(at, key.size(), value);
    return text;
}

// Institutions that own state land and the ones that manage it.
constexpr int kCommune = 0;
// Indices into institutions; the constructor creates the first kFixedInstitutions of them before
// any share is made, so these indices exist whenever shares use them.
constexpr int kStateTreasury = 1;
constexpr int kStarosta = 2;
constexpr int kForests = 5;
constexpr int kAgency = 6;
constexpr int kFixedInstitutions = 12;

} // namespace

// The unit code and town come first because precinct ids and the first institutions use them;
// precincts must exist before any local address or group name picks one; MakeParcels creates the
// registration unit records that MakeRegistrationUnits then fills with shares.
EgibModel::EgibModel(const GenOptions& options) : m_random(GenRandom::Mix(options.seed)) {
    form = options.form;
    MakeUnit();
    // Without a given count, one precinct per 400 parcels and at least one: 1000 parcels give 2,
    // 300 give 1.
    const int precinctCount =
        options.precincts > 0 ? options.precincts : std::max(1, options.parcels / 400);
    MakePrecincts(precinctCount);
    // The first twelve calls each create an institution; later calls mostly reuse one, so larger
    // files add a few more (1200 parcels make 20 calls).
    for (int i = 0; i < std::max(kFixedInstitutions, options.parcels / 60); ++i)
        PickInstitution();
    MakeParcels(options.parcels);
    MakeRegistrationUnits();
}

// AddShare drops lease shares and turns management into holding for every form but these two.
bool EgibModel::HasManagementAndLease() const {
    return form == GenForm::Mixed || form == GenForm::Y2015;
}

Era EgibModel::PickEra() {
    switch (form) {
    case GenForm::Y2015:
        return Era::Y2015;
    case GenForm::Y2021:
        return Era::Y2021;
    case GenForm::Y2024:
        return Era::Y2024;
    case GenForm::Mixed:
        break;
    }
    // A mixed file splits eras evenly between Y2015 and Y2021; Y2024 appears only when that form
    // is asked for.
    return m_random.Percent(50) ? Era::Y2015 : Era::Y2021;
}

void EgibModel::MakeUnit() {
    char code[16];
    // The first field is twice a draw of 1–16, so always even, 02 to 32; draws 7, 3, 11 and 2 give
    // "140311_2".
    std::snprintf(code, sizeof code, "%02d%02d%02d_%d", 2 * m_random.Between(1, 16),
                  m_random.Between(1, 20), m_random.Between(1, 15), m_random.Between(1, 5));
    unitCode = code;
    unitTown = m_random.Below(22);
    space = "PL.PZGiK." + std::to_string(m_random.Between(100, 1500)) + ".EGiB";
}

void EgibModel::MakePrecincts(int count) {
    // Names continue from a random point of the list; once p has gone past its length, a second
    // pass appends " 2" to the name, a third " 3".
    const int offset = m_random.Below(PolishData::PrecinctNameCount());
    for (int p = 0; p < count; ++p) {
        char id[24];
        std::snprintf(id, sizeof id, "%s.%04d", unitCode.c_str(), p + 1);
        std::string name(PolishData::PrecinctName(offset + p));
        const int round = p / PolishData::PrecinctNameCount();
        if (round > 0)
            name += ' ' + std::to_string(round + 1);
        precincts.push_back({id, name});
    }
}

std::string EgibModel::MakeKw() {
    char kw[32];
    const int number = m_random.Between(1, 99999999);
    // The court code follows the unit's town; the number is zero-padded to eight digits and
    // followed by its last digit, so 1234567 gives ".../01234567/7".
    std::snprintf(kw, sizeof kw, "%s/%08d/%d", std::string(PolishData::KwCourt(unitTown)).c_str(),
                  number, number % 10);
    return kw;
}

// Parcels are numbered within each precinct; some base numbers are divided ("12/1", "12/2"),
// and consecutive parcels form registration units of one to a dozen parcels.
void EgibModel::MakeParcels(int count) {
    // Spreads count parcels evenly over precincts; the 64-bit products keep p * count from
    // overflowing int. For 1000 parcels and 3 precincts the ranges are 0–333, 333–666 and
    // 666–1000.
    const int precinctCount = int(precincts.size());
    for (int p = 0; p < precinctCount; ++p) {
        const int first = int(std::int64_t(p) * count / precinctCount);
        const int last = int(std::int64_t(p + 1) * count / precinctCount);
        int base = m_random.Between(1, 5);
        int parts = 0;
        int part = 0;
        int unitLeft = 0;
        int unitNumber = 0;
        for (int i = first; i < last; ++i) {
            ParcelRec parcel;
            parcel.precinct = p;
            parcel.era = PickEra();
            // A new base number starts when the parts of the last are used up, and the first
            // parcel always starts one, so numbering begins above the drawn start: base 3, a step
            // of 1 and two parts give "4/1" and "4/2".
            if (part >= parts) {
                base += m_random.Percent(20) ? m_random.Between(2, 4) : 1;
                parts = m_random.Percent(30) ? m_random.Between(2, 4) : 1;
                part = 0;
            }
            ++part;
            parcel.number = std::to_string(base);
            if (parts > 1)
                parcel.number += '/' + std::to_string(part);
            const int local = i - first;
            // Lays each precinct's parcels out in rows of 40 cells.
            parcel.cellX = local % 40;
            parcel.cellY = local / 40;
            parcel.vertices = m_random.Between(4, 11);
            const int buildings = m_random.Below(100);
            // 55 % of parcels get no building, 35 % one and 10 % two.
            parcel.buildings = buildings < 55 ? 0 : (buildings < 90 ? 1 : 2);
            // unitLeft and unitNumber reset for each precinct, so a registration unit never spans
            // two precincts and numbering restarts in each.
            if (unitLeft == 0) {
                const int size = m_random.Below(100);
                // One parcel 55 % of the time, two 25 %, three to five 15 %, six to twelve 5 %.
                unitLeft = size < 55   ? 1
                           : size < 80 ? 2
                           : size < 95 ? m_random.Between(3, 5)
                                       : m_random.Between(6, 12);
                unitNumber += m_random.Percent(5) ? 2 : 1;
                RegistrationUnitRec unit;
                unit.precinct = p;
                unit.number = unitNumber;
                unit.era = parcel.era;
                // Only a unit whose first parcel has era Y2024 can be inlined.
                unit.inlined = parcel.era == Era::Y2024 && m_random.Percent(5);
                registrationUnits.push_back(unit);
                parcel.kw = m_random.Percent(85) ? MakeKw() : std::string();
            } else {
                // Later parcels of a unit copy the entry of the parcel before, an empty one
                // included.
                parcel.kw = parcels.back().kw;
            }
            --unitLeft;
            parcel.registrationUnit = int(registrationUnits.size()) - 1;
            parcel.electronicKw = parcel.era == Era::Y2015 && m_random.Percent(75);
            parcels.push_back(std::move(parcel));
        }
    }
}

void EgibModel::MakeRegistrationUnits() {
    for (int unit = 0; unit < int(registrationUnits.size()); ++unit) {
        // Shares are appended only by MakeSharesOf while the loop is on this unit, so each unit
        // owns the contiguous range from firstShare to firstShare + shareCount.
        registrationUnits[std::size_t(unit)].firstShare = int(shares.size());
        MakeSharesOf(unit);
        registrationUnits[std::size_t(unit)].shareCount =
            int(shares.size()) - registrationUnits[std::size_t(unit)].firstShare;
    }
}

void EgibModel::AddShare(int unit, ShareKind kind, SubjectKind subject, int index, int num,
                         int den) {
    if (!HasManagementAndLease() && kind == ShareKind::Lease)
        return;
    if (!HasManagementAndLease() && kind == ShareKind::Management)
        kind = ShareKind::Holding;
    ShareRec share;
    share.kind = kind;
    share.subject = subject;
    share.subjectIndex = index;
    share.registrationUnit = unit;
    share.numerator = num;
    share.denominator = den;
    // The share takes its unit's era rather than drawing one.
    share.era = registrationUnits[std::size_t(unit)].era;
    shares.push_back(share);
}

void EgibModel::MakeSharesOf(int unit) {
    const Pattern pattern = unit < int(std::size(kFirstPatterns)) ? kFirstPatterns[unit]
                                                                  : PatternFor(m_random.Below(100));
    switch (pattern) {
    case Pattern::Person:
        AddShare(unit, ShareKind::Ownership, SubjectKind::Person, PickPerson(), 1, 1);
        break;
    case Pattern::Marriage:
        AddShare(unit, ShareKind::Ownership, SubjectKind::Marriage, PickMarriage(), 1, 1);
        break;
    case Pattern::CoOwners:
        AddCoOwners(unit, m_random.Between(2, 5));
        break;
    case Pattern::Institution:
        AddShare(unit, ShareKind::Ownership, SubjectKind::Institution,
                 m_random.Percent(60) ? kCommune : PickInstitution(), 1, 1);
        break;
    case Pattern::StateWithManager: {
        AddShare(unit, ShareKind::Ownership, SubjectKind::Institution, kStateTreasury, 1, 1);
        // State land is always owned by the treasury and managed by one of these three.
        const int managers[] = {kStarosta, kForests, kAgency};
        AddShare(unit, ShareKind::Management, SubjectKind::Institution, managers[m_random.Below(3)],
                 1, 1);
        break;
    }
    case Pattern::OwnerWithHolder:
        AddOwnersWithOthers(unit, ShareKind::Holding);
        break;
    case Pattern::OwnerWithLease:
        AddOwnersWithOthers(unit, ShareKind::Lease);
        break;
    case Pattern::Group:
        AddShare(unit, ShareKind::Ownership, SubjectKind::Group, NewGroup(), 1, 1);
        break;
    case Pattern::MarriageAndHolder:
        AddShare(unit, ShareKind::Ownership, SubjectKind::Marriage, PickMarriage(), 1, 2);
        AddShare(unit, ShareKind::Ownership, SubjectKind::Person, PickPerson(), 1, 2);
        AddShare(unit, ShareKind::Holding, SubjectKind::Marriage, PickMarriage(), 1, 1);
        break;
    }
}

// Heirs: a few persons (now and then a marriage among them) with equal shares.
void EgibModel::AddCoOwners(int unit, int count) {
    // Each heir gets 1/count, so three heirs get three shares of 1/3; only the second heir can be
    // a marriage.
    for (int i = 0; i < count; ++i) {
        if (i == 1 && m_random.Percent(30))
            AddShare(unit, ShareKind::Ownership, SubjectKind::Marriage, PickMarriage(), 1, count);
        else
            AddShare(unit, ShareKind::Ownership, SubjectKind::Person, PickPerson(), 1, count);
    }
}

// Land of the commune or the state held or leased by farmers, or a farmer's land leased out.
void EgibModel::AddOwnersWithOthers(int unit, ShareKind otherKind) {
    // Holding always comes with land of the commune or the treasury; a lease does so 40 % of the
    // time, otherwise a marriage leases out its own land.
    if (otherKind == ShareKind::Holding || m_random.Percent(40)) {
        const int owner = m_random.Percent(50) ? kCommune : kStateTreasury;
        AddShare(unit, ShareKind::Ownership, SubjectKind::Institution, owner, 1, 1);
    } else {
        AddShare(unit, ShareKind::Ownership, SubjectKind::Marriage, PickMarriage(), 1, 1);
    }
    // One other party holds the whole right 80 % of the time, otherwise two hold half each.
    const int others = m_random.Percent(80) ? 1 : 2;
    for (int i = 0; i < others; ++i) {
        if (m_random.Percent(25))
            AddShare(unit, otherKind, SubjectKind::Institution, PickInstitution(), 1, others);
        else
            AddShare(unit, otherKind, SubjectKind::Person, PickPerson(), 1, others);
    }
}

int EgibModel::PickPerson() {
    // Some people own land in several registration units.
    if (!persons.empty() && m_random.Percent(15))
        return m_random.Below(int(persons.size()));
    return NewPerson(m_random.Percent(45));
}

int EgibModel::NewPerson(bool female, int sharedAddress) {
    PersonRec person;
    person.era = PickEra();
    person.female = female;
    const int nameIndex = m_random.Below(1000);
    person.firstName = female ? PolishData::FemaleName(nameIndex) : PolishData::MaleName(nameIndex);
    if (m_random.Percent(55)) {
        const int second = nameIndex + m_random.Between(1, 30); // never the first name again
        person.secondName = female ? PolishData::FemaleName(second) : PolishData::MaleName(second);
    }
    const std::string_view surname = PolishData::Surname(m_random.Below(1000));
    // Women take the female form of the drawn surname, and 10 % of them a second surname.
    person.surname1 = female ? PolishData::FemaleSurname(surname) : std::string(surname);
    if (female && m_random.Percent(10))
        person.surname2 = PolishData::FemaleSurname(PolishData::Surname(m_random.Below(1000)));
    // Without a shared address, 75 % of persons get a local one.
    person.address = sharedAddress >= 0 ? sharedAddress : NewAddress(m_random.Percent(75));
    AddCorrespondence(person.correspondenceAddress, person.correspondence,
                      person.addressAsSubjectAddress);
    persons.push_back(std::move(person));
    return int(persons.size()) - 1;
}

void EgibModel::AddCorrespondence(int& address, Correspondence& correspondence, bool& viaSubject) {
    // 12 % get a separate non-local correspondence address and 1 % an empty correspondence entry;
    // the other 87 % keep the record's value.
    const int roll = m_random.Below(1000);
    if (roll < 120) {
        correspondence = Correspondence::Present;
        address = NewAddress(false);
    } else if (roll < 130) {
        correspondence = Correspondence::Empty;
    }
    // Only mixed files draw this flag, at 3 %; every other form sets it false.
    viaSubject = form == GenForm::Mixed && m_random.Below(1000) < 30;
}

int EgibModel::PickMarriage() {
    if (!marriages.empty() && m_random.Percent(8))
        return m_random.Below(int(marriages.size()));
    MarriageRec marriage;
    marriage.era = PickEra();
    marriage.spouse2 = NewPerson(false);
    // After NewPerson(false), persons.back() is the husband; the wife shares his address 60 % of
    // the time.
    const int shared = m_random.Percent(60) ? persons.back().address : -1;
    marriage.spouse3 = NewPerson(true, shared);
    // The wife takes her husband's surname.
    PersonRec& wife = persons.back();
    const PersonRec& husband = persons[std::size_t(marriage.spouse2)];
    // Overwrites the surname NewPerson drew for her; a second surname drawn there stays.
    wife.surname1 = PolishData::FemaleSurname(husband.surname1);
    const int count = int(marriages.size());
    // The second and third marriages always get the missing and absent flags, so any file with
    // three marriages has both; later ones get them at 4 % and 2 %.
    marriage.spouse3Missing = count == 1 || (count > 2 && m_random.Percent(4));
    marriage.spouse3Absent = count == 2 || (count > 2 && m_random.Percent(2));
    marriages.push_back(marriage);
    return count;
}

int EgibModel::PickInstitution() {
    // Once the fixed twelve exist, 90 % of calls reuse any existing institution, fixed ones
    // included.
    if (int(institutions.size()) >= kFixedInstitutions && m_random.Percent(90))
        return m_random.Below(int(institutions.size()));
    const int index = int(institutions.size());
    const PolishData::Town& town =
        PolishData::TownAt(index < kFixedInstitutions ? unitTown : m_random.Below(100));
    InstitutionRec institution;
    institution.era = PickEra();
    institution.name =
        Fill(Fill(PolishData::InstitutionPattern(index), "%1", town.name), "%2", town.county);
    institution.shortName =
        institution.name.substr(0, std::min<std::size_t>(40, institution.name.size()));
    // The unit's own institutions sit in its town.
    institution.address = NewAddress(false, index < kFixedInstitutions ? unitTown : -1);
    AddCorrespondence(institution.correspondenceAddress, institution.correspondence,
                      institution.addressAsSubjectAddress);
    // An institution left with Correspondence::None gets a non-local correspondence address a
    // quarter of the time.
    if (institution.correspondence == Correspondence::None && m_random.Percent(25)) {
        institution.correspondence = Correspondence::Present;
        institution.correspondenceAddress = NewAddress(false);
    }
    institutions.push_back(std::move(institution));
    return index;
}

int EgibModel::NewGroup() {
    GroupRec group;
    group.era = PickEra();
    const int index = int(groups.size());
    const std::string street = std::string(PolishData::Street(m_random.Below(1000))) + ' ' +
                               std::to_string(m_random.Between(1, 60));
    // A random precinct name replaces %3, and the street with a house number of 1–60 replaces %4.
    group.name = Fill(Fill(PolishData::GroupPattern(index), "%3",
                           precincts[std::size_t(m_random.Below(int(precincts.size())))].name),
                      "%4", street);
    group.address = NewAddress(true);
    groups.push_back(std::move(group));
    return index;
}

// A local address is in one of the unit's villages, usually without a street; the others are
// in towns, with a street and now and then a flat.
int EgibModel::NewAddress(bool local, int townIndex) {
    AddressRec address;
    address.era = PickEra();
    if (local) {
        // A local address takes the unit town's postal code but uses a precinct name as its town.
        const PolishData::Town& town = PolishData::TownAt(unitTown);
        address.townIndex = unitTown;
        address.town = precincts[std::size_t(m_random.Below(int(precincts.size())))].name;
        address.postalCode = town.postalCode;
        if (m_random.Percent(30))
            address.street = PolishData::Street(m_random.Below(1000));
    } else {
        // Other addresses use the given town or one drawn from 0–999; the street is always set and
        // 35 % have a flat.
        address.townIndex = townIndex >= 0 ? townIndex : m_random.Below(1000);
        const PolishData::Town& town = PolishData::TownAt(address.townIndex);
        address.town = town.name;
        address.postalCode = town.postalCode;
        address.street = PolishData::Street(m_random.Below(1000));
        if (m_random.Percent(35))
            address.flat = std::to_string(m_random.Between(1, 120));
    }
    address.number = std::to_string(m_random.Between(1, 140));
    if (m_random.Percent(10))
        address.number += char('A' + m_random.Below(4));
    addresses.push_back(std::move(address));
    return int(addresses.size()) - 1;
}

std::string EgibModel::ParcelId(int parcel) const {
    const ParcelRec& record = parcels[std::size_t(parcel)];
    // For example, precinct "140311_2.0001" and parcel "4/1" give "140311_2.0001.4/1".
    return precincts[std::size_t(record.precinct)].id + '.' + record.number;
}

std::string EgibModel::RegistrationUnitId(int unit) const {
    const RegistrationUnitRec& record = registrationUnits[std::size_t(unit)];
    // Unit 3 of that precinct gives "140311_2.0001.G3".
    return precincts[std::size_t(record.precinct)].id + ".G" + std::to_string(record.number);
}

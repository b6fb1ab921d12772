#pragma once

#include "GenOptions.h"
#include "GenRandom.h"

#include <cstdint>
#include <string>
#include <vector>

// The spelling generation of one record: which element and property names it is written with.
enum class Era : std::uint8_t { Y2015, Y2021, Y2024 };

enum class ShareKind : std::uint8_t { Ownership, Holding, Management, Lease };
enum class SubjectKind : std::uint8_t { Person, Marriage, Institution, Group };

// A correspondence address element: none, one that points at an address, or one left empty
// (nilReason) so that the residence address counts.
enum class Correspondence : std::uint8_t { None, Present, Empty };

struct PrecinctRec {
    std::string id; // 13 characters: unit "TTTTTT_T" + "." + four digits
    std::string name;
};

struct ParcelRec {
    int precinct = 0;
    std::string number; // "215", "26/35"
    int registrationUnit = 0;
    int vertices = 4;
    int buildings = 0;
    int cellX = 0;
    int cellY = 0;
    std::string kw;
    bool electronicKw = false; // numerElektronicznejKW instead of numerKW
    Era era = Era::Y2015;
};

struct RegistrationUnitRec {
    int precinct = 0;
    int number = 0;
    int firstShare = 0;
    int shareCount = 0;
    bool inlined = false; // 1.10: written inside its first share instead of on its own
    Era era = Era::Y2015;
};

struct ShareRec {
    ShareKind kind = ShareKind::Ownership;
    SubjectKind subject = SubjectKind::Person;
    int subjectIndex = 0;
    int registrationUnit = 0;
    int numerator = 1;
    int denominator = 1;
    Era era = Era::Y2015;
};

struct PersonRec {
    bool female = false;
    std::string firstName;
    std::string secondName;
    std::string surname1;
    std::string surname2;
    int address = -1;
    int correspondenceAddress = -1;
    Correspondence correspondence = Correspondence::None;
    bool addressAsSubjectAddress = false; // egb:adresPodmiotu instead of the person's own names
    Era era = Era::Y2015;
};

struct MarriageRec {
    int spouse2 = 0;
    int spouse3 = 0;
    bool spouse3Missing = false; // refers to a person the file does not hold
    bool spouse3Absent = false;  // no egb:osobaFizyczna3 element at all
    Era era = Era::Y2015;
};

struct InstitutionRec {
    std::string name;
    std::string shortName;
    int address = -1;
    int correspondenceAddress = -1;
    Correspondence correspondence = Correspondence::None;
    bool addressAsSubjectAddress = false;
    Era era = Era::Y2015;
};

struct GroupRec {
    std::string name;
    int address = -1;
    Era era = Era::Y2015;
};

struct AddressRec {
    std::string town;
    int townIndex = 0; // county and commune come from it
    std::string postalCode;
    std::string street;
    std::string number;
    std::string flat;
    Era era = Era::Y2015;
};

// Everything the generated file says about land and owners, decided before writing so that
// every reference has its target. Map features (geometry, points, labels) are not held here:
// the writer derives them from the parcel records.
class EgibModel {
public:
    explicit EgibModel(const GenOptions& options);

    std::string unitCode; // "100803_2"
    int unitTown = 0;     // index into the town list
    std::string space;    // "PL.PZGiK.179.EGiB"
    GenForm form = GenForm::Mixed;
    std::vector<PrecinctRec> precincts;
    std::vector<ParcelRec> parcels;
    std::vector<RegistrationUnitRec> registrationUnits;
    std::vector<ShareRec> shares;
    std::vector<PersonRec> persons;
    std::vector<MarriageRec> marriages;
    std::vector<InstitutionRec> institutions;
    std::vector<GroupRec> groups;
    std::vector<AddressRec> addresses;

    std::string ParcelId(int parcel) const;
    std::string RegistrationUnitId(int unit) const;
    bool HasManagementAndLease() const; // the 1.8 and 1.10 schemas have neither

private:
    void MakeUnit();
    void MakePrecincts(int count);
    void MakeParcels(int count);
    void MakeRegistrationUnits();
    void MakeSharesOf(int unit);
    void AddShare(int unit, ShareKind kind, SubjectKind subject, int index, int num, int den);
    void AddCoOwners(int unit, int count);
    void AddOwnersWithOthers(int unit, ShareKind otherKind);
    int PickPerson();
    int NewPerson(bool female, int sharedAddress = -1);
    int PickMarriage();
    int PickInstitution();
    int NewGroup();
    int NewAddress(bool local, int townIndex = -1);
    void AddCorrespondence(int& address, Correspondence& form, bool& viaSubject);
    Era PickEra();
    std::string MakeKw();

    GenRandom m_random;
    int m_firstNewPerson = 0;
};

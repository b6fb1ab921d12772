/*
 * Writes the owner side of the register as GML features: marriages, persons, institutions, groups,
 * registration units, shares and addresses. Each public method walks one vector of the model and
 * writes one feature per record through the FeatureWriter helpers Begin, Ref and End. The record's
 * own era chooses the element names, the order of properties and whether empty values become nil
 * markers or are left out. Shares tie a subject to a registration unit: eras other than Y2024 wrap
 * the references in nested elements, while Y2024 refers directly and can write a unit inline, so
 * RegistrationUnits skips the inlined units.
 */
#include "OwnerWriter.h"

#include "PolishData.h"

#include <QString>

namespace {

// The four names that vary by share kind and era: the feature element, the property naming the
// subject, the property naming the unit, and the property holding the kind of right.
struct ShareNames {
    std::string_view element;
    std::string_view subject; // podmiot...
    std::string_view object;  // przedmiot...
    std::string_view right;   // the kind of right
};

// Element names of the share kinds: the 2015 schema (EGB_UdzialWlasnosci and the "SPLubJST"
// kinds of state and commune land) and the 1.8-1.10 schemas, which have no management or
// lease shares.
ShareNames NamesOf(ShareKind kind, Era era) {
    // Only Y2015 counts as old here; the management names are the same in every era.
    const bool old = era == Era::Y2015;
    switch (kind) {
    case ShareKind::Ownership:
        return {old ? "egb:EGB_UdzialWlasnosci" : "egb:EGB_UdzialWeWlasnosci",
                "egb:podmiotUdzialuWlasnosci", "egb:przedmiotUdzialuWlasnosci", "egb:rodzajPrawa"};
    case ShareKind::Holding:
        return {old ? "egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST" : "egb:EGB_UdzialWeWladaniu",
                "egb:podmiotUdzialuWeWladaniu", "egb:przedmiotUdzialuWladania",
                "egb:rodzajWladania"};
    case ShareKind::Management:
        return {"egb:EGB_UdzialGospodarowaniaNieruchomosciaSPLubJST", "egb:podmiotUdzialuGZ",
                "egb:przedmiotUdzialuGZ1", "egb:rodzajUprawnien"};
    // Lease falls to the return after the switch, which also covers any value outside the listed
    // kinds, so every path returns names.
    case ShareKind::Lease:
        break;
    }
    return {"egb:EGB_UdzialDzierzawy", "egb:podmiotUdzialuDzierzawy",
            "egb:przedmiotUdzialuDzierzawy", "egb:rodzajDzierzawy"};
}

// The property inside EGB_Podmiot that refers to the subject; Y2015 uses the numbered names, and
// the group name is the same in every era.
std::string_view SubjectChild(SubjectKind kind, Era era) {
    const bool old = era == Era::Y2015;
    switch (kind) {
    case SubjectKind::Person:
        return old ? "egb:osobaFizyczna5" : "egb:osobaFizyczna";
    case SubjectKind::Marriage:
        return old ? "egb:malzenstwo4" : "egb:malzenstwo";
    case SubjectKind::Institution:
        return old ? "egb:instytucja3" : "egb:instytucja1";
    case SubjectKind::Group:
        break;
    }
    return "egb:podmiotGrupowy";
}

// Chooses the feature kind whose identifier a subject reference points at; Group and any unlisted
// value both give FeatureKind::Group.
FeatureKind FeatureOf(SubjectKind kind) {
    switch (kind) {
    case SubjectKind::Person:
        return FeatureKind::Person;
    case SubjectKind::Marriage:
        return FeatureKind::Marriage;
    case SubjectKind::Institution:
        return FeatureKind::Institution;
    case SubjectKind::Group:
        break;
    }
    return FeatureKind::Group;
}

// Goes through QString, which reads the text as UTF-8 and upper-cases whole characters, so Polish
// letters with diacritics change case too, not just ASCII bytes.
std::string Upper(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

} // namespace

OwnerWriter::OwnerWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model,
                         std::uint64_t seed)
    : FeatureWriter(out, ids, model, seed) {}

void OwnerWriter::Marriages() {
    for (int i = 0; i < int(m_model.marriages.size()); ++i) {
        const MarriageRec& marriage = m_model.marriages[std::size_t(i)];
        const Era era = marriage.era;
        Begin("egb:EGB_Malzenstwo", FeatureKind::Marriage, i, era);
        // Y2015 puts the status before the spouses, the other eras put it after them.
        if (era == Era::Y2015)
            m_out.Element("egb:status", 34);
        Ref("egb:osobaFizyczna2", FeatureKind::Person, marriage.spouse2, era);
        // A missing third spouse refers to a MissingPerson feature keyed by the marriage's own
        // index; an absent one writes no element; otherwise the referenced person is written.
        if (marriage.spouse3Missing)
            Ref("egb:osobaFizyczna3", FeatureKind::MissingPerson, i, era);
        else if (!marriage.spouse3Absent)
            Ref("egb:osobaFizyczna3", FeatureKind::Person, marriage.spouse3, era);
        if (era != Era::Y2015)
            m_out.Element("egb:status", 34);
        End("egb:EGB_Malzenstwo");
    }
}

// Obviously synthetic: a PESEL number whose month is 00 belongs to nobody.
std::string OwnerWriter::Pesel(int index) const {
    // Adding 10000000 to a value below 90000000 always gives eight digits; index 5 gives 10000005
    // and the result 001000000005.
    const std::string digits = std::to_string(10000000 + index % 90000000);
    return "00" + digits.substr(0, 2) + "00" + digits.substr(2);
}

void OwnerWriter::Persons() {
    for (int i = 0; i < int(m_model.persons.size()); ++i)
        Person(i);
}

void OwnerWriter::Person(int index) {
    const PersonRec& person = m_model.persons[std::size_t(index)];
    const Era era = person.era;
    GenRandom random = RandomFor(FeatureKind::Person, index);
    // Only Y2021 writes surnames in upper case; the other eras keep the stored spelling.
    const std::string surname1 = era == Era::Y2021 ? Upper(person.surname1) : person.surname1;
    const std::string surname2 = era == Era::Y2021 ? Upper(person.surname2) : person.surname2;
    // The father's name is drawn before the mother's from the person's own random stream, so
    // swapping these two lines changes the names written for every person.
    const std::string_view father = PolishData::MaleName(random.Below(1000));
    const std::string_view mother = PolishData::FemaleName(random.Below(1000));
    Begin("egb:EGB_OsobaFizyczna", FeatureKind::Person, index, era);
    m_out.Element("egb:pierwszeImie", person.firstName);
    m_out.Element("egb:pierwszyCzlonNazwiska", surname1);
    // Y2015 writes sex, status and PESEL first and marks empty name parts as nil "inapplicable";
    // the other eras leave empty parts out and put PESEL, sex and status last.
    if (era == Era::Y2015) {
        m_out.Element("egb:plec", person.female ? 2 : 1).Element("egb:status", 1);
        m_out.Element("egb:pesel", Pesel(index));
        if (surname2.empty())
            m_out.Nil("egb:drugiCzlonNazwiska", "inapplicable");
        else
            m_out.Element("egb:drugiCzlonNazwiska", surname2);
        if (person.secondName.empty())
            m_out.Nil("egb:drugieImie", "inapplicable");
        else
            m_out.Element("egb:drugieImie", person.secondName);
        m_out.Element("egb:imieMatki", mother).Element("egb:imieOjca", father);
    } else {
        if (!surname2.empty())
            m_out.Element("egb:drugiCzlonNazwiska", surname2);
        if (!person.secondName.empty())
            m_out.Element("egb:drugieImie", person.secondName);
        m_out.Element("egb:imieOjca", father).Element("egb:imieMatki", mother);
        m_out.Element("egb:pesel", Pesel(index));
        m_out.Element("egb:plec", person.female ? 2 : 1).Element("egb:status", 1);
    }
    PersonAddresses(person);
    End("egb:EGB_OsobaFizyczna");
}

// Present writes a reference to the given address, Empty writes a nil with reason "unknown", and
// any other value writes nothing.
void OwnerWriter::CorrespondenceElement(std::string_view property, Correspondence correspondence,
                                        int address, Era era) {
    if (correspondence == Correspondence::Present)
        Ref(property, FeatureKind::Address, address, era);
    else if (correspondence == Correspondence::Empty)
        m_out.Nil(property, "unknown");
}

void OwnerWriter::PersonAddresses(const PersonRec& person) {
    const Era era = person.era;
    // A single subject address replaces every other address property in all eras.
    if (person.addressAsSubjectAddress) {
        Ref("egb:adresPodmiotu", FeatureKind::Address, person.address, era);
        return;
    }
    if (era == Era::Y2024) {
        // 1.10: the permanent-residence address plays the correspondence role.
        Ref("egb:adresZameldowania", FeatureKind::Address, person.address, era);
        // In Y2024 an Empty correspondence writes nothing, unlike the older eras, which write a
        // nil.
        if (person.correspondence == Correspondence::Present)
            Ref("egb:adresStalegoPobytu", FeatureKind::Address, person.correspondenceAddress, era);
        return;
    }
    Ref("egb:adresOsobyFizycznej", FeatureKind::Address, person.address, era);
    CorrespondenceElement(era == Era::Y2015 ? "egb:adresDoKoresOsobyFiz"
                                            : "egb:adresKorespondencyjnyOF",
                          person.correspondence, person.correspondenceAddress, era);
}

void OwnerWriter::Institutions() {
    for (int i = 0; i < int(m_model.institutions.size()); ++i)
        Institution(i);
}

void OwnerWriter::Institution(int index) {
    const InstitutionRec& institution = m_model.institutions[std::size_t(index)];
    const Era era = institution.era;
    // 7919 times the index, reduced below 899999999, plus 100000000 gives nine digits for
    // non-negative products; index 2 gives 15838 and REGON 100015838.
    const std::string regon = std::to_string(100000000 + index * 7919 % 899999999);
    Begin("egb:EGB_Instytucja", FeatureKind::Institution, index, era);
    // Y2015 puts the status before the names and a nil NIP after the REGON; the other eras put the
    // status where the NIP would be.
    if (era == Era::Y2015)
        m_out.Element("egb:status", 12);
    m_out.Element("egb:nazwaPelna", institution.name);
    m_out.Element("egb:nazwaSkrocona", institution.shortName);
    m_out.Element("egb:regon", regon);
    if (era == Era::Y2015)
        m_out.Nil("egb:nip", "unknown");
    else
        m_out.Element("egb:status", 12);
    // Y2024 has only the seat address; the older eras add the correspondence property.
    if (institution.addressAsSubjectAddress) {
        Ref("egb:adresPodmiotu", FeatureKind::Address, institution.address, era);
    } else if (era == Era::Y2024) {
        Ref("egb:adresSiedziby", FeatureKind::Address, institution.address, era);
    } else {
        Ref("egb:adresInstytucji", FeatureKind::Address, institution.address, era);
        CorrespondenceElement(era == Era::Y2015 ? "egb:adresDoKoresInstytucji"
                                                : "egb:adresKorespondencyjnyI",
                              institution.correspondence, institution.correspondenceAddress, era);
    }
    End("egb:EGB_Instytucja");
}

void OwnerWriter::Groups() {
    for (int i = 0; i < int(m_model.groups.size()); ++i)
        Group(i);
}

void OwnerWriter::Group(int index) {
    const GroupRec& group = m_model.groups[std::size_t(index)];
    const Era era = group.era;
    Begin("egb:EGB_PodmiotGrupowy", FeatureKind::Group, index, era);
    m_out.Element("egb:nazwaPelna", group.name).Element("egb:status", 21);
    // The group's address property is named by era: seat in Y2024, group address before that.
    Ref(era == Era::Y2024 ? "egb:adresSiedziby" : "egb:adresPodmiotuGrupowego",
        FeatureKind::Address, group.address, era);
    End("egb:EGB_PodmiotGrupowy");
}

void OwnerWriter::RegistrationUnits() {
    for (int i = 0; i < int(m_model.registrationUnits.size()); ++i) {
        const RegistrationUnitRec& unit = m_model.registrationUnits[std::size_t(i)];
        // Inlined units are written inside their first share by DirectShare, so writing them here
        // too would duplicate the feature.
        if (unit.inlined)
            continue;
        Begin("egb:EGB_JednostkaRejestrowaGruntow", FeatureKind::RegistrationUnit, i, unit.era);
        RegistrationUnitBody(i, unit.era);
        End("egb:EGB_JednostkaRejestrowaGruntow");
    }
}

// Shared by the standalone units and the units written inline in a share, so both carry the same
// identifier, registration group and precinct reference.
void OwnerWriter::RegistrationUnitBody(int index, Era era) {
    const RegistrationUnitRec& unit = m_model.registrationUnits[std::size_t(index)];
    m_out.Element("egb:idJednostkiRejestrowej", m_model.RegistrationUnitId(index));
    // Y2015 names the subgroup "7.1"; later eras name the group "7".
    m_out.Element(era == Era::Y2015 ? "egb:podgrupaRej" : "egb:grupaRejestrowa",
                  era == Era::Y2015 ? "7.1" : "7");
    Ref("egb:lokalizacjaJRG", FeatureKind::Precinct, unit.precinct, era);
}

void OwnerWriter::Shares() {
    for (int i = 0; i < int(m_model.shares.size()); ++i)
        Share(i);
}

void OwnerWriter::Share(int index) {
    const ShareRec& share = m_model.shares[std::size_t(index)];
    const ShareNames names = NamesOf(share.kind, share.era);
    Begin(names.element, FeatureKind::Share, index, share.era);
    // The kind of right is always written as 1, followed by the share fraction's numerator and
    // denominator.
    m_out.Element(names.right, 1);
    m_out.Element("egb:licznikUlamkaOkreslajacegoWartoscUdzialu", share.numerator);
    m_out.Element("egb:mianownikUlamkaOkreslajacegoWartoscUdzialu", share.denominator);
    // Only Y2024 refers to the subject and unit directly; Y2015 and Y2021 use the nested form.
    if (share.era == Era::Y2024)
        DirectShare(share, index);
    else
        NestedShare(share, index);
    End(names.element);
}

// 2015 and 1.8: the unit and the subject are nested EGB_JednostkaRejestrowa / EGB_Podmiot
// elements holding the references; the 2015 exporters put the unit first and give the nested
// elements no identifier.
void OwnerWriter::NestedShare(const ShareRec& share, int index) {
    const ShareNames names = NamesOf(share.kind, share.era);
    const bool old = share.era == Era::Y2015;
    // Outside Y2015 the wrapper elements get gml:id values from the InlineUnit and Subject
    // identifier kinds keyed by the share index, so each share has its own pair of wrappers.
    const auto object = [&] {
        m_out.Open(names.object);
        if (old)
            m_out.Open("egb:EGB_JednostkaRejestrowa");
        else
            m_out.Raw("<egb:EGB_JednostkaRejestrowa gml:id=\"jr.")
                .Raw(m_ids.Uuid(FeatureKind::InlineUnit, index))
                .Raw("\">")
                .Newline();
        Ref("egb:JRG", FeatureKind::RegistrationUnit, share.registrationUnit, share.era);
        m_out.Close("egb:EGB_JednostkaRejestrowa").Close(names.object);
    };
    const auto subject = [&] {
        m_out.Open(names.subject);
        if (old)
            m_out.Open("egb:EGB_Podmiot");
        else
            m_out.Raw("<egb:EGB_Podmiot gml:id=\"pdm.")
                .Raw(m_ids.Uuid(FeatureKind::Subject, index))
                .Raw("\">")
                .Newline();
        Ref(SubjectChild(share.subject, share.era), FeatureOf(share.subject), share.subjectIndex,
            share.era);
        m_out.Close("egb:EGB_Podmiot").Close(names.subject);
    };
    // Y2015 writes the validity nils and then the unit before the subject; the later era writes
    // the subject first.
    if (old) {
        m_out.Nil("egb:waznoscOd", "unknown").Nil("egb:waznoscDo", "inapplicable");
        object();
        subject();
    } else {
        subject();
        object();
    }
}

// 1.10: the properties refer to the subject and the unit directly; a unit that is written
// nowhere else sits inline in the first share that names it.
void OwnerWriter::DirectShare(const ShareRec& share, int index) {
    const ShareNames names = NamesOf(share.kind, share.era);
    // The subject always comes first, then either the inline unit or a reference to it.
    SubjectRef(names.subject, share);
    const RegistrationUnitRec& unit =
        m_model.registrationUnits[std::size_t(share.registrationUnit)];
    // Only the share recorded as the unit's first share writes it inline, under the unit's own
    // GmlId; every other share, and every share of a unit that is not inlined, writes a reference.
    if (unit.inlined && unit.firstShare == index) {
        m_out.Open(names.object);
        m_out.Raw("<egb:EGB_JednostkaRejestrowaGruntow gml:id=\"")
            .Raw(m_ids.GmlId(FeatureKind::RegistrationUnit, share.registrationUnit))
            .Raw("\">")
            .Newline();
        RegistrationUnitBody(share.registrationUnit, share.era);
        m_out.Close("egb:EGB_JednostkaRejestrowaGruntow").Close(names.object);
        return;
    }
    Ref(names.object, FeatureKind::RegistrationUnit, share.registrationUnit, share.era);
}

void OwnerWriter::SubjectRef(std::string_view property, const ShareRec& share) {
    Ref(property, FeatureOf(share.subject), share.subjectIndex, share.era);
}

void OwnerWriter::Addresses() {
    for (int i = 0; i < int(m_model.addresses.size()); ++i)
        Address(i);
}

void OwnerWriter::Address(int index) {
    const AddressRec& address = m_model.addresses[std::size_t(index)];
    const Era era = address.era;
    const PolishData::Town& town = PolishData::TownAt(address.townIndex);
    // Y2015 writes one EGB_Adres with a fixed voivodeship, the town's county and commune, and nil
    // TERYT codes marked "template".
    if (era == Era::Y2015) {
        Begin("egb:EGB_Adres", FeatureKind::Address, index, era);
        m_out.Element("egb:wojewodztwo", "mazowieckie").Element("egb:powiat", town.county);
        m_out.Element("egb:gmina", town.commune).Element("egb:kodPocztowy", address.postalCode);
        m_out.Element("egb:miejscowosc", address.town);
        if (!address.flat.empty())
            m_out.Element("egb:nrLokalu", address.flat);
        m_out.Element("egb:numerPorzadkowy", address.number);
        m_out.Nil("egb:terytMiejscowosci", "template").Nil("egb:terytUlicy", "template");
        if (!address.street.empty())
            m_out.Element("egb:ulica", address.street);
        End("egb:EGB_Adres");
        return;
    }
    // Y2021 alternates element names by index: index 10 gives EGB_AdresStalegoPobytu, index 11
    // EGB_AdresZameldowania; Y2024 always uses EGB_AdresPodmiotu.
    const std::string_view element =
        era == Era::Y2024
            ? "egb:EGB_AdresPodmiotu"
            : (index % 5 == 0 ? "egb:EGB_AdresStalegoPobytu" : "egb:EGB_AdresZameldowania");
    Begin(element, FeatureKind::Address, index, era);
    // Y2024 names the country as PL; Y2021 writes an empty kraj element through Raw.
    if (era == Era::Y2024)
        m_out.Element("egb:kraj", "PL");
    else
        m_out.Raw("<egb:kraj/>").Newline();
    m_out.Element("egb:miejscowosc", address.town);
    m_out.Element("egb:kodPocztowy", address.postalCode);
    if (!address.street.empty())
        m_out.Element("egb:ulica", era == Era::Y2021 ? Upper(address.street) : address.street);
    m_out.Element("egb:numerPorzadkowy", address.number);
    if (!address.flat.empty())
        m_out.Element("egb:numerLokalu", address.flat);
    End(element);
}

#include "letters/TemplateParcels.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const TWlasc kKowalski{"OF1", "Jan Kowalski", "Polna 5¦00-950 Warszawa", "Właściciel"};
const TWlasc kNowak{"OF2", "Anna Nowak", "Zalesie 12", "Władający"};
const TWlasc kGmina{"IN1", "GMINA ZGIERZ", "Plac Jana Pawła II 16¦95-100 Zgierz", "Właściciel"};
const TWlasc kNoId{"", "Spółka bez identyfikatora", "", "Właściciel"};

// The addressees of each parcel identifier as a loader gives them (appending only those the
// list does not hold yet), and how often each parcel was asked for.
struct Register {
    QHash<QString, TWlascList> owners;
    mutable QHash<QString, int> asked;

    AddresseeLoader Loader() const {
        return [this](TWlascList& list, const QString& parcelId) {
            ++asked[parcelId];
            for (const TWlasc& owner : owners.value(parcelId))
                if (!list.ContainsId(owner.Id))
                    list.append(owner);
        };
    }
};

// The parcel list of a template: 1 and 3 share Kowalski, 2 is listed twice, 4 has an owner
// without an identifier and nobody else.
const TDzialki kParcels{{"Zalesie", "1", "KW1", "P1", "D"},   {"Zalesie", "2", "", "P2", "S"},
                        {"Zalesie", "3", "KW3", "P3", "D"},   {"Zalesie", "2", "", "P2", "S"},
                        {"Zalesie", "4/1", "KW4", "P4", "S"}, {"Zalesie", "5", "", "P5", "S"}};

Register TheRegister() {
    return {{{"P1", {kKowalski, kNowak}},
             {"P2", {kGmina, kKowalski}},
             {"P3", {kNowak, kKowalski}},
             {"P4", {kNoId}},
             {"P5", {}}},
            {}};
}

// The addressee list as a run once made it: one list handed to the loader for every parcel.
TWlascList OneSharedList(const TDzialki& parcels, const AddresseeLoader& load) {
    TWlascList list;
    for (const TDzialka& parcel : parcels)
        load(list, parcel.Id);
    return list;
}

TEST(TemplateParcelsTest, AddresseesInOrderOfFirstAppearanceAsOnOneSharedList) {
    const Register reg = TheRegister();
    const TemplateParcels parcels(kParcels, reg.Loader());
    const TWlascList expected{kKowalski, kNowak, kGmina, kNoId};
    EXPECT_EQ(parcels.Addressees(), expected);
    EXPECT_EQ(parcels.Addressees(), OneSharedList(kParcels, reg.Loader()));
}

TEST(TemplateParcelsTest, EachParcelIsAskedForOnce) {
    const Register reg = TheRegister();
    const TemplateParcels parcels(kParcels, reg.Loader());
    for (int i = 0; i < 20; ++i)
        parcels.ParcelsOf(kKowalski.Id);
    EXPECT_EQ(reg.asked,
              (QHash<QString, int>{{"P1", 1}, {"P2", 2}, {"P3", 1}, {"P4", 1}, {"P5", 1}}))
        << "once per entry of the parcel list, however many letters ask";
}

TEST(TemplateParcelsTest, ParcelsOfEachAddresseeInParcelListOrder) {
    const Register reg = TheRegister();
    const TemplateParcels parcels(kParcels, reg.Loader());
    const std::pair<QString, QString> cases[] = {
        {kKowalski.Id, "1, 2, 3, 2"}, // a parcel listed twice counts twice
        {kNowak.Id, "1, 3"},
        {kGmina.Id, "2, 2"},
        {"", ""},    // the blank letter owns nothing, nor does an owner without an Id
        {"OF9", ""}, // nobody of these parcels
        {"of1", ""}, // identities are compared exactly
    };
    for (const auto& [id, numbers] : cases)
        EXPECT_EQ(parcels.ParcelsOf(id), numbers) << id.toStdString();
}

TEST(TemplateParcelsTest, AParcelNamingItsAddresseeTwiceCountsOnce) {
    // A loader that does not skip what its list holds: the parcel still counts once.
    const AddresseeLoader careless = [](TWlascList& list, const QString&) {
        list.append(kNowak);
        list.append(kNowak);
    };
    const TemplateParcels parcels(
        {{"O", " 7 ", "", "P7", "S"}, {"O", "", "", "P8", "S"}, {"O", "9", "", "P9", "D"}},
        careless);
    EXPECT_EQ(parcels.ParcelsOf(kNowak.Id), "7 , , 9") << "blanks and empty numbers as before";
    EXPECT_EQ(parcels.Addressees(), TWlascList{kNowak});
}

TEST(TemplateParcelsTest, ListsEveryLetterPrintsAlike) {
    const Register reg = TheRegister();
    const TemplateParcels parcels(kParcels, reg.Loader());
    EXPECT_EQ(parcels.Obreb(), "Zalesie");
    EXPECT_EQ(parcels.Divided(), "1, 3");
    EXPECT_EQ(parcels.Neighbouring(), "2, 2, 4/1, 5");
    EXPECT_EQ(parcels.LandRegisters(), "KW1, KW3");

    const TemplateParcels withoutLoader(kParcels, {});
    EXPECT_TRUE(withoutLoader.Addressees().isEmpty());
    EXPECT_EQ(withoutLoader.ParcelsOf(kKowalski.Id), "");
    EXPECT_EQ(withoutLoader.Divided(), "1, 3");

    const TemplateParcels none;
    EXPECT_EQ(none.Obreb(), "");
    EXPECT_EQ(none.Neighbouring(), "");
}

} // namespace

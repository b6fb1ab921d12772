/*
 * Tests LetterFields: the list of field names in the order they are replaced, the text of an empty
 * value, and the values worked out for one addressee. ValuesByName builds a TemplateParcels from a
 * parcel list and a loader, fills a Context with fixed work data, place and date, and pairs each
 * value with the name at the same index. Names and Values must therefore stay the same length and
 * in the same order. The cases trace the parcel lists, land register numbers, address lines and
 * dates for ordinary and edge inputs.
 */
#include "letters/LetterFields.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// Addressees per parcel identifier, as the GML reader would give them.
AddresseeLoader LoaderOf(const QHash<QString, TWlascList>& owners) {
    // The loader appends only owners whose Id is not yet in the list, as the GML reader's
    // accumulating calls do.
    return [owners](TWlascList& list, const QString& parcelId) {
        for (const TWlasc& owner : owners.value(parcelId)) {
            const bool listed = std::any_of(list.cbegin(), list.cend(), [&](const TWlasc& known) {
                return known.Id == owner.Id;
            });
            if (!listed)
                list.append(owner);
        }
    };
}

const TWlasc kKowalski{"OF1", "Jan Kowalski", "ul. Polna 5¦00-950 Warszawa", "Właściciel"};
const TWlasc kNowak{"OF2", "Anna Nowak", "Zalesie 12", "Władający"};

QHash<QString, QString> ValuesByName(const TWlasc& addressee, const TDzialki& parcels,
                                     const AddresseeLoader& loader,
                                     const QString& idRoboty = "GK.1") {
    // The context only points at `resolved`, so `resolved` must outlive the Values call, which it
    // does within this function.
    const TemplateParcels resolved(parcels, loader);
    LetterFields::Context context;
    context.parcels = &resolved;
    context.work = {idRoboty, QDate(2024, 3, 5), QTime(8, 30)};
    context.miejscowosc = "Łódź";
    context.today = QDate(2026, 12, 13);
    const QStringList values = LetterFields::Values(addressee, context);
    QHash<QString, QString> byName;
    // Values come in Names order, so index i of one belongs to index i of the other.
    for (qsizetype i = 0; i < values.size(); ++i)
        byName.insert(LetterFields::Names().at(i), values.at(i));
    return byName;
}

TEST(LetterFieldsTest, NamesAreTheThirteenInReplacementOrder) {
    EXPECT_EQ(LetterFields::Names(),
              QStringList({"MIEJSCOWOSC", "DNIA", "NAZWA", "ADRES1", "ADRES2", "OBREB", "DZIALKI.W",
                           "DZIALKI.D", "DZIALKI.S", "NRUMERKW", "IDROBOTY", "DATA", "GODZ"}));
    EXPECT_EQ(LetterFields::EmptyValue(), "..................");
}

TEST(LetterFieldsTest, ValuesOfAnAddresseeOfTwoParcels) {
    // P1 is listed twice and belongs to Kowalski, as does P3; P2 belongs to Nowak.
    const TDzialki parcels{{"Śródmieście", "12/3", "KW1", "P1", "D"},
                           {"Inny", "45", "", "P2", "D"},
                           {"Inny", "46/1", "KW3", "P3", "S"},
                           {"Inny", "12/3", "KW1", "P1", "D"}};
    const AddresseeLoader loader =
        LoaderOf({{"P1", {kKowalski}}, {"P2", {kNowak}}, {"P3", {kKowalski}}});
    const auto values = ValuesByName(kKowalski, parcels, loader);
    EXPECT_EQ(values["MIEJSCOWOSC"], "Łódź");
    EXPECT_EQ(values["DNIA"], "13.12.2026");
    EXPECT_EQ(values["NAZWA"], "Jan Kowalski");
    EXPECT_EQ(values["ADRES1"], "ul. Polna 5");
    EXPECT_EQ(values["ADRES2"], "00-950 Warszawa");
    // OBREB is the first parcel's obręb, not the addressee's.
    EXPECT_EQ(values["OBREB"], "Śródmieście");
    // DZIALKI.W keeps the parcels of this addressee in list order, whatever their type. DZIALKI.D
    // and DZIALKI.S list every parcel of that type, whoever owns it.
    EXPECT_EQ(values["DZIALKI.W"], "12/3, 46/1, 12/3") << "a parcel listed twice counts twice";
    EXPECT_EQ(values["DZIALKI.D"], "12/3, 45, 12/3");
    EXPECT_EQ(values["DZIALKI.S"], "46/1");
    // The numbers of the divided parcels, in their order. P2 has none, so its empty item stays
    // between the commas.
    EXPECT_EQ(values["NRUMERKW"], "KW1, , KW1");
    EXPECT_EQ(values["IDROBOTY"], "GK.1");
    // The date prints as dd.MM.yyyy and the time as HH:mm, with leading zeros.
    EXPECT_EQ(values["DATA"], "05.03.2024");
    EXPECT_EQ(values["GODZ"], "08:30");
}

TEST(LetterFieldsTest, EdgesOfTheAccumulatedListsAndAddresses) {
    const AddresseeLoader loader = LoaderOf({{"P1", {kNowak}}, {"P2", {kNowak}}});
    const TDzialki neighbours{{"O", "7", "KW7", "P1", "S"}, {"O", "8", "", "P2", "S"}};
    // Neighbours only: there are no divided parcels, so DZIALKI.D and NRUMERKW are empty. A
    // one-line address leaves ADRES2 empty, and these values are not replaced by dots at this
    // level.
    auto values = ValuesByName(kNowak, neighbours, loader, "");
    EXPECT_EQ(values["DZIALKI.D"], "");
    EXPECT_EQ(values["NRUMERKW"], "");
    EXPECT_EQ(values["DZIALKI.S"], "7, 8");
    EXPECT_EQ(values["ADRES1"], "Zalesie 12");
    EXPECT_EQ(values["ADRES2"], "");
    EXPECT_EQ(values["IDROBOTY"], "");

    const TDzialki divided{{"O", "1", "", "P1", "D"}, {"O", "2", "KW1", "P2", "D"}};
    // An empty number on the first divided parcel still leaves its place: ", KW1".
    EXPECT_EQ(ValuesByName(kNowak, divided, loader)["NRUMERKW"], ", KW1");

    // A default addressee matches no owner's Id, yet the parcel-wide fields are still filled.
    const auto blank = ValuesByName(TWlasc{}, divided, loader);
    EXPECT_EQ(blank["NAZWA"], "");
    EXPECT_EQ(blank["DZIALKI.W"], "") << "the empty addressee owns nothing";
    EXPECT_EQ(blank["DZIALKI.D"], "1, 2");
    EXPECT_EQ(blank["OBREB"], "O");

    // Blanks around each address line are trimmed after the split on "¦".
    const TWlasc spaced{"X", "N", "  ul. A 1  ¦  00-001 B  ", "Właściciel"};
    const auto trimmed = ValuesByName(spaced, divided, loader);
    EXPECT_EQ(trimmed["ADRES1"], "ul. A 1");
    EXPECT_EQ(trimmed["ADRES2"], "00-001 B");
    // With no parcels there is no first parcel, so OBREB is empty.
    EXPECT_EQ(ValuesByName(spaced, {}, loader)["OBREB"], "");
}

} // namespace

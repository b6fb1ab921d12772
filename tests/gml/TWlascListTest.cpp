/*
 * Checks TWlascList: records stay in append order, duplicates included, and ContainsId matches an
 * Id exactly, so case and trailing blanks count and the blank record's empty Id is found. clear()
 * drops the identities too, a copy's appends never reach the original, and equality depends on
 * order.
 */
#include "gml/TWlascList.h"

#include <gtest/gtest.h>

namespace {

const TWlasc kKowalski{"OF-1", "Jan Kowalski", "Polna 5¦87-600 Lipno", "Właściciel"};
const TWlasc kNowak{"OF-2", "Anna Nowak", "Kowalewo 12", "Władający"};
const TWlasc kBlank{};

TEST(TWlascListTest, KnowsTheIdentityOfEveryRecordItHolds) {
    TWlascList list{kKowalski};
    list.append(kNowak);
    list.append(kBlank);
    list.append(kKowalski); // append itself does not compare: that is the reader's rule
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.at(1), kNowak);
    EXPECT_EQ(list.last(), kKowalski);
    // "" is found only because kBlank was appended; after clear() it is not.
    const std::pair<QString, bool> cases[] = {{"OF-1", true},  {"OF-2", true},   {"", true},
                                              {"of-1", false}, {"OF-1 ", false}, {"OF-3", false}};
    for (const auto& [id, listed] : cases)
        EXPECT_EQ(list.ContainsId(id), listed) << id.toStdString();

    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.ContainsId("OF-1"));
    EXPECT_FALSE(list.ContainsId(""));
}

TEST(TWlascListTest, CopiesKeepTheirOwnIdentities) {
    const TWlascList original{kKowalski};
    TWlascList copy = original;
    copy.append(kNowak);
    EXPECT_FALSE(original.ContainsId("OF-2"));
    EXPECT_TRUE(copy.ContainsId("OF-2"));
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy, (TWlascList{kKowalski, kNowak}));
    EXPECT_NE(copy, (TWlascList{kNowak, kKowalski})) << "order counts";
}

} // namespace

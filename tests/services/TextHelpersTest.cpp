/*
 * Checks the text helpers against tables of fixed inputs and expected outputs. It covers TSParser
 * splitting on a separator and on line breaks, printf-like FormatText, date and time conversion
 * and its KError failures, file name and parcel text rules, and the choice among three noun forms
 * for a count. Each table states how its edge cases must come out.
 */
#include "services/KError.h"
#include "services/TSParser.h"
#include "services/TextUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(TSParserTest, SplitsAtSeparatorsAndLineBreaks) {
    struct Case {
        QString text;
        QStringList items;
    };
    // Blanks around items are trimmed. A trailing separator adds no item, but a leading or doubled
    // separator keeps an empty item. Empty input gives no items, each line break form ends an
    // item, and control characters are stripped.
    const Case cases[] = {
        {"ul. Polna 5¦00-950 Warszawa", {"ul. Polna 5", "00-950 Warszawa"}},
        {"  ul. Polna 5  ¦  Warszawa ", {"ul. Polna 5", "Warszawa"}},
        {"ul. Polna 5¦", {"ul. Polna 5"}},
        {"¦Warszawa", {"", "Warszawa"}},
        {"a¦¦b", {"a", "", "b"}},
        {"Jan Kowalski", {"Jan Kowalski"}},
        {"", {}},
        {"a\r\nb\nc\rd¦e", {"a", "b", "c", "d", "e"}},
        {"a\r\n", {"a"}},
        {"\tx\x01¦", {"x"}},
    };
    for (const Case& c : cases) {
        const TSParser parser(c.text, QStringLiteral("¦"));
        QStringList items;
        for (int i = 0; i < parser.Count(); ++i)
            items.append(parser.Item(i));
        EXPECT_EQ(items, c.items) << c.text.toStdString();
        // An index past the end returns the given default instead of an item.
        EXPECT_EQ(parser.Item(parser.Count(), "def"), "def");
    }
    EXPECT_EQ(TSParser("a;b,c", ";,").Count(), 3);
}

TEST(FormatTextTest, FormatsLikePrintfAndDropsNull) {
    using TextUtils::FormatText;
    EXPECT_EQ(FormatText("%s%d", {QString(), 3}), "3");
    EXPECT_EQ(FormatText("%03d%03d%03d%03d", {1, 0, 2, 2}), "001000002002");
    EXPECT_EQ(FormatText("%s-%5d|%-4s|%%", {"D", 42, "ab"}), "D-   42|ab  |%");
    // The text "(null)" disappears wherever it stands, in the format as well as in an argument,
    // giving "xyz".
    EXPECT_EQ(FormatText("x(null)y%s", {"(null)z"}), "xyz");
    EXPECT_EQ(FormatText("%s %s", {"one"}), "one ");
}

TEST(DateTimeTextTest, ConvertsBothWaysAndRejectsImpossibleValues) {
    using namespace TextUtils;
    EXPECT_EQ(DateToText(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(TextToDate("31.12.2024"), QDate(2024, 12, 31));
    EXPECT_EQ(TextToDate(""), QDate::currentDate());
    EXPECT_EQ(TimeToText(QTime(8, 30)), "08:30");
    EXPECT_EQ(TextToTime("23:59"), QTime(23, 59));
    EXPECT_EQ(TextToTime(""), QTime(0, 0));
    // Impossible days, a day that is no number, 29 February in a non-leap year and a short form
    // all throw KError.
    for (const char* bad : {"31.02.2024", "00.01.2024", "xx.01.2024", "29.02.2023", "1.1"})
        EXPECT_THROW(TextToDate(bad), KError) << bad;
    EXPECT_EQ(TextToTime("ab:cd"), QTime(0, 0)) << "a part that is no number counts as 0";
    for (const char* bad : {"24:00", "12:60", "-1:00"})
        EXPECT_THROW(TextToTime(bad), KError) << bad;
    try {
        TextToDate("31.02.2024");
    } catch (const KError& error) {
        EXPECT_TRUE(error.Message().contains("31.02.2024"));
    }
}

TEST(FileNameAndParcelTextTest, FollowTheirRules) {
    using namespace TextUtils;
    EXPECT_EQ(ValidFileName("GK/6640:12.2024 a\\b<c>d?e*f|g\"h"), "GK664012.2024 abcdefgh");
    EXPECT_EQ(ParcelNumber("221101_1.0001.34/5"), "34/5");
    EXPECT_EQ(ParcelNumber("221101_1.0001."), "");
    EXPECT_EQ(ParcelNumber("221101_1.0001.7"), "7");
    EXPECT_EQ(ParcelTypeName("D"), "Dzielona");
    EXPECT_EQ(ParcelTypeName("S"), "Sąsiadująca");
    // Codes match case-sensitively; an unknown code comes back followed by "?", so an empty code
    // gives just "?".
    EXPECT_EQ(ParcelTypeName("d"), "d?");
    EXPECT_EQ(ParcelTypeName(""), "?");
    EXPECT_EQ(AddressForScreen("ul. Polna 5¦00-950 Warszawa"), "ul. Polna 5, 00-950 Warszawa");
}

TEST(CountedNounTest, TakesThePolishPluralForm) {
    // Traced from the table: 1 takes the first form; counts ending in 2 to 4 take the second
    // unless they end in 12 to 14 (22, 124); every other count, 0, 5, 12, 101 and 112 included,
    // takes the third.
    const std::pair<int, const char*> cases[] = {
        {0, "0 wierszy"},   {1, "1 wiersz"},      {2, "2 wiersze"},     {4, "4 wiersze"},
        {5, "5 wierszy"},   {12, "12 wierszy"},   {14, "14 wierszy"},   {22, "22 wiersze"},
        {25, "25 wierszy"}, {101, "101 wierszy"}, {112, "112 wierszy"}, {124, "124 wiersze"},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(TextUtils::CountedNoun(count, QStringLiteral("wiersz"), QStringLiteral("wiersze"),
                                         QStringLiteral("wierszy")),
                  QString::fromUtf8(expected))
            << count;
}

} // namespace

/*
 * Checks the update check's rules without a network: day numbers and when an automatic check falls
 * due, version keys and how they compare, the name=value version file and the verdict drawn from a
 * server reply, and the settings and web addresses the check uses. Most tests are tables, each row
 * fed through one function and named in the failure message. The settings test writes through an
 * IniFile in a temporary folder and then reads the file with a fresh IniFile, so it sees only what
 * reached the disk.
 */
#include "core/UpdateCheck.h"
#include "core/ManualFolder.h"
#include "core/UpdateSettings.h"
#include "core/WebAddresses.h"
#include "services/IniFile.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using UpdateCheck::Outcome;

// Day 0 is the first date checked and the count runs in whole days from it, so the step of two to
// the next line fixes where the count starts. AutomaticCheckDue and OstData take these numbers.
TEST(UpdateCheckTest, DayNumbersCountFromTheLastDaysOf1899) {
    EXPECT_EQ(UpdateCheck::DayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(UpdateCheck::DayNumber(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(UpdateCheck::DayNumber(QDate(2024, 1, 1)), 45292);
}

// One row: the interval in days as SprAkualCoDni holds it, how many days before today the last
// check lies, and whether a check is due.
struct DayCase {
    int coDni;
    int daysBack;
    bool due;
};

TEST(UpdateCheckTest, TheAutomaticCheckRunsOnceTheIntervalHasPassed) {
    const int today = UpdateCheck::DayNumber(QDate(2027, 3, 15));
    // A check is due only when the interval is positive and at least that many days have passed.
    // With an interval of 7, a check 7 days back is due and one 6 days back is not; a last check 2
    // days after today is never due.
    const DayCase cases[] = {
        {7, 7, true},     {7, 6, false},    {7, 400, true},    {1, 1, true},
        {1, 0, false},    {0, 7, false},    {0, 50000, false}, // 0 switches the check off
        {-3, 10, false},                                       // so does a negative interval
        {100, 100, true}, {100, 99, false}, {7, -2, false},    // a last check "in the future"
    };
    // today - daysBack turns each row into the last-check day number the function takes.
    for (const DayCase& c : cases)
        EXPECT_EQ(UpdateCheck::AutomaticCheckDue(c.coDni, today - c.daysBack, today), c.due)
            << "SprAkualCoDni " << c.coDni << ", " << c.daysBack << " days back";
    // The default OstData of 0 lies far back: the first start checks.
    EXPECT_TRUE(UpdateCheck::AutomaticCheckDue(7, 0, today));
}

struct KeyCase {
    const char* version;
    const char* key;
};

// Each of the first four dot-separated parts becomes at least three digits, so "1.1" gives 001 001
// 000 000. A part that is not wholly a plain unsigned integer (blanks and signs included) counts
// as 0. A part above 999 makes the key longer than twelve digits.
TEST(UpdateCheckTest, VersionKeysAreTwelveDigitsFromFourParts) {
    const KeyCase cases[] = {
        {"1.0.2.2", "001000002002"},
        {"1.0.2.3", "001000002003"},
        {"1.1", "001001000000"}, // missing parts are 0
        {"2.5.0.0", "002005000000"},
        {"3.0.0.0", "003000000000"},
        {"1.0.2.3 ", "001000002000"}, // a trailing blank makes the last part 0
        {"1.0.2.3\t", "001000002000"},
        {" 1.0.2.3", "000000002003"}, // so does a leading blank on the first
        {"1.x.2.3", "001000002003"},  // a part that is no plain number is 0
        {"1.-1.2.3", "001000002003"},
        {"1.+1.2.3", "001000002003"},
        {"", "000000000000"},
        {"...", "000000000000"},
        {"1.2.3.4.5", "001002003004"}, // a fifth part is not read
        {"1.0002.3.4", "001002003004"},
        {"1.1000.0.0", "0011000000000"},       // a part above 999 takes more digits
        {"99999999999.0.0.0", "000000000000"}, // beyond an integer: 0
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(UpdateCheck::VersionKey(QString::fromUtf8(c.version)), QString::fromUtf8(c.key))
            << c.version;
}

struct NewerCase {
    const char* offered;
    const char* running;
    bool newer;
};

// IsNewer is true only when the offered key is strictly greater than the running one. The "1.1000"
// row shows the keys compare as numbers: 0011000000000 beats 001999999999, although as text "0011"
// sorts below "0019".
TEST(UpdateCheckTest, KeysCompareAsWholeNumbers) {
    const NewerCase cases[] = {
        {"1.0.2.3", "1.0.2.2", true},
        {"1.0.2.2", "1.0.2.2", false},
        {"1.0.2.1", "1.0.2.2", false},
        {"1.0.10.0", "1.0.9.999", true},
        {"1.1", "1.0.2.2", true},
        {"1.1", "1.1.0.0", false},
        // Keys above the range of a signed 32-bit integer still compare in full.
        {"2.5.0.0", "1.0.2.2", true},
        {"3.0.0.0", "2.999.999.999", true},
        {"999.999.999.999", "999.999.999.998", true},
        {"1.0.2.3 ", "1.0.2.2", false}, // 1.0.2.0
        {"1.1000", "1.999.999.999", true},
        {"", "1.0.2.2", false},
        {"0.0.0.0", "", false},
    };
    for (const NewerCase& c : cases)
        EXPECT_EQ(UpdateCheck::IsNewer(QString::fromUtf8(c.offered), QString::fromUtf8(c.running)),
                  c.newer)
            << c.offered << " against " << c.running;
    // Leading zeros do not count: "0001" equals "1", and "000" reads as zero, below 1.
    EXPECT_EQ(UpdateCheck::CompareKeys(QStringLiteral("0001"), QStringLiteral("1")), 0);
    EXPECT_LT(UpdateCheck::CompareKeys(QStringLiteral("000"), QStringLiteral("1")), 0);
}

TEST(UpdateCheckTest, TheVersionFileGivesTheFirstLineOfEachName) {
    // The reply starts with a UTF-8 byte order mark and mixes CRLF, LF and lone CR endings. Names
    // match in any case, the first line of a name wins, and lines with other names, the "#" line
    // among them, give nothing.
    const UpdateCheck::VersionFile values =
        UpdateCheck::ParseVersionFile("\xEF\xBB\xBF"
                                      "# Kartolist\r\n"
                                      "Inne=1\r\n"
                                      "wersja=1.0.3.0\r\n"
                                      "STRONA=https://www.example.com/pobierz\n"
                                      "Wersja=9.9.9.9\r"
                                      "Strona=https://zly.example.com/\n");
    EXPECT_EQ(values.Wersja, u"1.0.3.0");
    EXPECT_EQ(values.Strona, u"https://www.example.com/pobierz");

    // Names are matched as written: a blank before "=" is part of the name.
    const UpdateCheck::VersionFile spaced =
        UpdateCheck::ParseVersionFile("Wersja =1.0.3.0\nStrona= https://a.example.com/\n");
    EXPECT_EQ(spaced.Wersja, u"");
    EXPECT_EQ(spaced.Strona, u" https://a.example.com/");
    // Only the first "=" splits name from value; later ones stay in the value.
    EXPECT_EQ(UpdateCheck::ParseVersionFile("Wersja=1=2\n").Wersja, u"1=2");
}

struct AnswerCase {
    const char* reply;
    Outcome outcome;
    const char* strona;
};

TEST(UpdateCheckTest, AnAnswerNeedsBothValuesAndAWebPage) {
    const AnswerCase cases[] = {
        {"Wersja=1.0.2.3\nStrona=https://www.example.com/k.exe\n", Outcome::Newer,
         "https://www.example.com/k.exe"},
        {"Wersja=1.0.2.2\nStrona=http://www.example.com/\n", Outcome::NotNewer,
         "http://www.example.com/"},
        {"Wersja=1.0.1.9\nStrona=https://www.example.com/\n", Outcome::NotNewer,
         "https://www.example.com/"},
        {"Wersja=1.0.2.3\n", Outcome::NoData, ""},
        {"Strona=https://www.example.com/\n", Outcome::NoData, ""},
        {"Wersja=1.0.2.3\nStrona=\n", Outcome::NoData, ""},
        {"Wersja=\nStrona=https://www.example.com/\n", Outcome::NoData, ""},
        {"Wersja=1.0.2.3\nStrona=file:///C:/Windows/System32/calc.exe\n", Outcome::NoData, ""},
        {"Wersja=1.0.2.3\nStrona=javascript:alert(1)\n", Outcome::NoData, ""},
        {"Wersja=1.0.2.3\nStrona=https://\n", Outcome::NoData, ""},
        {"<html>Not Found</html>", Outcome::NoData, ""},
        {"", Outcome::NoData, ""},
    };
    for (const AnswerCase& c : cases) {
        const UpdateCheck::Answer answer =
            UpdateCheck::Evaluate(QByteArray(c.reply), QStringLiteral("1.0.2.2"));
        EXPECT_EQ(answer.outcome, c.outcome) << c.reply;
        EXPECT_EQ(answer.Strona, QString::fromUtf8(c.strona)) << c.reply;
        // MovesOstData is true for Newer and NotNewer alike, so a reply that offers nothing newer
        // still counts as a check done; NoData does not.
        EXPECT_EQ(answer.MovesOstData(), c.outcome != Outcome::NoData) << c.reply;
    }
}

TEST(UpdateCheckTest, SettingsWriteTheIntervalAndTheDayButNotTheAddresses) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath("Kartolist.ini"));
    // An empty settings file gives the defaults: a check every 7 days, last check day 0, no
    // addresses.
    const UpdateSettings defaults = UpdateSettings::Read(settings);
    EXPECT_EQ(defaults.SprAkualCoDni, 7);
    EXPECT_EQ(defaults.OstData, 0);
    // No update server yet: no address, so no check asks a placeholder host.
    EXPECT_TRUE(defaults.AdresWersji.isEmpty());
    EXPECT_TRUE(defaults.AdresZmian.isEmpty());

    // AdresWersji is read from the TForm_Aktualizacje section when the file holds it.
    settings.WriteString("TForm_Aktualizacje", "AdresWersji", "https://127.0.0.1:4433/w.txt");
    UpdateSettings read = UpdateSettings::Read(settings);
    EXPECT_EQ(read.AdresWersji, u"https://127.0.0.1:4433/w.txt");
    read.SprAkualCoDni = 0;
    read.OstData = 46000;
    read.AdresZmian = QStringLiteral("https://inny.example.com/");
    // Write stores SprAkualCoDni and OstData. The changed AdresZmian is not written, and no
    // "Adresy" section is created.
    read.Write(settings);

    const IniFile reread(settings.Path());
    EXPECT_EQ(reread.ReadInteger("TForm_Aktualizacje", "SprAkualCoDni", -1), 0);
    EXPECT_EQ(reread.ReadInteger("TForm_Aktualizacje", "OstData", -1), 46000);
    EXPECT_FALSE(reread.ValueExists("TForm_Aktualizacje", "AdresZmian"));
    EXPECT_FALSE(reread.SectionExists("Adresy"));
}

TEST(UpdateCheckTest, HelpPagesLieInTheHelpFolder) {
    WebAddresses addresses;
    addresses.AdresPomocy = QStringLiteral("https://pomoc.example.com/kartolist/");
    EXPECT_EQ(addresses.HelpPage(QStringLiteral("opcje")),
              u"https://pomoc.example.com/kartolist/opcje.html");
    // HelpPage joins AdresPomocy, the page name and ".html"; an empty name gives index.html.
    EXPECT_EQ(addresses.HelpPage({}), u"https://pomoc.example.com/kartolist/index.html");
    for (const char* address : {"ftp://example.com/", "mailto:a@example.com", "example.com",
                                "C:\\Program Files\\a.exe", "https:///x", ""})
        EXPECT_FALSE(WebAddresses::IsWebAddress(QString::fromUtf8(address))) << address;
    // Scheme and host may be in any case.
    EXPECT_TRUE(WebAddresses::IsWebAddress(QStringLiteral("HTTPS://Example.COM/x")));
}

// Without settings the program names no maker's page or mail, and its help is the manual
// installed beside it.
TEST(UpdateCheckTest, TheDefaultAddressesNameNoHostOfTheirOwn) {
    const WebAddresses addresses;
    EXPECT_TRUE(addresses.AdresProducenta.isEmpty());
    EXPECT_TRUE(addresses.AdresPoczty.isEmpty());
    // The default AdresPomocy is a file URL whose local path is the manual folder.
    EXPECT_EQ(QUrl(addresses.AdresPomocy).toLocalFile(), ManualFolder::Path());
}

} // namespace

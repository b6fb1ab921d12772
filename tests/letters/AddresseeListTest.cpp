// The addressee list of a run: one row per letter, in the order of the letters, with the lines
// the letters print.
#include "letters/AddresseeList.h"
#include "core/ProjectDocument.h"
#include "letters/LetterRun.h"
#include "letters/RecordedAddressees.h"
#include "rtf/RtfDocument.h"
#include "support/ScriptedDialogs.h"
#include "support/core/FakeParcelSource.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const TWlasc kKowalski{"OF1", "Jan Kowalski", "ul. Polna 5¦95-100 Zgierz", "Właściciel"};
const TWlasc kNowak{"OF2", "Anna Nowak", "Zalesie 12", "Władający"};
const TWlasc kGmina{"IN1", "GMINA ZGIERZ", "Plac Jana Pawła II 16¦95-100 Zgierz", "Właściciel"};
const TWlasc kNoId{"", "Spółka bez identyfikatora", "", "Właściciel"};

const QString kPismo = QStringLiteral("Podziały\\Pismo.rtf");
const QString kWezwanie = QStringLiteral("Wezwanie.rtf");

// Parcel identifiers whose numbers (from the 15th character) are 1, 2, 3.
const QString kP1 = QStringLiteral("041408_2.0001.1");
const QString kP2 = QStringLiteral("041408_2.0001.2");
const QString kP3 = QStringLiteral("041408_2.0001.3");

// Each parcel's addressees as the GML reader gives them (skipping those the list holds).
AddresseeLoader Loader() {
    static const QHash<QString, TWlascList> owners{
        {kP1, {kKowalski, kNowak}}, {kP2, {kGmina, kKowalski}}, {kP3, {kNoId, kNowak}}};
    return [](TWlascList& list, const QString& parcelId) {
        for (const TWlasc& owner : owners.value(parcelId))
            if (!list.ContainsId(owner.Id))
                list.append(owner);
    };
}

AddresseeRow Row(int lp, const TWlasc& who, const QString& line1, const QString& line2,
                 const QString& code, const QString& town, const QString& parcels,
                 const QString& caption) {
    return {lp, who.Nazwa, line1, line2, code, town, parcels, caption};
}

class AddresseeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Each letter prints one line of its values, the attached document another, so that
        // the letters can be read back one by one.
        WriteTemplate(kPismo, "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard "
                              "LIST:\\'abNAZWA\\'bb|\\'abADRES1\\'bb|\\'abADRES2\\'bb|"
                              "\\'abDZIALKI.W\\'bb\\par}");
        WriteTemplate(kWezwanie, "{\\rtf1\\pard WEZWANIE:\\'abNAZWA\\'bb\\par}");
        WriteTemplate("Pouczenie.rtf", "{\\rtf1\\pard POUCZENIE:\\'abNAZWA\\'bb\\par}");
        ParcelList& parcels = m_document.Parcels();
        parcels.Add(kP1, "D", "KW1", kPismo);
        parcels.Add(kP2, "S", "", kWezwanie);
        parcels.Add(kP3, "S", "", kPismo);
        parcels.Add(kP2, "S", "", kPismo);
        m_document.IdRoboty = QStringLiteral("GK.6640.15.2026");
    }

    QString Library() const { return m_dir.filePath("Wzory/"); }

    void WriteTemplate(const QString& reference, const QByteArray& bytes) const {
        const QString path = Library() + QString(reference).replace(u'\\', u'/');
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The "LIST:" lines of the letters of a template, made by the letter run with the empty
    // document and an attached document.
    QStringList LetterLines(const QString& reference) {
        LetterRunInputs inputs{Library(), {}, Loader(), QDate(2027, 1, 12)};
        inputs.settings.DodajPustyDokum = true;
        inputs.settings.DolaczajDokum = QStringLiteral("Pouczenie.rtf");
        const QByteArray letters = LetterRun::Letters(m_document, reference, inputs);
        const QString text = RtfDocument::FromTemplateBytes(letters).PlainText();
        EXPECT_EQ(text.count(QStringLiteral("POUCZENIE:")), text.count(QStringLiteral("LIST:")))
            << "each letter has its attached document";
        QStringList lines;
        static const QRegularExpression line(QStringLiteral("LIST:([^\\n]*)"));
        for (const QRegularExpressionMatch& match : line.globalMatch(text))
            lines.append(match.captured(1));
        return lines;
    }

    QTemporaryDir m_dir;
    ScriptedDialogsScope m_dialogs;
    FakeParcelSource m_source;
    ProjectDocument m_document{m_source, m_dir.filePath("Wzory/")};
};

TEST_F(AddresseeListTest, OneRowPerLetterInTheOrderOfTheLetters) {
    const AddresseeList list = AddresseeList::OfTemplates(m_document, {kPismo}, Loader());
    const QString caption = QStringLiteral("Podziały » Pismo.rtf");
    const QList<AddresseeRow> expected{
        Row(1, kKowalski, "ul. Polna 5", "95-100 Zgierz", "95-100", "Zgierz", "1, 2", caption),
        Row(2, kNowak, "Zalesie 12", "", "", "", "1, 3", caption),
        Row(3, kNoId, "", "", "", "", "", caption),
        Row(4, kGmina, "Plac Jana Pawła II 16", "95-100 Zgierz", "95-100", "Zgierz", "2", caption),
    };
    EXPECT_EQ(list.Rows(), expected);
    EXPECT_EQ(list.IdRoboty(), "GK.6640.15.2026");

    // The letters print the same values in the same order; the empty document's letter comes
    // last and has no row, nor has any attached document.
    const QString dots(18, u'.');
    QStringList rows;
    for (const AddresseeRow& row : list.Rows()) {
        const auto shown = [&](const QString& value) { return value.isEmpty() ? dots : value; };
        rows.append(
            QStringList{shown(row.Nazwa), shown(row.Adres1), shown(row.Adres2), shown(row.Dzialki)}
                .join(u'|'));
    }
    rows.append(QStringList{dots, dots, dots, dots}.join(u'|'));
    EXPECT_EQ(LetterLines(kPismo), rows);
}

TEST_F(AddresseeListTest, TemplatesFollowOneAnotherNumberedOn) {
    const AddresseeList list =
        AddresseeList::OfTemplates(m_document, {kWezwanie, kPismo}, Loader());
    ASSERT_EQ(list.size(), 6);
    QStringList names;
    QList<int> numbers;
    for (const AddresseeRow& row : list.Rows()) {
        names.append(row.Nazwa + u'/' + row.Wzor);
        numbers.append(row.Lp);
    }
    EXPECT_EQ(names,
              (QStringList{"GMINA ZGIERZ/Wezwanie.rtf", "Jan Kowalski/Wezwanie.rtf",
                           "Jan Kowalski/Podziały » Pismo.rtf", "Anna Nowak/Podziały » Pismo.rtf",
                           "Spółka bez identyfikatora/Podziały » Pismo.rtf",
                           "GMINA ZGIERZ/Podziały » Pismo.rtf"}));
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.Rows().at(1).Dzialki, "2") << "the parcels of that template's letter";
    EXPECT_EQ(list.TemplateCaptions(), (QStringList{"Wezwanie.rtf", "Podziały » Pismo.rtf"}));

    const AddresseeList none = AddresseeList::OfTemplates(m_document, {"Inny.rtf"}, Loader());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.TemplateCaptions().isEmpty());
}

// The generate window makes its list from the reader's answers kept during the run.
TEST(RecordedAddresseesTest, ReplaysTheRunsAnswersWithoutAskingAgain) {
    QHash<QString, TWlascList> owners{
        {kP1, {kKowalski, kNowak}}, {kP2, {kGmina, kKowalski}}, {kP3, {kNoId, kNowak}}};
    int asked = 0;
    const AddresseeLoader reader = [&](TWlascList& list, const QString& parcelId) {
        ++asked;
        for (const TWlasc& owner : owners.value(parcelId))
            if (!list.ContainsId(owner.Id))
                list.append(owner);
    };
    const TDzialki parcels{{"O", "1", "", kP1, "D"},
                           {"O", "2", "", kP2, "S"},
                           {"O", "3", "", kP3, "S"},
                           {"O", "2", "", kP2, "S"}};
    const RecordedAddressees answers;
    const TemplateParcels run(parcels, answers.Recording(reader));
    const TemplateParcels direct(parcels, reader);
    EXPECT_EQ(run.Addressees(), direct.Addressees()) << "recording changes no answer";
    EXPECT_EQ(asked, 8);

    owners.clear(); // the reader answers otherwise now (an owner-data replacement, say)
    const TemplateParcels replayed(parcels, answers.Replaying());
    EXPECT_EQ(asked, 8) << "the reader is not asked again";
    EXPECT_EQ(replayed.Addressees(), direct.Addressees());
    for (const TWlasc& addressee : direct.Addressees())
        EXPECT_EQ(replayed.ParcelsOf(addressee.Id), direct.ParcelsOf(addressee.Id));

    // One list for all parcels, as an older run handed it: the same addressees.
    TWlascList shared;
    const AddresseeLoader replay = answers.Replaying();
    for (const TDzialka& parcel : parcels)
        replay(shared, parcel.Id);
    EXPECT_EQ(shared, direct.Addressees());
    TWlascList none;
    replay(none, QStringLiteral("041408_2.0001.99"));
    EXPECT_TRUE(none.isEmpty()) << "a parcel the run never asked about";
}

TEST(AddresseeListSplitTest, ThePostalCodeComesOffTheSecondLineWhereThereIsOne) {
    struct Case {
        const char* line2;
        const char* code;
        const char* town;
    };
    const Case cases[] = {
        {"95-100 Zgierz", "95-100", "Zgierz"},
        {"00-950  Warszawa 1", "00-950", "Warszawa 1"},
        {"99-100", "99-100", ""},             // the code alone
        {"Zgierz", "", "Zgierz"},             // no code: the line is the town
        {"", "", ""},                         // no second line
        {"95100 Zgierz", "", "95100 Zgierz"}, // not a code as the post writes it
        {"95-1000 Zgierz", "", "95-1000 Zgierz"},
        {"95-100Zgierz", "", "95-100Zgierz"}, // no blank after the code
        {"Zgierz 95-100", "", "Zgierz 95-100"},
        {"٩٥-١٠٠ Zgierz", "", "٩٥-١٠٠ Zgierz"}, // digits of another script are no code
    };
    for (const Case& c : cases) {
        QString code = QStringLiteral("x");
        QString town = QStringLiteral("x");
        AddresseeList::SplitPostalCode(QString::fromUtf8(c.line2), code, town);
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.line2;
        EXPECT_EQ(town, QString::fromUtf8(c.town)) << c.line2;
    }
}

} // namespace

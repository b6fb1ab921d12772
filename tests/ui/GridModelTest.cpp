/*
 * Checks the two grid models on a small in-memory setup: how ShownType maps stored parcel types to
 * captions, then the parcel grid's texts, colours, tool tips and header over a ParcelList fed by a
 * FakeParcelSource, and finally the addressee grid's one-line address and its clearing. The parcel
 * model is built before any entry is added. Rows added and checked afterwards still appear in it,
 * so the model follows the ParcelList rather than copying it.
 */
#include "core/ParcelList.h"
#include "support/core/FakeParcelSource.h"
#include "ui/main/AddresseeGridModel.h"
#include "ui/main/ParcelGridModel.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the parameterised ShownType table: the letter kept for a parcel and the caption the
// grid shows for it.
struct ShownCase {
    const char16_t* stored;
    const char16_t* shown;
};

class ShownTypeTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTypeTest, TypeAsShown) {
    EXPECT_EQ(ParcelGridModel::ShownType(QString::fromUtf16(GetParam().stored)),
              QString::fromUtf16(GetParam().shown));
}

// Only the two upper-case letters get full captions. Any other letter, lower-case d included,
// comes back with a question mark appended, so the match is case-sensitive. An empty type stays
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTypeTest,
                         ::testing::Values(ShownCase{u"D", u"Dzielona"},
                                           ShownCase{u"S", u"Sąsiadująca"}, ShownCase{u"d", u"d?"},
                                           ShownCase{u"X", u"X?"}, ShownCase{u"", u""}));

} // namespace

TEST(ParcelGridModelTest, TextsColoursAndHintsOfTheRows) {
    // Template folder for the list. Only A.rtf is written, so the first parcel can be in order;
    // the second row's Gmina\Zawiadomienie.rtf never exists.
    QTemporaryDir templates;
    QFile letter(templates.filePath(QStringLiteral("A.rtf")));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("{\\rtf1 A}");
    letter.close();
    FakeParcelSource source;
    // The fake source knows the precinct of both parcels but holds a verdict only for .129. After
    // Check, that verdict becomes the second row's remarks.
    source.precincts.insert(QStringLiteral("146502_8.0005"), QStringLiteral("Obręb 5"));
    source.verdicts.insert(QStringLiteral("146502_8.0005.129"),
                           QStringLiteral("Nie znaleziono działki. Brak JRG"));
    ParcelList parcels(source, templates.path() + u'/');
    ParcelGridModel model(parcels);
    // Even with no entries the model reports one row, and that blank row has no remarks data at
    // all.
    EXPECT_EQ(model.rowCount(), 1); // the blank row of an empty list
    EXPECT_FALSE(model.index(0, ParcelGridModel::ColUwagi).data().isValid());

    parcels.Add(QStringLiteral("146502_8.0005.123/4"), QStringLiteral("D"), QStringLiteral("KW"),
                QStringLiteral("A.rtf"));
    parcels.Add(QStringLiteral("146502_8.0005.129"), QStringLiteral("S"), {},
                QStringLiteral("Gmina\\Zawiadomienie.rtf"));
    // Check fills the remarks. The first row expects OK in dark green and the second the source's
    // verdict in red (192, 0, 0).
    parcels.Check();
    ASSERT_EQ(model.rowCount(), 2);
    const auto cell = [&model](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };
    EXPECT_EQ(cell(0, ParcelGridModel::ColLp).toString(), u"1");
    EXPECT_EQ(cell(0, ParcelGridModel::ColTyp).toString(), u"Dzielona");
    // A backslash in a template reference is shown as " » " between folder and file.
    EXPECT_EQ(cell(1, ParcelGridModel::ColWzor).toString(), u"Gmina » Zawiadomienie.rtf");
    EXPECT_EQ(cell(0, ParcelGridModel::ColId).toString(), u"146502_8.0005.123/4");
    EXPECT_EQ(cell(0, ParcelGridModel::ColUwagi).toString(), u"OK");
    EXPECT_EQ(cell(0, ParcelGridModel::ColUwagi, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::darkGreen));
    EXPECT_EQ(cell(1, ParcelGridModel::ColUwagi, Qt::ForegroundRole).value<QColor>(),
              QColor(192, 0, 0));
    EXPECT_TRUE(cell(1, ParcelGridModel::ColUwagi).toString().startsWith(u"Nie znaleziono"));
    // The remark's tool tip breaks the verdict into lines after its full stop.
    EXPECT_TRUE(cell(1, ParcelGridModel::ColUwagi, Qt::ToolTipRole).toString().contains(u".\n"));
    EXPECT_EQ(model.headerData(ParcelGridModel::ColNumer, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Nr działki"));
}

TEST(AddresseeGridModelTest, AddressOnOneLine) {
    AddresseeGridModel model;
    // The address field keeps its lines joined by '¦'. The grid shows them on one line, separated
    // by a comma and a space.
    TWlascList list{{QStringLiteral("id1"), QStringLiteral("Jan Kowalski"),
                     QStringLiteral("ul. Polna 1¦00-001 Warszawa"), QStringLiteral("Właściciel")}};
    model.SetAddressees(list);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, AddresseeGridModel::ColLp).data().toString(), u"1");
    EXPECT_EQ(model.index(0, AddresseeGridModel::ColAdres).data().toString(),
              u"ul. Polna 1, 00-001 Warszawa");
    EXPECT_EQ(model.index(0, AddresseeGridModel::ColTyp).data().toString(), u"Właściciel");
    // Clear leaves no rows at all, unlike the parcel grid, which keeps a blank row for an empty
    // list.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

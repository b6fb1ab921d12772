/*
 * Checks that GenerateSettings and GeneralSettings give defaults when read from a settings file
 * that lacks their keys. It also checks that values written by Write come back through a fresh
 * IniFile on the same path, with generate settings stored under the TForm_GenerujRTF section.
 */
#include "core/GeneralSettings.h"
#include "core/GenerateSettings.h"
#include "services/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsTest, MissingKeysGiveDefaultsAndWrittenValuesReadBack) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath("Kartolist.ini"));
    const GenerateSettings defaults = GenerateSettings::Read(settings);
    EXPECT_EQ(defaults.Miejscowosc, "MIEJSCOWOŚĆ");
    EXPECT_EQ(defaults.DolaczajDokum, "");
    EXPECT_FALSE(defaults.DodajPustyDokum);
    const GeneralSettings general = GeneralSettings::Read(settings);
    EXPECT_EQ(general.DefPlikGML, "");
    EXPECT_TRUE(general.AutoPlik);

    // Aggregate order is Miejscowosc, DolaczajDokum, DodajPustyDokum here, and DefPlikGML,
    // OstatniPlik, AutoPlik for the general settings below.
    GenerateSettings changed{"Łódź", "Podziały\\Załącznik.rtf", true};
    changed.Write(settings);
    GeneralSettings changedGeneral{"C:\\dane\\obręb.gml", "Nowy", false};
    changedGeneral.Write(settings);

    const IniFile reread(settings.Path());
    EXPECT_EQ(reread.ReadString("TForm_GenerujRTF", "Miejscowosc", ""), "Łódź");
    const GenerateSettings back = GenerateSettings::Read(reread);
    EXPECT_EQ(back.DolaczajDokum, changed.DolaczajDokum);
    EXPECT_TRUE(back.DodajPustyDokum);
    const GeneralSettings generalBack = GeneralSettings::Read(reread);
    EXPECT_EQ(generalBack.DefPlikGML, changedGeneral.DefPlikGML);
    EXPECT_EQ(generalBack.OstatniPlik, "Nowy");
    EXPECT_FALSE(generalBack.AutoPlik);
}

} // namespace

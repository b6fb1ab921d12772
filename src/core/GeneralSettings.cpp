#include "core/GeneralSettings.h"

#include "services/IniFile.h"

namespace {
const QString kSection = QStringLiteral("Ogolne");
}

GeneralSettings GeneralSettings::Read(const IniFile& settings) {
    const GeneralSettings defaults;
    GeneralSettings read;
    read.DefPlikGML =
        settings.ReadString(kSection, QStringLiteral("DefPlikGML"), defaults.DefPlikGML);
    read.OstatniPlik =
        settings.ReadString(kSection, QStringLiteral("OstatniPlik"), defaults.OstatniPlik);
    read.AutoPlik = settings.ReadBool(kSection, QStringLiteral("AutoPlik"), defaults.AutoPlik);
    return read;
}

void GeneralSettings::Write(IniFile& settings) const {
    IniFile::BatchUpdate batch(settings);
    settings.WriteString(kSection, QStringLiteral("DefPlikGML"), DefPlikGML);
    settings.WriteString(kSection, QStringLiteral("OstatniPlik"), OstatniPlik);
    settings.WriteBool(kSection, QStringLiteral("AutoPlik"), AutoPlik);
}

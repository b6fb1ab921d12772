#include "core/GenerateSettings.h"

#include "services/IniFile.h"

namespace {
const QString kSection = QStringLiteral("TForm_GenerujRTF");
}

GenerateSettings GenerateSettings::Read(const IniFile& settings) {
    const GenerateSettings defaults;
    GenerateSettings read;
    read.Miejscowosc =
        settings.ReadString(kSection, QStringLiteral("Miejscowosc"), defaults.Miejscowosc);
    read.DolaczajDokum =
        settings.ReadString(kSection, QStringLiteral("DolaczajDokum"), defaults.DolaczajDokum);
    read.DodajPustyDokum =
        settings.ReadBool(kSection, QStringLiteral("DodajPustyDokum"), defaults.DodajPustyDokum);
    return read;
}

void GenerateSettings::Write(IniFile& settings) const {
    IniFile::BatchUpdate batch(settings);
    settings.WriteString(kSection, QStringLiteral("Miejscowosc"), Miejscowosc);
    settings.WriteString(kSection, QStringLiteral("DolaczajDokum"), DolaczajDokum);
    settings.WriteBool(kSection, QStringLiteral("DodajPustyDokum"), DodajPustyDokum);
}

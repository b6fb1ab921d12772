/*
 * Reads and writes the letter run's keys of section TForm_GenerujRTF through one key-to-field
 * table shared by reading and writing.
 */
#include "core/GenerateSettings.h"

#include "services/IniKeys.h"

namespace {
const QString kSection = QStringLiteral("TForm_GenerujRTF");

const IniKey<GenerateSettings> kKeys[]{
    {"Miejscowosc", &GenerateSettings::Miejscowosc},
    {"DolaczajDokum", &GenerateSettings::DolaczajDokum},
    {"DodajPustyDokum", &GenerateSettings::DodajPustyDokum},
};
} // namespace

GenerateSettings GenerateSettings::Read(const IniFile& settings) {
    return IniKeys::Read(settings, kSection, kKeys);
}

void GenerateSettings::Write(IniFile& settings) const {
    IniKeys::Write(settings, kSection, *this, kKeys);
}

/*
 * Reads and writes section Ogolne through one table from key names to fields, so both directions
 * always use the same keys.
 */
#include "core/GeneralSettings.h"

#include "services/IniKeys.h"

namespace {
const QString kSection = QStringLiteral("Ogolne");

const IniKey<GeneralSettings> kKeys[]{
    {"DefPlikGML", &GeneralSettings::DefPlikGML},
    {"OstatniPlik", &GeneralSettings::OstatniPlik},
    {"AutoPlik", &GeneralSettings::AutoPlik},
};
} // namespace

GeneralSettings GeneralSettings::Read(const IniFile& settings) {
    return IniKeys::Read(settings, kSection, kKeys);
}

void GeneralSettings::Write(IniFile& settings) const {
    IniKeys::Write(settings, kSection, *this, kKeys);
}

/*
 * Maps section TForm_Aktualizacje onto UpdateSettings through two key tables handed to IniKeys:
 * all four fields are read, and only the interval and the last-check day are written.
 */
#include "core/UpdateSettings.h"

#include "services/IniKeys.h"

namespace {
const QString kSection = QStringLiteral("TForm_Aktualizacje");

const IniKey<UpdateSettings> kReadKeys[]{
    {"SprAkualCoDni", &UpdateSettings::SprAkualCoDni},
    {"OstData", &UpdateSettings::OstData},
    {"AdresWersji", &UpdateSettings::AdresWersji},
    {"AdresZmian", &UpdateSettings::AdresZmian},
};
// The addresses are left out of this table, so Write never stores them and the file holds no copy
// of their defaults.
const IniKey<UpdateSettings> kWrittenKeys[]{
    {"SprAkualCoDni", &UpdateSettings::SprAkualCoDni},
    {"OstData", &UpdateSettings::OstData},
};
} // namespace

UpdateSettings UpdateSettings::Read(const IniFile& settings) {
    return IniKeys::Read(settings, kSection, kReadKeys);
}

void UpdateSettings::Write(IniFile& settings) const {
    IniKeys::Write(settings, kSection, *this, kWrittenKeys);
}

/*
 * Applies the owner-data replacement to one addressee record. It reads and writes the
 * replacement's four fields in settings section ZmianaDanych through IniKeys, with each key bound
 * to a member of TZmianaDanych.
 */
#include "gml/OwnerDataReplacement.h"

#include "services/IniKeys.h"
#include "services/TextUtils.h"

namespace {
const QString kSection = QStringLiteral("ZmianaDanych");

const IniKey<TZmianaDanych> kKeys[]{
    {"NazwaA", &TZmianaDanych::NazwaA},
    {"NazwaB", &TZmianaDanych::NazwaB},
    {"Adres1", &TZmianaDanych::Adres1},
    {"Adres2", &TZmianaDanych::Adres2},
};
} // namespace

namespace OwnerDataReplacement {

void Apply(const TZmianaDanych& replacement, TWlasc& record) {
    if (replacement.NazwaA.isEmpty())
        return;
    // Only the letter case is ignored: "ABC" matches "abc", but "abc " with a trailing space does
    // not.
    if (record.Nazwa.toLower() != replacement.NazwaA.toLower())
        return;
    record.Nazwa = replacement.NazwaB;
    // On a match the address is always overwritten, whatever the record held before.
    record.Adres = TextUtils::JoinNonEmpty(
        replacement.Adres1, QString(TextUtils::kAddressSeparator), replacement.Adres2);
}

TZmianaDanych Read(const IniFile& settings) {
    return IniKeys::Read(settings, kSection, kKeys);
}

void Write(const TZmianaDanych& replacement, IniFile& settings) {
    IniKeys::Write(settings, kSection, replacement, kKeys);
}

} // namespace OwnerDataReplacement

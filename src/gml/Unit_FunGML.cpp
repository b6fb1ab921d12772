#include "gml/Unit_FunGML.h"

#include "gml/FunGMLSteps.h"
#include "gml/GmlId.h"
#include "gml/GmlIndex.h"
#include "gml/GmlLoader.h"
#include "gml/GmlNames.h"
#include "gml/GmlNode.h"
#include "services/IniFile.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/TextUtils.h"
#include "services/Unit_DM.h"

#include <QFileInfo>

#include <array>

using namespace GmlNames;

namespace {

constexpr std::string_view kUnitOfParcel = "egb:JRG2";

// The address elements of the older exports: two correspondence elements (the first present
// one counts), then the seat or residence.
constexpr std::array<std::string_view, 3> kInstitutionAddresses{
    "egb:adresDoKoresInstytucji", "egb:adresKorespondencyjnyI", "egb:adresInstytucji"};
constexpr std::array<std::string_view, 3> kPersonAddresses{
    "egb:adresDoKoresOsobyFiz", "egb:adresKorespondencyjnyOF", "egb:adresOsobyFizycznej"};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

// a + separator + b when both are non-empty, otherwise the one that is there.
QString Join(const QString& a, const QString& separator, const QString& b) {
    if (!a.isEmpty() && !b.isEmpty())
        return a + separator + b;
    return a + b;
}

// The address where the older elements give no reference (the forms of the 1.10 schema).
QString LaterAddress(const TFunGML& gml, pugi::xml_node feature, const char* code,
                     const std::array<std::string_view, 3>& olderNames,
                     std::initializer_list<std::string_view> newerNames) {
    try {
        return FunGMLSteps::AddressOfLaterForms(
            gml, feature, {olderNames[0], olderNames[1], olderNames[2]}, newerNames);
    } catch (const std::exception& error) {
        DM().Report(code, ErrorMessage(error));
        return {};
    }
}

QString SettingsSection() {
    return QStringLiteral("ZmianaDanych");
}

} // namespace

TFunGML::TFunGML() = default;
TFunGML::~TFunGML() = default;

// --- The document ------------------------------------------------------------------------

void TFunGML::OtworzDokumentGML(const QString& path, bool reportMissing) {
    ZamknijDokumentGML();
    if (!QFileInfo::exists(path)) {
        if (reportMissing && !path.isEmpty())
            DM().Report(Loc::UFGML_ODGML_66,
                        QStringLiteral("Brak skojarzonego pliku GML:\r\n") + path, {}, true);
        return;
    }
    auto document = std::make_unique<pugi::xml_document>();
    GmlLoader::Load(path, *document);
    try {
        auto index = std::make_unique<GmlIndex>(document->document_element());
        m_document = std::move(document);
        m_index = std::move(index);
    } catch (const std::bad_alloc&) {
        throw KError(QStringLiteral("Za mało pamięci, aby wczytać plik GML „%1”.").arg(path));
    }
    m_documentElement = m_document->document_element();
    m_fileName = path;
}

void TFunGML::ZamknijDokumentGML() {
    m_documentElement = {};
    m_fileName.clear();
    m_index.reset();
    m_document.reset();
}

// --- Tree helpers ------------------------------------------------------------------------

pugi::xml_node TFunGML::ZnajdzDziecko(pugi::xml_node node, std::string_view name) {
    return GmlNode::Child(node, name);
}

pugi::xml_node TFunGML::ZnajdzDzieckoPoPrefiksie(pugi::xml_node node, std::string_view prefix) {
    return GmlNode::ChildByPrefix(node, prefix);
}

pugi::xml_node TFunGML::ZnajdzSciezke(pugi::xml_node node, std::string_view dottedPath) {
    return GmlNode::Path(node, dottedPath);
}

QString TFunGML::TekstDziecka(pugi::xml_node node, std::string_view name, const QString& def) {
    std::string_view text;
    if (!GmlNode::TextOnly(GmlNode::Child(node, name), text))
        return def;
    return FromUtf8(text);
}

QString TFunGML::Atrybut(pugi::xml_node node, std::string_view name, const QString& def) {
    std::string_view value;
    if (!GmlNode::Attribute(node, name, value))
        return def;
    return FromUtf8(value);
}

QString TFunGML::Odnosnik(pugi::xml_node node, std::string_view name) {
    std::string reference;
    GmlNode::Reference(node, name, reference);
    return FromUtf8(reference);
}

QString TFunGML::NormalizujId(const QString& text) {
    return GmlId::Normalize(text);
}

pugi::xml_node TFunGML::ZnajdzObiektPoId(std::string_view elementName, const QString& id) const {
    return FunGMLSteps::FeatureById(*this, elementName, ToUtf8(id));
}

pugi::xml_node TFunGML::ZnajdzObiektPoPolu(std::string_view elementName, std::string_view property,
                                           const QString& value) const {
    if (!m_index)
        return {};
    try {
        return m_index->FeatureByProperty(elementName, property, ToUtf8(value));
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_XNP3_619, ErrorMessage(error));
        return {};
    }
}

// --- Parcels and owners ------------------------------------------------------------------

void TFunGML::WczytajDzialki(TDzialki& list) const {
    if (!m_index)
        return;
    for (pugi::xml_node_struct* node : m_index->FirstFeatures(kParcel)) {
        try {
            const pugi::xml_node parcel(node);
            TDzialka record;
            record.Id = TekstDziecka(parcel, "egb:idDzialki");
            record.Obreb = NazwaObrebu(record.Id);
            record.Numer = TextUtils::ParcelNumber(record.Id);
            record.NrKW = TekstDziecka(parcel, "egb:numerKW");
            if (record.NrKW.isEmpty())
                record.NrKW = TekstDziecka(parcel, "egb:numerElektronicznejKW");
            list.append(std::move(record));
        } catch (const std::exception& error) {
            DM().Report(Loc::UFGML_WD_88, ErrorMessage(error), {}, true);
            return;
        }
    }
}

QString TFunGML::NazwaObrebu(const QString& parcelId) const {
    const pugi::xml_node precinct =
        ZnajdzObiektPoPolu(kPrecinct, "egb:idObrebu", parcelId.left(13));
    return TekstDziecka(precinct, "egb:nazwaWlasna");
}

QString TFunGML::TestujDzialke(const QString& parcelId) const {
    QString verdict;
    try {
        const pugi::xml_node parcel = FunGMLSteps::Parcel(*this, parcelId);
        if (!parcel) {
            verdict = QStringLiteral("Nie znaleziono działki '%1'.").arg(parcelId);
        } else if (const pugi::xml_node unit = ZnajdzDziecko(parcel, kUnitOfParcel); !unit) {
            verdict = QStringLiteral("Nie znaleziono noda 'egb:JRG2'.");
        } else if (Odnosnik(unit, GmlNode::kHref).isEmpty()) {
            verdict = QStringLiteral("Nie znaleziono atrybutu 'egb:JRG2.xlink:href'.");
        }
    } catch (const std::exception& error) {
        const QString message = ErrorMessage(error);
        verdict += u' ' + message;
        DM().Report(Loc::UFGML_TD_173, message);
    }
    return verdict.trimmed();
}

void TFunGML::WczytajWlascicieli(TWlascList& list, const QString& parcelId) const {
    std::string unit;
    try {
        const pugi::xml_node parcel = FunGMLSteps::Parcel(*this, parcelId);
        const pugi::xml_node unitProperty = ZnajdzDziecko(parcel, kUnitOfParcel);
        if (!parcel || !unitProperty)
            return;
        GmlNode::Reference(unitProperty, GmlNode::kHref, unit);
        if (unit.empty())
            return;
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_WW1_210, ErrorMessage(error));
        return;
    }
    try {
        FunGMLSteps::ScanShares(*this, list, unit);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_WW2_248, ErrorMessage(error));
    }
}

void TFunGML::DodajPodmiot(TWlascList& list, pugi::xml_node subject, const QString& label) const {
    if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, "egb:instytucja")) {
        if (const pugi::xml_node institution = FunGMLSteps::Pointed(*this, property, kInstitution))
            FunGMLSteps::AddInstitution(*this, list, institution, label);
    }
    if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, "egb:malzenstwo")) {
        if (const pugi::xml_node marriage = FunGMLSteps::Pointed(*this, property, kMarriage))
            FunGMLSteps::AddSpouses(*this, list, marriage, label);
    }
    if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, "egb:osobaFizyczna")) {
        if (const pugi::xml_node person = FunGMLSteps::Pointed(*this, property, kPerson))
            FunGMLSteps::AddPerson(*this, list, person, label);
    }
    // Group subjects and land communities: one addressee each, after the subject kinds above.
    const std::pair<std::string_view, std::string_view> groups[] = {
        {"egb:podmiotGrupowy", kGroup}, {"egb:wspolnotaGruntowa", kCommunity}};
    for (const auto& [prefix, featureName] : groups) {
        if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, prefix)) {
            if (const pugi::xml_node group = FunGMLSteps::Pointed(*this, property, featureName))
                FunGMLSteps::AddGroup(*this, list, group, label);
        }
    }
}

void TFunGML::DodajWlasciciela(TWlascList& list, TWlasc record) const {
    if (list.ContainsId(record.Id))
        return;
    ZamienDaneWlasciciela(record);
    list.append(std::move(record));
}

// --- Addresses and names -----------------------------------------------------------------

QString TFunGML::AdresPodmiotu(pugi::xml_node feature) const {
    try {
        QString address;
        if (const pugi::xml_node property = ZnajdzDziecko(feature, "egb:adresPodmiotu"))
            return FunGMLSteps::AddressOfElement(*this, property, address) ? address : QString();
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_AP_469, ErrorMessage(error));
    }
    if (GmlNode::NameIs(feature, kInstitution)) {
        const QString reference = AdresInstytucji(feature);
        if (!reference.isEmpty())
            return ZlozAdres(reference);
        return LaterAddress(*this, feature, Loc::UFGML_AI_455, kInstitutionAddresses,
                            {"egb:adresSiedziby"});
    }
    if (GmlNode::NameIs(feature, kPerson)) {
        const QString reference = AdresOsoby(feature);
        if (!reference.isEmpty())
            return ZlozAdres(reference);
        return LaterAddress(*this, feature, Loc::UFGML_AO_425, kPersonAddresses,
                            {"egb:adresStalegoPobytu", "egb:adresZameldowania"});
    }
    if (GmlNode::NameIs(feature, kGroup) || GmlNode::NameIs(feature, kCommunity)) {
        try {
            return FunGMLSteps::FirstAddress(
                *this, feature,
                {"egb:adresSiedziby", "egb:adresKorespondencyjnyPG", "egb:adresPodmiotuGrupowego"});
        } catch (const std::exception& error) {
            DM().Report(Loc::UFGML_AP_469, ErrorMessage(error));
        }
    }
    return {};
}

QString TFunGML::AdresInstytucji(pugi::xml_node feature) const {
    try {
        return FunGMLSteps::AddressReference(feature,
                                             {kInstitutionAddresses[0], kInstitutionAddresses[1]},
                                             kInstitutionAddresses[2]);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_AI_455, ErrorMessage(error));
        return {};
    }
}

QString TFunGML::AdresOsoby(pugi::xml_node feature) const {
    try {
        return FunGMLSteps::AddressReference(feature, {kPersonAddresses[0], kPersonAddresses[1]},
                                             kPersonAddresses[2]);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_AO_425, ErrorMessage(error));
        return {};
    }
}

bool TFunGML::ZnajdzAdres(const QString& reference, TCzesciAdresu& parts) const {
    if (!m_index)
        return false;
    const pugi::xml_node address = m_index->AddressById(ToUtf8(reference));
    if (!address)
        return false;
    FunGMLSteps::ReadParts(address, parts);
    return true;
}

QString TFunGML::ZlozAdres(const QString& reference) const {
    if (reference.isEmpty())
        return {};
    try {
        TCzesciAdresu parts;
        if (!ZnajdzAdres(reference, parts))
            return {};
        return ZlozAdres(parts);
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_A_600, ErrorMessage(error));
        return {};
    }
}

QString TFunGML::ZlozAdres(const TCzesciAdresu& parts) {
    const QString number = Join(parts.Numer, QStringLiteral("/"), parts.Lokal);
    QString street = parts.Ulica;
    if (street.isEmpty() && !number.isEmpty() && !parts.Miejscowosc.isEmpty())
        street = parts.Miejscowosc;
    const QString line1 = Join(street, QStringLiteral(" "), number);
    const QString line2 = Join(parts.KodPocztowy, QStringLiteral(" "), parts.Miejscowosc);
    return Join(line1, QString(TextUtils::kAddressSeparator), line2);
}

QString TFunGML::NazwaOsoby(pugi::xml_node person) {
    const QString givenNames = Join(TekstDziecka(person, "egb:pierwszeImie"), QStringLiteral(" "),
                                    TekstDziecka(person, "egb:drugieImie"));
    const QString surname =
        Join(TekstDziecka(person, "egb:pierwszyCzlonNazwiska"), QStringLiteral("-"),
             TekstDziecka(person, "egb:drugiCzlonNazwiska"));
    return Join(givenNames, QStringLiteral(" "), surname);
}

// --- Owner-data replacement --------------------------------------------------------------

void TFunGML::ZamienDaneWlasciciela(TWlasc& record) const {
    if (m_zmianaDanych.NazwaA.isEmpty())
        return;
    if (record.Nazwa.toLower() != m_zmianaDanych.NazwaA.toLower())
        return;
    record.Nazwa = m_zmianaDanych.NazwaB;
    record.Adres =
        Join(m_zmianaDanych.Adres1, QString(TextUtils::kAddressSeparator), m_zmianaDanych.Adres2);
}

void TFunGML::WczytajZmianeDanych(const IniFile& settings) {
    const QString section = SettingsSection();
    m_zmianaDanych.NazwaA = settings.ReadString(section, QStringLiteral("NazwaA"), {});
    m_zmianaDanych.NazwaB = settings.ReadString(section, QStringLiteral("NazwaB"), {});
    m_zmianaDanych.Adres1 = settings.ReadString(section, QStringLiteral("Adres1"), {});
    m_zmianaDanych.Adres2 = settings.ReadString(section, QStringLiteral("Adres2"), {});
}

void TFunGML::ZapiszZmianeDanych(IniFile& settings) const {
    const QString section = SettingsSection();
    IniFile::BatchUpdate batch(settings);
    settings.WriteString(section, QStringLiteral("NazwaA"), m_zmianaDanych.NazwaA);
    settings.WriteString(section, QStringLiteral("NazwaB"), m_zmianaDanych.NazwaB);
    settings.WriteString(section, QStringLiteral("Adres1"), m_zmianaDanych.Adres1);
    settings.WriteString(section, QStringLiteral("Adres2"), m_zmianaDanych.Adres2);
}

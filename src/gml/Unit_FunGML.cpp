#include "gml/Unit_FunGML.h"

#include "gml/GmlId.h"
#include "gml/GmlIndex.h"
#include "gml/GmlLoader.h"
#include "gml/GmlNode.h"
#include "gml/GmlShare.h"
#include "services/IniFile.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/TextUtils.h"
#include "services/Unit_DM.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kParcel = "egb:EGB_DzialkaEwidencyjna";
constexpr std::string_view kPrecinct = "egb:EGB_ObrebEwidencyjny";
constexpr std::string_view kInstitution = "egb:EGB_Instytucja";
constexpr std::string_view kMarriage = "egb:EGB_Malzenstwo";
constexpr std::string_view kPerson = "egb:EGB_OsobaFizyczna";
constexpr std::string_view kUnitOfParcel = "egb:JRG2";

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

QString SettingsSection() {
    return QStringLiteral("ZmianaDanych");
}

} // namespace

// The steps of the operations, with access to the reader's index.
struct FunGMLSteps {
    static pugi::xml_node FeatureById(const TFunGML& gml, std::string_view name,
                                      std::string_view id) {
        if (!gml.m_index)
            return {};
        try {
            return gml.m_index->FeatureById(name, id);
        } catch (const std::exception& error) {
            DM().Report(Loc::UFGML_XNP3_619, ErrorMessage(error));
            return {};
        }
    }

    // The feature named by the reference of the property element.
    static pugi::xml_node Referenced(const TFunGML& gml, pugi::xml_node property,
                                     std::string_view featureName) {
        std::string reference;
        GmlNode::Reference(property, GmlNode::kHref, reference);
        return FeatureById(gml, featureName, reference);
    }

    static QString IdOf(pugi::xml_node feature) {
        std::string id;
        GmlNode::Reference(feature, GmlNode::kGmlId, id);
        return FromUtf8(id);
    }

    static pugi::xml_node Parcel(const TFunGML& gml, const QString& parcelId) {
        return gml.ZnajdzObiektPoPolu(kParcel, "egb:idDzialki", parcelId);
    }

    static void AddInstitution(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                               const QString& label) {
        TWlasc record{IdOf(feature), TFunGML::TekstDziecka(feature, "egb:nazwaPelna"),
                      gml.AdresPodmiotu(feature), label};
        gml.DodajWlasciciela(list, std::move(record));
    }

    static void AddPerson(const TFunGML& gml, TWlascList& list, pugi::xml_node feature,
                          const QString& label) {
        TWlasc record{IdOf(feature), TFunGML::NazwaOsoby(feature), gml.AdresPodmiotu(feature),
                      label};
        gml.DodajWlasciciela(list, std::move(record));
    }

    static void AddSpouses(const TFunGML& gml, TWlascList& list, pugi::xml_node marriage,
                           const QString& label) {
        for (const std::string_view spouse : {"egb:osobaFizyczna2", "egb:osobaFizyczna3"}) {
            const pugi::xml_node property = GmlNode::Child(marriage, spouse);
            if (!property)
                continue;
            if (const pugi::xml_node person = Referenced(gml, property, kPerson))
                AddPerson(gml, list, person, label);
        }
    }

    // The share scan of one registration unit: the unrecognised shares (reported wherever
    // they are) and the unit's shares, merged in document order.
    static void ScanShares(const TFunGML& gml, TWlascList& list, std::string_view unit) {
        const GmlIndex& index = *gml.m_index;
        const std::vector<uint32_t> matching = index.SharesOfUnit(unit);
        const std::vector<uint32_t>& unrecognised = index.UnrecognisedShares();
        auto next = matching.begin();
        auto nextUnrecognised = unrecognised.begin();
        while (next != matching.end() || nextUnrecognised != unrecognised.end()) {
            const bool takeUnrecognised =
                next == matching.end() ||
                (nextUnrecognised != unrecognised.end() && *nextUnrecognised < *next);
            const uint32_t position = takeUnrecognised ? *nextUnrecognised++ : *next++;
            const GmlIndex::Share& share = index.Shares()[position];
            const pugi::xml_node node(share.node);
            if (takeUnrecognised) {
                DM().Report(Loc::UFGML_DW_250,
                            QStringLiteral("Nieznany udział '%1'").arg(FromUtf8(node.name())), {},
                            true);
                continue;
            }
            const pugi::xml_node subject =
                GmlNode::Path(node, GmlShare::Info(share.kind).subjectPath);
            if (subject)
                gml.DodajPodmiot(list, subject, GmlShare::Label(share.kind));
        }
    }

    // The reference of the first of the elements (in the order of names) that is present;
    // when it is empty, the reference of laterName.
    static QString AddressReference(pugi::xml_node feature,
                                    std::initializer_list<std::string_view> firstNames,
                                    std::string_view laterName) {
        QString reference;
        pugi::xml_node property;
        for (const std::string_view name : firstNames) {
            property = GmlNode::Child(feature, name);
            if (property)
                break;
        }
        if (property)
            reference = TFunGML::Odnosnik(property, GmlNode::kHref);
        if (reference.isEmpty()) {
            property = GmlNode::Child(feature, laterName);
            if (property)
                reference = TFunGML::Odnosnik(property, GmlNode::kHref);
        }
        return reference;
    }

    static QString Text(const pugi::xml_node node, std::string_view name) {
        return FromUtf8(GmlNode::ChildText(node, name));
    }
};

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
        if (const pugi::xml_node institution =
                FunGMLSteps::Referenced(*this, property, kInstitution))
            FunGMLSteps::AddInstitution(*this, list, institution, label);
    }
    if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, "egb:malzenstwo")) {
        if (const pugi::xml_node marriage = FunGMLSteps::Referenced(*this, property, kMarriage))
            FunGMLSteps::AddSpouses(*this, list, marriage, label);
    }
    if (const pugi::xml_node property = ZnajdzDzieckoPoPrefiksie(subject, "egb:osobaFizyczna")) {
        if (const pugi::xml_node person = FunGMLSteps::Referenced(*this, property, kPerson))
            FunGMLSteps::AddPerson(*this, list, person, label);
    }
}

void TFunGML::DodajWlasciciela(TWlascList& list, TWlasc record) const {
    const bool listed = std::any_of(list.cbegin(), list.cend(),
                                    [&](const TWlasc& held) { return held.Id == record.Id; });
    if (listed)
        return;
    ZamienDaneWlasciciela(record);
    list.append(std::move(record));
}

// --- Addresses and names -----------------------------------------------------------------

QString TFunGML::AdresPodmiotu(pugi::xml_node feature) const {
    try {
        if (const pugi::xml_node property = ZnajdzDziecko(feature, "egb:adresPodmiotu"))
            return ZlozAdres(Odnosnik(property, GmlNode::kHref));
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_AP_469, ErrorMessage(error));
    }
    if (GmlNode::NameIs(feature, kInstitution))
        return ZlozAdres(AdresInstytucji(feature));
    if (GmlNode::NameIs(feature, kPerson))
        return ZlozAdres(AdresOsoby(feature));
    return {};
}

QString TFunGML::AdresInstytucji(pugi::xml_node feature) const {
    try {
        return FunGMLSteps::AddressReference(
            feature, {"egb:adresDoKoresInstytucji", "egb:adresKorespondencyjnyI"},
            "egb:adresInstytucji");
    } catch (const std::exception& error) {
        DM().Report(Loc::UFGML_AI_455, ErrorMessage(error));
        return {};
    }
}

QString TFunGML::AdresOsoby(pugi::xml_node feature) const {
    try {
        return FunGMLSteps::AddressReference(
            feature, {"egb:adresDoKoresOsobyFiz", "egb:adresKorespondencyjnyOF"},
            "egb:adresOsobyFizycznej");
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
    parts.Ulica = FunGMLSteps::Text(address, "egb:ulica");
    parts.Numer = FunGMLSteps::Text(address, "egb:numerPorzadkowy");
    parts.Lokal =
        FunGMLSteps::Text(address, "egb:nrLokalu") + FunGMLSteps::Text(address, "egb:numerLokalu");
    parts.KodPocztowy = FunGMLSteps::Text(address, "egb:kodPocztowy");
    parts.Miejscowosc = FunGMLSteps::Text(address, "egb:miejscowosc");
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

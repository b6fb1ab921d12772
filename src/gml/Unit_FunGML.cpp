/*
 * Holds one loaded GML tree together with a GmlIndex built over it and the owner-data replacement,
 * and hands each question to GmlNode, GmlOwnerResolver or GmlAddressResolver. OtworzDokumentGML
 * replaces the tree and the index as one step, and ZamknijDokumentGML drops both. Every lookup
 * that needs them builds a short-lived resolver over the current index, so a new document or a new
 * replacement is seen by the next call. The static tree and address helpers need no document.
 * m_loadNumber moves on with each load and with each drop of a held document.
 */
#include "gml/Unit_FunGML.h"

#include "gml/GmlGeometry.h"
#include "gml/GmlId.h"
#include "gml/GmlIndex.h"
#include "gml/GmlLoader.h"
#include "gml/GmlNames.h"
#include "gml/GmlNode.h"
#include "gml/GmlOwnerResolver.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"

#include <QFileInfo>

TFunGML::TFunGML() = default;
TFunGML::~TFunGML() = default;

// A new resolver per call, over whatever index and replacement are held right now; the index
// pointer is null when no document is loaded.
GmlOwnerResolver TFunGML::Resolver() const {
    return GmlOwnerResolver(m_index.get(), m_zmianaDanych);
}

// --- The document ------------------------------------------------------------------------

void TFunGML::OtworzDokumentGML(const QString& path, bool reportMissing) {
    // Closing first means a missing or unreadable file leaves the reader with no document rather
    // than with the previous one.
    ZamknijDokumentGML();
    if (!QFileInfo::exists(path)) {
        // An empty path is dropped silently even when reporting is asked for.
        if (reportMissing && !path.isEmpty())
            DM().Report(Loc::UFGML_ODGML_66,
                        QStringLiteral("Brak skojarzonego pliku GML:\r\n") + path, {}, true);
        return;
    }
    auto document = std::make_unique<pugi::xml_document>();
    GmlLoader::Load(path, *document);
    try {
        // The index is built before any member changes, so when memory runs out the reader stays
        // in the closed state set above.
        auto index = std::make_unique<GmlIndex>(document->document_element());
        m_document = std::move(document);
        m_index = std::move(index);
    } catch (const std::bad_alloc&) {
        throw KError(QStringLiteral("Za mało pamięci, aby wczytać plik GML „%1”.").arg(path));
    }
    m_documentElement = m_document->document_element();
    m_fileName = path;
    // With one load after another, opening A gives 1; opening B first closes A (2) and then loads
    // B (3), so no two documents share a number.
    ++m_loadNumber;
}

void TFunGML::ZamknijDokumentGML() {
    // Counts a drop only when a document was held, so closing twice, or closing with nothing
    // loaded, keeps the number.
    if (m_documentElement)
        ++m_loadNumber;
    m_documentElement = {};
    m_fileName.clear();
    // The index holds node pointers into the tree (FirstFeatures returns them), so it is released
    // before the document.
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
    // A missing child and a child holding anything but text both give the default.
    if (!GmlNode::TextOnly(GmlNode::Child(node, name), text))
        return def;
    return GmlNode::ToQString(text);
}

QString TFunGML::Atrybut(pugi::xml_node node, std::string_view name, const QString& def) {
    std::string_view value;
    if (!GmlNode::Attribute(node, name, value))
        return def;
    return GmlNode::ToQString(value);
}

QString TFunGML::Odnosnik(pugi::xml_node node, std::string_view name) {
    return GmlNode::ReferenceText(node, name);
}

QString TFunGML::NormalizujId(const QString& text) {
    return GmlId::Normalize(text);
}

pugi::xml_node TFunGML::ZnajdzObiektPoId(std::string_view elementName, const QString& id) const {
    return Resolver().FeatureById(elementName, id.toStdString());
}

pugi::xml_node TFunGML::ZnajdzObiektPoPolu(std::string_view elementName, std::string_view property,
                                           const QString& value) const {
    return Resolver().FeatureByProperty(elementName, property, value);
}

// --- Parcels and owners ------------------------------------------------------------------

void TFunGML::WczytajDzialki(TDzialki& list) const {
    Resolver().Parcels(list);
}

std::vector<ParcelShape> TFunGML::ReadParcelShapes() const {
    std::vector<ParcelShape> shapes;
    // No index means no document: an empty list.
    if (!m_index)
        return shapes;
    const std::vector<pugi::xml_node_struct*>& parcels = m_index->FirstFeatures(GmlNames::kParcel);
    shapes.reserve(parcels.size());
    for (pugi::xml_node_struct* parcel : parcels)
        shapes.push_back(GmlGeometry::ReadFeature(pugi::xml_node(parcel)));
    return shapes;
}

QString TFunGML::NazwaObrebu(const QString& parcelId) const {
    return Resolver().PrecinctName(parcelId);
}

QString TFunGML::TestujDzialke(const QString& parcelId) const {
    return Resolver().ParcelVerdict(parcelId);
}

void TFunGML::WczytajWlascicieli(TWlascList& list, const QString& parcelId) const {
    Resolver().Owners(list, parcelId);
}

void TFunGML::DodajPodmiot(TWlascList& list, pugi::xml_node subject, const QString& label) const {
    Resolver().AddSubject(list, subject, label);
}

void TFunGML::DodajWlasciciela(TWlascList& list, TWlasc record) const {
    Resolver().AddAddressee(list, std::move(record));
}

// --- Addresses and names -----------------------------------------------------------------

QString TFunGML::AdresPodmiotu(pugi::xml_node feature) const {
    // Address resolvers are also made per call over the current index; the static forms below work
    // on nodes or parts alone.
    return GmlAddressResolver(m_index.get()).SubjectAddress(feature);
}

QString TFunGML::AdresInstytucji(pugi::xml_node feature) const {
    return GmlAddressResolver(m_index.get()).InstitutionAddressReference(feature);
}

QString TFunGML::AdresOsoby(pugi::xml_node feature) const {
    return GmlAddressResolver(m_index.get()).PersonAddressReference(feature);
}

bool TFunGML::ZnajdzAdres(const QString& reference, TCzesciAdresu& parts) const {
    return GmlAddressResolver(m_index.get()).FindAddress(reference, parts);
}

QString TFunGML::ZlozAdres(const QString& reference) const {
    return GmlAddressResolver(m_index.get()).ComposeAddress(reference);
}

QString TFunGML::ZlozAdres(const TCzesciAdresu& parts) {
    return GmlAddressResolver::ComposeAddress(parts);
}

QString TFunGML::NazwaOsoby(pugi::xml_node person) {
    return GmlAddressResolver::PersonName(person);
}

// --- Owner-data replacement --------------------------------------------------------------

void TFunGML::ZamienDaneWlasciciela(TWlasc& record) const {
    OwnerDataReplacement::Apply(m_zmianaDanych, record);
}

void TFunGML::WczytajZmianeDanych(const IniFile& settings) {
    m_zmianaDanych = OwnerDataReplacement::Read(settings);
}

void TFunGML::ZapiszZmianeDanych(IniFile& settings) const {
    OwnerDataReplacement::Write(m_zmianaDanych, settings);
}

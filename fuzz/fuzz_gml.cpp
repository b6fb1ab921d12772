// Loads arbitrary bytes as a GML file and asks the reader every question about it; when the
// bytes load, every answer must also equal what the plain scans give (any difference aborts).
#include "../tests/gml/PlainScan.cpp"
#include "core/ParcelNeighbours.h"
#include "gml/Unit_FunGML.h"
#include "services/Dialogs.h"
#include "services/Unit_DM.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Bounds the questions per input, so every run stays quick.
constexpr int kMaxQuestions = 64;

class CountingDialogs : public Dialogs {
public:
    TaskDialogAnswer TaskDialog(const TaskDialogRequest& request) override {
        shown.append(request.content);
        return {mrOK, false};
    }
    void HtmlMessage(const QString&, int, int) override {}
    QString ChooseFile(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    QStringList shown;
};

void Check(bool same, const char* what) {
    if (!same) {
        std::fprintf(stderr, "indexed reader and plain scan differ: %s\n", what);
        std::abort();
    }
}

QString Describe(const TWlascList& list) {
    QStringList lines;
    for (const TWlasc& w : list)
        lines << w.Id + u'|' + w.Nazwa + u'|' + w.Adres + u'|' + w.Typ;
    return lines.join(u'\n');
}

// The node after this one in document order (children first), within the root.
pugi::xml_node NextNode(pugi::xml_node node, pugi::xml_node root) {
    if (pugi::xml_node child = node.first_child())
        return child;
    for (; node && node != root; node = node.parent())
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    return {};
}

pugi::xml_node NextElement(pugi::xml_node node, pugi::xml_node root) {
    do
        node = NextNode(node, root);
    while (node && node.type() != pugi::node_element);
    return node;
}

// The texts of every gml:id and xlink:href and the parcel identifiers, up to the bound.
QStringList Keys(pugi::xml_node root, QStringList& parcelIds) {
    QStringList keys;
    for (pugi::xml_node element = root; element && keys.size() < kMaxQuestions;
         element = NextElement(element, root)) {
        for (const char* attribute : {"gml:id", "xlink:href"})
            if (const pugi::xml_attribute found = element.attribute(attribute))
                keys << PlainScan::Normalize(QString::fromUtf8(found.value()));
        if (std::strcmp(element.name(), "egb:idDzialki") == 0)
            parcelIds << PlainScan::ChildText(element.parent(), "egb:idDzialki");
    }
    keys << QString();
    return keys;
}

// Cutting an identifier inside a character outside the basic plane leaves half a character
// in a text of UTF-16 units, which UTF-8 cannot hold: such identities are compared apart.
bool HasCharactersOutsideBasicPlane(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (data[i] >= 0xF0)
            return true;
    return false;
}

// The reader shows the first unrecognised share of a load, and only that one (the log, which
// this harness does not keep, gets every report).
void CompareOwners(const TFunGML& gml, CountingDialogs& dialogs, const QString& parcelId,
                   bool compareIds, bool& reportShown) {
    TWlascList indexed;
    TWlascList plain;
    QStringList plainReports;
    dialogs.shown.clear();
    gml.WczytajWlascicieli(indexed, parcelId);
    PlainScan::WczytajWlascicieli(gml.DocumentElement(), plain, parcelId, &plainReports);
    QStringList expectedShown;
    if (!reportShown && !plainReports.isEmpty()) {
        expectedShown << plainReports.first();
        reportShown = true;
    }
    Check(dialogs.shown == expectedShown, "unrecognised-share reports");
    Check(indexed.size() == plain.size(), "number of addressees");
    if (compareIds)
        Check(Describe(indexed) == Describe(plain), "addressees");
}

void AskEverything(const TFunGML& gml, CountingDialogs& dialogs, bool compareIds) {
    const pugi::xml_node root = gml.DocumentElement();
    TDzialki indexed;
    TDzialki plain;
    gml.WczytajDzialki(indexed);
    PlainScan::WczytajDzialki(root, plain);
    Check(indexed == plain, "parcel list");
    QStringList parcelIds{QString()};
    const QStringList keys = Keys(root, parcelIds);
    bool reportShown = false;
    for (const QString& parcelId : parcelIds.mid(0, kMaxQuestions)) {
        Check(gml.TestujDzialke(parcelId) == PlainScan::TestujDzialke(root, parcelId), "verdict");
        Check(gml.NazwaObrebu(parcelId) == PlainScan::NazwaObrebu(root, parcelId), "precinct");
        CompareOwners(gml, dialogs, parcelId, compareIds, reportShown);
    }
    static const char* const kNames[] = {"egb:EGB_OsobaFizyczna", "egb:EGB_Instytucja",
                                         "egb:EGB_Malzenstwo", "egb:EGB_DzialkaEwidencyjna"};
    for (const QString& key : keys) {
        for (const char* name : kNames)
            Check(gml.ZnajdzObiektPoId(name, key) == PlainScan::ZnajdzObiektPoId(root, name, key),
                  "lookup by identifier");
        Check(gml.ZnajdzObiektPoPolu("egb:EGB_DzialkaEwidencyjna", "egb:idDzialki", key) ==
                  PlainScan::ZnajdzObiektPoPolu(root, "egb:EGB_DzialkaEwidencyjna", "egb:idDzialki",
                                                key),
              "lookup by property");
        TCzesciAdresu parts;
        Check(gml.ZnajdzAdres(key, parts) == bool(PlainScan::ZnajdzAdres(root, key)),
              "address lookup");
        for (const char* name : {"egb:EGB_OsobaFizyczna", "egb:EGB_Instytucja"}) {
            const pugi::xml_node subject = PlainScan::ZnajdzObiektPoId(root, name, key);
            if (subject)
                Check(gml.AdresPodmiotu(subject) == PlainScan::AdresPodmiotu(root, subject),
                      "address of a subject");
        }
    }
}

// Boundaries come one per listed parcel, and the neighbours of any parcel are other parcels
// that have a boundary.
void AskAboutBoundaries(const TFunGML& gml) {
    TDzialki parcels;
    gml.WczytajDzialki(parcels);
    const std::vector<ParcelShape> shapes = gml.ReadParcelShapes();
    Check(shapes.size() == std::size_t(parcels.size()), "one boundary per parcel");
    const ParcelNeighbours neighbours(shapes);
    for (int parcel = 0; parcel < std::min(int(shapes.size()), kMaxQuestions); ++parcel)
        for (const ParcelNeighbours::Neighbour& neighbour : neighbours.Of({parcel}))
            if (neighbour.parcel == parcel || !neighbours.HasShape(neighbour.parcel))
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static CountingDialogs* dialogs = [] {
        PlainScan::SetForms(PlainScan::Forms::All); // the reader follows every schema form
        auto owned = std::make_unique<CountingDialogs>();
        CountingDialogs* raw = owned.get();
        DM().SetDialogs(std::move(owned));
        return raw;
    }();
    const QString path = dir.filePath(QStringLiteral("fuzz.gml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    TFunGML gml;
    try {
        gml.OtworzDokumentGML(path, true);
    } catch (const std::exception&) {
        Check(!gml.DokumentOtwarty(), "a failed load leaves no document");
        return 0;
    }
    AskEverything(gml, *dialogs, !HasCharactersOutsideBasicPlane(data, size));
    AskAboutBoundaries(gml);
    return 0;
}

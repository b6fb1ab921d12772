// The indexed reader against the plain scans, on every fixture and on the shared samples:
// every lookup must give the same node, every answer the same records and reports.
#include "GmlFixtures.h"
#include "PlainScan.h"

#include "gml/GmlIndex.h"
#include "gml/Unit_FunGML.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// At most this many identifiers per file go through the plain lookups (they walk the file).
constexpr int kLookupsPerFile = 600;

struct Collected {
    std::set<std::string> containerChildNames;
    QStringList parcelIds;
    QStringList ids;        // normalised gml:id of elements, with their element names
    QStringList idNames;    // parallel to ids
    QStringList references; // normalised xlink:href values
};

// Walks depth-first through every element below node (not node itself), so each gml:id, xlink:href
// and egb:idDzialki anywhere in the document is gathered. ids and idNames are appended together,
// which keeps them the same length and aligned by index.
void Collect(pugi::xml_node node, Collected& found) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (const pugi::xml_attribute id = child.attribute("gml:id")) {
            found.ids << PlainScan::Normalize(QString::fromUtf8(id.value()));
            found.idNames << QString::fromUtf8(child.name());
        }
        if (const pugi::xml_attribute href = child.attribute("xlink:href"))
            found.references << PlainScan::Normalize(QString::fromUtf8(href.value()));
        // The parcel identifier is read through the parent, with PlainScan::ChildText on node
        // rather than on the matched child itself.
        if (std::string_view(child.name()) == "egb:idDzialki")
            found.parcelIds << PlainScan::ChildText(node, "egb:idDzialki");
        Collect(child, found);
    }
}

// Every stride-th item, so a large file costs a bounded number of plain lookups.
QStringList Sample(const QStringList& items) {
    // Example: 1500 items give stride 1500 / 600 + 1 = 3, so indices 0, 3, ..., 1497 are kept (500
    // items). 601 items give stride 2 (301 items), and 600 or fewer come back whole.
    if (items.size() <= kLookupsPerFile)
        return items;
    QStringList picked;
    const qsizetype stride = items.size() / kLookupsPerFile + 1;
    for (qsizetype i = 0; i < items.size(); i += stride)
        picked << items[i];
    return picked;
}

// Compares records only through Id, Nazwa, Adres and Typ, one record per line in list order, so a
// failing check prints the two lists as text.
QString Describe(const TWlascList& list) {
    QStringList lines;
    for (const TWlasc& w : list)
        lines << w.Id + u'|' + w.Nazwa + u'|' + w.Adres + u'|' + w.Typ;
    return lines.join(u'\n');
}

// Holds references to the reader and the dialog scope, so both must outlive it; CompareFile keeps
// them as locals around a temporary Comparison. The constructor gathers everything the checks draw
// on, and Run then compares each kind of answer in turn.
class Comparison {
public:
    Comparison(const TFunGML& gml, ScriptedDialogsScope& scope)
        : m_gml(gml), m_root(gml.DocumentElement()), m_scope(scope) {
        // Element names two levels below the root, that is the children of each top-level
        // container. LookupsById later tries each one with an empty id.
        for (pugi::xml_node container : m_root.children())
            for (pugi::xml_node child : container.children())
                if (child.type() == pugi::node_element)
                    m_found.containerChildNames.insert(child.name());
        Collect(m_root, m_found);
        // A made-up identifier and an empty one are appended, so missing and empty parcel
        // identifiers are compared as well.
        m_found.parcelIds << QStringLiteral("nie ma takiej działki") << QString();
    }

    void Run() {
        Parcels();
        Owners();
        LookupsById();
        LookupsByProperty();
        ShareScans();
        Addresses();
    }

private:
    // Compares the full parcel load first, then for each gathered identifier the parcel test and
    // the name of its district.
    void Parcels() {
        TDzialki indexed;
        TDzialki plain;
        m_gml.WczytajDzialki(indexed);
        PlainScan::WczytajDzialki(m_root, plain);
        EXPECT_EQ(indexed, plain);
        for (const QString& id : m_found.parcelIds) {
            EXPECT_EQ(m_gml.TestujDzialke(id), PlainScan::TestujDzialke(m_root, id))
                << id.toStdString();
            EXPECT_EQ(m_gml.NazwaObrebu(id), PlainScan::NazwaObrebu(m_root, id));
        }
    }

    // The messages of the unrecognised-share reports logged after the first lines of the log
    // (the dialog is shown once per load; the log has every report).
    QStringList ReportsSince(qsizetype linesBefore) const {
        // A report is a log line ending with the tag, and its message is the line after it; the i
        // + 1 bound keeps a tag on the last line from reading past the end.
        const QStringList lines = m_scope.LogText().split(QStringLiteral("\r\n"));
        QStringList messages;
        for (qsizetype i = linesBefore; i + 1 < lines.size(); ++i)
            if (lines[i].endsWith(QStringLiteral("[UFGML.DW.250]")))
                messages << lines[i + 1];
        return messages;
    }

    // When the log ends with CRLF the last piece is empty, so LogLines() - 1 is the index where
    // the next written line starts. An empty log splits into one empty piece, which gives 0.
    qsizetype LogLines() const { return m_scope.LogText().split(QStringLiteral("\r\n")).size(); }

    // Each identifier is loaded into fresh lists, and only the indexed reader's log reports from
    // that call are compared with the plain reports. The same identifiers are also loaded into
    // lists shared across every call, so the readers are compared when the list already holds
    // records.
    void Owners() {
        TWlascList sharedIndexed;
        TWlascList sharedPlain;
        for (const QString& id : m_found.parcelIds) {
            TWlascList indexed;
            TWlascList plain;
            QStringList plainReports;
            const qsizetype before = LogLines() - 1;
            m_gml.WczytajWlascicieli(indexed, id);
            const QStringList indexedReports = ReportsSince(before);
            PlainScan::WczytajWlascicieli(m_root, plain, id, &plainReports);
            EXPECT_EQ(Describe(indexed), Describe(plain)) << id.toStdString();
            EXPECT_EQ(indexedReports, plainReports) << id.toStdString();
            m_gml.WczytajWlascicieli(sharedIndexed, id);
            PlainScan::WczytajWlascicieli(m_root, sharedPlain, id);
        }
        EXPECT_EQ(Describe(sharedIndexed), Describe(sharedPlain));
    }

    void LookupsById() {
        static const char* const kSubjects[] = {"egb:EGB_OsobaFizyczna", "egb:EGB_Instytucja",
                                                "egb:EGB_Malzenstwo", "egb:EGB_DzialkaEwidencyjna"};
        // m_found.ids and m_found.idNames have equal length, so Sample takes the same positions
        // from both and each id stays paired with its own element name.
        const QStringList ids = Sample(m_found.ids);
        const QStringList names = Sample(m_found.idNames);
        for (qsizetype i = 0; i < ids.size() && i < names.size(); ++i)
            CompareById(names[i].toStdString(), ids[i]);
        // Every sampled reference is tried against each subject type, including types it does not
        // point to.
        for (const QString& reference : Sample(m_found.references))
            for (const char* name : kSubjects)
                CompareById(name, reference);
        for (const std::string& name : m_found.containerChildNames)
            CompareById(name, QString());
    }

    void CompareById(const std::string& name, const QString& id) {
        EXPECT_EQ(m_gml.ZnajdzObiektPoId(name, id),
                  PlainScan::ZnajdzObiektPoId(m_root, name.c_str(), id))
            << name << " " << id.toStdString();
    }

    void LookupsByProperty() {
        // Pairs of element name and property name that are looked up by value.
        static const std::pair<const char*, const char*> kProperties[] = {
            {"egb:EGB_DzialkaEwidencyjna", "egb:idDzialki"},
            {"egb:EGB_ObrebEwidencyjny", "egb:idObrebu"},
            {"egb:EGB_OsobaFizyczna", "egb:pierwszeImie"},
            {"egb:EGB_Instytucja", "egb:nazwaPelna"},
            {"egb:EGB_DzialkaEwidencyjna", "egb:numerKW"},
        };
        for (const auto& [name, property] : kProperties) {
            // Besides the empty value and one expected to match nothing, the candidates are the
            // property's text in the named child of each top-level container.
            QStringList values{QString(), QStringLiteral("nie ma")};
            for (pugi::xml_node container : m_root.children())
                values << PlainScan::ChildText(PlainScan::Child(container, name), property);
            for (const QString& value : Sample(values))
                EXPECT_EQ(m_gml.ZnajdzObiektPoPolu(name, property, value),
                          PlainScan::ZnajdzObiektPoPolu(m_root, name, property, value))
                    << name << " " << property << " " << value.toStdString();
        }
    }

    // The indexed answer for a unit is its recognised shares plus every unrecognised share, sorted
    // by position in index.Shares(). The plain scan must give the same shares in that order.
    void ShareScans() {
        const GmlIndex index(m_root);
        QStringList units = Sample(m_found.references);
        // The empty unit is compared as well.
        units << QString();
        for (const QString& unit : units) {
            const std::vector<PlainScan::ShareHit> plain = PlainScan::SkanUdzialow(m_root, unit);
            const std::string unitUtf8 = unit.toStdString();
            std::vector<uint32_t> positions = index.SharesOfUnit(unitUtf8);
            positions.insert(positions.end(), index.UnrecognisedShares().begin(),
                             index.UnrecognisedShares().end());
            std::sort(positions.begin(), positions.end());
            // On a count mismatch this returns from ShareScans before plain[i] could be read past
            // its end.
            ASSERT_EQ(positions.size(), plain.size()) << unitUtf8;
            for (size_t i = 0; i < plain.size(); ++i) {
                const GmlIndex::Share& share = index.Shares()[positions[i]];
                EXPECT_EQ(pugi::xml_node(share.node), plain[i].share);
                EXPECT_EQ(share.kind == GmlShare::Kind::Unrecognised, plain[i].unrecognised);
            }
        }
    }

    void Addresses() {
        const GmlIndex index(m_root);
        QStringList references = Sample(m_found.references);
        // The empty reference is compared as well.
        references << QString();
        for (const QString& reference : references)
            EXPECT_EQ(index.AddressById(reference.toStdString()),
                      PlainScan::ZnajdzAdres(m_root, reference))
                << reference.toStdString();
    }

    const TFunGML& m_gml;
    pugi::xml_node m_root;
    ScriptedDialogsScope& m_scope;
    Collected m_found;
};

// Sets the forms the plain scans accept for as long as it lives. The destructor always restores
// Older, not the earlier value, including when an ASSERT leaves CompareFile early.
struct FormsScope {
    explicit FormsScope(PlainScan::Forms forms) { PlainScan::SetForms(forms); }
    ~FormsScope() { PlainScan::SetForms(PlainScan::Forms::Older); }
};

void CompareFile(const QString& path, PlainScan::Forms forms) {
    // Failures inside are labelled with the file and the forms used.
    SCOPED_TRACE(path.toStdString() +
                 (forms == PlainScan::Forms::All ? " (all forms)" : " (older forms)"));
    const FormsScope scopeOfForms(forms);
    ScriptedDialogsScope scope;
    scope.Scripted().AcceptErrors(true);
    TFunGML gml;
    gml.OtworzDokumentGML(path, true);
    // Leaves CompareFile, and so skips the comparison, when the document did not open.
    ASSERT_TRUE(gml.DokumentOtwarty());
    Comparison(gml, scope).Run();
}

// Files in the forms of the 1.10 schema: the older rules alone find fewer owners there.
bool NewerForms(const QString& file) {
    return file == u"egib110.gml" || file == u"groups18.gml" || file == u"cycles.gml";
}

TEST(PlainScanCompare, EveryFixtureGivesWhatThePlainScansGive) {
    const QDir folder(GmlFixtures::Path(QString()));
    // Every .gml fixture sorted by name; at least seven are required, so an emptied or moved
    // folder fails instead of passing on nothing.
    const QStringList files = folder.entryList({QStringLiteral("*.gml")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 7);
    for (const QString& file : files) {
        if (!NewerForms(file))
            CompareFile(folder.filePath(file), PlainScan::Forms::Older);
        CompareFile(folder.filePath(file), PlainScan::Forms::All);
    }
}

class PlainScanCompareShared : public ::testing::TestWithParam<const char*> {};

TEST_P(PlainScanCompareShared, SampleGivesWhatThePlainScansGive) {
    // The path is the shared folder plus the parameter. Each sample is compared under both form
    // settings, with no NewerForms exclusion.
    KL_REQUIRE_SHARED(GetParam());
    const QString path = TestPaths::Shared() + QString::fromUtf8(GetParam());
    CompareFile(path, PlainScan::Forms::Older);
    CompareFile(path, PlainScan::Forms::All);
}

INSTANTIATE_TEST_SUITE_P(Samples, PlainScanCompareShared,
                         ::testing::Values("gml-samples/ZSK/zsk.xml",
                                           "gml-samples/Zinformatyzowane-Systemy-Katastralne/"
                                           "poprawiony.gml",
                                           "gml-samples/projects/dane-EGiB.gml",
                                           "gml-samples/EWID_Tools/221101_1.0001.34_6.gml",
                                           "gml-samples/EWID_Tools/221101_1.0001.733.gml"));

} // namespace

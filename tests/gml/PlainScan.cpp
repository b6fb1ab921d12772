/*
 * Answers the GML reader's parcel and owner questions by walking a pugixml tree directly, with
 * every feature looked up as a named child of one of the root element's children. An owner query
 * runs from the parcel found by idDzialki to its egb:JRG2 unit reference. SkanUdzialow then
 * collects the shares of that unit, DodajPodmiot or SubjectOf with AddFeature turns each share's
 * subject into TWlasc records, and AdresPodmiotu composes each address. Identifiers are compared
 * only after Normalize on both sides. The process-wide g_forms, set through SetForms, decides for
 * every later call whether the 1.10 forms are followed too.
 */
#include "PlainScan.h"

#include <cstring>

namespace PlainScan {
namespace {

// Placed between the street line and the postal line of a composed address; the tests' expected
// addresses show it as '¦'.
const QChar kSeparator(0x00A6);

// Shared by every scan in the process and kept until the next SetForms call; Older unless changed.
Forms g_forms = Forms::Older;

bool AllForms() {
    return g_forms == Forms::All;
}

// Subject feature names that SubjectOf tries in this order, both when resolving a reference and
// when scanning inline children.
const char* const kSubjectFeatures[] = {"egb:EGB_OsobaFizyczna", "egb:EGB_Malzenstwo",
                                        "egb:EGB_Instytucja", "egb:EGB_PodmiotGrupowy",
                                        "egb:EGB_WspolnotaGruntowa"};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Puts the separator only when both parts are non-empty; otherwise returns whichever part is
// non-empty, or an empty string, so Join("5", "/", "") gives "5".
QString Join(const QString& a, const QString& separator, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() ? a + separator + b : a + b;
}

// Lets the child walks skip text, comments and other non-element nodes.
bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

// One share kind: `contains` picks the kind from the share's element name, the two paths are the
// nested older form reaching the unit's JRG element and the subject, label is the role written on
// each record, and the two property names are where the 1.10 forms keep a reference or an inline
// feature.
struct ShareKind {
    const char* contains;
    const char* unitPath;
    const char* subjectPath;
    const char16_t* label;
    const char* unitProperty;
    const char* subjectProperty;
};

// KindOf checks these in order, and the first entry whose text occurs in the element name wins.
const ShareKind kKinds[] = {
    {"Wlasnosci", "egb:przedmiotUdzialuWlasnosci.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuWlasnosci.egb:EGB_Podmiot", u"Właściciel", "egb:przedmiotUdzialuWlasnosci",
     "egb:podmiotUdzialuWlasnosci"},
    {"Wladaniu", "egb:przedmiotUdzialuWladania.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuWeWladaniu.egb:EGB_Podmiot", u"Władający", "egb:przedmiotUdzialuWladania",
     "egb:podmiotUdzialuWeWladaniu"},
    {"Gospodarowania", "egb:przedmiotUdzialuGZ1.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuGZ.egb:EGB_Podmiot", u"Gospodarz", "egb:przedmiotUdzialuGZ1",
     "egb:podmiotUdzialuGZ"},
};

// Whether the share's registration unit is the unit u.
bool OfUnit(pugi::xml_node share, const ShareKind& kind, const QString& u) {
    // Older forms: only the nested JRG element's reference counts, and a share without that path
    // never matches.
    const pugi::xml_node r = Path(share, kind.unitPath);
    if (!AllForms())
        return r && Reference(r, "xlink:href") == u;
    // All forms: the nested reference, else a reference on the unit property itself, else the
    // gml:id of a unit written inline in that property, each normalised like u.
    QString reference = Reference(r, "xlink:href");
    const pugi::xml_node p = Child(share, kind.unitProperty);
    if (reference.isEmpty())
        reference = Reference(p, "xlink:href");
    if (reference.isEmpty())
        reference = Reference(ChildByPrefix(p, "egb:EGB_JednostkaRejestrowa"), "gml:id");
    return (r || p) && reference == u;
}

// The feature that a property names, or (all forms) holds inline.
pugi::xml_node Pointed(pugi::xml_node root, pugi::xml_node property, const char* name) {
    // Looks the reference up among the root's features; only in all forms, and only when that
    // finds nothing, does a child of the property with the same name stand in as an inline
    // feature.
    const pugi::xml_node f = ZnajdzObiektPoId(root, name, Reference(property, "xlink:href"));
    if (f || !AllForms())
        return f;
    return Child(property, name);
}

bool NameIs(pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

// The inline address feature of an address property.
pugi::xml_node InlineAddress(pugi::xml_node property) {
    return ChildByPrefix(property, "egb:EGB_Adres");
}

// The kind of a share: an entry of kKinds, or nullptr with lease set for a lease share.
const ShareKind* KindOf(pugi::xml_node share, bool& lease) {
    lease = false;
    for (const ShareKind& kind : kKinds)
        if (std::strstr(share.name(), kind.contains))
            return &kind;
    lease = std::strcmp(share.name(), "egb:EGB_UdzialDzierzawy") == 0;
    return nullptr;
}

// The first of `first` or `second` that exists is read; if neither exists or its reference is
// empty, `later` is tried, so a present `first` with an empty reference skips `second`.
QString AddressReference(pugi::xml_node feature, const char* first, const char* second,
                         const char* later) {
    pugi::xml_node c = Child(feature, first);
    if (!c)
        c = Child(feature, second);
    QString reference;
    if (c)
        reference = Reference(c, "xlink:href");
    if (reference.isEmpty()) {
        c = Child(feature, later);
        if (c)
            reference = Reference(c, "xlink:href");
    }
    return reference;
}

// Builds "street number/flat¦code town", where flat is nrLokalu and numerLokalu run together and a
// missing piece drops its separator through Join; ulica Kcyńska, numerPorzadkowy 5, kodPocztowy
// 88-400 and miejscowosc Żnin give "Kcyńska 5¦88-400 Żnin".
QString Compose(pugi::xml_node a) {
    QString street = ChildText(a, "egb:ulica");
    const QString number = Join(ChildText(a, "egb:numerPorzadkowy"), QStringLiteral("/"),
                                ChildText(a, "egb:nrLokalu") + ChildText(a, "egb:numerLokalu"));
    const QString code = ChildText(a, "egb:kodPocztowy");
    const QString town = ChildText(a, "egb:miejscowosc");
    // With no street, a numbered address takes the town as its street: number 7 in Podgórze with
    // code 88-410 gives "Podgórze 7¦88-410 Podgórze".
    if (street.isEmpty() && !number.isEmpty() && !town.isEmpty())
        street = town;
    return Join(Join(street, QStringLiteral(" "), number), kSeparator,
                Join(code, QStringLiteral(" "), town));
}

// An empty reference, or one matching no address feature, gives an empty string.
QString ZlozAdres(pugi::xml_node root, const QString& reference) {
    if (reference.isEmpty())
        return {};
    const pugi::xml_node a = ZnajdzAdres(root, reference);
    return a ? Compose(a) : QString();
}

// One address element: its reference, else its inline address. False when it has neither.
bool AddressOf(pugi::xml_node root, pugi::xml_node property, QString& address) {
    // A non-empty reference wins even when it resolves to nothing, giving an empty address but
    // still true, so a dangling reference ends the caller's search instead of passing to the next
    // element.
    const QString reference = Reference(property, "xlink:href");
    if (!reference.isEmpty()) {
        address = ZlozAdres(root, reference);
        return true;
    }
    const pugi::xml_node a = InlineAddress(property);
    if (!a)
        return false;
    address = Compose(a);
    return true;
}

// The 1.10 address rules, where the older elements give no reference.
QString LaterAddress(pugi::xml_node root, pugi::xml_node feature, const char* const (&older)[3],
                     std::initializer_list<const char*> newer) {
    // An inline address in an older element is used. An older element present without one ends the
    // search empty, so the newer elements are read only when no older element exists at all, and
    // then in the order given.
    bool olderPresent = false;
    for (const char* name : older) {
        const pugi::xml_node property = Child(feature, name);
        if (property)
            olderPresent = true;
        if (const pugi::xml_node a = InlineAddress(property))
            return Compose(a);
    }
    if (olderPresent)
        return {};
    QString address;
    for (const char* name : newer)
        if (AddressOf(root, Child(feature, name), address))
            return address;
    return {};
}

// Skips a record whose Id is already listed, so the first occurrence keeps its place, name,
// address and label across every parcel and share added to the same list.
void Add(TWlascList& list, const TWlasc& record) {
    for (const TWlasc& held : list)
        if (held.Id == record.Id)
            return;
    list.append(record);
}

void AddPerson(pugi::xml_node root, TWlascList& list, pugi::xml_node person, const QString& label) {
    Add(list,
        {Reference(person, "gml:id"), NazwaOsoby(person), AdresPodmiotu(root, person), label});
}

void AddInstitution(pugi::xml_node root, TWlascList& list, pugi::xml_node f, const QString& label) {
    Add(list,
        {Reference(f, "gml:id"), ChildText(f, "egb:nazwaPelna"), AdresPodmiotu(root, f), label});
}

void AddSpouses(pugi::xml_node root, TWlascList& list, pugi::xml_node f, const QString& label) {
    // osobaFizyczna2 is added before osobaFizyczna3, which fixes the spouses' order in the list; a
    // missing or unresolvable spouse is skipped.
    for (const char* spouse : {"egb:osobaFizyczna2", "egb:osobaFizyczna3"}) {
        const pugi::xml_node c = Child(f, spouse);
        if (!c)
            continue;
        const pugi::xml_node o = Pointed(root, c, "egb:EGB_OsobaFizyczna");
        if (o)
            AddPerson(root, list, o, label);
    }
}

// The name falls back from nazwaPelna to nazwaSkrocona to nazwa, moving on at each empty text.
void AddGroup(pugi::xml_node root, TWlascList& list, pugi::xml_node f, const QString& label) {
    QString name = ChildText(f, "egb:nazwaPelna");
    if (name.isEmpty())
        name = ChildText(f, "egb:nazwaSkrocona");
    if (name.isEmpty())
        name = ChildText(f, "egb:nazwa");
    Add(list, {Reference(f, "gml:id"), name, AdresPodmiotu(root, f), label});
}

// Dispatches on the feature's element name; any name outside these five adds nothing.
void AddFeature(pugi::xml_node root, TWlascList& list, pugi::xml_node f, const QString& label) {
    if (NameIs(f, "egb:EGB_Instytucja"))
        AddInstitution(root, list, f, label);
    else if (NameIs(f, "egb:EGB_Malzenstwo"))
        AddSpouses(root, list, f, label);
    else if (NameIs(f, "egb:EGB_OsobaFizyczna"))
        AddPerson(root, list, f, label);
    else if (NameIs(f, "egb:EGB_PodmiotGrupowy") || NameIs(f, "egb:EGB_WspolnotaGruntowa"))
        AddGroup(root, list, f, label);
}

// The subject feature a share's subject property names (by reference) or holds inline.
pugi::xml_node SubjectOf(pugi::xml_node root, pugi::xml_node property) {
    if (!property)
        return {};
    const QString reference = Reference(property, "xlink:href");
    // A reference is tried against each subject kind in kSubjectFeatures order, so the first kind
    // with a feature of that id wins.
    if (!reference.isEmpty())
        for (const char* name : kSubjectFeatures)
            if (const pugi::xml_node f = ZnajdzObiektPoId(root, name, reference))
                return f;
    // Otherwise the first element child in document order that bears any subject kind's name is
    // taken as the inline subject.
    for (pugi::xml_node child : property.children())
        for (const char* name : kSubjectFeatures)
            if (IsElement(child) && NameIs(child, name))
                return child;
    return {};
}

// Reads the nested older subject element: institution, marriage and person children are each
// followed if present, in that order, so one element can add several records; ChildByPrefix lets
// any child name starting with the given text match.
void DodajPodmiot(pugi::xml_node root, TWlascList& list, pugi::xml_node e, const QString& label) {
    if (const pugi::xml_node i = ChildByPrefix(e, "egb:instytucja")) {
        const pugi::xml_node f = Pointed(root, i, "egb:EGB_Instytucja");
        if (f)
            AddInstitution(root, list, f, label);
    }
    if (const pugi::xml_node m = ChildByPrefix(e, "egb:malzenstwo")) {
        const pugi::xml_node f = Pointed(root, m, "egb:EGB_Malzenstwo");
        if (f)
            AddSpouses(root, list, f, label);
    }
    if (const pugi::xml_node n = ChildByPrefix(e, "egb:osobaFizyczna")) {
        const pugi::xml_node f = Pointed(root, n, "egb:EGB_OsobaFizyczna");
        if (f)
            AddPerson(root, list, f, label);
    }
    // Group subjects and land communities are followed only in all forms, after the other three.
    if (!AllForms())
        return;
    if (const pugi::xml_node g = ChildByPrefix(e, "egb:podmiotGrupowy"))
        if (const pugi::xml_node f = Pointed(root, g, "egb:EGB_PodmiotGrupowy"))
            AddGroup(root, list, f, label);
    if (const pugi::xml_node w = ChildByPrefix(e, "egb:wspolnotaGruntowa"))
        if (const pugi::xml_node f = Pointed(root, w, "egb:EGB_WspolnotaGruntowa"))
            AddGroup(root, list, f, label);
}

} // namespace

// Takes effect for every call made afterwards, anywhere in the process.
void SetForms(Forms forms) {
    g_forms = forms;
}

Forms CurrentForms() {
    return g_forms;
}

// In all forms a leading '#' goes; then the urn prefix goes, '_' and ':' become '-', and at most
// 41 characters from the start of "EGiB" are kept. For "PL.PZGiK.179.EGiB-" plus a 36-character
// identifier and more, EGiB sits at 13, p is 14 and 54 characters stay, ending with the
// identifier. Without "EGiB", indexOf gives -1, p is 0 and only the first 40 characters stay.
QString Normalize(const QString& text) {
    QString result = text;
    if (AllForms() && result.startsWith(u'#'))
        result.remove(0, 1);
    result.remove(QStringLiteral("urn:pzgik:id:"));
    result.replace(u'_', u'-');
    result.replace(u':', u'-');
    const qsizetype p = result.indexOf(QStringLiteral("EGiB")) + 1;
    return result.left(p + 40);
}

pugi::xml_node Child(pugi::xml_node node, const char* name) {
    for (pugi::xml_node child : node.children())
        if (IsElement(child) && std::strcmp(child.name(), name) == 0)
            return child;
    return {};
}

// Matches only the start of the name, so "egb:EGB_Adres" also finds longer names beginning with
// it; the first such child wins.
pugi::xml_node ChildByPrefix(pugi::xml_node node, const char* prefix) {
    const size_t n = std::strlen(prefix);
    for (pugi::xml_node child : node.children())
        if (IsElement(child) && std::strncmp(child.name(), prefix, n) == 0)
            return child;
    return {};
}

// Follows Child one name at a time; a missing step leaves a null node, so the result is null
// unless the whole path exists.
pugi::xml_node Path(pugi::xml_node node, const char* dottedPath) {
    const QList<QByteArray> names = QByteArray(dottedPath).split('.');
    pugi::xml_node current = node;
    for (const QByteArray& name : names) {
        if (!current)
            break;
        current = Child(current, name.constData());
    }
    return current;
}

// Returns text only for an element whose whole content is one text node; mixed or nested content
// gives an empty string, as does a missing child.
QString ChildText(pugi::xml_node node, const char* name) {
    const pugi::xml_node child = Child(node, name);
    if (!child)
        return {};
    const pugi::xml_node first = child.first_child();
    if (!first)
        return Utf8(child.value()); // text embedded in the element, or an empty element
    if (first.type() == pugi::node_pcdata && !first.next_sibling() && *child.value() == '\0')
        return Utf8(first.value());
    return {};
}

// A missing attribute or a null node gives an empty string, because Normalize leaves empty text
// empty.
QString Reference(pugi::xml_node node, const char* attribute) {
    const pugi::xml_attribute found = node.attribute(attribute);
    return Normalize(found ? Utf8(found.value()) : QString());
}

// Finds only features that are direct children of a root child, the first in document order
// winning; both sides are normalised, since id usually comes from Reference.
pugi::xml_node ZnajdzObiektPoId(pugi::xml_node root, const char* name, const QString& id) {
    for (pugi::xml_node container : root.children()) {
        if (!IsElement(container))
            continue;
        const pugi::xml_node f = Child(container, name);
        if (f && Reference(f, "gml:id") == id)
            return f;
    }
    return {};
}

// The same walk, matching the text of a child property instead of the gml:id.
pugi::xml_node ZnajdzObiektPoPolu(pugi::xml_node root, const char* name, const char* property,
                                  const QString& value) {
    for (pugi::xml_node container : root.children()) {
        if (!IsElement(container))
            continue;
        const pugi::xml_node f = Child(container, name);
        if (f && ChildText(f, property) == value)
            return f;
    }
    return {};
}

// Each container is checked only on its first child whose name starts with egb:EGB_Adres.
pugi::xml_node ZnajdzAdres(pugi::xml_node root, const QString& reference) {
    for (pugi::xml_node container : root.children()) {
        if (!IsElement(container))
            continue;
        const pugi::xml_node a = ChildByPrefix(container, "egb:EGB_Adres");
        if (a && Reference(a, "gml:id") == reference)
            return a;
    }
    return {};
}

// Every element child of every container whose name begins with the 14 characters "egb:EGB_Udzial"
// is examined: unrecognised kinds are returned whatever their unit, lease shares are dropped
// silently, and known kinds are returned only when OfUnit matches.
std::vector<ShareHit> SkanUdzialow(pugi::xml_node root, const QString& unit) {
    std::vector<ShareHit> hits;
    for (pugi::xml_node container : root.children()) {
        if (!IsElement(container))
            continue;
        for (pugi::xml_node s : container.children()) {
            if (!IsElement(s) || std::strncmp(s.name(), "egb:EGB_Udzial", 14) != 0)
                continue;
            bool lease = false;
            const ShareKind* kind = KindOf(s, lease);
            if (!kind) {
                if (!lease)
                    hits.push_back({s, true});
                continue;
            }
            if (OfUnit(s, *kind, unit))
                hits.push_back({s, false});
        }
    }
    return hits;
}

// Adds one record for every container holding a parcel feature, in document order.
void WczytajDzialki(pugi::xml_node root, TDzialki& list) {
    for (pugi::xml_node container : root.children()) {
        if (!IsElement(container))
            continue;
        const pugi::xml_node p = Child(container, "egb:EGB_DzialkaEwidencyjna");
        if (!p)
            continue;
        TDzialka record;
        record.Id = ChildText(p, "egb:idDzialki");
        record.Obreb = NazwaObrebu(root, record.Id);
        // The number is the id after its 14th character, so "143204_2.0015.26/35" gives "26/35",
        // and its first 13 characters "143204_2.0015" are the idObrebu that NazwaObrebu looks up;
        // ids shorter than 15 get no number.
        record.Numer = record.Id.size() >= 15 ? record.Id.mid(14) : QString();
        record.NrKW = ChildText(p, "egb:numerKW");
        // An empty numerKW falls back to numerElektronicznejKW.
        if (record.NrKW.isEmpty())
            record.NrKW = ChildText(p, "egb:numerElektronicznejKW");
        list.append(record);
    }
}

// No matching feature gives an empty name, since ChildText of a null node is empty.
QString NazwaObrebu(pugi::xml_node root, const QString& parcelId) {
    return ChildText(
        ZnajdzObiektPoPolu(root, "egb:EGB_ObrebEwidencyjny", "egb:idObrebu", parcelId.left(13)),
        "egb:nazwaWlasna");
}

// An empty result means the parcel, its egb:JRG2 and that element's reference all exist; otherwise
// the first missing one is named.
QString TestujDzialke(pugi::xml_node root, const QString& parcelId) {
    const pugi::xml_node p =
        ZnajdzObiektPoPolu(root, "egb:EGB_DzialkaEwidencyjna", "egb:idDzialki", parcelId);
    if (!p)
        return QStringLiteral("Nie znaleziono działki '%1'.").arg(parcelId).trimmed();
    const pugi::xml_node j = Child(p, "egb:JRG2");
    if (!j)
        return QStringLiteral("Nie znaleziono noda 'egb:JRG2'.");
    if (Reference(j, "xlink:href").isEmpty())
        return QStringLiteral("Nie znaleziono atrybutu 'egb:JRG2.xlink:href'.");
    return {};
}

void WczytajWlascicieli(pugi::xml_node root, TWlascList& list, const QString& parcelId,
                        QStringList* reports) {
    const pugi::xml_node p =
        ZnajdzObiektPoPolu(root, "egb:EGB_DzialkaEwidencyjna", "egb:idDzialki", parcelId);
    const pugi::xml_node j = Child(p, "egb:JRG2");
    const QString u = Reference(j, "xlink:href");
    // A missing parcel, a missing JRG2 or an empty reference returns without adding or reporting
    // anything.
    if (!p || !j || u.isEmpty())
        return;
    for (const ShareHit& hit : SkanUdzialow(root, u)) {
        if (hit.unrecognised) {
            if (reports)
                reports->append(QStringLiteral("Nieznany udział '%1'").arg(Utf8(hit.share.name())));
            continue;
        }
        bool lease = false;
        // Recomputed from the share; hits not marked unrecognised come only from a known kind, so
        // kind is set here.
        const ShareKind* kind = KindOf(hit.share, lease);
        const QString label = QString::fromUtf16(kind->label);
        // The nested older subject path is preferred; only in all forms, and only when that path
        // is absent, is the property's referenced or inline subject used.
        const pugi::xml_node s = Path(hit.share, kind->subjectPath);
        if (s)
            DodajPodmiot(root, list, s, label);
        else if (AllForms())
            if (const pugi::xml_node f = SubjectOf(root, Child(hit.share, kind->subjectProperty)))
                AddFeature(root, list, f, label);
    }
}

// Tries egb:adresPodmiotu first for any feature, then the kind-specific rules for institutions and
// persons, where older forms read only references and all forms fall back to LaterAddress; group
// subjects and land communities, in all forms only, take the first of their three address elements
// that has a reference or an inline address.
QString AdresPodmiotu(pugi::xml_node root, pugi::xml_node feature) {
    static const char* const kInstitution[3] = {
        "egb:adresDoKoresInstytucji", "egb:adresKorespondencyjnyI", "egb:adresInstytucji"};
    static const char* const kPerson[3] = {
        "egb:adresDoKoresOsobyFiz", "egb:adresKorespondencyjnyOF", "egb:adresOsobyFizycznej"};
    if (const pugi::xml_node a = Child(feature, "egb:adresPodmiotu")) {
        if (!AllForms())
            return ZlozAdres(root, Reference(a, "xlink:href"));
        QString address;
        return AddressOf(root, a, address) ? address : QString();
    }
    if (NameIs(feature, "egb:EGB_Instytucja")) {
        const QString reference =
            AddressReference(feature, kInstitution[0], kInstitution[1], kInstitution[2]);
        if (!reference.isEmpty() || !AllForms())
            return ZlozAdres(root, reference);
        return LaterAddress(root, feature, kInstitution, {"egb:adresSiedziby"});
    }
    if (NameIs(feature, "egb:EGB_OsobaFizyczna")) {
        const QString reference = AddressReference(feature, kPerson[0], kPerson[1], kPerson[2]);
        if (!reference.isEmpty() || !AllForms())
            return ZlozAdres(root, reference);
        return LaterAddress(root, feature, kPerson,
                            {"egb:adresStalegoPobytu", "egb:adresZameldowania"});
    }
    if (AllForms() && (NameIs(feature, "egb:EGB_PodmiotGrupowy") ||
                       NameIs(feature, "egb:EGB_WspolnotaGruntowa"))) {
        QString address;
        for (const char* name :
             {"egb:adresSiedziby", "egb:adresKorespondencyjnyPG", "egb:adresPodmiotuGrupowego"})
            if (AddressOf(root, Child(feature, name), address))
                return address;
    }
    return {};
}

// Each pair is joined only when both parts are present: given names with a space, surname parts
// with a hyphen, then given names and surname with a space, so "A", "", "B", "C" gives "A B-C".
QString NazwaOsoby(pugi::xml_node person) {
    const QString given = Join(ChildText(person, "egb:pierwszeImie"), QStringLiteral(" "),
                               ChildText(person, "egb:drugieImie"));
    const QString surname = Join(ChildText(person, "egb:pierwszyCzlonNazwiska"),
                                 QStringLiteral("-"), ChildText(person, "egb:drugiCzlonNazwiska"));
    return Join(given, QStringLiteral(" "), surname);
}

} // namespace PlainScan

#include "PlainScan.h"

#include <cstring>

namespace PlainScan {
namespace {

const QChar kSeparator(0x00A6);

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString Join(const QString& a, const QString& separator, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() ? a + separator + b : a + b;
}

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

struct ShareKind {
    const char* contains; // nullptr: the whole name must be "egb:EGB_UdzialDzierzawy"
    const char* unitPath;
    const char* subjectPath;
    const char16_t* label;
};

const ShareKind kKinds[] = {
    {"Wlasnosci", "egb:przedmiotUdzialuWlasnosci.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuWlasnosci.egb:EGB_Podmiot", u"Właściciel"},
    {"Wladaniu", "egb:przedmiotUdzialuWladania.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuWeWladaniu.egb:EGB_Podmiot", u"Władający"},
    {"Gospodarowania", "egb:przedmiotUdzialuGZ1.egb:EGB_JednostkaRejestrowa.egb:JRG",
     "egb:podmiotUdzialuGZ.egb:EGB_Podmiot", u"Gospodarz"},
};

// The kind of a share: an entry of kKinds, or nullptr with lease set for a lease share.
const ShareKind* KindOf(pugi::xml_node share, bool& lease) {
    lease = false;
    for (const ShareKind& kind : kKinds)
        if (std::strstr(share.name(), kind.contains))
            return &kind;
    lease = std::strcmp(share.name(), "egb:EGB_UdzialDzierzawy") == 0;
    return nullptr;
}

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

QString ZlozAdres(pugi::xml_node root, const QString& reference) {
    if (reference.isEmpty())
        return {};
    const pugi::xml_node a = ZnajdzAdres(root, reference);
    if (!a)
        return {};
    QString street = ChildText(a, "egb:ulica");
    const QString number = Join(ChildText(a, "egb:numerPorzadkowy"), QStringLiteral("/"),
                                ChildText(a, "egb:nrLokalu") + ChildText(a, "egb:numerLokalu"));
    const QString code = ChildText(a, "egb:kodPocztowy");
    const QString town = ChildText(a, "egb:miejscowosc");
    if (street.isEmpty() && !number.isEmpty() && !town.isEmpty())
        street = town;
    return Join(Join(street, QStringLiteral(" "), number), kSeparator,
                Join(code, QStringLiteral(" "), town));
}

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

void DodajPodmiot(pugi::xml_node root, TWlascList& list, pugi::xml_node e, const QString& label) {
    if (const pugi::xml_node i = ChildByPrefix(e, "egb:instytucja")) {
        const pugi::xml_node f =
            ZnajdzObiektPoId(root, "egb:EGB_Instytucja", Reference(i, "xlink:href"));
        if (f)
            Add(list, {Reference(f, "gml:id"), ChildText(f, "egb:nazwaPelna"),
                       AdresPodmiotu(root, f), label});
    }
    if (const pugi::xml_node m = ChildByPrefix(e, "egb:malzenstwo")) {
        const pugi::xml_node f =
            ZnajdzObiektPoId(root, "egb:EGB_Malzenstwo", Reference(m, "xlink:href"));
        if (f) {
            for (const char* spouse : {"egb:osobaFizyczna2", "egb:osobaFizyczna3"}) {
                const pugi::xml_node c = Child(f, spouse);
                if (!c)
                    continue;
                const pugi::xml_node o =
                    ZnajdzObiektPoId(root, "egb:EGB_OsobaFizyczna", Reference(c, "xlink:href"));
                if (o)
                    AddPerson(root, list, o, label);
            }
        }
    }
    if (const pugi::xml_node n = ChildByPrefix(e, "egb:osobaFizyczna")) {
        const pugi::xml_node f =
            ZnajdzObiektPoId(root, "egb:EGB_OsobaFizyczna", Reference(n, "xlink:href"));
        if (f)
            AddPerson(root, list, f, label);
    }
}

} // namespace

QString Normalize(const QString& text) {
    QString result = text;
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

pugi::xml_node ChildByPrefix(pugi::xml_node node, const char* prefix) {
    const size_t n = std::strlen(prefix);
    for (pugi::xml_node child : node.children())
        if (IsElement(child) && std::strncmp(child.name(), prefix, n) == 0)
            return child;
    return {};
}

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

QString Reference(pugi::xml_node node, const char* attribute) {
    const pugi::xml_attribute found = node.attribute(attribute);
    return Normalize(found ? Utf8(found.value()) : QString());
}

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
            const pugi::xml_node r = Path(s, kind->unitPath);
            if (r && Reference(r, "xlink:href") == unit)
                hits.push_back({s, false});
        }
    }
    return hits;
}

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
        record.Numer = record.Id.size() >= 15 ? record.Id.mid(14) : QString();
        record.NrKW = ChildText(p, "egb:numerKW");
        if (record.NrKW.isEmpty())
            record.NrKW = ChildText(p, "egb:numerElektronicznejKW");
        list.append(record);
    }
}

QString NazwaObrebu(pugi::xml_node root, const QString& parcelId) {
    return ChildText(
        ZnajdzObiektPoPolu(root, "egb:EGB_ObrebEwidencyjny", "egb:idObrebu", parcelId.left(13)),
        "egb:nazwaWlasna");
}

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
    if (!p || !j || u.isEmpty())
        return;
    for (const ShareHit& hit : SkanUdzialow(root, u)) {
        if (hit.unrecognised) {
            if (reports)
                reports->append(QStringLiteral("Nieznany udział '%1'").arg(Utf8(hit.share.name())));
            continue;
        }
        bool lease = false;
        const ShareKind* kind = KindOf(hit.share, lease);
        const pugi::xml_node s = Path(hit.share, kind->subjectPath);
        if (s)
            DodajPodmiot(root, list, s, QString::fromUtf16(kind->label));
    }
}

QString AdresPodmiotu(pugi::xml_node root, pugi::xml_node feature) {
    if (const pugi::xml_node a = Child(feature, "egb:adresPodmiotu"))
        return ZlozAdres(root, Reference(a, "xlink:href"));
    if (std::strcmp(feature.name(), "egb:EGB_Instytucja") == 0)
        return ZlozAdres(root,
                         AddressReference(feature, "egb:adresDoKoresInstytucji",
                                          "egb:adresKorespondencyjnyI", "egb:adresInstytucji"));
    if (std::strcmp(feature.name(), "egb:EGB_OsobaFizyczna") == 0)
        return ZlozAdres(root, AddressReference(feature, "egb:adresDoKoresOsobyFiz",
                                                "egb:adresKorespondencyjnyOF",
                                                "egb:adresOsobyFizycznej"));
    return {};
}

QString NazwaOsoby(pugi::xml_node person) {
    const QString given = Join(ChildText(person, "egb:pierwszeImie"), QStringLiteral(" "),
                               ChildText(person, "egb:drugieImie"));
    const QString surname = Join(ChildText(person, "egb:pierwszyCzlonNazwiska"),
                                 QStringLiteral("-"), ChildText(person, "egb:drugiCzlonNazwiska"));
    return Join(given, QStringLiteral(" "), surname);
}

} // namespace PlainScan

/*
 * Holds the writing steps that the land and owner writers share, each appending text to the shared
 * XmlOut in call order. A feature is opened with Begin or BeginPlain and closed with End. Between
 * them, Ref writes references whose targets' identifiers come straight from FeatureIds, so no
 * lookup is needed. The spelling of each reference is drawn from a running serial, so in a mixed
 * file it depends on how many references were written before it. Polygon and PointGeometry take
 * fresh geometry ids from a counter, so geometry ids also follow write order.
 */
#include "FeatureWriter.h"

#include <algorithm>

FeatureWriter::FeatureWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model,
                             std::uint64_t seed)
    : m_out(out), m_ids(ids), m_model(model), m_seed(seed) {}

RefStyle FeatureWriter::StyleFor(Era era, std::uint64_t key) const {
    // The serial is multiplied before mixing so that consecutive keys give unrelated draws.
    GenRandom random(GenRandom::Mix(m_seed ^ (key * 0x2545F4914F6CDD1Dull)));
    // Y2015 references are urn, with 10% plain only in a mixed file.
    if (era == Era::Y2015)
        return m_model.form == GenForm::Mixed && random.Percent(10) ? RefStyle::Plain
                                                                    : RefStyle::Urn;
    // Y2024 gets 5% hash references in any form, not just in mixed files.
    if (era == Era::Y2024)
        return random.Percent(5) ? RefStyle::Hash : RefStyle::Plain;
    // Y2021 is plain, with 10% urn only in a mixed file.
    return m_model.form == GenForm::Mixed && random.Percent(10) ? RefStyle::Urn : RefStyle::Plain;
}

void FeatureWriter::Ref(std::string_view property, FeatureKind kind, std::int64_t index, Era era) {
    // Reordering writes changes which reference gets which spelling, never which target it names.
    m_out.Href(property, m_ids.Ref(kind, index, StyleFor(era, ++m_refSerial)), TypeSimple(era));
}

void FeatureWriter::Begin(std::string_view element, FeatureKind kind, std::int64_t index, Era era) {
    const std::string version = m_ids.Version(kind, index);
    m_out.Raw("<gml:featureMember>").Newline();
    m_out.Raw("<")
        .Raw(element)
        .Raw(" gml:id=\"")
        .Raw(m_ids.GmlId(kind, index))
        .Raw("\">")
        .Newline();
    // Only Y2015 features carry gml:identifier, holding the urn with the version.
    if (era == Era::Y2015) {
        m_out.Raw("<gml:identifier codeSpace=\"http://iip.gov.pl\">")
            .Raw(m_ids.Identifier(kind, index))
            .Raw("</gml:identifier>")
            .Newline();
    }
    // Y2015 spells the IIP block with the bt: types, and later eras with the egb: ones.
    const bool bt = era == Era::Y2015;
    m_out.Open("egb:idIIP").Open(bt ? "bt:BT_Identyfikator" : "egb:EGB_IdentyfikatorIIP");
    m_out.Element(bt ? "bt:lokalnyId" : "egb:lokalnyId", m_ids.Uuid(kind, index));
    m_out.Element(bt ? "bt:przestrzenNazw" : "egb:przestrzenNazw", m_ids.Space());
    m_out.Element(bt ? "bt:wersjaId" : "egb:wersjaId", version);
    m_out.Close(bt ? "bt:BT_Identyfikator" : "egb:EGB_IdentyfikatorIIP").Close("egb:idIIP");
    GenRandom random = RandomFor(kind, index);
    // Start year 1980..2005 is joined to the version's month-to-second tail. Both strings share
    // one fixed layout, so string order is time order. Example: version 1998-05-02T09:10:11 with a
    // draw of 2003 gives a start that is later, so the version is written instead.
    const std::string start = std::to_string(random.Between(1980, 2005)) + version.substr(4);
    m_out.Element("egb:startObiekt", start < version ? start : version);
    m_out.Element("egb:startWersjaObiekt", version);
    // Same count as LandWriter::Changes writes, at least one, so the referenced change exists.
    const int changes = std::max(1, int(m_model.parcels.size()) / 3);
    Ref(bt ? "egb:podstawaPrawnaUtworzeniaWersjiObiektu" : "egb:podstawaUtworzeniaWersjiObiektu",
        FeatureKind::Change, random.Below(changes), era);
}

void FeatureWriter::BeginPlain(std::string_view element, std::string_view gmlId) {
    m_out.Raw("<gml:featureMember>").Newline();
    m_out.Raw("<").Raw(element).Raw(" gml:id=\"").Raw(gmlId).Raw("\">").Newline();
}

void FeatureWriter::End(std::string_view element) {
    m_out.Close(element).Raw("</gml:featureMember>").Newline();
}

std::string FeatureWriter::GeometryId(std::int64_t serial) const {
    return "geom." + m_ids.Uuid(FeatureKind::Geometry, serial);
}

void FeatureWriter::Polygon(const std::vector<Point>& ring, std::string_view wrapper) {
    if (!wrapper.empty()) {
        // With a wrapper, the polygon sits in a surfaceMember and the wrapper takes its own
        // geometry id, so a call uses one or two serials.
        m_out.Raw("<").Raw(wrapper).Raw(" gml:id=\"").Raw(GeometryId(++m_geometrySerial));
        m_out.Raw("\" srsName=\"urn:ogc:def:crs:EPSG::2178\">").Newline();
        m_out.Open("gml:surfaceMember");
    }
    m_out.Raw("<gml:Polygon gml:id=\"").Raw(GeometryId(++m_geometrySerial));
    m_out.Raw("\" srsName=\"urn:ogc:def:crs:EPSG::2178\">").Newline();
    m_out.Open("gml:exterior").Open("gml:LinearRing").Raw("<gml:posList>");
    // Writes ring.size()+1 positions; the ring must hold at least one point.
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const Point& point = ring[i % ring.size()]; // the ring closes on its first point
        if (i > 0)
            m_out.Raw(" ");
        m_out.Hundredths(point.first).Raw(" ").Hundredths(point.second);
    }
    m_out.Raw("</gml:posList>").Newline();
    m_out.Close("gml:LinearRing").Close("gml:exterior").Close("gml:Polygon");
    if (!wrapper.empty())
        m_out.Close("gml:surfaceMember").Close(wrapper);
}

void FeatureWriter::PointGeometry(Point at) {
    m_out.Raw("<gml:Point gml:id=\"").Raw(GeometryId(++m_geometrySerial));
    m_out.Raw("\" srsName=\"urn:ogc:def:crs:EPSG::2178\">").Newline();
    m_out.Raw("<gml:pos>").Hundredths(at.first).Raw(" ").Hundredths(at.second);
    m_out.Raw("</gml:pos>").Newline().Close("gml:Point");
}

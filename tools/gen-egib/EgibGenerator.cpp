/*
 * Writes the whole synthetic GML file in one pass: the model is built from the options first, then
 * a land writer and an owner writer stream their sections into one XmlOut between the header and
 * the closing tag. The ownersOnly option drops the topographic, building, contour, boundary point
 * and change sections but keeps parcels, precincts and every owner section. The byte count and a
 * summary of record counts are kept for the caller after Write returns.
 */
#include "EgibGenerator.h"

#include "EgibModel.h"
#include "FeatureIds.h"
#include "LandWriter.h"
#include "OwnerWriter.h"
#include "XmlOut.h"

namespace {

constexpr const char* kNamespaces[] = {
    "xmlns:gml=\"http://www.opengis.net/gml/3.2\"",
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"",
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
};

void Header(XmlOut& out, const GenOptions& options) {
    // Mixed and Y2015 output declares the older urn-style namespaces with the prefixes bt, bdz and
    // egb; the later forms declare ot and egb instead.
    const bool old = options.form == GenForm::Mixed || options.form == GenForm::Y2015;
    out.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").Newline();
    out.Raw("<!-- kartolist-gen-egib: dane syntetyczne, ziarno ");
    out.Int(static_cast<long long>(options.seed)).Raw(", działek ").Int(options.parcels);
    out.Raw(" -->").Newline();
    out.Raw("<gml:FeatureCollection").Newline();
    for (const char* declaration : kNamespaces)
        out.Raw(declaration).Newline();
    if (old) {
        out.Raw("xmlns:bt=\"urn:gugik:specyfikacje:gmlas:modelPodstawowy:1.0\"").Newline();
        out.Raw(
            "xmlns:bdz=\"urn:gugik:specyfikacje:gmlas:bazaDanychObiektowTopograficznych500:1.0\"");
        out.Newline().Raw(
            "xmlns:egb=\"urn:gugik:specyfikacje:gmlas:ewidencjaGruntowBudynkow:1.0\"");
    } else {
        out.Raw("xmlns:ot=\"bazaDanychObiektowTopograficznych500:1.0\"").Newline();
        out.Raw("xmlns:egb=\"ewidencjaGruntowIBudynkow:1.0\"");
    }
    out.Newline().Raw("gml:id=\"featureCollection\">").Newline();
}

} // namespace

EgibGenerator::EgibGenerator(GenOptions options) : m_options(std::move(options)) {}

bool EgibGenerator::Write(QString& error) {
    const EgibModel model(m_options);
    const FeatureIds ids(m_options.seed, model.space);
    XmlOut out(m_options.output);
    // Only the Y2015 form gets CRLF line ends.
    out.SetCrLf(m_options.form == GenForm::Y2015);
    // Returns before any section is written, with the error left by OpenFile.
    if (!out.OpenFile(error))
        return false;
    const bool bulk = !m_options.ownersOnly;
    LandWriter land(out, ids, model, m_options.seed, bulk);
    OwnerWriter owners(out, ids, model, m_options.seed);
    Header(out, m_options);
    if (bulk)
        land.Topographic();
    land.Parcels();
    land.PrecinctsAndUnit();
    if (bulk) {
        land.Buildings();
        land.Contours();
    }
    owners.Marriages();
    owners.Persons();
    owners.Institutions();
    owners.Groups();
    owners.RegistrationUnits();
    owners.Shares();
    owners.Addresses();
    if (bulk) {
        land.BoundaryPoints();
        land.Changes();
    }
    out.Raw("</gml:FeatureCollection>").Newline();
    // Taken before CommitFile, so BytesWritten() holds the count even when committing fails.
    m_bytes = out.BytesWritten();
    m_summary = QStringLiteral("działki %1, obręby %2, jednostki rejestrowe %3, udziały %4, "
                               "osoby %5, małżeństwa %6, instytucje %7, podmioty grupowe %8, "
                               "adresy %9")
                    .arg(model.parcels.size())
                    .arg(model.precincts.size())
                    .arg(model.registrationUnits.size())
                    .arg(model.shares.size())
                    .arg(model.persons.size())
                    .arg(model.marriages.size())
                    .arg(model.institutions.size())
                    .arg(model.groups.size())
                    .arg(model.addresses.size());
    // Once the body is written, the result and the error are those of CommitFile.
    return out.CommitFile(error);
}

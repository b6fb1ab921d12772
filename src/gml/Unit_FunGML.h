#pragma once

#include "gml/GmlAddressResolver.h"
#include "gml/OwnerDataReplacement.h"
#include "gml/ParcelShape.h"
#include "gml/TWlascList.h"

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IniFile;
class GmlIndex;
class GmlOwnerResolver;

// The cadastral GML reader: holds one GML file loaded whole and answers every question about
// its parcels, precincts, shares, subjects, names and addresses. Names of elements and
// attributes are qualified names as written in the file ("egb:idDzialki", "xlink:href").
// Every lookup goes through indexes built when the file is loaded and returns exactly what a
// walk over the document in document order would return. The reader holds the document and
// its indexes; the operations below are the program's names for the work of GmlNode,
// GmlOwnerResolver and GmlAddressResolver over them.
class TFunGML {
public:
    TFunGML();
    ~TFunGML();
    TFunGML(const TFunGML&) = delete;
    TFunGML& operator=(const TFunGML&) = delete;

    // --- The document -------------------------------------------------------------------

    // Drops the loaded document, then loads the file at the path. A missing file is reported
    // ("UFGML.ODGML.66", with its dialog) when reportMissing is set and the path is not empty.
    // Throws KError when the file exists but cannot be read, is not well-formed XML (the
    // message names the file, line, column and reason) or does not fit in memory; the reader
    // then holds no document.
    void OtworzDokumentGML(const QString& path, bool reportMissing);
    void ZamknijDokumentGML();
    bool DokumentOtwarty() const { return bool(m_documentElement); }
    // The path of the loaded file; empty without a document.
    const QString& PlikGML() const { return m_fileName; }
    // Changes with every document loaded or dropped, so what was derived from one document is
    // known to be out of date once another takes its place.
    std::uint64_t LoadNumber() const { return m_loadNumber; }
    // The root element of the loaded tree; empty without a document.
    pugi::xml_node DocumentElement() const { return m_documentElement; }

    // --- Tree helpers (absent node in, absent node or default out) ----------------------

    static pugi::xml_node ZnajdzDziecko(pugi::xml_node node, std::string_view name);
    static pugi::xml_node ZnajdzDzieckoPoPrefiksie(pugi::xml_node node, std::string_view prefix);
    // Follows a path of names joined by "." one level at a time.
    static pugi::xml_node ZnajdzSciezke(pugi::xml_node node, std::string_view dottedPath);
    // The text of the named child when that child holds text only; otherwise the default.
    static QString TekstDziecka(pugi::xml_node node, std::string_view name,
                                const QString& def = {});
    static QString Atrybut(pugi::xml_node node, std::string_view name, const QString& def = {});
    // The attribute's text as a normalised identifier (empty when absent).
    static QString Odnosnik(pugi::xml_node node, std::string_view name);
    // The normalised form in which identifiers and references are compared.
    static QString NormalizujId(const QString& text);

    // The first feature of that name (the first of its name in each container, containers in
    // document order) whose normalised gml:id equals the identifier.
    pugi::xml_node ZnajdzObiektPoId(std::string_view elementName, const QString& id) const;
    // The first such feature whose text-only property equals the value.
    pugi::xml_node ZnajdzObiektPoPolu(std::string_view elementName, std::string_view property,
                                      const QString& value) const;

    // --- Parcels and owners ---------------------------------------------------------------

    // Appends one record per parcel of the file, in document order (Typ empty).
    void WczytajDzialki(TDzialki& list) const;
    // The boundary of every parcel of the file, in the order of WczytajDzialki; read from the
    // loaded tree when asked, so a file whose map is never shown costs nothing more.
    std::vector<ParcelShape> ReadParcelShapes() const;
    // The name of the precinct of a parcel identifier (its first 13 characters).
    QString NazwaObrebu(const QString& parcelId) const;
    // Empty when the parcel resolves to a registration unit, otherwise the reason.
    QString TestujDzialke(const QString& parcelId) const;
    // Appends the owners, holders and managers of the parcel that the list does not hold yet.
    void WczytajWlascicieli(TWlascList& list, const QString& parcelId) const;
    // Adds the records of one subject element (egb:EGB_Podmiot) under the share's label.
    void DodajPodmiot(TWlascList& list, pugi::xml_node subject, const QString& label) const;
    // Appends the record unless an addressee of the same Id is listed already; applies the
    // owner-data replacement to a record it appends.
    void DodajWlasciciela(TWlascList& list, TWlasc record) const;

    // --- Addresses and names ------------------------------------------------------------

    QString AdresPodmiotu(pugi::xml_node feature) const;
    // The normalised reference of the address chosen for an institution or a natural person.
    QString AdresInstytucji(pugi::xml_node feature) const;
    QString AdresOsoby(pugi::xml_node feature) const;
    bool ZnajdzAdres(const QString& reference, TCzesciAdresu& parts) const;
    // The two address lines joined by "¦" (only when both are there).
    QString ZlozAdres(const QString& reference) const;
    static QString ZlozAdres(const TCzesciAdresu& parts);
    static QString NazwaOsoby(pugi::xml_node person);

    // --- Owner-data replacement ---------------------------------------------------------

    const TZmianaDanych& ZmianaDanych() const { return m_zmianaDanych; }
    void UstawZmianeDanych(const TZmianaDanych& zmiana) { m_zmianaDanych = zmiana; }
    // Applies the replacement to a record (Id and Typ stay).
    void ZamienDaneWlasciciela(TWlasc& record) const;
    // Section ZmianaDanych, keys NazwaA, NazwaB, Adres1, Adres2.
    void WczytajZmianeDanych(const IniFile& settings);
    void ZapiszZmianeDanych(IniFile& settings) const;

private:
    GmlOwnerResolver Resolver() const;

    std::unique_ptr<pugi::xml_document> m_document;
    std::unique_ptr<GmlIndex> m_index;
    pugi::xml_node m_documentElement;
    QString m_fileName;
    std::uint64_t m_loadNumber = 0;
    TZmianaDanych m_zmianaDanych;
};

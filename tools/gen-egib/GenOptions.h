#pragma once

#include <QString>

#include <cstdint>

// Which exporter generation the file imitates.
enum class GenForm {
    Mixed, // the forms the reader's rules name, mixed per record (default)
    Y2015, // urn references, EGB_UdzialWlasnosci, EGB_Adres, CR LF (EWID2007-like)
    Y2021, // plain references, EGB_UdzialWeWlasnosci, EGB_AdresZameldowania (schema 1.8)
    Y2024, // schema 1.10: shares refer to the unit and subject directly, EGB_AdresPodmiotu
};

struct GenOptions {
    int parcels = 0;
    int precincts = 0; // 0: one per 400 parcels, at least one
    std::uint64_t seed = 1;
    GenForm form = GenForm::Mixed;
    bool ownersOnly = false; // leave out the map features that only add bulk
    QString output;
};

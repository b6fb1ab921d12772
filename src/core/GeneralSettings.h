#pragma once

#include <QString>

class IniFile;

// Section Ogolne of the settings file.
struct GeneralSettings {
    QString DefPlikGML;   // GML file given to every new document
    QString OstatniPlik;  // the project open at the last close ("Nowy" when never saved)
    bool AutoPlik = true; // open OstatniPlik at start

    static GeneralSettings Read(const IniFile& settings);
    void Write(IniFile& settings) const;
};

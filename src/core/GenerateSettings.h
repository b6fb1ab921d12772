#pragma once

#include <QString>

class IniFile;

// The letter run's keys of section TForm_GenerujRTF in the settings file.
struct GenerateSettings {
    static QString DefaultMiejscowosc() { return QStringLiteral("MIEJSCOWOŚĆ"); }

    QString Miejscowosc = DefaultMiejscowosc(); // place name printed as «MIEJSCOWOSC»
    QString DolaczajDokum;        // template filled and appended after every letter; may be empty
    bool DodajPustyDokum = false; // one more letter with empty addressee texts at the end

    static GenerateSettings Read(const IniFile& settings);
    void Write(IniFile& settings) const;
};

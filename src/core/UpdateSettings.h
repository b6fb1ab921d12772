#pragma once

#include <QString>

class IniFile;

// Section TForm_Aktualizacje of the settings file. The interval and the day of the last
// answered check are the program's own and written back; the two addresses are read only, so
// an installation (or a test) may point them elsewhere while the file keeps no copy of the
// program's defaults that a later version could not change.
struct UpdateSettings {
    // The program has no update server of its own yet: without an address there is no
    // automatic check, and the manual one says where the address is set.
    static QString DefaultAdresWersji() { return {}; }
    static QString DefaultAdresZmian() { return {}; }

    int SprAkualCoDni = 7; // days between automatic checks; 0 switches them off
    int OstData = 0;       // day number of the last check that got an answer
    QString AdresWersji = DefaultAdresWersji(); // the version file, fetched over HTTPS
    QString AdresZmian = DefaultAdresZmian();   // the change-log page linked in a newer answer

    static UpdateSettings Read(const IniFile& settings);
    // SprAkualCoDni and OstData.
    void Write(IniFile& settings) const;
};

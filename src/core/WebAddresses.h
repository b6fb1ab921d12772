#pragma once

#include <QString>

class IniFile;

// The addresses that the program opens in the web browser: the help pages (one folder; each
// window's page lies in it under its own name; by default the manual installed with the
// program), the maker's page and mail address (none by default: their commands are hidden
// while they are empty). Section Adresy of the settings file, read only: an installation may
// point them elsewhere, the program never writes its defaults there.
struct WebAddresses {
    static QString DefaultAdresPomocy();
    static QString DefaultAdresProducenta() { return {}; }
    static QString DefaultAdresPoczty() { return {}; }

    QString AdresPomocy = DefaultAdresPomocy();
    QString AdresProducenta = DefaultAdresProducenta();
    QString AdresPoczty = DefaultAdresPoczty();

    static WebAddresses Read(const IniFile& settings);

    // The help page of a window ("opcje" gives AdresPomocy + "opcje.html"); the folder's
    // start page ("index.html") for an empty name.
    QString HelpPage(const QString& page) const;

    // Whether the text is an http or https address with a host.
    static bool IsWebAddress(const QString& address);
    // What the program hands to the web browser: an http or https address, or a page of the
    // program's own manual (a local file inside its folder, nowhere else).
    static bool CanOpen(const QString& address);
};

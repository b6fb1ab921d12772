#pragma once

#include <QString>

class IniFile;

// The addresses of the maker's pages that the program opens in the web browser: the help
// pages (one folder; each window's page lies in it under its own name), the maker's page and
// mail address. Section Adresy of the settings file, read only: an installation may point
// them elsewhere, the program never writes its defaults there.
struct WebAddresses {
    static QString DefaultAdresPomocy() {
        return QStringLiteral("https://www.example.com/kartolist/pomoc/");
    }
    static QString DefaultAdresProducenta() { return QStringLiteral("https://www.example.com/"); }
    static QString DefaultAdresPoczty() { return QStringLiteral("mailto:kartolist@example.com"); }

    QString AdresPomocy = DefaultAdresPomocy();
    QString AdresProducenta = DefaultAdresProducenta();
    QString AdresPoczty = DefaultAdresPoczty();

    static WebAddresses Read(const IniFile& settings);

    // The help page of a window ("opcje" gives AdresPomocy + "opcje.html"); the help folder
    // itself for an empty name.
    QString HelpPage(const QString& page) const;

    // Whether the text is an http or https address with a host: the only addresses the
    // program hands to the web browser.
    static bool IsWebAddress(const QString& address);
};

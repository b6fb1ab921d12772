#pragma once

#include <QString>

// Opens web pages and the pages of the program's manual in the default web browser.
namespace WebBrowser {
// Only http and https addresses and the manual's own pages are opened; anything else (another
// file, a program, a script address from a settings file or a server's reply) throws KError
// and nothing starts.
void Open(const QString& address);
} // namespace WebBrowser

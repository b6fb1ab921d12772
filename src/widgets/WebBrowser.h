#pragma once

#include <QString>

// Opens the maker's pages in the default web browser.
namespace WebBrowser {
// Only http and https addresses are opened; anything else (a file, a program, a script
// address from a settings file or a server's reply) throws KError and nothing starts.
void Open(const QString& address);
} // namespace WebBrowser

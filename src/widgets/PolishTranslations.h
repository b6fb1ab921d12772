#pragma once

class QCoreApplication;

// Qt's own texts (the common buttons Tak/Nie/Anuluj, file dialogs, the context menu of text
// boxes) in Polish whatever the machine's locale: the program speaks Polish only.
namespace PolishTranslations {
// Loads Qt's Polish catalogues into the application; false when none was found.
bool Install(QCoreApplication& application);
} // namespace PolishTranslations

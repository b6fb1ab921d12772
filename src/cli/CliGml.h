#pragma once

#include "cli/CliCommand.h"
#include "gml/Unit_FunGML.h"

#include <QStringList>

// What the GML commands share: loading the file as the desktop program does, and lines that
// stay one line per record.
namespace CliGml {

// Loads the file; a missing one is reported (its error on stderr). False when no document
// is loaded. A file that cannot be read or is not well-formed throws KError.
inline bool Open(TFunGML& gml, const QString& path) {
    // The reader says nothing about an empty path (a new project has none), so say it here.
    if (path.isEmpty()) {
        CliErr(QStringLiteral("Nie podano pliku GML."));
        return false;
    }
    gml.OtworzDokumentGML(path, true);
    return gml.DokumentOtwarty();
}

// Fields joined by tabs; a tab or line break inside a field becomes a blank.
inline QString Line(QStringList fields) {
    for (QString& field : fields)
        for (QChar& c : field)
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
    return fields.join(u'\t');
}

} // namespace CliGml

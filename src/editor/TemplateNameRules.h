#pragma once

#include <QString>

// The names a user may give a template or a folder of the library: a name that every system the
// library may be copied to can hold (Windows included), so a library never holds a name that
// another machine cannot open.
namespace TemplateNameRules {
// Not empty, not "." or "..", no separator, no control character, none of < > : " | ? *, no
// trailing space or dot, not a device name (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, also
// with an extension).
bool IsAllowed(const QString& name);
} // namespace TemplateNameRules

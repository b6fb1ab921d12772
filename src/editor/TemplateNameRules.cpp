/*
 * Applies each rule in turn and returns false at the first one broken.
 */
#include "editor/TemplateNameRules.h"

#include <QRegularExpression>

namespace TemplateNameRules {

bool IsAllowed(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    if (name.endsWith(u' ') || name.endsWith(u'.'))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringView(u"<>:\"/\\|?*").contains(c))
            return false;
    }
    // Compiled once; the optional group also refuses "nul.txt" or "com1.x", while "COM10" and
    // "console" pass because the name must end right after the device or its extension.
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return !device.match(name).hasMatch();
}

} // namespace TemplateNameRules

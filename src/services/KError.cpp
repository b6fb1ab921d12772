/*
 * Gives the report text of any caught exception: KError's own message, a Polish out-of-memory
 * text, or else what() read as UTF-8.
 */
#include "services/KError.h"

QString ErrorMessage(const std::exception& error) {
    if (const auto* own = dynamic_cast<const KError*>(&error))
        return own->Message();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("Za mało pamięci.");
    return QString::fromUtf8(error.what());
}

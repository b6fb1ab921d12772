/*
 * The program's title, used for the settings folder and file names.
 */
#pragma once

#include <QString>

namespace AppInfo {
inline constexpr const char16_t* kTitle = u"Kartolist";
inline QString Title() {
    return QString::fromUtf16(kTitle);
}
} // namespace AppInfo

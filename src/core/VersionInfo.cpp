#include "core/VersionInfo.h"

namespace VersionInfo {

// Version resources exist only in Windows executables; the program carries its own texts so
// that every platform answers the same for it, and every other file answers empty.
QString VersionText(const QString& fileName, const QString& key) {
    if (!fileName.isEmpty())
        return {};
    if (key == u"FileDescription")
        return QString::fromLatin1(kFileDescription);
    if (key == u"FileVersion")
        return QString::fromLatin1(kFileVersion);
    if (key == u"ProductVersion")
        return QString::fromLatin1(kProductVersion);
    return {};
}

} // namespace VersionInfo

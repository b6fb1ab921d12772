#pragma once

#include <QString>

// Texts of a file's version information.
namespace VersionInfo {
// The text for key in the version information of the file; the program's own when fileName
// is empty. Empty when the file or the key has none.
QString VersionText(const QString& fileName, const QString& key);

inline constexpr const char* kFileDescription = "Kartolist";
inline constexpr const char* kFileVersion = "1.0.2.2";
inline constexpr const char* kProductVersion = "1.0.0.0";
} // namespace VersionInfo

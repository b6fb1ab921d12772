#pragma once

#include "services/IniFile.h"

#include <QString>

#include <cstddef>
#include <variant>

// One table of the keys of a settings structure, read and written by the same rows, so a key
// cannot be read under one name and written under another. A key's default is the value its
// member has in a default-constructed structure.
template <typename Settings>
struct IniKey {
    const char* name;
    std::variant<QString Settings::*, bool Settings::*, int Settings::*> member;
};

namespace IniKeys {

inline QString ReadValue(const IniFile& file, const QString& section, const QString& key,
                         const QString& def) {
    return file.ReadString(section, key, def);
}
inline bool ReadValue(const IniFile& file, const QString& section, const QString& key, bool def) {
    return file.ReadBool(section, key, def);
}
inline int ReadValue(const IniFile& file, const QString& section, const QString& key, int def) {
    return file.ReadInteger(section, key, def);
}
inline void WriteValue(IniFile& file, const QString& section, const QString& key,
                       const QString& value) {
    file.WriteString(section, key, value);
}
inline void WriteValue(IniFile& file, const QString& section, const QString& key, bool value) {
    file.WriteBool(section, key, value);
}
inline void WriteValue(IniFile& file, const QString& section, const QString& key, int value) {
    file.WriteInteger(section, key, value);
}

// The keys of the section as a structure; a missing key keeps its default.
template <typename Settings, std::size_t N>
Settings Read(const IniFile& file, const QString& section, const IniKey<Settings> (&keys)[N]) {
    const Settings defaults;
    Settings read;
    for (const IniKey<Settings>& key : keys)
        std::visit(
            [&](auto member) {
                read.*member =
                    ReadValue(file, section, QString::fromLatin1(key.name), defaults.*member);
            },
            key.member);
    return read;
}

// Writes every key of the table in one write of the file.
template <typename Settings, std::size_t N>
void Write(IniFile& file, const QString& section, const Settings& values,
           const IniKey<Settings> (&keys)[N]) {
    IniFile::BatchUpdate batch(file);
    for (const IniKey<Settings>& key : keys)
        std::visit(
            [&](auto member) {
                WriteValue(file, section, QString::fromLatin1(key.name), values.*member);
            },
            key.member);
    batch.Commit();
}

} // namespace IniKeys

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class IniFile;

// The ten most recently used project files, most recent first, kept in the settings file.
class RecentFiles {
public:
    static constexpr int kCount = 10;

    RecentFiles();

    // Keys P00..P09 of section OstatniePliki; a missing key is an empty entry.
    void Read(const IniFile& settings);
    void Write(IniFile& settings) const;

    // Moves an entry equal to the path (exact comparison) to the top, or drops the last
    // entry and puts the path on top.
    void Note(const QString& path);
    const QStringList& Paths() const { return m_paths; }

    // How the drop-down list shows an entry.
    struct MenuEntry {
        QString path;
        bool visible = false; // not empty
        bool enabled = false; // the file exists
        bool checked = false; // the open project
    };
    std::vector<MenuEntry> Menu(const QString& plikProjektu) const;

private:
    QStringList m_paths; // always kCount entries
};

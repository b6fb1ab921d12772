/*
 * Keeps a fixed-length list of recent project paths and stores it as numbered keys in a settings
 * file. It moves or inserts a path at the top when a project is noted, and builds the drop-down
 * entries from the list. The constructor fills the list with empty strings so that Read, Write and
 * Note can index and drop entries without size checks.
 */
#include "core/RecentFiles.h"

#include "services/IniFile.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("OstatniePliki");

QString KeyOf(int index) {
    // Two-digit, zero-padded decimal: index 3 gives "P03".
    return QStringLiteral("P%1").arg(index, 2, 10, QLatin1Char('0'));
}
} // namespace

RecentFiles::RecentFiles() {
    for (int i = 0; i < kCount; ++i)
        m_paths.append(QString());
}

void RecentFiles::Read(const IniFile& settings) {
    for (int i = 0; i < kCount; ++i)
        m_paths[i] = settings.ReadString(kSection, KeyOf(i), {});
}

void RecentFiles::Write(IniFile& settings) const {
    IniFile::BatchUpdate batch(settings);
    for (int i = 0; i < kCount; ++i)
        settings.WriteString(kSection, KeyOf(i), m_paths.at(i));
    batch.Commit();
}

void RecentFiles::Note(const QString& path) {
    const qsizetype found = m_paths.indexOf(path);
    if (found >= 0) {
        m_paths.move(found, 0);
        return;
    }
    // Dropping the last entry, even an empty one, keeps the list at exactly kCount entries.
    m_paths.removeLast();
    m_paths.prepend(path);
}

std::vector<RecentFiles::MenuEntry> RecentFiles::Menu(const QString& plikProjektu) const {
    std::vector<MenuEntry> menu;
    for (const QString& path : m_paths) {
        const bool present = !path.isEmpty();
        menu.push_back({path, present, present && QFileInfo(path).isFile(), path == plikProjektu});
    }
    return menu;
}

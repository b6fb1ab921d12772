/*
 * Checks RecentFiles, a fixed-length list of recently used paths kept in the OstatniePliki section
 * of the settings file. The first test fills that section under keys P00, P01 and onward. It reads
 * the list, notes one path, and compares the list both in memory and after writing it back. The
 * second test builds the menu entries from noted paths and checks which ones are shown, enabled
 * and ticked.
 */
#include "core/RecentFiles.h"
#include "services/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pads a list with empty strings up to RecentFiles::kCount, the length Paths() is expected to
// have.
QStringList Ten(QStringList paths) {
    while (paths.size() < RecentFiles::kCount)
        paths.append(QString());
    return paths;
}

TEST(RecentFilesTest, NotingMovesAKnownPathUpOrPushesTheLastOneOut) {
    struct Case {
        QStringList before;
        QString noted;
        QStringList after;
    };
    const QStringList full{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Noting a known path moves it to the front without duplicating it. A new path goes to the
    // front, and on a full list the last entry drops out: noting x over 0 to 9 loses 9.
    const Case cases[] = {
        {{}, "a", Ten({"a"})},
        {Ten({"a", "b"}), "a", Ten({"a", "b"})},
        {Ten({"a", "b", "c"}), "c", Ten({"c", "a", "b"})},
        {Ten({"a", "b"}), "A", Ten({"A", "a", "b"})}, // exact comparison
        {full, "x", {"x", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {full, "9", {"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        IniFile settings(folder.filePath("Kartolist.ini"));
        RecentFiles recent;
        {
            IniFile::BatchUpdate batch(settings);
            // Keys are P plus a two-digit zero-padded index, so entry 3 is stored under P03.
            for (int i = 0; i < c.before.size(); ++i)
                settings.WriteString("OstatniePliki",
                                     QStringLiteral("P%1").arg(i, 2, 10, QChar('0')),
                                     c.before.at(i));
            batch.Commit();
        }
        recent.Read(settings);
        recent.Note(c.noted);
        EXPECT_EQ(recent.Paths(), c.after) << c.noted.toStdString();
        recent.Write(settings);
        const IniFile reread(settings.Path());
        EXPECT_EQ(reread.ReadString("OstatniePliki", "P00", "?"), c.after.first());
        EXPECT_EQ(reread.ReadString("OstatniePliki", "P09", "?"), c.after.last());
    }
}

TEST(RecentFilesTest, TheMenuShowsFilledEntriesEnablesExistingFilesAndTicksTheOpenOne) {
    QTemporaryDir folder;
    const QString existing = folder.filePath("jest.ktl");
    QFile(existing).open(QIODevice::WriteOnly);
    RecentFiles recent;
    recent.Note(folder.filePath("nie-ma.ktl"));
    recent.Note(folder.path()); // a folder is no file
    recent.Note(existing);
    // Entries are listed newest first: the existing file, the folder, then the missing file. The
    // remaining entries are empty and hidden.
    const auto menu = recent.Menu(existing);
    ASSERT_EQ(menu.size(), size_t(RecentFiles::kCount));
    EXPECT_TRUE(menu[0].visible && menu[0].enabled && menu[0].checked);
    EXPECT_TRUE(menu[1].visible && !menu[1].enabled && !menu[1].checked);
    EXPECT_TRUE(menu[2].visible && !menu[2].enabled);
    EXPECT_FALSE(menu[3].visible || menu[3].enabled || menu[3].checked);
}

} // namespace

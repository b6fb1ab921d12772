/*
 * Tests the program's version texts, the folders AppFolders derives from a settings folder, and
 * how the starter templates are placed. The version texts are read for the program itself when the
 * file name is empty; any other file, present or not, gives empty texts. The settings folder comes
 * from KARTOLIST_HOME, and the templates folder, the temp folder, the ini file and the log file
 * all lie under it. Starter templates are placed only where no file exists, so a user's edits
 * survive later starts. A folder that cannot be created does not stop the program.
 */
#include "core/AppFolders.h"
#include "core/StarterTemplates.h"
#include "core/VersionInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VersionTextTest, ProgramHasItsOwnTextsAndNothingElse) {
    struct Case {
        QString file;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        {"", "FileDescription", "Kartolist"},
        {"", "FileVersion", "1.0.2.2"},
        {"", "ProductVersion", "1.0.0.0"},
        {"", "ProductName", ""},
        {"", "Comments", ""},
        {"/bin/sh", "FileVersion", ""},
        {"/nie/ma/pliku", "FileVersion", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionInfo::VersionText(c.file, c.key), c.expected)
            << c.file.toStdString() << " " << c.key.toStdString();
}

TEST(AppFoldersTest, CreatesTheFoldersUnderTheSettingsFolder) {
    QTemporaryDir dir;
    // The variable is set only around FixAndCreate, so no other test sees it; the nested "a/b"
    // does not exist beforehand and gets created.
    qputenv("KARTOLIST_HOME", dir.filePath("a/b").toUtf8());
    const AppFolders folders = AppFolders::FixAndCreate();
    qunsetenv("KARTOLIST_HOME");
    EXPECT_EQ(folders.settings, dir.filePath("a/b/"));
    EXPECT_EQ(folders.templates, folders.settings + "Wzory/");
    EXPECT_EQ(folders.temp, folders.settings + "Temp/");
    EXPECT_EQ(folders.SettingsFilePath(), folders.settings + "Kartolist.ini");
    EXPECT_EQ(folders.LogFilePath(), folders.settings + "Kartolist.log");
    // The program folder also ends with "/", like the others, so file names can be appended to it
    // directly.
    EXPECT_TRUE(folders.program.endsWith('/'));
    for (const QString& path : {folders.settings, folders.templates, folders.temp})
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
}

TEST(AppFoldersTest, AFirstStartGetsTheStarterTemplatesAndALaterOneKeepsTheLibrary) {
    QTemporaryDir dir;
    // On a fresh folder templatesCreated is true, and Place returns the paths it wrote, relative
    // to the templates folder.
    const AppFolders first = AppFolders::UnderSettingsFolder(dir.path());
    ASSERT_TRUE(first.templatesCreated);
    const QStringList placed = StarterTemplates::Place(first.templates);
    EXPECT_EQ(placed, (QStringList{QStringLiteral("Podziały/Zawiadomienie o ustaleniu granic.rtf"),
                                   QStringLiteral("Pouczenie.rtf")}));
    for (const QString& relative : placed) {
        QFile copy(first.templates + relative);
        // ReadWrite shows the placed copies are writable, so the user may edit them.
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite))
            << "the user may edit " << relative.toStdString();
        EXPECT_TRUE(copy.readAll().startsWith("{\\rtf1"));
    }
    // The user's own edit survives: nothing is placed over a file that is there.
    QFile notice(first.templates + QStringLiteral("Pouczenie.rtf"));
    ASSERT_TRUE(notice.open(QIODevice::WriteOnly | QIODevice::Truncate));
    notice.write("{\\rtf1 mój}");
    notice.close();
    // On a second start the templates folder exists, so templatesCreated is false, and Place
    // writes nothing because both files are already there.
    EXPECT_FALSE(AppFolders::UnderSettingsFolder(dir.path()).templatesCreated);
    EXPECT_TRUE(StarterTemplates::Place(first.templates).isEmpty());
    ASSERT_TRUE(notice.open(QIODevice::ReadOnly));
    EXPECT_EQ(notice.readAll(), QByteArray("{\\rtf1 mój}"));
}

TEST(AppFoldersTest, AFolderThatCannotBeCreatedIsNoError) {
    QTemporaryDir dir;
    // A plain file named "plik" stands where the settings folder's parent should be, so its
    // folders cannot be created.
    QFile blocker(dir.filePath("plik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AppFolders folders = AppFolders::UnderSettingsFolder(dir.filePath("plik/ustawienia"));
    EXPECT_FALSE(QFileInfo(folders.settings).isDir());
}

} // namespace

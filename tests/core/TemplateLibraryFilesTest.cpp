/*
 * Tests TemplateLibraryFiles, which performs file operations inside one templates folder,
 * addressed by relative paths with backslash separators. Each test builds a fresh Library: a
 * temporary folder holding Wzory and a sibling folder outside. This lets every operation be
 * checked both for its effect in the library and for leaving outside untouched. Static helpers
 * such as TargetFolder, NameOf and UniqueCopyPath decide where an item goes and under what name,
 * and the tests then call the operation with that result. Failures are expected as KError, naming
 * the offending path and changing nothing.
 */
#include "core/TemplateLibraryFiles.h"
#include "services/KError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Item = TemplateLibraryFiles::Item;

// Shorthands for a library item: its path, relative to Wzory and using backslashes, followed by
// the folder flag.
Item File(const QString& path) {
    return {path, false};
}
Item Folder(const QString& path) {
    return {path, true};
}
// The default item has an empty path, and TargetFolder maps it to the top of the library, the
// empty folder string.
const Item kNoItem{};

// A temporary folder holding the library "Wzory" and, beside it, a folder "outside" that no
// operation on the library may touch. Names ending in "/" are folders, the others files whose
// content is their own name.
class Library {
public:
    // Wzory and outside are made first, so even an empty entry list gives a library with a
    // neighbour to watch. The outside files have known contents for the snapshots taken later.
    explicit Library(const QStringList& entries = {}) {
        EXPECT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath("Wzory");
        QDir(m_root.path()).mkpath("outside/inner");
        Write(m_root.filePath("outside/secret.txt"), "secret");
        Write(m_root.filePath("outside/inner/deep.txt"), "deep");
        for (const QString& entry : entries)
            Add(entry);
    }

    TemplateLibraryFiles Files() const { return TemplateLibraryFiles(Path()); }
    QString Path() const { return m_root.filePath("Wzory"); }
    QString Outside() const { return m_root.filePath("outside"); }

    // Entries use '/' as on disk. Write creates a file's parent folders, so "Pisma/Sub/B.rtf"
    // alone also makes Pisma and Sub.
    void Add(const QString& entry) {
        if (entry.endsWith(u'/'))
            QDir(Path()).mkpath(entry);
        else
            Write(Path() + u'/' + entry, entry.toUtf8());
    }

    // Every entry below the folder with what it holds; links are shown, not entered.
    static QStringList Snapshot(const QString& folder) {
        QStringList entries;
        // Hidden and system entries are included, so a hidden file such as Ukryty/.x is part of
        // every comparison.
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString name = QDir(folder).relativeFilePath(info.filePath());
            // The link test comes before isDir because a link to a folder also reports isDir.
            if (info.isSymbolicLink())
                entries << name + " -> " + info.symLinkTarget();
            else if (info.isDir())
                entries << name + "/";
            else
                entries << name + ": " + QString::fromUtf8(ReadBytes(info.filePath()));
        }
        // Sorted because the iterator's order is not fixed, which could make two snapshots of the
        // same tree differ.
        entries.sort();
        return entries;
    }

    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        // A missing file reads as the marker <missing>, which the copy and move test expects for a
        // file moved away.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An ASSERT inside a void helper only returns from the helper, so a failed open ends
        // Write, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // Removed with all its contents when the Library goes out of scope at the end of each case.
    QTemporaryDir m_root;
};

TEST(TemplateLibraryFilesTest, NewFileTakesTheFirstNumberNoFileOfTheTargetFolderHas) {
    struct Case {
        QStringList entries;
        Item selected;
        QString expected;
        bool created = true;
    };
    // The number is the smallest free one, not one past the highest: with only Nowy 2.rtf present
    // the new file is Nowy 1.rtf, and with Nowy 1 and 2 present it is Nowy 3.rtf.
    const Case cases[] = {
        {{}, kNoItem, "Nowy 1.rtf"},
        {{"Nowy 1.rtf", "Nowy 2.rtf"}, kNoItem, "Nowy 3.rtf"},
        {{"Nowy 2.rtf"}, kNoItem, "Nowy 1.rtf"},
        // a folder of that name is not looked at, so the file cannot be made
        {{"Nowy 1.rtf/"}, kNoItem, "Nowy 1.rtf", false},
        {{"Nowy 1.rtf", "Pisma/Nowy 1.rtf"}, Folder("Pisma"), "Pisma\\Nowy 2.rtf"},
        // a selected file item means its folder
        {{"Pisma/A.rtf", "Nowy 2.rtf"}, File("Pisma\\A.rtf"), "Pisma\\Nowy 1.rtf"},
        {{"Pisma/A.rtf", "Nowy 1.rtf"}, File("B.rtf"), "Nowy 2.rtf"},
    };
    for (const Case& c : cases) {
        Library library(c.entries);
        const TemplateLibraryFiles files = library.Files();
        // A folder item gives its own path and a file item gives the folder it is in, so
        // File("Pisma\A.rtf") gives Pisma and File("B.rtf") gives the top level.
        const QString folder = TemplateLibraryFiles::TargetFolder(c.selected);
        const QString name = files.NewFileName(folder);
        // NewFileName returns a bare name, which is joined to the folder with a backslash unless
        // the target is the top level.
        const QString path = folder.isEmpty() ? name : folder + u'\\' + name;
        EXPECT_EQ(path, c.expected) << c.selected.path.toStdString();
        if (c.created) {
            files.CreateFile(path, "{\\rtf1}");
            EXPECT_EQ(Library::ReadBytes(files.AbsolutePath(path)), "{\\rtf1}");
        } else {
            // A folder already holds the chosen name, so creating the file must fail with KError.
            EXPECT_THROW(files.CreateFile(path, "{\\rtf1}"), KError);
        }
    }
}

TEST(TemplateLibraryFilesTest, NewFolderIsNowyFolderThenNumberedFromTwoLookingAtFoldersOnly) {
    struct Case {
        QStringList entries;
        QString expected;
    };
    // The plain name comes first. After that, numbering starts at 2 and takes the lowest number no
    // folder has, so with Nowy folder and Nowy folder 3 present the result is Nowy folder 2.
    const Case cases[] = {
        {{}, "Nowy folder"},
        {{"Nowy folder/"}, "Nowy folder 2"},
        {{"Nowy folder/", "Nowy folder 2/"}, "Nowy folder 3"},
        {{"Nowy folder/", "Nowy folder 1/"}, "Nowy folder 2"}, // never "Nowy folder 1"
        {{"Nowy folder/", "Nowy folder 3/"}, "Nowy folder 2"},
        {{"Nowy folder"}, "Nowy folder"}, // a file of that name is not looked at
    };
    for (const Case& c : cases) {
        Library library(c.entries);
        const TemplateLibraryFiles files = library.Files();
        const QString name = files.NewFolderName(QString());
        EXPECT_EQ(name, c.expected) << c.entries.join(", ").toStdString();
        // The folder is created only when the name is free; in the last case a file named Nowy
        // folder occupies it, so nothing is made.
        if (!QFileInfo::exists(files.AbsolutePath(name))) {
            files.CreateFolder(name);
            EXPECT_TRUE(files.IsFolder(name));
        }
    }
}

TEST(TemplateLibraryFilesTest, ARenamedFileGetsTheRtfExtension) {
    // Whatever follows the last dot becomes rtf in lower case, and a name with no dot gets .rtf
    // appended. A dot counts only after the last backslash or colon, so a.b\c has none and becomes
    // a.b\c.rtf, while a:b.c becomes a:b.rtf.
    const std::pair<QString, QString> cases[] = {
        {"Zawiadomienie.docx", "Zawiadomienie.rtf"},
        {"Zawiadomienie", "Zawiadomienie.rtf"},
        {"a.b.c", "a.b.rtf"},
        {"Wzór.rtf", "Wzór.rtf"},
        {"Wzór.RTF", "Wzór.rtf"},
        {"koniec.", "koniec.rtf"},
        {".docx", ".rtf"},
        {"a.b\\c", "a.b\\c.rtf"}, // the "." must come after the last "\" or ":"
        {"a.b:c", "a.b:c.rtf"},
        {"a:b.c", "a:b.rtf"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(TemplateLibraryFiles::RenamedFileName(typed), expected) << typed.toStdString();
}

TEST(TemplateLibraryFilesTest, RenameGivesTheItemItsNewNameOnDisk) {
    struct Case {
        Item item;
        QString typed;
        QString expectedPath;
        QString expectedContent; // a file's content, or a file in the renamed folder
    };
    const Case cases[] = {
        {File("Wzór.rtf"), "Zawiadomienie.docx", "Zawiadomienie.rtf", "Wzór.rtf"},
        {File("Pisma\\A.rtf"), "a.b.c", "Pisma\\a.b.rtf", "Pisma/A.rtf"},
        {File("Wzór.rtf"), "wzór", "wzór.rtf", "Wzór.rtf"}, // letter case only
        {Folder("Pisma"), "Pisma.2024", "Pisma.2024", "Pisma/A.rtf"},
    };
    for (const Case& c : cases) {
        Library library({"Wzór.rtf", "Pisma/A.rtf"});
        const TemplateLibraryFiles files = library.Files();
        // Folders keep the typed name, while files pass through RenamedFileName first, so Wzór.rtf
        // typed as Zawiadomienie.docx becomes Zawiadomienie.rtf.
        const QString name =
            c.item.isFolder ? c.typed : TemplateLibraryFiles::RenamedFileName(c.typed);
        // Rename returns the new relative path, which stays in the item's folder: Pisma\A.rtf
        // typed as a.b.c ends as Pisma\a.b.rtf.
        EXPECT_EQ(files.Rename(c.item.path, name), c.expectedPath);
        const QString renamed = files.AbsolutePath(c.expectedPath);
        const QString content = c.item.isFolder ? renamed + "/A.rtf" : renamed;
        EXPECT_EQ(Library::ReadBytes(content), c.expectedContent.toUtf8()) << c.typed.toStdString();
        // The top level holds Wzór.rtf and Pisma, and Pisma holds only A.rtf. Counts of 2 and 1
        // therefore mean the renamed entry replaced the old one rather than sitting beside it.
        EXPECT_EQ(QDir(QFileInfo(renamed).path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                      .count(),
                  c.item.path.contains(u'\\') ? 1 : 2); // the old name is gone
    }
}

TEST(TemplateLibraryFilesTest, UniqueCopyPathCountsOnFromTheWantedName) {
    struct Case {
        QStringList entries;
        QString wanted;
        QString expected;
    };
    // A free wanted name is kept. Otherwise " (n)" goes before the extension, starting at 2 and
    // counting past taken numbers, and an existing suffix stays, so Wzór (2).rtf gives Wzór (2)
    // (2).rtf. A dot splits folder names too, and a '/' in the wanted path comes back as '\'.
    const Case cases[] = {
        {{}, "Wzór.rtf", "Wzór.rtf"},
        {{"Wzór.rtf"}, "Wzór.rtf", "Wzór (2).rtf"},
        {{"Wzór.rtf", "Wzór (2).rtf"}, "Wzór.rtf", "Wzór (3).rtf"},
        {{"Wzór.rtf", "Wzór (2).rtf"}, "Wzór (2).rtf", "Wzór (2) (2).rtf"},
        {{"Pisma/"}, "Pisma", "Pisma (2)"},
        {{"Pisma/", "Pisma (2)/"}, "Pisma", "Pisma (3)"},
        // folders first, then files, the counter going on
        {{"Pisma/", "Pisma (2)"}, "Pisma", "Pisma (3)"},
        {{"Pisma.2024/", "Pisma.2024 (2)"}, "Pisma.2024", "Pisma (3).2024"},
        {{"Inne/A.rtf"}, "Inne\\A.rtf", "Inne\\A (2).rtf"},
        {{"Inne/A.rtf"}, "Inne/A.rtf", "Inne\\A (2).rtf"},
    };
    for (const Case& c : cases) {
        Library library(c.entries);
        EXPECT_EQ(library.Files().UniqueCopyPath(c.wanted), c.expected)
            << c.entries.join(", ").toStdString() << " / " << c.wanted.toStdString();
    }
}

TEST(TemplateLibraryFilesTest, DropAcceptanceAndTheFolderDroppedInto) {
    struct Case {
        Item source;
        Item target;
        bool accepted;
        QString folder; // where an accepted drop goes
    };
    // A drop is refused when the item would stay in its own folder, when a folder would go into
    // itself or below, and when a top-level item is dropped on empty space; a file target stands
    // for its folder. Starting with P is not being inside P, so P may go into PX.
    const Case cases[] = {
        {File("A.rtf"), File("A.rtf"), false, {}},
        {File("A.rtf"), File("B.rtf"), false, {}}, // a file of its own folder
        {File("A.rtf"), kNoItem, false, {}},       // top level onto empty space
        {File("A.rtf"), Folder("P"), true, "P"},
        {File("A.rtf"), File("P\\C.rtf"), true, "P"}, // a file means its folder
        {File("P\\C.rtf"), File("P\\D.rtf"), false, {}},
        {File("P\\C.rtf"), Folder("P"), false, {}}, // its own parent
        {File("P\\C.rtf"), kNoItem, true, ""},
        {File("P\\C.rtf"), File("A.rtf"), true, ""},
        {File("P\\C.rtf"), Folder("P\\S"), true, "P\\S"},
        {File("P\\C.rtf"), File("P\\S\\E.rtf"), true, "P\\S"},
        {File("P/C.rtf"), File("P/D.rtf"), false, {}},
        {Folder("P"), Folder("P\\S"), false, {}}, // into itself
        {Folder("P"), File("P\\S\\E.rtf"), false, {}},
        {Folder("P"), Folder("Q"), true, "Q"},
        {Folder("P"), Folder("PX"), true, "PX"}, // a longer name is no subfolder
        {Folder("P"), kNoItem, false, {}},
        {Folder("P\\S"), kNoItem, true, ""},
        {Folder("P\\S"), Folder("P"), false, {}},
        {Folder("P\\S"), File("P\\C.rtf"), false, {}},
        {Folder("P\\S"), Folder("Q"), true, "Q"},
    };
    for (const Case& c : cases) {
        const std::string name = c.source.path.toStdString() + " -> " + c.target.path.toStdString();
        EXPECT_EQ(TemplateLibraryFiles::CanDrop(c.source, c.target), c.accepted) << name;
        if (c.accepted) {
            // Checked only for accepted drops, where it names the folder the item lands in.
            EXPECT_EQ(TemplateLibraryFiles::TargetFolder(c.target), c.folder) << name;
        }
    }
}

TEST(TemplateLibraryFilesTest, CopyAndMoveByDropOrCloneNeverReplaceAnything) {
    struct Case {
        Item source;
        Item target; // the clone's target is the source's own folder
        bool move;
        QString expected;
    };
    // Each destination comes from UniqueCopyPath in the target folder, so nothing is overwritten.
    // A.rtf dropped on Pisma, which already holds an A.rtf, arrives as Pisma\A (2).rtf. The clone
    // cases use kNoItem, the top level, because the cloned items sit there.
    const Case cases[] = {
        {File("Wzór.rtf"), kNoItem, false, "Wzór (3).rtf"},         // clone, (2) being there
        {File("Wzór (2).rtf"), kNoItem, false, "Wzór (2) (2).rtf"}, // clone of a clone
        {Folder("Pisma"), kNoItem, false, "Pisma (2)"},
        {File("A.rtf"), Folder("Pisma"), true, "Pisma\\A (2).rtf"},
        {File("A.rtf"), File("Pisma\\A.rtf"), false, "Pisma\\A (2).rtf"},
        {File("Pisma\\A.rtf"), kNoItem, true, "A (2).rtf"},
        {Folder("Pisma\\Sub"), kNoItem, true, "Sub"},
        {Folder("Pisma"), Folder("Inne"), true, "Inne\\Pisma"},
        {Folder("Pisma\\Sub"), Folder("Inne"), false, "Inne\\Sub"},
    };
    for (const Case& c : cases) {
        Library library({"Wzór.rtf", "Wzór (2).rtf", "A.rtf", "Pisma/A.rtf", "Pisma/Sub/B.rtf",
                         "Pisma/Sub/Pusty/", "Inne/"});
        const TemplateLibraryFiles files = library.Files();
        const QString folder = TemplateLibraryFiles::TargetFolder(c.target);
        const QString name = TemplateLibraryFiles::NameOf(c.source.path);
        const QString destination =
            files.UniqueCopyPath(folder.isEmpty() ? name : folder + u'\\' + name);
        ASSERT_EQ(destination, c.expected) << c.source.path.toStdString();
        const QString from = files.AbsolutePath(c.source.path);
        // The source's tree or bytes are recorded before the operation, because a move removes the
        // source and the result must match what was there.
        const QStringList before = c.source.isFolder ? Library::Snapshot(from) : QStringList();
        const QByteArray bytes = c.source.isFolder ? QByteArray() : Library::ReadBytes(from);
        if (c.move)
            files.Move(c.source.path, destination);
        else if (c.source.isFolder)
            files.CopyFolder(c.source.path, destination);
        else
            files.CopyFile(c.source.path, destination);
        const QString to = files.AbsolutePath(destination);
        if (c.source.isFolder)
            EXPECT_EQ(Library::Snapshot(to), before) << destination.toStdString();
        else
            EXPECT_EQ(Library::ReadBytes(to), bytes) << destination.toStdString();
        // The source survives a copy and is gone after a move.
        EXPECT_EQ(QFileInfo::exists(from), !c.move) << c.source.path.toStdString();
        // the file already in the folder dropped into keeps its content
        const bool pismaMoved =
            c.move && (c.source.path == "Pisma" || c.source.path == "Pisma\\A.rtf");
        EXPECT_EQ(Library::ReadBytes(files.AbsolutePath("Pisma\\A.rtf")),
                  pismaMoved ? "<missing>" : "Pisma/A.rtf");
    }
}

TEST(TemplateLibraryFilesTest, SortPutsFoldersFirstThenComparesCodeUnits) {
    struct Case {
        Item a;
        Item b;
        bool before;
    };
    // Folders come before files; otherwise names compare by UTF-16 code unit, so B (0x42) precedes
    // a (0x61), z (0x7A) precedes Ł (0x141), and Ł precedes ł (0x142). Equal items give false, as
    // the strict ordering used by std::sort needs. Only the last path part counts, so b.rtf in P
    // does not precede a.rtf in Q.
    const Case cases[] = {
        {Folder("Z"), File("A.rtf"), true},
        {File("A.rtf"), Folder("Z"), false},
        {File("B.rtf"), File("a.rtf"), true},
        {File("a.rtf"), File("B.rtf"), false},
        {File("z.rtf"), File("Ł.rtf"), true},
        {File("Ł.rtf"), File("ł.rtf"), true},
        {Folder("B"), Folder("a"), true},
        {File("A.rtf"), File("A.rtf"), false},
        {File("P\\b.rtf"), File("Q\\a.rtf"), false}, // the names count, not the folders
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemplateLibraryFiles::SortsBefore(c.a, c.b), c.before)
            << c.a.path.toStdString() << " < " << c.b.path.toStdString();

    std::vector<Item> items{File("a.rtf"), File("Łódź.rtf"),          Folder("Pisma"),
                            File("B.rtf"), File("Zawiadomienie.rtf"), Folder("Archiwum")};
    // SortsBefore has a comparator's form, so it is passed straight to std::sort.
    std::sort(items.begin(), items.end(), TemplateLibraryFiles::SortsBefore);
    QStringList order;
    for (const Item& item : items)
        order << item.path;
    EXPECT_EQ(order, QStringList(
                         {"Archiwum", "Pisma", "B.rtf", "Zawiadomienie.rtf", "a.rtf", "Łódź.rtf"}));
}

TEST(TemplateLibraryFilesTest, DeleteRemovesAFileOrAFolderWithEverythingInIt) {
    struct Case {
        QString path;
        bool isFolder;
        bool wasEmpty;
    };
    // Ukryty holds only a hidden file yet is not empty, and Pisma\Sub is removed together with the
    // empty folder inside it.
    const Case cases[] = {
        {"A.rtf", false, false}, {"Pusty", true, true},
        {"Ukryty", true, false}, // a hidden file is content too
        {"Pisma", true, false},  {"Pisma\\Sub", true, false},
    };
    for (const Case& c : cases) {
        Library library(
            {"A.rtf", "Pusty/", "Ukryty/.x", "Pisma/A.rtf", "Pisma/Sub/B.rtf", "Pisma/Sub/Pusty/"});
        const TemplateLibraryFiles files = library.Files();
        if (c.isFolder) {
            EXPECT_EQ(files.IsFolderEmpty(c.path), c.wasEmpty) << c.path.toStdString();
            files.DeleteFolder(c.path);
        } else {
            files.DeleteFile(c.path);
        }
        EXPECT_FALSE(QFileInfo::exists(files.AbsolutePath(c.path))) << c.path.toStdString();
        // Another file is checked to show the deletion stayed on its target: Pisma\A.rtf when
        // A.rtf was deleted, A.rtf otherwise.
        EXPECT_TRUE(files.IsFile(c.path == "A.rtf" ? "Pisma\\A.rtf" : "A.rtf"));
    }
}

TEST(TemplateLibraryFilesTest, AFailedOperationThrowsNamingThePathAndChangesNothing) {
    using Operation = std::function<void(const TemplateLibraryFiles&)>;
    struct Case {
        const char* what;
        Operation operation;
        QString named; // the message names this
    };
    // Each operation must throw KError and change nothing. The cases cover: taken targets; paths
    // leaving Wzory through .., an absolute path or a drive; a folder copied or moved into itself;
    // the wrong kind of item; missing sources; and a folder whose parent does not exist. The third
    // field is the text the message must contain.
    const Case cases[] = {
        {"rename onto an existing file", [](auto& f) { f.Rename("A.rtf", "B.rtf"); }, "B.rtf"},
        {"rename onto an existing folder", [](auto& f) { f.Rename("A.rtf", "Pisma"); }, "Pisma"},
        {"rename into another folder", [](auto& f) { f.Rename("A.rtf", "Pisma\\A.rtf"); },
         "Pisma\\A.rtf"},
        {"rename out of the library", [](auto& f) { f.Rename("A.rtf", ".."); }, ".."},
        {"rename of a missing file", [](auto& f) { f.Rename("C.rtf", "D.rtf"); }, "C.rtf"},
        {"create over a file", [](auto& f) { f.CreateFile("A.rtf", "x"); }, "A.rtf"},
        {"create outside", [](auto& f) { f.CreateFile("..\\outside\\x.rtf", "x"); }, "outside"},
        {"create at an absolute path", [](auto& f) { f.CreateFile("/tmp/x.rtf", "x"); }, "x.rtf"},
        {"create with a drive", [](auto& f) { f.CreateFile("C:\\x.rtf", "x"); }, "x.rtf"},
        {"folder over a folder", [](auto& f) { f.CreateFolder("Pisma"); }, "Pisma"},
        {"folder two levels deep", [](auto& f) { f.CreateFolder("Nowy\\Nowy"); }, "Nowy"},
        {"copy onto a file", [](auto& f) { f.CopyFile("A.rtf", "B.rtf"); }, "B.rtf"},
        {"copy out", [](auto& f) { f.CopyFile("A.rtf", "../outside/A.rtf"); }, "outside"},
        {"copy in from outside", [](auto& f) { f.CopyFile("../outside/secret.txt", "s.txt"); },
         "secret.txt"},
        {"copy of a missing file", [](auto& f) { f.CopyFile("C.rtf", "D.rtf"); }, "C.rtf"},
        {"copy a folder into itself", [](auto& f) { f.CopyFolder("Pisma", "Pisma\\Kopia"); },
         "Pisma"},
        {"copy a folder out", [](auto& f) { f.CopyFolder("Pisma", "..\\outside\\P"); }, "outside"},
        {"move onto a file", [](auto& f) { f.Move("A.rtf", "B.rtf"); }, "B.rtf"},
        {"move a folder into itself", [](auto& f) { f.Move("Pisma", "Pisma\\Sub\\P"); }, "Pisma"},
        {"move out", [](auto& f) { f.Move("A.rtf", "..\\outside\\A.rtf"); }, "outside"},
        {"move in from outside", [](auto& f) { f.Move("..\\outside", "O"); }, "outside"},
        {"delete a missing file", [](auto& f) { f.DeleteFile("C.rtf"); }, "C.rtf"},
        {"delete a folder as a file", [](auto& f) { f.DeleteFile("Pisma"); }, "Pisma"},
        {"delete outside", [](auto& f) { f.DeleteFile("..\\outside\\secret.txt"); }, "secret"},
        {"delete the outside folder", [](auto& f) { f.DeleteFolder("..\\outside"); }, "outside"},
        {"delete the library", [](auto& f) { f.DeleteFolder(""); }, "Wzory"},
        {"delete a file as a folder", [](auto& f) { f.DeleteFolder("A.rtf"); }, "A.rtf"},
        {"emptiness of a file", [](auto& f) { f.IsFolderEmpty("A.rtf"); }, "A.rtf"},
    };
    for (const Case& c : cases) {
        Library library({"A.rtf", "B.rtf", "Pisma/A.rtf", "Pisma/Sub/B.rtf"});
        // The snapshot is taken of the folder above Wzory, so it covers outside as well as the
        // library.
        const QStringList before = Library::Snapshot(QFileInfo(library.Path()).path());
        try {
            c.operation(library.Files());
            // Reached only when the operation did not throw.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const KError& error) {
            // Both the message and the expected text are turned to '/' separators, so a path
            // reported with either separator matches.
            const QString message = QDir::fromNativeSeparators(error.Message());
            EXPECT_TRUE(message.contains(QDir::fromNativeSeparators(c.named)))
                << c.what << ": " << error.Message().toStdString();
        }
        EXPECT_EQ(Library::Snapshot(QFileInfo(library.Path()).path()), before) << c.what;
    }
}

TEST(TemplateLibraryFilesTest, LinksInsideAFolderAreNeitherEnteredNorEmptiedWhenCopyingOrDeleting) {
    using Operation = std::function<void(const TemplateLibraryFiles&)>;
    struct Case {
        const char* what;
        Operation operation;
        QStringList gone;    // no longer in the library
        QStringList present; // in the library afterwards
    };
    const Case cases[] = {
        {"delete the folder", [](auto& f) { f.DeleteFolder("Pisma"); }, {"Pisma"}, {"A.rtf"}},
        {"delete a linked folder",
         [](auto& f) { f.DeleteFolder("Pisma\\Out"); },
         {"Pisma/Out"},
         {"Pisma/A.rtf", "Pisma/Plik"}},
        {"delete a linked file",
         [](auto& f) { f.DeleteFile("Pisma\\Plik"); },
         {"Pisma/Plik"},
         {"Pisma/Out"}},
        {"copy the folder",
         [](auto& f) { f.CopyFolder("Pisma", "Pisma (2)"); },
         {},
         {"Pisma (2)/A.rtf", "Pisma (2)/Out", "Pisma (2)/Plik"}},
        {"copy then delete the copy",
         [](auto& f) {
             f.CopyFolder("Pisma", "Kopia");
             f.DeleteFolder("Kopia");
         },
         {"Kopia"},
         {"Pisma/Out", "Pisma/Plik"}},
        {"move the folder",
         [](auto& f) { f.Move("Pisma", "Inne"); },
         {"Pisma"},
         {"Inne/Out", "Inne/Plik"}},
    };
    for (const Case& c : cases) {
        Library library({"A.rtf", "Pisma/A.rtf"});
        const QString pisma = library.Path() + "/Pisma";
        // Pisma gets two links leading out of the library: Out to the outside folder and Plik to
        // outside/secret.txt.
        if (!QFile::link(library.Outside(), pisma + "/Out") ||
            !QFile::link(library.Outside() + "/secret.txt", pisma + "/Plik"))
            GTEST_SKIP() << "symbolic links cannot be made here";
        const QStringList outside = Library::Snapshot(library.Outside());
        c.operation(library.Files());
        // Whether a link was deleted, copied or moved, nothing it points to may change.
        EXPECT_EQ(Library::Snapshot(library.Outside()), outside) << c.what;
        for (const QString& gone : c.gone)
            EXPECT_FALSE(QFileInfo(library.Path() + u'/' + gone).exists()) << c.what;
        for (const QString& present : c.present) {
            const QFileInfo info(library.Path() + u'/' + present);
            EXPECT_TRUE(info.exists()) << c.what << ": " << present.toStdString();
            // a copied link still points where the original did, and is still a link
            if (present.endsWith("Out") || present.endsWith("Plik")) {
                EXPECT_TRUE(info.isSymbolicLink()) << c.what << ": " << present.toStdString();
            }
        }
    }
}

TEST(TemplateLibraryFilesTest, AFolderTooDeepIsNeitherCopiedNorDeletedInPart) {
    Library library;
    QString deep = "d";
    // Builds a chain of 70 folders named d, the first one plus 69 more; a file goes at the bottom
    // and a second file directly in d.
    for (int level = 1; level < 70; ++level)
        deep += "/d";
    library.Add(deep + "/plik.rtf");
    library.Add("d/plik.rtf");
    const TemplateLibraryFiles files = library.Files();
    const QStringList before = Library::Snapshot(library.Path());
    EXPECT_THROW(files.DeleteFolder("d"), KError);
    EXPECT_THROW(files.CopyFolder("d", "e"), KError);
    // Both calls must fail before touching anything: the tree is unchanged, with no partly deleted
    // d and no partial copy e.
    EXPECT_EQ(Library::Snapshot(library.Path()), before);
}

} // namespace

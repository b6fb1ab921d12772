/*
 * Tests TemplateLibrary, which lists a templates folder into a TemplateTree and converts between
 * tree nodes, references and files. A reference is the path below the library folder written with
 * backslashes and matched with letter case; a folder has an empty reference. FileOfReference and
 * FileToRead accept a reference only while it stays inside the library. FillTree leaves out
 * special files and dangling links and logs them. The fixture builds the same small library,
 * including one empty folder, before each test.
 */
#include "services/TemplateLibrary.h"
#include "services/KError.h"
#include "support/ScriptedDialogs.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tree as lines of "depth*two blanks + text + picture number".
QStringList Outline(const TemplateTree& tree) {
    // A node's depth is the length of its parent chain, so a top-level node has depth 0.
    QStringList lines;
    for (const TemplateNode* node : tree.Flat()) {
        int depth = 0;
        for (const TemplateNode* up = node->parent; up; up = up->parent)
            ++depth;
        // In the expected outlines, picture 0 marks a folder and picture 1 marks a file.
        lines.append(QString(depth * 2, u' ') + node->text + u' ' + QString::number(node->picture));
    }
    return lines;
}

class TemplateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* file : {"Zawiadomienie.rtf", "notatka.txt", "b.rtf",
                                 "Podziały/Wezwanie.rtf", "Podziały/Stare/x.rtf", "akta/A.rtf"}) {
            const QString path = m_folder.filePath(QString::fromUtf8(file));
            QDir().mkpath(QFileInfo(path).path());
            // Opening for writing creates the file empty; its contents do not matter here.
            QFile(path).open(QIODevice::WriteOnly);
        }
        QDir().mkpath(m_folder.filePath("Puste"));
    }
    QTemporaryDir m_folder;
};

TEST_F(TemplateLibraryTest, FoldersComeFirstEachWithItsContentsThenFilesByNameIgnoringCase) {
    TemplateTree tree;
    // The nullptr parent fills the top level, and true clears the tree first.
    TemplateLibrary::FillTree(tree, nullptr, m_folder.path(), true);
    // Folders come first, each followed by its contents, then files sorted ignoring case, so b.rtf
    // comes before notatka.txt and Zawiadomienie.rtf.
    const QStringList expected{
        "akta 0",           "  A.rtf 1", "Podziały 0", "  Stare 0",     "    x.rtf 1",
        "  Wezwanie.rtf 1", "Puste 0",   "b.rtf 1",    "notatka.txt 1", "Zawiadomienie.rtf 1",
    };
    EXPECT_EQ(Outline(tree), expected);

    TemplateLibrary::FillTree(tree, nullptr, m_folder.filePath("akta"), false);
    // Without clearing, akta's one file A.rtf is added to the ten lines already there, giving 11.
    EXPECT_EQ(Outline(tree).size(), expected.size() + 1) << "filled again without clearing";
    TemplateLibrary::FillTree(tree, nullptr, m_folder.filePath("akta"), true);
    EXPECT_EQ(Outline(tree), QStringList{"A.rtf 1"});
}

TEST_F(TemplateLibraryTest, ReferencesAndNodesConvertIntoEachOther) {
    TemplateTree tree;
    TemplateLibrary::FillTree(tree, nullptr, m_folder.path(), true);
    struct Case {
        QString reference;
        bool found;
    };
    // Forward slashes and a different letter case find nothing.
    const Case cases[] = {
        {"Podziały\\Wezwanie.rtf", true}, {"Podziały\\Stare\\x.rtf", true},
        {"Zawiadomienie.rtf", true},      {"notatka.txt", true},
        {"zawiadomienie.rtf", false},                          // letter case counts
        {"Podziały/Wezwanie.rtf", false}, {"Podziały", false}, // a folder has no reference
    };
    for (const Case& c : cases) {
        const TemplateNode* node = TemplateLibrary::NodeOfReference(tree, c.reference);
        EXPECT_EQ(node != nullptr, c.found) << c.reference.toStdString();
        if (node) {
            EXPECT_EQ(TemplateLibrary::ReferenceOfNode(node), c.reference);
        }
    }
    // Top().at(1) is the folder Podziały.
    EXPECT_EQ(TemplateLibrary::ReferenceOfNode(tree.Top().at(1).get()), "") << "folder node";
    // Every folder's reference is empty, so the empty reference finds the first folder.
    EXPECT_EQ(TemplateLibrary::NodeOfReference(tree, ""), tree.Top().at(0).get());
    EXPECT_EQ(TemplateLibrary::ReferenceOfNode(nullptr), "");
}

TEST_F(TemplateLibraryTest, CopyBranchCopiesTheWholeBranchUnderTheNewParent) {
    TemplateTree tree;
    TemplateLibrary::FillTree(tree, nullptr, m_folder.path(), true);
    TemplateNode* podzialy = tree.Top().at(1).get();
    TemplateNode* puste = tree.Top().at(2).get();
    // Copying Podziały under Puste adds its whole branch, two levels deep, and leaves the original
    // in place.
    TemplateNode* copy = TemplateLibrary::CopyBranch(tree, *podzialy, puste);
    EXPECT_EQ(copy->parent, puste);
    // The copy's reference gains its new parent's name as a prefix.
    EXPECT_EQ(TemplateLibrary::ReferenceOfNode(copy->children.at(0)->children.at(0).get()),
              "Puste\\Podziały\\Stare\\x.rtf");
    EXPECT_EQ(podzialy->children.size(), 2u) << "the original stays";

    TemplateTree other;
    // Copied with no parent, the branch becomes a top node of the other tree.
    TemplateNode* top = TemplateLibrary::CopyBranch(other, *podzialy, nullptr);
    EXPECT_EQ(Outline(other),
              (QStringList{"Podziały 0", "  Stare 0", "    x.rtf 1", "  Wezwanie.rtf 1"}));
    EXPECT_EQ(top->selectedPicture, TemplateNode::kFolderPicture);
}

TEST_F(TemplateLibraryTest, AFolderThatCannotBeListedThrows) {
    TemplateTree tree;
    // A missing folder and a path that names a file both throw.
    EXPECT_THROW(TemplateLibrary::FillTree(tree, nullptr, m_folder.filePath("nie-ma"), true),
                 KError);
    EXPECT_THROW(TemplateLibrary::FillTree(tree, nullptr, m_folder.filePath("b.rtf"), true),
                 KError);
}

TEST_F(TemplateLibraryTest, OnlyReferencesInsideTheLibraryNameAFile) {
    struct Case {
        QString reference;
        QString file; // relative to the templates folder; empty: names no template
    };
    // Rejected are any .. or ... component with either separator, UNC and rooted paths, drive
    // letters with or without a separator, and a colon naming a stream. Two dots inside a name, as
    // in a..b.rtf, are allowed.
    const Case cases[] = {
        {"Podziały\\Wezwanie.rtf", "Podziały/Wezwanie.rtf"},
        {"Zawiadomienie.rtf", "Zawiadomienie.rtf"},
        {"a..b.rtf", "a..b.rtf"},
        {"", ""},
        {"..\\Kartolist.ini", ""},
        {"Podziały\\..\\..\\x.rtf", ""},
        {"Podziały/../x.rtf", ""},
        {"Podziały\\...\\x.rtf", ""},
        {"\\\\serwer\\udział\\x.rtf", ""},
        {"\\Windows\\win.ini", ""},
        {"/etc/passwd", ""},
        {"C:\\Windows\\win.ini", ""},
        {"C:x.rtf", ""},
        {"x.rtf:strumień", ""},
    };
    // An accepted reference maps to the library path joined with the reference written in forward
    // slashes.
    const QString folder = m_folder.path() + "/";
    for (const Case& c : cases) {
        const QString expected = c.file.isEmpty() ? QString() : folder + c.file;
        EXPECT_EQ(TemplateLibrary::FileOfReference(m_folder.path(), c.reference), expected)
            << c.reference.toStdString();
    }
    // TemplateExists also requires a file, so a folder or a path containing .. is no template.
    EXPECT_TRUE(TemplateLibrary::TemplateExists(m_folder.path(), "Podziały\\Wezwanie.rtf"));
    EXPECT_FALSE(TemplateLibrary::TemplateExists(m_folder.path(), "Podziały"));
    EXPECT_FALSE(
        TemplateLibrary::TemplateExists(m_folder.path(), "Podziały\\Stare\\..\\Wezwanie.rtf"));
}

// A link is followed only while it stays inside the library.
TEST_F(TemplateLibraryTest, ALinkThatLeadsOutOfTheLibraryNamesNoTemplate) {
    QTemporaryDir outside;
    const QString secret = outside.filePath("hasła.rtf");
    QFile(secret).open(QIODevice::WriteOnly);
    // Four links are made: to a file outside, to a folder outside, to a file inside, and to
    // nothing.
    ASSERT_TRUE(QFile::link(secret, m_folder.filePath("zewn.rtf")));
    ASSERT_TRUE(QFile::link(outside.path(), m_folder.filePath("Obcy")));
    ASSERT_TRUE(QFile::link(m_folder.filePath("b.rtf"), m_folder.filePath("Podziały/skrót.rtf")));
    ASSERT_TRUE(QFile::link(m_folder.filePath("nie-ma.rtf"), m_folder.filePath("zerwany.rtf")));
    const std::pair<const char*, bool> cases[] = {
        {"zewn.rtf", false},           {"Obcy\\hasła.rtf", false}, {"zerwany.rtf", false},
        {"Podziały\\skrót.rtf", true}, {"nowy.rtf", true}, // not there yet: the editor may create
                                                           // it
    };
    // FileToRead gives an empty path for a reference that leads outside or to nothing, but it
    // still accepts a file that simply does not exist yet.
    for (const auto& [reference, inside] : cases)
        EXPECT_EQ(
            TemplateLibrary::FileToRead(m_folder.path(), QString::fromUtf8(reference)).isEmpty(),
            !inside)
            << reference;
    EXPECT_FALSE(TemplateLibrary::TemplateExists(m_folder.path(), "zewn.rtf"));
    EXPECT_TRUE(TemplateLibrary::TemplateExists(m_folder.path(), "Podziały\\skrót.rtf"));
}

// A pipe, socket, device or dangling link is no template and no folder: the tree leaves it out
// instead of failing on it, and the log says so once.
TEST_F(TemplateLibraryTest, SpecialFilesAndDanglingLinksAreLeftOutOfTheTree) {
    ScriptedDialogsScope scope;
    // SpecialFiles puts non-regular entries ending in .rtf inside Podziały.
    const SpecialFiles special(m_folder.filePath("Podziały"), QStringLiteral(".rtf"));
    ASSERT_TRUE(QFile::link(m_folder.filePath("nie-ma"), m_folder.filePath("Podziały/zerwany")));
    TemplateTree tree;
    // Filling twice checks that neither fill throws and that the dangling link is logged only
    // once.
    for (int fill = 0; fill < 2; ++fill)
        ASSERT_NO_THROW(TemplateLibrary::FillTree(tree, nullptr, m_folder.path(), true));
    const QString outline = Outline(tree).join(u'\n');
    EXPECT_TRUE(outline.contains(u"Wezwanie.rtf"));
    EXPECT_FALSE(outline.contains(u"zerwany"));
    for (const SpecialFiles::File& file : special.Files()) {
        SCOPED_TRACE(file.kind);
        // Only the entries whose phrase is folder appear in the tree; all the others are left out.
        EXPECT_EQ(outline.contains(file.name), file.phrase == u"folder");
    }
    EXPECT_EQ(scope.LogText().count(u"zerwany"), 2) << "once, message and its repeat";
    // Nothing is shown to the user; the left-out entries go only to the log.
    EXPECT_TRUE(scope.Scripted().shown.empty());
}

} // namespace

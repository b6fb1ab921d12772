// The file operations of the template library panel: new file and folder, rename, clone, drag
// and drop, delete, the file manager and the external editor, with their questions and
// failure reports.

#include "TemplateLibraryPanelFixture.h"

#include "services/Dialogs.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// --- new file and new folder ---------------------------------------------------------------

struct NewItemCase {
    // One row of the new-item table. name names the test through the instantiation's lambda and
    // PrintTo, library goes to Make, selected (when not empty) is selected first, and created is
    // the library path the command is expected to make.
    const char* name;
    QStringList library;
    QString selected; // empty: nothing selected
    const char* command;
    QString created;
    bool isFolder;

    // Without PrintTo, gtest would print the struct as raw bytes in failure messages.
    friend void PrintTo(const NewItemCase& c, std::ostream* out) { *out << c.name; }
};

class NewItem : public TemplateLibraryPanelFixture,
                public ::testing::WithParamInterface<NewItemCase> {};

TEST_P(NewItem, CreatesTheNextFreeNameUnderTheParentSelectsItAndStartsTheRename) {
    const NewItemCase& c = GetParam();
    Make(c.library);
    if (!c.selected.isEmpty()) {
        ASSERT_TRUE(m_panel->SelectPath(c.selected));
    }
    // The expected name must not exist beforehand, or the later check could pass without the
    // command making anything.
    ASSERT_FALSE(IsFile(c.created) || IsFolder(c.created));
    Trigger(c.command);

    // The command asks the leave question once even though modified stays false.
    EXPECT_EQ(leaveQuestions, 1);
    EXPECT_EQ(c.isFolder ? IsFolder(c.created) : IsFile(c.created), true)
        << c.created.toStdString();
    if (!c.isFolder) {
        EXPECT_EQ(Bytes(c.created), emptyTemplate);
    }
    EXPECT_TRUE(Rows().contains(c.created));
    EXPECT_EQ(m_panel->SelectedRelativePath(), c.created);
    // Exactly one selection move, to the new item's absolute path, so the window opens what was
    // just made.
    EXPECT_EQ(moves, QStringList{Absolute(c.created)});
    EXPECT_TRUE(m_panel->IsRenaming());
    ASSERT_NE(RenameEditor(), nullptr);
    // The in-place editor starts with the last path segment: for "Pisma\Nowy 2.rtf" that is "Nowy
    // 2.rtf".
    EXPECT_EQ(RenameEditor()->text(), c.created.section(u'\\', -1));
    EXPECT_TRUE(Dialogs().shown.empty());
}

// Numbering for files starts at 1 and takes the first free number: with Nowy 1 and Nowy 2 present,
// Nowy 3.rtf follows. A folder named "Nowy 2.rtf" does not count, so Nowy 1.rtf is made. With a
// file selected, the new item goes into that file's folder, where Nowy 1.rtf already exists, so
// Nowy 2.rtf is made. Folders start without a number and then go to 2. The file "Nowy folder
// 1.rtf" has no effect: the third folder is "Nowy folder 3".
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, NewItem,
    ::testing::Values(
        NewItemCase{"EmptyLibrary", {}, {}, "aNowyPlik", "Nowy 1.rtf", false},
        NewItemCase{
            "ThirdFile", {"Nowy 1.rtf", "Nowy 2.rtf"}, {}, "aNowyPlik", "Nowy 3.rtf", false},
        NewItemCase{
            "FoldersOfTheNameDoNotCount", {"Nowy 2.rtf/"}, {}, "aNowyPlik", "Nowy 1.rtf", false},
        NewItemCase{"FileSelectedMeansItsFolder",
                    {"Pisma/Wzór.rtf", "Pisma/Nowy 1.rtf"},
                    "Pisma\\Wzór.rtf",
                    "aNowyPlik",
                    "Pisma\\Nowy 2.rtf",
                    false},
        NewItemCase{"FolderSelected", {"Pisma/"}, "Pisma", "aNowyPlik", "Pisma\\Nowy 1.rtf", false},
        NewItemCase{"FirstFolder", {}, {}, "aNowyFolder", "Nowy folder", true},
        NewItemCase{
            "SecondFolderIsTwo", {"Nowy folder/"}, {}, "aNowyFolder", "Nowy folder 2", true},
        NewItemCase{"ThirdFolder",
                    {"Nowy folder/", "Nowy folder 2/", "Nowy folder 1.rtf"},
                    {},
                    "aNowyFolder",
                    "Nowy folder 3",
                    true},
        NewItemCase{"FolderInTheSelectedFilesFolder",
                    {"Pisma/A.rtf"},
                    "Pisma\\A.rtf",
                    "aNowyFolder",
                    "Pisma\\Nowy folder",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// answer is what the leave question returns: true goes on without saving, false cancels.
struct LeaveCase {
    const char* name;
    const char* command;
    bool answer;

    friend void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }
};

class NewItemLeave : public TemplateLibraryPanelFixture,
                     public ::testing::WithParamInterface<LeaveCase> {};

// "No" goes on once, without a second question for the new item's selection; "Cancel" makes
// nothing and keeps the open file selected.
TEST_P(NewItemLeave, AsksOnceAndCancelMakesNothing) {
    const LeaveCase& c = GetParam();
    Make({"Otwarty.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Otwarty.rtf")));
    // The open template counts as changed, so the command has a real reason to ask.
    modified = true;
    leaveAnswers = {c.answer};
    const QStringList before = Rows();
    Trigger(c.command);

    EXPECT_EQ(leaveQuestions, 1);
    // Neither answer writes the open file: it keeps exactly what Make put there.
    EXPECT_EQ(Bytes(QStringLiteral("Otwarty.rtf")), QByteArray("{\\rtf1 Otwarty.rtf}"));
    if (c.answer) {
        // After "No", one new row exists and one move was sent. leaveQuestions staying at 1 shows
        // that selecting the new item did not ask a second time.
        EXPECT_EQ(Rows().size(), before.size() + 1);
        EXPECT_EQ(moves.size(), 1);
        EXPECT_NE(m_panel->SelectedRelativePath(), u"Otwarty.rtf");
    } else {
        // After Cancel, the tree, the selection and the rename state are all as they were before
        // the command.
        EXPECT_EQ(Rows(), before);
        EXPECT_TRUE(moves.isEmpty());
        EXPECT_EQ(m_panel->SelectedRelativePath(), u"Otwarty.rtf");
        EXPECT_FALSE(m_panel->IsRenaming());
    }
}

INSTANTIATE_TEST_SUITE_P(TemplateLibraryPanel, NewItemLeave,
                         ::testing::Values(LeaveCase{"FileAfterNo", "aNowyPlik", true},
                                           LeaveCase{"FileAfterCancel", "aNowyPlik", false},
                                           LeaveCase{"FolderAfterNo", "aNowyFolder", true},
                                           LeaveCase{"FolderAfterCancel", "aNowyFolder", false}),
                         [](const auto& info) { return std::string(info.param.name); });

using TemplateLibraryPanelTest = TemplateLibraryPanelFixture;

TEST_F(TemplateLibraryPanelTest, NewFileThatCannotBeWrittenIsReportedUnderItsCode) {
    // A folder of the first free file name: files alone are looked at, so the write fails.
    Make({"Nowy 1.rtf/"});
    Dialogs().AcceptErrors(true);
    const QStringList before = Rows();
    Trigger("aNowyPlik");
    EXPECT_EQ(Rows(), before);
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    // The error's code appears in the dialog's instruction as "Błąd: " plus the code, and the same
    // code is written to the log.
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Błąd: UEW.UNP.984");
    EXPECT_TRUE(LogText().contains(u"UEW.UNP.984"));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_FALSE(m_panel->IsRenaming());
}

TEST_F(TemplateLibraryPanelTest, NewFolderThatCannotBeMadeEndsWithoutAWord) {
    // A file of the folder's name: folders alone are looked at, so the creation fails.
    Make({"Nowy folder"});
    const QStringList before = Rows();
    Trigger("aNowyFolder");
    EXPECT_EQ(Rows(), before);
    // This failure shows no dialog and logs nothing under that code; the tree and the selection
    // are left alone.
    EXPECT_TRUE(Dialogs().shown.empty());
    EXPECT_FALSE(LogText().contains(u"UEW.UNK.1024"));
    EXPECT_TRUE(moves.isEmpty());
}

// --- rename --------------------------------------------------------------------------------

struct RenameCase {
    const char* name;
    QString item;
    QString typed;
    // renamed empty means the name is refused and the item keeps its old path.
    QString renamed; // empty: refused
    friend void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.name; }
};

class Rename : public TemplateLibraryPanelFixture,
               public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, GivesTheFileItsRtfNameOrRefusesWithTheErrorSound) {
    const RenameCase& c = GetParam();
    Make({"Wzór.rtf", "Inny.rtf", "Pisma/A.rtf", "Pisma/Sub/B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(c.item));
    Trigger("aZmienNazwe");
    ASSERT_TRUE(m_panel->IsRenaming());
    TypeNewName(c.typed);

    EXPECT_FALSE(m_panel->IsRenaming());
    EXPECT_TRUE(Dialogs().shown.empty());
    // kept is where the item must be afterwards: the new path when accepted, the old one when
    // refused.
    const QString kept = c.renamed.isEmpty() ? c.item : c.renamed;
    EXPECT_TRUE(IsFile(kept) || IsFolder(kept)) << kept.toStdString();
    EXPECT_EQ(m_panel->SelectedRelativePath(), kept);
    // A rename sends no selection move, accepted or refused.
    EXPECT_TRUE(moves.isEmpty()); // the open template goes along, nothing is opened again
    if (c.renamed.isEmpty()) {
        // A refusal makes exactly one error sound and shows no dialog; an accepted rename reports
        // one pathChanges entry, "old -> new" with absolute paths.
        EXPECT_EQ(Dialogs().beeps, 1);
        EXPECT_TRUE(pathChanges.isEmpty());
    } else {
        EXPECT_EQ(Dialogs().beeps, 0);
        EXPECT_FALSE(IsFile(c.item) || IsFolder(c.item));
        EXPECT_EQ(pathChanges,
                  QStringList{Absolute(c.item) + QStringLiteral(" -> ") + Absolute(c.renamed)});
        EXPECT_TRUE(Rows().contains(c.renamed));
    }
}

// Files always end in ".rtf": "Zawiadomienie.docx" and "Zawiadomienie" both become
// Zawiadomienie.rtf, and "a.b.c" loses only its last suffix, giving a.b.rtf. Folders keep the
// typed name, dots included. "Inny" is refused because Inny.rtf exists. Renaming Pisma\Sub to
// "A.rtf" collides with the file Pisma\A.rtf. Separators, "..", "?", the device name CON and an
// empty name are refused too.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, Rename,
    ::testing::Values(
        RenameCase{"OtherExtension", "Wzór.rtf", "Zawiadomienie.docx", "Zawiadomienie.rtf"},
        RenameCase{"NoExtension", "Wzór.rtf", "Zawiadomienie", "Zawiadomienie.rtf"},
        RenameCase{"LastDotOnly", "Wzór.rtf", "a.b.c", "a.b.rtf"},
        RenameCase{"NestedFile", "Pisma\\A.rtf", "Wezwanie", "Pisma\\Wezwanie.rtf"},
        RenameCase{"FolderAsTyped", "Pisma", "Pisma.2024", "Pisma.2024"},
        RenameCase{"ExistingFile", "Wzór.rtf", "Inny", {}},
        RenameCase{"ExistingFolder", "Pisma\\Sub", "A.rtf", {}},
        RenameCase{"Separator", "Pisma", "a/b", {}},
        RenameCase{"Backslash", "Wzór.rtf", "..\\x", {}}, RenameCase{"Dots", "Pisma", "..", {}},
        RenameCase{"WindowsCharacter", "Wzór.rtf", "a?b", {}},
        RenameCase{"DeviceName", "Wzór.rtf", "CON", {}}, RenameCase{"Empty", "Pisma", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Make expanded every folder. After the rename, the renamed folder and its subfolder are still
// expanded under their new paths.
TEST_F(TemplateLibraryPanelTest, RenameOfAFolderKeepsItsOpenFoldersOpen) {
    Make({"Pisma/Sub/B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Pisma")));
    Trigger("aZmienNazwe");
    TypeNewName(QStringLiteral("Listy"));
    ASSERT_TRUE(IsFile(QStringLiteral("Listy\\Sub\\B.rtf")));
    QTreeView* tree = m_panel->Tree();
    EXPECT_TRUE(tree->isExpanded(m_panel->IndexOfPath(QStringLiteral("Listy"))));
    EXPECT_TRUE(tree->isExpanded(m_panel->IndexOfPath(QStringLiteral("Listy\\Sub"))));
}

TEST_F(TemplateLibraryPanelTest, EscapeInTheRenameKeepsTheNameAndMakesTheTreeReadOnlyAgain) {
    Make({"Wzór.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Wzór.rtf")));
    Trigger("aZmienNazwe");
    ASSERT_NE(RenameEditor(), nullptr);
    RenameEditor()->setText(QStringLiteral("Inna"));
    // Escape cancels the in-place edit: the file keeps its name and no error sound is made.
    QTest::keyClick(RenameEditor(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(m_panel->IsRenaming());
    EXPECT_EQ(RenameEditor(), nullptr);
    EXPECT_TRUE(IsFile(QStringLiteral("Wzór.rtf")));
    EXPECT_EQ(Dialogs().beeps, 0);
    // Read-only again: the edit key of item views opens nothing.
    QTest::keyClick(m_panel->Tree(), Qt::Key_F2);
    Settle();
    EXPECT_EQ(RenameEditor(), nullptr);
}

// --- clone ---------------------------------------------------------------------------------

struct CloneCase {
    const char* name;
    QStringList library;
    QString item;
    QString copy;
    // copiedRows lists the copy and, for a folder, everything copied under it. Each entry must be
    // both in the tree and on disk.
    QStringList copiedRows; // the copy's items in the tree, itself first
    friend void PrintTo(const CloneCase& c, std::ostream* out) { *out << c.name; }
};

class Clone : public TemplateLibraryPanelFixture,
              public ::testing::WithParamInterface<CloneCase> {};

TEST_P(Clone, CopiesBesideTheOriginalSelectsTheCopyAndStartsItsRename) {
    const CloneCase& c = GetParam();
    Make(c.library);
    ASSERT_TRUE(m_panel->SelectPath(c.item));
    Trigger("aKlonuj");

    const QStringList rows = Rows();
    for (const QString& row : c.copiedRows) {
        EXPECT_TRUE(rows.contains(row)) << row.toStdString();
        EXPECT_TRUE(IsFile(row) || IsFolder(row)) << row.toStdString();
    }
    // Cloning never removes the original.
    EXPECT_TRUE(IsFile(c.item) || IsFolder(c.item));
    EXPECT_EQ(m_panel->SelectedRelativePath(), c.copy);
    // The copy is selected with one move and its rename is started at once. The single leave
    // question shows that selecting the copy did not ask again.
    EXPECT_EQ(moves, QStringList{Absolute(c.copy)});
    EXPECT_TRUE(m_panel->IsRenaming());
    EXPECT_EQ(leaveQuestions, 1);
}

// The copy goes beside the original with the first free " (n)" before the extension, starting at
// 2: with Wzór (2).rtf present, Wzór (3).rtf is made. A clone of "Wzór (2).rtf" appends its own
// suffix, giving "Wzór (2) (2).rtf" rather than a renumbered name. A folder clone copies its whole
// subtree, empty folders included.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, Clone,
    ::testing::Values(CloneCase{"File", {"Wzór.rtf"}, "Wzór.rtf", "Wzór (2).rtf", {"Wzór (2).rtf"}},
                      CloneCase{"FileAgain",
                                {"Wzór.rtf", "Wzór (2).rtf"},
                                "Wzór.rtf",
                                "Wzór (3).rtf",
                                {"Wzór (3).rtf"}},
                      CloneCase{"CloneOfAClone",
                                {"Wzór.rtf", "Wzór (2).rtf"},
                                "Wzór (2).rtf",
                                "Wzór (2) (2).rtf",
                                {"Wzór (2) (2).rtf"}},
                      CloneCase{"FolderWithItsSubtree",
                                {"Pisma/A.rtf", "Pisma/Sub/B.rtf", "Pisma/Pusty/"},
                                "Pisma",
                                "Pisma (2)",
                                {"Pisma (2)", "Pisma (2)\\A.rtf", "Pisma (2)\\Sub",
                                 "Pisma (2)\\Sub\\B.rtf", "Pisma (2)\\Pusty"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- drag and drop -------------------------------------------------------------------------

const QStringList kDropLibrary{"A.rtf",      "B.rtf",           "Pisma/C.rtf",
                               "Pisma/Sub/", "Pisma/Sub/D.rtf", "Inne/E.rtf"};

struct DropCase {
    QString source;
    // An empty target means empty space, which stands for the library's top folder.
    QString target; // empty: empty space
    bool accepted;

    friend void PrintTo(const DropCase& c, std::ostream* out) {
        *out << c.source.toStdString() << " on \"" << c.target.toStdString() << '"';
    }
};

class DropAcceptance : public TemplateLibraryPanelFixture,
                       public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropAcceptance, FollowsTheRulesOfWhereAnItemMayGo) {
    const DropCase& c = GetParam();
    Make(kDropLibrary);
    ASSERT_TRUE(m_panel->SelectPath(c.source));
    const QModelIndex target = m_panel->IndexOfPath(c.target);
    ASSERT_EQ(target.isValid(), !c.target.isEmpty());
    // CanDropOn and DropOn agree: the drop menu is shown exactly when the target is accepted, and
    // it is hidden again so the next case starts clean.
    EXPECT_EQ(m_panel->CanDropOn(target), c.accepted);
    m_panel->DropOn(target, m_panel->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(m_panel->DropMenu()->isVisible(), c.accepted);
    m_panel->DropMenu()->hide();
}

// A file dropped on a file targets that file's folder. So A.rtf on B.rtf is refused (same folder),
// and A.rtf on Inne\E.rtf is accepted (into Inne). An item may not go to the folder it already
// sits in, and a folder may not go into its own subtree. Empty space means the top folder, so only
// the nested D.rtf may go there.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, DropAcceptance,
    ::testing::Values(DropCase{"A.rtf", "A.rtf", false}, DropCase{"A.rtf", "B.rtf", false},
                      DropCase{"Pisma\\C.rtf", "Pisma", false},
                      DropCase{"Pisma\\C.rtf", "Pisma\\Sub", true},
                      DropCase{"A.rtf", "Inne\\E.rtf", true}, DropCase{"A.rtf", "Pisma", true},
                      DropCase{"Pisma", "Pisma\\Sub", false},
                      DropCase{"Pisma", "Pisma\\Sub\\D.rtf", false},
                      DropCase{"Pisma", "Inne", true}, DropCase{"Pisma\\Sub\\D.rtf", "", true},
                      DropCase{"A.rtf", "", false}, DropCase{"Pisma", "", false}));

struct DropActionCase {
    const char* name;
    QStringList library;
    QString source;
    QString target;
    const char* menuItem;
    QString destination;
    QStringList destinationRows;
    friend void PrintTo(const DropActionCase& c, std::ostream* out) { *out << c.name; }
};

class DropAction : public TemplateLibraryPanelFixture,
                   public ::testing::WithParamInterface<DropActionCase> {};

TEST_P(DropAction, CopiesOrMovesIntoTheTargetsFolderUnderAFreeName) {
    const DropActionCase& c = GetParam();
    Make(c.library);
    ASSERT_TRUE(m_panel->SelectPath(c.source));
    const QByteArray sourceBytes = Bytes(c.source);
    // Only after DropOn does the menu appear; its commands then act on this remembered source and
    // target.
    m_panel->DropOn(m_panel->IndexOfPath(c.target), m_panel->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(m_panel->DropMenu()->isVisible());
    m_panel->DropMenu()->hide();
    Trigger(c.menuItem);

    // The menu item's name alone decides whether the case moves or copies.
    const bool move = QByteArray(c.menuItem) == "pmPrzeniesDAD";
    EXPECT_TRUE(IsFile(c.destination) || IsFolder(c.destination));
    EXPECT_EQ(IsFile(c.source) || IsFolder(c.source), !move);
    // A copied or moved file keeps the source's bytes exactly.
    if (IsFile(c.destination)) {
        EXPECT_EQ(Bytes(c.destination), sourceBytes);
    }
    const QStringList rows = Rows();
    for (const QString& row : c.destinationRows)
        EXPECT_TRUE(rows.contains(row)) << row.toStdString();
    EXPECT_EQ(rows.contains(c.source), !move);
    EXPECT_EQ(m_panel->SelectedRelativePath(), c.destination);
    EXPECT_FALSE(m_panel->IsRenaming());
    // A move keeps the open document by reporting one path change and sends no move. A copy is
    // selected like a new item, with one move and no path change.
    if (move) {
        // No selection event: the item moved, the document goes along.
        EXPECT_TRUE(moves.isEmpty());
        EXPECT_EQ(pathChanges, QStringList{Absolute(c.source) + QStringLiteral(" -> ") +
                                           Absolute(c.destination)});
    } else {
        EXPECT_EQ(moves, QStringList{Absolute(c.destination)});
        EXPECT_TRUE(pathChanges.isEmpty());
    }
}

// When the name is taken in the target folder, " (2)" is added: moving A.rtf into Inne, which
// already holds A.rtf, gives Inne\A (2).rtf. Dropping on Inne\E.rtf puts the copy into Inne. An
// empty target copies to the top folder. A folder is moved or copied with its contents, and a copy
// beside a namesake becomes "Sub (2)".
INSTANTIATE_TEST_SUITE_P(TemplateLibraryPanel, DropAction,
                         ::testing::Values(DropActionCase{"MoveCollision",
                                                          {"A.rtf", "Inne/A.rtf"},
                                                          "A.rtf",
                                                          "Inne",
                                                          "pmPrzeniesDAD",
                                                          "Inne\\A (2).rtf",
                                                          {"Inne\\A.rtf", "Inne\\A (2).rtf"}},
                                           DropActionCase{"CopyCollisionOntoAFile",
                                                          {"A.rtf", "Inne/A.rtf", "Inne/E.rtf"},
                                                          "A.rtf",
                                                          "Inne\\E.rtf",
                                                          "pmKopiujDAD",
                                                          "Inne\\A (2).rtf",
                                                          {"Inne\\A (2).rtf"}},
                                           DropActionCase{"CopyNestedToTheTop",
                                                          {"Pisma/C.rtf"},
                                                          "Pisma\\C.rtf",
                                                          "",
                                                          "pmKopiujDAD",
                                                          "C.rtf",
                                                          {"C.rtf"}},
                                           DropActionCase{"MoveFolderWithContents",
                                                          {"Pisma/Sub/D.rtf", "Inne/"},
                                                          "Pisma\\Sub",
                                                          "Inne",
                                                          "pmPrzeniesDAD",
                                                          "Inne\\Sub",
                                                          {"Inne\\Sub", "Inne\\Sub\\D.rtf"}},
                                           DropActionCase{"CopyFolderBesideItsNamesake",
                                                          {"Pisma/Sub/D.rtf", "Sub/"},
                                                          "Pisma\\Sub",
                                                          "",
                                                          "pmKopiujDAD",
                                                          "Sub (2)",
                                                          {"Sub (2)", "Sub (2)\\D.rtf"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    // With an empty target, no drop is made first and the command is a clone.
    QString target;      // the drop target; empty: the command is a clone
    const char* command; // aKlonuj, pmKopiujDAD or pmPrzeniesDAD
    const char* code;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class CopyFailure : public TemplateLibraryPanelFixture,
                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CopyFailure, IsReportedUnderItsCodeAndTheTreeStays) {
    const FailureCase& c = GetParam();
    Make({"A.rtf", "Inne/"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("A.rtf")));
    if (!c.target.isEmpty()) {
        // The drop's position is unused here because the menu is hidden at once; the menu item is
        // triggered afterwards, as a user would.
        m_panel->DropOn(m_panel->IndexOfPath(c.target), {});
        m_panel->DropMenu()->hide();
    }
    // The file goes away behind the tree's back before the command.
    ASSERT_TRUE(QFile::remove(Absolute(QStringLiteral("A.rtf"))));
    Dialogs().AcceptErrors(true);
    const QStringList before = Rows();
    Trigger(c.command);
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction,
              QStringLiteral("Błąd: ") + QString::fromLatin1(c.code));
    EXPECT_TRUE(LogText().contains(QString::fromLatin1(c.code)));
    // The failed command leaves the tree, the selection and both recorders unchanged.
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(m_panel->SelectedRelativePath(), u"A.rtf");
    EXPECT_TRUE(pathChanges.isEmpty());
    EXPECT_TRUE(moves.isEmpty());
}

// A clone and a dropped copy fail under the same code; a dropped move has its own code.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, CopyFailure,
    ::testing::Values(FailureCase{"Clone", "", "aKlonuj", "UEW.KPK.1104"},
                      FailureCase{"DropCopy", "Inne", "pmKopiujDAD", "UEW.KPK.1104"},
                      FailureCase{"DropMove", "Inne", "pmPrzeniesDAD", "UEW.PPK.1128"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateLibraryPanelTest, CloneWhoseSelectionIsCancelledKeepsTheOriginalSelected) {
    Make({"Wzór.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Wzór.rtf")));
    // Cancel on the question asked while selecting the copy.
    leaveAnswers = {false};
    Trigger("aKlonuj");
    // Unlike a new item, the copy is already made when the question comes, so Cancel keeps the
    // copy but leaves the original selected, with no move and no rename.
    EXPECT_TRUE(IsFile(QStringLiteral("Wzór (2).rtf")));
    EXPECT_TRUE(Rows().contains(u"Wzór (2).rtf"));
    EXPECT_EQ(m_panel->SelectedRelativePath(), u"Wzór.rtf");
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_FALSE(m_panel->IsRenaming());
}

// --- delete --------------------------------------------------------------------------------

struct DeleteCase {
    const char* name;
    QString item;
    // question is the expected content of the confirmation; the instruction always names the
    // item's library path.
    QString question;
    int answer;
    bool deleted;
    friend void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }
};

class Delete : public TemplateLibraryPanelFixture,
               public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, AsksTheQuestionOfTheKindAndDeletesOnOK) {
    const DeleteCase& c = GetParam();
    Make({"Wzór.rtf", "Pusty/", "Pisma/A.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(c.item));
    Dialogs().QueueAnswer(c.answer);
    Trigger("aUsun");

    ASSERT_EQ(Dialogs().shown.size(), 1u);
    const TaskDialogRequest& asked = Dialogs().shown[0].request;
    EXPECT_EQ(asked.content, c.question);
    EXPECT_EQ(asked.instruction, c.item);
    EXPECT_EQ(asked.icon, TaskIcon::Question);
    EXPECT_EQ(asked.buttons, tbOK | tbCancel);
    EXPECT_EQ(IsFile(c.item) || IsFolder(c.item), !c.deleted);
    EXPECT_EQ(Rows().contains(c.item), !c.deleted);
    // Deleting closes the open document once. The selection is then empty, shown by a single move
    // with an empty path, and the delete command turns itself off.
    EXPECT_EQ(closes, c.deleted ? 1 : 0);
    if (c.deleted) {
        EXPECT_TRUE(m_panel->SelectedRelativePath().isEmpty());
        EXPECT_EQ(moves, QStringList{QString()});
        EXPECT_FALSE(m_panel->Action(QStringLiteral("aUsun"))->isEnabled());
    } else {
        EXPECT_EQ(m_panel->SelectedRelativePath(), c.item);
        EXPECT_TRUE(moves.isEmpty());
    }
}

// The wording depends on the kind: a file, an empty folder, or a folder with contents. Cancel
// leaves the item, its row and the selection.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, Delete,
    ::testing::Values(
        DeleteCase{"File", "Wzór.rtf", "Na pewno usunąć plik?", mrOK, true},
        DeleteCase{"FileCancelled", "Wzór.rtf", "Na pewno usunąć plik?", mrCancel, false},
        DeleteCase{"NestedFile", "Pisma\\A.rtf", "Na pewno usunąć plik?", mrOK, true},
        DeleteCase{"EmptyFolder", "Pusty", "Na pewno usunąć folder?", mrOK, true},
        DeleteCase{"FullFolder", "Pisma", "Na pewno usunąć folder wraz z zawartością?", mrOK, true},
        DeleteCase{"FullFolderCancelled", "Pisma", "Na pewno usunąć folder wraz z zawartością?",
                   mrCancel, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateLibraryPanelTest, DeleteOfAVanishedItemAsksNothing) {
    Make({"Wzór.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Wzór.rtf")));
    // The file vanishes behind the tree's back, and the delete then neither asks nor closes
    // anything.
    ASSERT_TRUE(QFile::remove(Absolute(QStringLiteral("Wzór.rtf"))));
    Trigger("aUsun");
    EXPECT_TRUE(Dialogs().shown.empty());
    EXPECT_EQ(closes, 0);
}

// --- the file manager and the external editor ----------------------------------------------

struct ExploreCase {
    const char* name;
    QString selected;     // empty: nothing
    // "." means the library's top folder itself, compared in cleaned form.
    QString openedFolder; // library path of the folder shown; "." for the templates folder
    friend void PrintTo(const ExploreCase& c, std::ostream* out) { *out << c.name; }
};

class Explore : public TemplateLibraryPanelFixture,
                public ::testing::WithParamInterface<ExploreCase> {};

TEST_P(Explore, ShowsTheFolderAndOffersTheReload) {
    const ExploreCase& c = GetParam();
    Make({"Pisma/A.rtf", "B.rtf"});
    if (!c.selected.isEmpty()) {
        ASSERT_TRUE(m_panel->SelectPath(c.selected));
    }
    // Cancel on the reload offer, so the test can see that nothing was reloaded.
    Dialogs().QueueAnswer(mrCancel);
    Trigger("aEksploruj");

    // One leave question, then exactly one opened address: the folder, not the file.
    EXPECT_EQ(leaveQuestions, 1);
    const QString folder =
        c.openedFolder == u"." ? QDir::cleanPath(Folder()) : Absolute(c.openedFolder);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    const TaskDialogRequest& asked = Dialogs().shown[0].request;
    EXPECT_EQ(asked.content, u"Po zmianie struktury plików/katalogów - przeładuj drzewko plików.");
    EXPECT_EQ(asked.icon, TaskIcon::Information);
    // The offer has Cancel as its only standard button, plus the custom "Przeładuj".
    EXPECT_EQ(asked.buttons, unsigned(tbCancel));
    EXPECT_EQ(asked.customButtons, u"Przeładuj");
    EXPECT_EQ(m_panel->SelectedRelativePath(), c.selected); // Cancel: nothing reloaded
    EXPECT_EQ(closes, 0);
}

// A selected file shows its own folder; a top-level file, or no selection at all, shows the
// library folder.
INSTANTIATE_TEST_SUITE_P(
    TemplateLibraryPanel, Explore,
    ::testing::Values(ExploreCase{"Folder", "Pisma", "Pisma"},
                      ExploreCase{"FileShowsItsFolder", "Pisma\\A.rtf", "Pisma"},
                      ExploreCase{"TopFile", "B.rtf", "."}, ExploreCase{"Nothing", "", "."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateLibraryPanelTest, ExploreOfAVanishedFileReportsItAndStillOffersTheReload) {
    Make({"Pisma/A.rtf", "Pisma/B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Pisma\\A.rtf")));
    ASSERT_TRUE(QFile::remove(Absolute(QStringLiteral("Pisma\\A.rtf"))));
    // Two queued answers: OK for the error dialog, then the first custom button, "Przeładuj", for
    // the reload offer.
    Dialogs().QueueAnswer(mrOK);          // the error dialog
    Dialogs().QueueAnswer(mrCustomFirst); // "Przeładuj"
    Trigger("aEksploruj");

    // Nothing is opened for a vanished path. The error's content gives the absolute path with the
    // platform's separators after a fixed prefix.
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(Dialogs().shown.size(), 2u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Błąd: UEW.aEE.322");
    EXPECT_EQ(Dialogs().shown[0].request.content,
              QStringLiteral("Nie znaleziono pliku/katalogu:\r\n") +
                  QDir::toNativeSeparators(Absolute(QStringLiteral("Pisma\\A.rtf"))));
    EXPECT_TRUE(LogText().contains(u"UEW.aEE.322"));
    EXPECT_EQ(Dialogs().shown[1].request.customButtons, u"Przeładuj");
    // Reloaded (the refresh asks its own question), and the vanished item cannot be selected.
    EXPECT_EQ(leaveQuestions, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Rows().contains(u"Pisma\\A.rtf"));
    EXPECT_TRUE(m_panel->SelectedRelativePath().isEmpty());
}

TEST_F(TemplateLibraryPanelTest, ExternalEditorOpensTheFileAndReloadSelectsItAgain) {
    Make({"Pisma/A.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Pisma\\A.rtf")));
    Dialogs().QueueAnswer(mrCustomFirst);
    Trigger("aOtworzWord");

    // The external editor gets the file's own address, not its folder's.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(Absolute(QStringLiteral("Pisma\\A.rtf")))});
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.content,
              u"Po zmianie treści dokumentu w edytorze zewnętrznym - przeładuj drzewko plików.");
    EXPECT_EQ(leaveQuestions, 2); // the command's own and the refresh's
    EXPECT_EQ(closes, 1);
    // After the reload, the same file is selected again and a move to it is sent, so the window
    // opens it afresh.
    EXPECT_EQ(m_panel->SelectedRelativePath(), u"Pisma\\A.rtf");
    EXPECT_EQ(moves, QStringList{Absolute(QStringLiteral("Pisma\\A.rtf"))});
}

TEST_F(TemplateLibraryPanelTest, CancelledQuestionStopsTheFileManagerAndTheExternalEditor) {
    Make({"A.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("A.rtf")));
    // Each command takes one answer from the queue, so the Cancel answer is queued anew on every
    // pass. The refresh command is stopped by Cancel just like the other two.
    for (const char* command : {"aEksploruj", "aOtworzWord", "aOdswiez"}) {
        leaveAnswers = {false};
        Trigger(command);
        EXPECT_TRUE(opened.isEmpty()) << command;
        EXPECT_TRUE(Dialogs().shown.empty()) << command;
        EXPECT_EQ(m_panel->SelectedRelativePath(), u"A.rtf") << command;
        EXPECT_EQ(closes, 0) << command;
    }
}

} // namespace

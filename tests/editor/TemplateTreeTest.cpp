// The template tree as the user meets it: the selection and its question, the menus, the keys,
// the order, the look, and what the panel keeps across a new listing.

#include "TemplateLibraryPanelFixture.h"

#include "editor/TemplateNameRules.h"
#include "editor/TemplateTreeView.h"
#include "widgets/CaptionPanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using TemplateTreeTest = TemplateLibraryPanelFixture;

// --- the selection and the unsaved-changes question ----------------------------------------

struct SelectionCase {
    // Case name, printed by PrintTo and used as the instance name.
    const char* name;
    bool byKey; // Down key instead of a click on the other item
    // Whether the recorder reports unsaved changes, which decides whether the answer matters.
    bool modified;
    // The recorder's reply to the question: true lets the selection move even while modified, and
    // false cancels the move.
    bool answer;
    // Expected outcome: whether the selection ends on B.rtf.
    bool moved;

    // Lets gtest print the case by its name in failure messages.
    friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }
};

class SelectionChange : public TemplateLibraryPanelFixture,
                        public ::testing::WithParamInterface<SelectionCase> {};

// Selects A.rtf first, then tries to move to B.rtf by a click or the Down key. It checks the
// selection, the tree's current index and the reported moves against the case.
TEST_P(SelectionChange, AsksBeforeTheSelectionMovesAndCancelKeepsIt) {
    const SelectionCase& c = GetParam();
    Make({"A.rtf", "B.rtf"});
    ClickItem(QStringLiteral("A.rtf"));
    ASSERT_EQ(m_panel->SelectedRelativePath(), u"A.rtf");
    // The recorders are reset after the first click so that only the attempted move is counted.
    moves.clear();
    leaveQuestions = 0;
    modified = c.modified;
    // The window asks only while there are changes; the recorder stands in for both.
    m_panel->SetLeaveQuestion([this, &c] {
        ++leaveQuestions;
        // True lets the move go on: either nothing is modified or the answer allows it.
        return !modified || c.answer;
    });
    if (c.byKey) {
        m_panel->Tree()->setFocus();
        QTest::keyClick(m_panel->Tree(), Qt::Key_Down);
        Settle();
    } else {
        ClickItem(QStringLiteral("B.rtf"));
    }

    // The panel calls the question once per attempted move even without changes; the callback
    // alone decides.
    EXPECT_EQ(leaveQuestions, 1);
    const QString expected = c.moved ? QStringLiteral("B.rtf") : QStringLiteral("A.rtf");
    EXPECT_EQ(m_panel->SelectedRelativePath(), expected);
    EXPECT_EQ(m_panel->Tree()->currentIndex(), m_panel->IndexOfPath(expected));
    // A move is reported once with the new item's absolute path, and nothing is reported when it
    // was cancelled.
    EXPECT_EQ(moves, c.moved ? QStringList{Absolute(QStringLiteral("B.rtf"))} : QStringList{});
}

// ClickNo answers true for a modified document and still moves, while the Cancel cases answer
// false and keep A.rtf.
INSTANTIATE_TEST_SUITE_P(TemplateTree, SelectionChange,
                         ::testing::Values(SelectionCase{"ClickUnmodified", false, false, false,
                                                         true},
                                           SelectionCase{"ClickNo", false, true, true, true},
                                           SelectionCase{"ClickCancel", false, true, false, false},
                                           SelectionCase{"KeyNo", true, true, true, true},
                                           SelectionCase{"KeyCancel", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the item that is already selected neither calls the question nor reports a move.
TEST_F(TemplateTreeTest, AClickOnTheSelectedItemAsksNothing) {
    Make({"A.rtf"});
    ClickItem(QStringLiteral("A.rtf"));
    leaveQuestions = 0;
    moves.clear();
    ClickItem(QStringLiteral("A.rtf"));
    EXPECT_EQ(leaveQuestions, 0);
    EXPECT_TRUE(moves.isEmpty());
}

// --- the tree's menu -----------------------------------------------------------------------

struct MenuCase {
    const char* name;
    bool modified;
    QString pressed; // empty: empty space; "A.rtf" is the selected item
    bool answer;     // to the question, when one comes
    // Whether the tree's menu is expected to be visible after the press.
    bool opens;
    // Relative path selected after the press; empty means nothing is selected.
    QString selectedAfter;
    friend void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }
};

class RightPress : public TemplateLibraryPanelFixture,
                   public ::testing::WithParamInterface<MenuCase> {};

// A right press first moves the selection to what is under the mouse, asking the question unless
// the press hits the selected item. The menu then opens only when the document was not modified or
// the press hit the selected item.
TEST_P(RightPress, OpensTheMenuByTheModifiedRuleAfterSelectingTheItemUnderTheMouse) {
    const MenuCase& c = GetParam();
    Make({"A.rtf", "B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("A.rtf")));
    modified = c.modified;
    m_panel->SetLeaveQuestion([this, &c] {
        ++leaveQuestions;
        return !modified || c.answer;
    });
    PressRight(c.pressed);

    EXPECT_EQ(m_panel->TreeMenu()->isVisible(), c.opens);
    EXPECT_EQ(m_panel->SelectedRelativePath(), c.selectedAfter);
    // Even a press on empty space counts as a move and calls the question.
    EXPECT_EQ(leaveQuestions, c.pressed == u"A.rtf" ? 0 : 1);
    m_panel->TreeMenu()->hide();
}

// ModifiedOtherItemNo shows the rule: the selection moves to B.rtf, yet the menu stays closed.
INSTANTIATE_TEST_SUITE_P(
    TemplateTree, RightPress,
    ::testing::Values(MenuCase{"OtherItem", false, "B.rtf", true, true, "B.rtf"},
                      MenuCase{"EmptySpaceClears", false, "", true, true, ""},
                      MenuCase{"ModifiedSelectedItem", true, "A.rtf", true, true, "A.rtf"},
                      MenuCase{"ModifiedOtherItemNo", true, "B.rtf", true, false, "B.rtf"},
                      MenuCase{"ModifiedOtherItemCancel", true, "B.rtf", false, false, "A.rtf"},
                      MenuCase{"ModifiedEmptySpaceCancel", true, "", false, false, "A.rtf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTreeTest, TreeMenuHasTheCommandsInOrderAndChecksTheLines) {
    Make({"A.rtf"});
    QStringList items;
    for (const QAction* action : m_panel->TreeMenu()->actions())
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{"Nowy plik...", "Nowy folder...", "-", "Zmień nazwę...",
                                  "Klonuj...", "Usuń...", "-", "Eksploruj",
                                  "Otwórz w edytorze zewnętrznym", "-", "Odśwież", "Pokaż linie"}));
    QAction* lines = m_panel->Action(QStringLiteral("pmPokazLinie"));
    ASSERT_NE(lines, nullptr);
    // Both states are run: the check mark must match ShowsLines when the menu pops up, and
    // triggering the action flips it.
    for (const bool shows : {true, false}) {
        m_panel->SetShowsLines(shows);
        m_panel->TreeMenu()->popup(m_panel->mapToGlobal(QPoint(5, 5)));
        EXPECT_EQ(lines->isChecked(), shows);
        lines->trigger();
        EXPECT_EQ(m_panel->ShowsLines(), !shows);
        m_panel->TreeMenu()->hide();
    }
}

TEST_F(TemplateTreeTest, ContextMenuKeyOpensTheMenuAtTheSelectedItemOrTheCorner) {
    Make({"A.rtf", "B.rtf"});
    auto* tree = static_cast<TemplateTreeView*>(m_panel->Tree());
    // With B.rtf selected and with nothing selected, the Menu key must open the menu at the item's
    // text bottom-left or at 4,4 inside the viewport.
    for (const QString& selected : {QStringLiteral("B.rtf"), QString()}) {
        m_panel->SelectPath(selected);
        const QPoint expected = selected.isEmpty()
                                    ? tree->viewport()->mapToGlobal(QPoint(4, 4))
                                    : tree->TextBottomLeft(m_panel->IndexOfPath(selected));
        QTest::keyClick(tree, Qt::Key_Menu);
        ASSERT_TRUE(m_panel->TreeMenu()->isVisible()) << selected.toStdString();
        EXPECT_EQ(m_panel->TreeMenu()->pos(), expected) << selected.toStdString();
        m_panel->TreeMenu()->hide();
    }
    // The text starts right of the item's picture.
    const QModelIndex b = m_panel->IndexOfPath(QStringLiteral("B.rtf"));
    EXPECT_GT(tree->viewport()->mapFromGlobal(tree->TextBottomLeft(b)).x(),
              tree->visualRect(b).left() + 16);
}

// --- keys and look -------------------------------------------------------------------------

TEST_F(TemplateTreeTest, EscapeAndEnterAreSwallowed) {
    Make({"A.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("A.rtf")));
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The event starts ignored, so acceptance afterwards can only come from the tree.
        press.ignore();
        QApplication::sendEvent(m_panel->Tree(), &press);
        // Not passed on to the window, where Esc would close a dialog and Enter press a button.
        EXPECT_TRUE(press.isAccepted()) << key;
        EXPECT_EQ(m_panel->SelectedRelativePath(), u"A.rtf");
    }
    // None of the keys opened a dialog.
    EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(TemplateTreeTest, RowsAreTwentyPixelsHighAndIndentedNineteen) {
    // Make takes "/" paths while lookups use "\\", the separator of the panel's relative paths.
    // Rows are 20 pixels high, a child sits 19 pixels right of its folder, and the tree takes
    // focus only by click and never edits in place.
    Make({"Pisma/A.rtf"});
    QTreeView* tree = m_panel->Tree();
    const QModelIndex folder = m_panel->IndexOfPath(QStringLiteral("Pisma"));
    const QModelIndex file = m_panel->IndexOfPath(QStringLiteral("Pisma\\A.rtf"));
    EXPECT_EQ(tree->visualRect(folder).height(), 20);
    EXPECT_EQ(tree->visualRect(file).left() - tree->visualRect(folder).left(), 19);
    EXPECT_EQ(tree->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
}

struct DrawCase {
    const char* name;
    bool lines;
    bool focused;
    QRgb frame; // expected colour of the selected row's top edge (0: the style's highlight)
    friend void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }
};

class SelectedRow : public TemplateLibraryPanelFixture,
                    public ::testing::WithParamInterface<DrawCase> {};

// With lines hidden, the selected row is filled white and its top edge drawn in the frame colour
// of the focus state. With lines shown, the style paints the row, so its inside is not white.
TEST_P(SelectedRow, IsAWhiteBarWithAFrameOfTheFocusWhileLinesAreHidden) {
    const DrawCase& c = GetParam();
    Make({"A.rtf", "B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("B.rtf")));
    m_panel->SetShowsLines(c.lines);
    QTreeView* tree = m_panel->Tree();
    if (c.focused) {
        // The window is activated first so that the tree can hold focus in the focused case.
        QApplication::setActiveWindow(m_panel.get());
        tree->setFocus();
        Settle();
        ASSERT_TRUE(tree->hasFocus());
    }
    const QImage image = tree->viewport()->grab().toImage();
    const QRect row = tree->visualRect(m_panel->IndexOfPath(QStringLiteral("B.rtf")));
    // Both sample points sit 4 pixels from the viewport's right edge, past the item's text: one in
    // the row's middle and one on its top edge.
    const QPoint inside(tree->viewport()->width() - 4, row.center().y());
    const QPoint edge(tree->viewport()->width() - 4, row.top());
    if (c.frame) {
        EXPECT_EQ(image.pixelColor(edge).rgb(), c.frame);
        EXPECT_EQ(image.pixelColor(inside).rgb(), qRgb(255, 255, 255));
    } else {
        EXPECT_NE(image.pixelColor(inside).rgb(), qRgb(255, 255, 255));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TemplateTree, SelectedRow,
    ::testing::Values(DrawCase{"Unfocused", false, false, TemplateTreeView::kUnfocusedFrame},
                      DrawCase{"Focused", false, true, TemplateTreeView::kFocusedFrame},
                      DrawCase{"WithLines", true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the caption panel above the tree: its name and caption, a 25-pixel caption bar, and three
// buttons, each bound to the panel's action for the same command and given a non-empty accessible
// name.
TEST_F(TemplateTreeTest, HeaderCarriesTheCaptionTheThreeCommandsAndFollowsTheFocus) {
    Make({"A.rtf"});
    auto* header = m_panel->findChild<CaptionPanel*>(QStringLiteral("panelWzory"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Caption(), u"Wzory");
    EXPECT_EQ(header->findChild<QWidget*>(QStringLiteral("panelCaption"))->height(), 25);
    const std::pair<const char*, const char*> buttons[] = {
        {"btnNowyPlik", "aNowyPlik"}, {"btnNowyFolder", "aNowyFolder"}, {"btnOdswiez", "aOdswiez"}};
    for (const auto& [button, action] : buttons) {
        auto* tool = header->findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(tool, nullptr) << button;
        EXPECT_EQ(tool->defaultAction(), m_panel->Action(QString::fromLatin1(action)));
        EXPECT_FALSE(tool->accessibleName().isEmpty());
    }
    QApplication::setActiveWindow(m_panel.get());
    m_panel->Tree()->clearFocus();
    Settle();
    // With focus away from the tree the header is inactive; a click on its caption label moves
    // focus into the tree and activates the header.
    EXPECT_FALSE(header->IsActive());
    QTest::mouseClick(header->findChild<QWidget*>(QStringLiteral("labelCaption")), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(m_panel->Tree()->hasFocus());
    EXPECT_TRUE(header->IsActive());
}

// --- commands ------------------------------------------------------------------------------

struct StateCase {
    const char* name;
    QString selected;
    bool itemCommands; // aZmienNazwe, aKlonuj, aUsun
    bool externalEditor;
    friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class CommandStates : public TemplateLibraryPanelFixture,
                      public ::testing::WithParamInterface<StateCase> {};

// In every case here, new file, new folder, explore and refresh are enabled. Rename, clone and
// delete need a selected item, and the external editor needs a selected file.
TEST_P(CommandStates, FollowTheSelectedItem) {
    const StateCase& c = GetParam();
    Make({"Pisma/A.rtf"});
    m_panel->SelectPath(c.selected);
    const auto enabled = [this](const char* name) {
        return m_panel->Action(QString::fromLatin1(name))->isEnabled();
    };
    for (const char* always : {"aNowyPlik", "aNowyFolder", "aEksploruj", "aOdswiez"})
        EXPECT_TRUE(enabled(always)) << always;
    for (const char* item : {"aZmienNazwe", "aKlonuj", "aUsun"})
        EXPECT_EQ(enabled(item), c.itemCommands) << item;
    EXPECT_EQ(enabled("aOtworzWord"), c.externalEditor);
}

INSTANTIATE_TEST_SUITE_P(TemplateTree, CommandStates,
                         ::testing::Values(StateCase{"Nothing", "", false, false},
                                           StateCase{"Folder", "Pisma", true, false},
                                           StateCase{"File", "Pisma\\A.rtf", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each command's status tip repeats its caption, except aEksploruj, which has none.
TEST_F(TemplateTreeTest, CommandsHaveTheirCaptionsAndHints) {
    Make({});
    const std::pair<const char*, const char*> commands[] = {
        {"aNowyPlik", "Nowy plik..."},
        {"aNowyFolder", "Nowy folder..."},
        {"aZmienNazwe", "Zmień nazwę..."},
        {"aKlonuj", "Klonuj..."},
        {"aUsun", "Usuń..."},
        {"aEksploruj", "Eksploruj"},
        {"aOtworzWord", "Otwórz w edytorze zewnętrznym"},
        {"aOdswiez", "Odśwież"}};
    for (const auto& [name, caption] : commands) {
        const QAction* action = m_panel->Action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        const bool hinted = QByteArray(name) != "aEksploruj";
        EXPECT_EQ(action->statusTip(), hinted ? QString::fromUtf8(caption) : QString()) << name;
    }
}

// --- listing -------------------------------------------------------------------------------

TEST_F(TemplateTreeTest, FoldersComeFirstThenNamesByCodeUnitAtEveryLevel) {
    // Folders come before files at each level, and names then sort by UTF-16 code unit, so
    // uppercase comes before lowercase and "Łąka" after the ASCII names. A trailing "/" makes an
    // empty folder, as "zeta" shows.
    Make({"a.rtf", "B.rtf", "Łąka.rtf", "z.rtf", "zeta/", "Alfa/b.rtf", "Alfa/A.rtf", "Alfa/Wew/"});
    EXPECT_EQ(Rows(), (QStringList{"Alfa", "Alfa\\Wew", "Alfa\\A.rtf", "Alfa\\b.rtf", "zeta",
                                   "B.rtf", "a.rtf", "z.rtf", "Łąka.rtf"}));
}

TEST_F(TemplateTreeTest, ReloadSelectsNothingClosesTheDocumentAndAsksNothing) {
    Make({"Pisma/A.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Pisma\\A.rtf")));
    // A file is created outside the tree and the document is marked modified before Reload.
    QFile grown(Absolute(QStringLiteral("Pisma\\Nowy.rtf"))); // behind the tree's back
    ASSERT_TRUE(grown.open(QIODevice::WriteOnly));
    grown.close();
    modified = true;
    // Reload clears the selection and closes the document once, without asking even though there
    // are changes, and lists the new file.
    m_panel->Reload();
    EXPECT_TRUE(m_panel->SelectedPath().isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(leaveQuestions, 0);
    EXPECT_TRUE(Rows().contains(u"Pisma\\Nowy.rtf"));
    EXPECT_FALSE(m_panel->Action(QStringLiteral("aUsun"))->isEnabled());
}

TEST_F(TemplateTreeTest, OpenFoldersAndTheSelectionOutliveANewListing) {
    Make({"Pisma/Sub/A.rtf", "Inne/B.rtf", "C.rtf"});
    QTreeView* tree = m_panel->Tree();
    // Inne is collapsed and a file two folders deep is selected, so the new listing must restore
    // both the expansion states and the selection.
    tree->collapse(m_panel->IndexOfPath(QStringLiteral("Inne")));
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("Pisma\\Sub\\A.rtf")));
    // Another window's picker lists the library again after it changed.
    QFile file(Absolute(QStringLiteral("Nowy.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    m_library->Refresh();
    ASSERT_TRUE(Rows().contains(u"Nowy.rtf"));
    EXPECT_TRUE(tree->isExpanded(m_panel->IndexOfPath(QStringLiteral("Pisma"))));
    EXPECT_TRUE(tree->isExpanded(m_panel->IndexOfPath(QStringLiteral("Pisma\\Sub"))));
    EXPECT_FALSE(tree->isExpanded(m_panel->IndexOfPath(QStringLiteral("Inne"))));
    EXPECT_EQ(m_panel->SelectedRelativePath(), u"Pisma\\Sub\\A.rtf");
    // The restored selection is not reported as a move.
    EXPECT_TRUE(moves.isEmpty());
}

// When the selected file is gone from a new listing, the selection clears and a single move to an
// empty path is reported.
TEST_F(TemplateTreeTest, SelectedItemGoneInAnotherListingMovesTheSelectionToNone) {
    Make({"A.rtf", "B.rtf"});
    ASSERT_TRUE(m_panel->SelectPath(QStringLiteral("A.rtf")));
    ASSERT_TRUE(QFile::remove(Absolute(QStringLiteral("A.rtf"))));
    m_library->Refresh();
    EXPECT_TRUE(m_panel->SelectedRelativePath().isEmpty());
    EXPECT_EQ(moves, QStringList{QString()});
}

// --- names ---------------------------------------------------------------------------------

struct NameCase {
    QString name;
    bool allowed;

    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name.toStdString(); }
};

class NameRules : public ::testing::TestWithParam<NameCase> {};

// Each name is checked against IsAllowed and printed on failure.
TEST_P(NameRules, RefuseWhatAWindowsFileSystemRefuses) {
    EXPECT_EQ(TemplateNameRules::IsAllowed(GetParam().name), GetParam().allowed)
        << GetParam().name.toStdString();
}

// Reserved device names are refused in any letter case, with or without an extension, while
// "CONTRA.rtf", which only starts with one, is allowed. A trailing dot or space, a tab, the path
// and wildcard characters, an empty name, "." and ".." are refused, and ".rtf" is allowed.
INSTANTIATE_TEST_SUITE_P(
    TemplateTree, NameRules,
    ::testing::Values(NameCase{"Wzór 1.rtf", true}, NameCase{"Pisma.2024", true},
                      NameCase{".rtf", true}, NameCase{"CONTRA.rtf", true},
                      NameCase{"Łąka (2).rtf", true}, NameCase{"", false}, NameCase{".", false},
                      NameCase{"..", false}, NameCase{"a/b", false}, NameCase{"a\\b", false},
                      NameCase{"a:b.rtf", false}, NameCase{"a*b", false}, NameCase{"a\"b", false},
                      NameCase{"a<b>", false}, NameCase{"a|b", false}, NameCase{"a?", false},
                      NameCase{QStringLiteral("a\tb"), false}, NameCase{"koniec.", false},
                      NameCase{"koniec ", false}, NameCase{"con", false},
                      NameCase{"NUL.rtf", false}, NameCase{"Com1.rtf", false},
                      NameCase{"LPT9", false}));

} // namespace

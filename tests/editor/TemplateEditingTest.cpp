/*
 * Tests the template editor's commands through EditorHarness. Each test builds a harness, opens a
 * template with Open (one string per paragraph) and places the caret or selection with Select. It
 * then triggers actions, clicks toolbar buttons or sends keys, and checks what the document holds.
 * Character formats are read one character at a time with FormatAt, and paragraph formats through
 * ParagraphCursor. Dialogs and help are replaced by counting callbacks through the harness's
 * seams. Where a command opens its dialog only when a named timer fires, the test waits on that
 * timer's timeout signal. Positions are QTextDocument positions, where each paragraph break takes
 * one position.
 */
#include "EditorHarness.h"

#include "editor/FontColorSelector.h"
#include "editor/NumberingSelector.h"
#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace {

using CharFormat = RichTextCharacterFormat;
using ParaFormat = RichTextParagraphFormat;

// Anchors at position and extends one character to the right, so the format read belongs to the
// character that starts at position. A bare caret would instead give the format typed there next.
// In the bold-at-the-caret test, FormatAt(h, 3) reads the typed "x", and FormatAt(h, 2) reads the
// last "a" of "Ala".
CharFormat::Format FormatAt(EditorHarness& h, int position) {
    QTextCursor cursor(h.edit->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return CharFormat::Read(cursor);
}

// Gives a caret at the start of the zero-based paragraph number. Tests use it to read or set
// paragraph attributes without moving the editor's own cursor.
QTextCursor ParagraphCursor(EditorHarness& h, int paragraph) {
    return QTextCursor(h.edit->document()->findBlockByNumber(paragraph));
}

} // namespace

// --- the commands and their states ---

TEST(TemplateEditingCommands, CaptionsHintsCategoriesAndShortcutsAreTheProgramsOwn) {
    // One row per command: object name, the "category" property, the text also expected as
    // tooltip, and the shortcut text (empty means no shortcut).
    struct Command {
        const char* name;
        const char* category;
        const char* caption;
        const char* shortcut;
    };
    const Command commands[] = {
        {"aZapisz", "Plik", "Zapisz", "Ctrl+S"},
        {"aPogrub", "Font", "Pogrubienie", "Ctrl+B"},
        {"aPochyl", "Font", "Pochylenie", "Ctrl+I"},
        {"aPodkresl", "Font", "Podkreślenie", "Ctrl+U"},
        {"aDoLewej", "Akapit", "Do lewej", "Ctrl+L"},
        {"aDoSrodka", "Akapit", "Do środka", "Ctrl+E"},
        {"aDoPrawej", "Akapit", "Do prawej", "Ctrl+R"},
        {"aAkapit", "Akapit", "Akapit", ""},
        {"aNumeracja", "Akapit", "Numeracja", ""},
        {"aCofnij", "Edycja", "Cofnij", "Ctrl+Z"},
        {"aPonow", "Edycja", "Ponów", "Shift+Ctrl+Z"},
        {"aWytnij", "Edycja", "Wytnij", "Ctrl+X"},
        {"aKopiuj", "Edycja", "Kopiuj", "Ctrl+C"},
        {"aWklej", "Edycja", "Wklej", "Ctrl+V"},
        {"aWstawPole", "Pola", "Wstaw pole", ""},
        {"aInstrukcja", "Pomoc", "Instrukcja", ""},
    };
    EditorHarness h;
    h.Open({QStringLiteral("Tekst")});
    h.ShowActive();
    // Shortcuts are checked while the text area has the focus; after the focus moves to the tree,
    // every shortcut must read empty.
    h.edit->setFocus();
    ASSERT_TRUE(h.edit->hasFocus());
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        QAction* action = h.Action(c.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(c.caption));
        EXPECT_EQ(action->property("category").toString(), QString::fromUtf8(c.category));
        // An empty shortcut string builds an empty QKeySequence, so the rows for aAkapit,
        // aNumeracja, aWstawPole and aInstrukcja check that no key is bound.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    }
    h.tree->setFocus();
    for (const Command& c : commands)
        EXPECT_TRUE(h.Action(c.name)->shortcut().isEmpty()) << c.name;
}

// While another control has the focus the editor's keys are that control's: Ctrl+C copies
// nothing of the text, Ctrl+B makes nothing bold.
TEST(TemplateEditingCommands, KeysActOnTheTextOnlyWhileItHasTheFocus) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala ma kota")});
    h.ShowActive();
    h.Select(0, 3);
    // A known clipboard text beforehand lets the first half prove that Ctrl+C sent to the tree
    // copied nothing from the editor.
    QApplication::clipboard()->setText(QStringLiteral("przed"));

    h.tree->setFocus();
    ASSERT_TRUE(h.tree->hasFocus());
    QTest::keyClick(h.tree, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(h.tree, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"przed");
    EXPECT_FALSE(FormatAt(h, 0).style & CharFormat::Bold);
    // Ctrl+B on the tree must also leave the document unmodified, not only leave the character
    // unbolded.
    EXPECT_FALSE(h.document.IsModified());

    h.edit->setFocus();
    ASSERT_TRUE(h.edit->hasFocus());
    QTest::keyClick(h.edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(h.edit, Qt::Key_B, Qt::ControlModifier);
    // With the focus back on the text, the same two keys copy the selected "Ala" (positions 0..3)
    // and bold its first character.
    EXPECT_EQ(QApplication::clipboard()->text(), u"Ala");
    EXPECT_TRUE(FormatAt(h, 0).style & CharFormat::Bold);
}

TEST(TemplateEditingCommands, EnterInAFontBoxGivesTheTextTheFocus) {
    for (const char* name : {"cbFontName", "cbFontSize"}) {
        SCOPED_TRACE(name);
        // A fresh harness for each box, so the focus left behind by the first box cannot affect
        // the second.
        EditorHarness h;
        h.Open({QStringLiteral("Ala ma kota")});
        h.ShowActive();
        auto* box = h.Find<QComboBox>(name);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(h.edit->hasFocus());
    }
}

TEST(TemplateEditingCommands, NothingButNumberingAndHelpIsEnabledWithoutATemplate) {
    EditorHarness h;
    // Before any Open the harness holds no template. The list leaves out aNumeracja, aInstrukcja
    // and aWklej, whose states are not checked here.
    EXPECT_FALSE(h.edit->isEnabled());
    for (const char* name :
         {"aZapisz", "aPogrub", "aPochyl", "aPodkresl", "aDoLewej", "aDoSrodka", "aDoPrawej",
          "aAkapit", "aWstawPole", "aCofnij", "aPonow", "aWytnij", "aKopiuj"})
        EXPECT_FALSE(h.Action(name)->isEnabled()) << name;
    EXPECT_FALSE(h.toolbar->FontNameBox()->isEnabled());
    EXPECT_FALSE(h.toolbar->FontSizeBox()->isEnabled());

    h.Open({QStringLiteral("Tekst")});
    EXPECT_TRUE(h.edit->isEnabled());
    for (const char* name : {"aPogrub", "aPochyl", "aPodkresl", "aDoLewej", "aDoSrodka",
                             "aDoPrawej", "aAkapit", "aWstawPole"})
        EXPECT_TRUE(h.Action(name)->isEnabled()) << name;
    // Opening alone does not enable aZapisz; it waits for a change, as the next test shows.
    EXPECT_FALSE(h.Action("aZapisz")->isEnabled());
    EXPECT_TRUE(h.toolbar->FontSizeBox()->isEnabled());

    // Closing the document must disable the text area and the formatting commands again.
    h.document.Close();
    EXPECT_FALSE(h.edit->isEnabled());
    EXPECT_FALSE(h.Action("aPogrub")->isEnabled());
}

// The first keystroke sets the modified flag once and enables "Zapisz"; saving clears both.
TEST(TemplateEditingCommands, FirstKeystrokeEnablesSaveAndSavingDisablesIt) {
    EditorHarness h;
    h.Open({QStringLiteral("Tekst")});
    h.ShowActive();
    h.edit->setFocus();
    // Spies count emissions, so two keystrokes producing one ModifiedChanged(true) shows the flag
    // is announced only on its first change.
    QSignalSpy modified(&h.document, &TemplateDocument::ModifiedChanged);
    QSignalSpy save(&h.editing, &TemplateEditing::SaveRequested);

    QTest::keyClick(h.edit, Qt::Key_X);
    QTest::keyClick(h.edit, Qt::Key_Y);

    ASSERT_EQ(modified.size(), 1);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    EXPECT_TRUE(h.Action("aZapisz")->isEnabled());
    EXPECT_TRUE(h.Action("aCofnij")->isEnabled());
    // Ctrl+S only emits SaveRequested; the test saves the document itself before checking that
    // aZapisz is disabled.
    QTest::keyClick(h.edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(save.size(), 1);

    h.document.Save();
    EXPECT_FALSE(h.Action("aZapisz")->isEnabled());
}

TEST(TemplateEditingCommands, CutAndCopyNeedASelectionPasteNeedsClipboardText) {
    struct Case {
        const char* name;
        int selectionLength;
        bool clipboardText;
    };
    for (const Case& c :
         {Case{"caret, empty clipboard", 0, false}, Case{"selection, empty clipboard", 3, false},
          Case{"caret, text on the clipboard", 0, true},
          Case{"selection, text on the clipboard", 3, true}}) {
        SCOPED_TRACE(c.name);
        // The clipboard is prepared before the harness exists, so its state is already in place
        // when the template is opened and the actions' states are read.
        if (c.clipboardText)
            QApplication::clipboard()->setText(QStringLiteral("schowek"));
        else
            QApplication::clipboard()->clear();
        EditorHarness h;
        h.Open({QStringLiteral("Ala ma kota")});
        // Selects 4..4 for a bare caret, or 4..7 for "ma " in "Ala ma kota".
        h.Select(4, 4 + c.selectionLength);
        EXPECT_EQ(h.Action("aWytnij")->isEnabled(), c.selectionLength > 0);
        EXPECT_EQ(h.Action("aKopiuj")->isEnabled(), c.selectionLength > 0);
        EXPECT_EQ(h.Action("aWklej")->isEnabled(), c.clipboardText);
    }
}

TEST(TemplateEditingCommands, CopyAndPasteGoThroughTheClipboard) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala ma kota")});
    // Copies "ma" (4..6). Pasting over "Ala" (0..3) gives "ma ma kota". Cutting the new first
    // three characters "ma " then leaves "ma kota" with no selection, so aKopiuj turns off.
    h.Select(4, 6);
    h.Action("aKopiuj")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"ma");
    EXPECT_TRUE(h.Action("aWklej")->isEnabled());
    h.Select(0, 3);
    h.Action("aWklej")->trigger();
    EXPECT_EQ(h.Text(), u"ma ma kota");
    h.Select(0, 3);
    h.Action("aWytnij")->trigger();
    EXPECT_EQ(h.Text(), u"ma kota");
    EXPECT_FALSE(h.Action("aKopiuj")->isEnabled());
}

// --- formatting: each command is one undo step ---

struct FormattingCase {
    const char* name;
    // Runs the command on a selection covering the whole document of two paragraphs.
    std::function<void(EditorHarness&)> apply;
    // Checks the effect. The comment names the first word, but the alignment and numbering cases
    // read paragraph 1, which proves the selection's second paragraph was changed as well.
    std::function<bool(EditorHarness&)> applied; // on the first word

    // Lets gtest print the case by its name instead of dumping the std::function members.
    friend void PrintTo(const FormattingCase& c, std::ostream* out) { *out << c.name; }
};

class FormattingUndoTest : public ::testing::TestWithParam<FormattingCase> {};

// A freshly opened template has nothing to undo: one undo that restores the document and
// leaves nothing more to undo proves the command was one step.
TEST_P(FormattingUndoTest, IsOneUndoStepAndUndoRestoresTheText) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy akapit"), QStringLiteral("Drugi akapit")});
    // The HTML snapshot covers text and every format, so the later comparison shows that undo put
    // back everything, not just the text.
    const QString before = h.document.TextDocument().toHtml();
    ASSERT_FALSE(h.Action("aCofnij")->isEnabled());
    // Selects from 0 to the length of h.Text(), so the command covers the opened text.
    h.Select(0, h.Text().size());

    GetParam().apply(h);

    EXPECT_TRUE(GetParam().applied(h));
    EXPECT_TRUE(h.document.IsModified());
    EXPECT_TRUE(h.Action("aCofnij")->isEnabled());
    h.Action("aCofnij")->trigger();
    EXPECT_EQ(h.document.TextDocument().toHtml(), before);
    // aCofnij off after a single undo means the command recorded exactly one undo step; aPonow on
    // means that step can be redone.
    EXPECT_FALSE(h.Action("aCofnij")->isEnabled());
    EXPECT_FALSE(GetParam().applied(h));
    EXPECT_TRUE(h.Action("aPonow")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FormattingUndoTest,
    ::testing::Values(
        FormattingCase{"bold", [](EditorHarness& h) { h.Action("aPogrub")->trigger(); },
                       [](EditorHarness& h) { return FormatAt(h, 0).style == CharFormat::Bold; }},
        FormattingCase{"italic", [](EditorHarness& h) { h.Action("aPochyl")->trigger(); },
                       [](EditorHarness& h) { return FormatAt(h, 0).style == CharFormat::Italic; }},
        FormattingCase{
            "underline", [](EditorHarness& h) { h.Action("aPodkresl")->trigger(); },
            [](EditorHarness& h) { return FormatAt(h, 0).style == CharFormat::Underline; }},
        FormattingCase{"centre", [](EditorHarness& h) { h.Action("aDoSrodka")->trigger(); },
                       [](EditorHarness& h) {
                           return ParaFormat::ReadAttributes(ParagraphCursor(h, 1)).alignment ==
                                  ParaFormat::Alignment::Center;
                       }},
        FormattingCase{"right", [](EditorHarness& h) { h.Action("aDoPrawej")->trigger(); },
                       [](EditorHarness& h) {
                           return ParaFormat::ReadAttributes(ParagraphCursor(h, 1)).alignment ==
                                  ParaFormat::Alignment::Right;
                       }},
        FormattingCase{"font name",
                       [](EditorHarness& h) {
                           h.toolbar->FontNameBox()->setCurrentText(QStringLiteral("Arial"));
                       },
                       [](EditorHarness& h) { return FormatAt(h, 0).fontName == u"Arial"; }},
        FormattingCase{"font size",
                       [](EditorHarness& h) {
                           h.toolbar->FontSizeBox()->setCurrentText(QStringLiteral("20"));
                       },
                       [](EditorHarness& h) { return FormatAt(h, 0).size == 20; }},
        FormattingCase{"colour",
                       [](EditorHarness& h) {
                           // Object names count colours from 1, so pmKolor17 is Colors()[16], the
                           // #FF0000 checked in the colour selector test.
                           h.Find<QToolButton>("pmKolor17")->click(); // #FF0000
                       },
                       [](EditorHarness& h) { return FormatAt(h, 0).color == QColor(Qt::red); }},
        FormattingCase{"numbering",
                       [](EditorHarness& h) { h.Find<QToolButton>("pmNumerowanie2")->click(); },
                       [](EditorHarness& h) {
                           return ParaFormat::Read(ParagraphCursor(h, 1)).wNumbering == 2;
                       }},
        FormattingCase{"field",
                       [](EditorHarness& h) { h.editing.InsertField(QStringLiteral("NAZWA")); },
                       [](EditorHarness& h) { return h.Text() == u"«NAZWA»"; }}));

TEST(TemplateFormattingCommands, FontSizeTextThatIsNoWholeNumberGivesTheBaseFontSize) {
    struct Case {
        const char* text;
        int points;
    };
    // Every invalid case below expects this value, so the guard keeps a change of base size from
    // showing up as several unrelated failures.
    ASSERT_EQ(TemplateTextEdit::BaseFontPoints(), 11); // Calibri 15 px
    // "12.5" is not a whole number and "0" is refused, so both fall back to 11, like "abc" and "".
    // "13" and "72" are taken as given.
    for (const Case& c : {Case{"abc", 11}, Case{"13", 13}, Case{"12.5", 11}, Case{"", 11},
                          Case{"0", 11}, Case{"72", 72}}) {
        SCOPED_TRACE(c.text);
        EditorHarness h;
        h.Open({QStringLiteral("Ala ma kota")});
        h.Select(0, 3);
        // Setting 9 first makes the case's text a real change of the box even when it equals the
        // last one, so the size is always applied.
        h.toolbar->FontSizeBox()->setCurrentText(QStringLiteral("9")); // away from the case
        h.toolbar->FontSizeBox()->setCurrentText(QString::fromLatin1(c.text));
        EXPECT_EQ(FormatAt(h, 0).size, c.points);
        // Position 4 is the "m" of "ma", outside the 0..3 selection, and keeps the template's
        // default of 12.
        EXPECT_EQ(FormatAt(h, 4).size, 12); // outside the selection
    }
}

// The boxes show the selection's font; showing it changes nothing in the document.
TEST(TemplateFormattingCommands, ControlsFollowTheSelectionWithoutChangingIt) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala ma kota"), QStringLiteral("Drugi")});
    h.Select(4, 6);
    h.Action("aPogrub")->trigger();
    h.Action("aDoPrawej")->trigger();
    h.toolbar->FontSizeBox()->setCurrentText(QStringLiteral("18"));
    // Saving clears the modified flag, so any flag raised while the boxes follow the caret shows
    // up as a change.
    h.document.Save();
    const QString saved = h.document.TextDocument().toHtml();

    struct Case {
        int position;
        bool bold;
        bool right;
        const char* size;
    };
    // In "Ala ma kota" + "Drugi", position 5 lies inside the bolded, 18-point "ma". Position 1 is
    // unformatted text in the same, right-aligned paragraph. Position 13 lies in "Drugi", which
    // starts at 12 and was never aligned.
    for (const Case& c :
         {Case{5, true, true, "18"}, Case{1, false, true, "12"}, Case{13, false, false, "12"}}) {
        SCOPED_TRACE(c.position);
        h.Select(c.position, c.position);
        EXPECT_EQ(h.Action("aPogrub")->isChecked(), c.bold);
        EXPECT_EQ(h.Action("aDoPrawej")->isChecked(), c.right);
        // aDoLewej and aDoPrawej act as exclusive states: exactly one is checked, and aDoSrodka
        // never is here.
        EXPECT_EQ(h.Action("aDoLewej")->isChecked(), !c.right);
        EXPECT_FALSE(h.Action("aDoSrodka")->isChecked());
        EXPECT_EQ(h.toolbar->FontSizeBox()->currentText(), QString::fromLatin1(c.size));
        EXPECT_EQ(h.toolbar->FontNameBox()->currentText(), u"Calibri");
    }
    EXPECT_FALSE(h.document.IsModified());
    EXPECT_EQ(h.document.TextDocument().toHtml(), saved);
}

// Bold switched on at the caret lasts for what is typed there next.
TEST(TemplateFormattingCommands, BoldAtTheCaretAppliesToWhatIsTypedNext) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala")});
    h.ShowActive();
    h.edit->setFocus();
    // A bare caret at the end of "Ala": bold can only be stored as the format for what is typed
    // next.
    h.Select(3, 3);
    h.Action("aPogrub")->trigger();
    EXPECT_TRUE(h.Action("aPogrub")->isChecked());
    QTest::keyClicks(h.edit, QStringLiteral("xy"));
    EXPECT_EQ(h.Text(), u"Alaxy");
    // "Ala" takes positions 0..2 and the typed "xy" takes 3 and 4, so only the new characters are
    // bold.
    EXPECT_FALSE(FormatAt(h, 2).style & CharFormat::Bold);
    EXPECT_TRUE(FormatAt(h, 3).style & CharFormat::Bold);
    EXPECT_TRUE(FormatAt(h, 4).style & CharFormat::Bold);
}

// --- field markers ---

TEST(TemplateFieldMenu, HoldsTheThirteenFieldsWithSeparatorsAndTheContextMenuACopy) {
    EditorHarness h;
    const QList<QAction*> items = h.editing.FieldMenu()->actions();
    const QList<TemplateEditing::Field>& fields = TemplateEditing::Fields();
    // Sixteen entries, three of them separators (counted below), leave the thirteen fields the
    // test name gives.
    ASSERT_EQ(items.size(), 16);
    ASSERT_EQ(fields.size(), 16);
    QMenu* copy = h.Find<QMenu>("pmWstawPole");
    ASSERT_NE(copy, nullptr);
    // Refilling a second time and still counting 16 shows the context copy is rebuilt, not
    // appended to.
    h.editing.RefillContextFieldMenu(); // again: the copy is made anew, not added to
    ASSERT_EQ(copy->actions().size(), 16);
    int separators = 0;
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // A separator is the entry whose field has an empty name; it has no tooltip, while each
        // field shows its name as the tooltip.
        EXPECT_EQ(items[i]->isSeparator(), fields[i].name.isEmpty());
        separators += items[i]->isSeparator();
        EXPECT_EQ(copy->actions()[i]->isSeparator(), items[i]->isSeparator());
        EXPECT_EQ(items[i]->text(), fields[i].caption);
        EXPECT_EQ(items[i]->toolTip(), items[i]->isSeparator() ? QString() : fields[i].name);
        EXPECT_EQ(copy->actions()[i]->text(), items[i]->text());
        EXPECT_EQ(copy->actions()[i]->toolTip(), items[i]->toolTip());
    }
    EXPECT_EQ(separators, 3);
    const QList<QAction*> context = h.editing.ContextMenu()->actions();
    // Eight entries: aAkapit, aNumeracja, separator, aWytnij, aKopiuj, aWklej, separator, and last
    // the submenu holding the copy of the field menu.
    ASSERT_EQ(context.size(), 8);
    EXPECT_EQ(context[0], h.Action("aAkapit"));
    EXPECT_EQ(context[1], h.Action("aNumeracja"));
    EXPECT_TRUE(context[2]->isSeparator());
    EXPECT_EQ(context[3], h.Action("aWytnij"));
    EXPECT_EQ(context[4], h.Action("aKopiuj"));
    EXPECT_EQ(context[5], h.Action("aWklej"));
    EXPECT_TRUE(context[6]->isSeparator());
    EXPECT_EQ(context[7]->menu(), copy);
}

TEST(TemplateFieldMenu, ChoosingAFieldReplacesTheSelectionWithItsMarker) {
    struct Case {
        const char* caption;
        bool fromContextMenu;
        const char* expected;
    };
    // Each case picks an entry by its caption, from either the main field menu or its context
    // copy, and expects the field's marker in guillemets in place of "data".
    for (const Case& c : {Case{"Data wydruku", false, "Dnia «DNIA» r."},
                          Case{"Data wydruku", true, "Dnia «DNIA» r."},
                          Case{"Nazwa właściciela (nazwisko, imię)", false, "Dnia «NAZWA» r."},
                          Case{"Numery KW działek dzielonych", true, "Dnia «NRUMERKW» r."}}) {
        SCOPED_TRACE(std::string(c.caption) + (c.fromContextMenu ? " (context)" : ""));
        EditorHarness h;
        h.Open({QStringLiteral("Dnia data r.")});
        // Positions 5..9 are the word "data" in "Dnia data r.".
        h.Select(5, 9);
        QMenu* menu = c.fromContextMenu ? h.Find<QMenu>("pmWstawPole") : h.editing.FieldMenu();
        QAction* chosen = nullptr;
        // Matches on the displayed caption. If captions repeated, the last match would win.
        for (QAction* item : menu->actions())
            if (item->text() == QString::fromUtf8(c.caption))
                chosen = item;
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        EXPECT_EQ(h.Text(), QString::fromUtf8(c.expected));
    }
}

// --- keys and mouse in RE1 ---

TEST(TemplateTextArea, CtrlSpaceInsertsANoBreakSpaceInPlaceOfTheSelection) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala ma kota")});
    h.ShowActive();
    h.edit->setFocus();
    // Selects the space at 3..4. The no-break space replaces it, and the plain space typed next
    // lands after it, showing the caret ends up behind the inserted character.
    h.Select(3, 4);
    QTest::keyClick(h.edit, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(h.Text(), QStringLiteral("Ala\u00A0ma kota"));
    QTest::keyClick(h.edit, Qt::Key_Space);
    EXPECT_EQ(h.Text(), QStringLiteral("Ala\u00A0 ma kota"));
}

TEST(TemplateTextArea, RightClickKeepsASelectionItFallsInAndMovesTheCaretOtherwise) {
    struct Case {
        const char* name;
        // The click lands one pixel right of the centre of the caret rectangle at this position,
        // i.e. just inside that character's left edge.
        int clickedBefore; // the character whose left edge is clicked
        int start;
        int end;
    };
    // "Ala ma kota" with "ma" (4..6) selected.
    for (const Case& c : {Case{"inside", 5, 4, 6}, Case{"at the start", 4, 4, 6},
                          Case{"before", 1, 1, 1}, Case{"after", 9, 9, 9}}) {
        SCOPED_TRACE(c.name);
        EditorHarness h;
        h.Open({QStringLiteral("Ala ma kota")});
        h.ShowActive();
        h.Select(4, 6);
        QTextCursor at(h.edit->document());
        at.setPosition(c.clickedBefore);
        const QPoint point = h.edit->cursorRect(at).center() + QPoint(1, 0);
        QTest::mousePress(h.edit->viewport(), Qt::RightButton, {}, point);
        QTest::mouseRelease(h.edit->viewport(), Qt::RightButton, {}, point);
        EXPECT_EQ(h.edit->textCursor().selectionStart(), c.start);
        EXPECT_EQ(h.edit->textCursor().selectionEnd(), c.end);
    }
}

// --- the colour selector ---

TEST(TemplateColorSelector, HasTheFortyColoursInOrder) {
    const QList<QColor>& colors = FontColorSelector::Colors();
    // Forty colours in a fixed order. Button pmKolorN shows Colors()[N-1], so pmKolor40's tooltip
    // is the last colour, #FFFFFF.
    ASSERT_EQ(colors.size(), 40);
    EXPECT_EQ(colors[0], QColor(0, 0, 0));
    EXPECT_EQ(colors[6], QColor(0x33, 0x33, 0x35));
    EXPECT_EQ(colors[16], QColor(0xFF, 0, 0));
    EXPECT_EQ(colors[39], QColor(0xFF, 0xFF, 0xFF));
    EditorHarness h;
    EXPECT_EQ(h.Find<QToolButton>("pmKolor40")->toolTip(), u"#FFFFFF");
}

TEST(TemplateColorSelector, AutomaticColoursTheSelectionBlack) {
    EditorHarness h;
    h.Open({QStringLiteral("Ala ma kota")});
    h.Select(0, 3);
    // Colours "Ala" (0..3) blue first, so the automatic entry has a colour to undo.
    h.Find<QToolButton>("pmKolor14")->click(); // #0000FF
    EXPECT_EQ(FormatAt(h, 0).color, QColor(0, 0, 255));
    EXPECT_EQ(h.toolbar->ColorSelector()->CurrentColor(), QColor(0, 0, 255));
    h.Find<QToolButton>("pmAutomatycznie")->click();
    EXPECT_EQ(FormatAt(h, 0).color, QColor(0, 0, 0));
    // The automatic entry colours the text black but leaves the selector's current colour invalid.
    EXPECT_FALSE(h.toolbar->ColorSelector()->CurrentColor().isValid());
    // The main part applies the current colour again.
    h.Select(4, 6);
    // Clicking the selector's main part on "ma" reapplies the current colour. The current colour
    // is invalid, and the result is still black.
    h.toolbar->ColorSelector()->click();
    EXPECT_EQ(FormatAt(h, 4).color, QColor(0, 0, 0));
}

// "Więcej kolorów..." opens the dialog only when the timer fires, starting from the current
// colour; OK applies the chosen one and Cancel nothing.
TEST(TemplateColorSelector, MoreColoursOpensTheDialogFromTheTimer) {
    struct Case {
        const char* name;
        QColor answer;
        QColor applied;
    };
    // On cancel the dialog returns an invalid colour, and the text keeps the #FF6600 applied just
    // before.
    for (const Case& c : {Case{"ok", QColor(10, 20, 30), QColor(10, 20, 30)},
                          Case{"cancel", QColor(), QColor(0xFF, 0x66, 0)}}) {
        SCOPED_TRACE(c.name);
        EditorHarness h;
        h.Open({QStringLiteral("Ala ma kota")});
        h.Select(0, 3);
        h.Find<QToolButton>("pmKolor10")->click(); // #FF6600
        QList<QColor> asked;
        // Records each colour the dialog is started from and answers with the case's colour,
        // instead of showing a real dialog.
        h.toolbar->ColorSelector()->SetColorDialog([&](const QColor& start) {
            asked.append(start);
            return c.answer;
        });
        auto* timer = h.Find<QTimer>("TimerKolorFontuDialog");
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 100);

        h.Find<QToolButton>("pmWiecejKolorow")->click();

        // Right after the click only the timer is running; the dialog has not been asked yet.
        EXPECT_TRUE(timer->isActive());
        EXPECT_TRUE(asked.isEmpty());
        QSignalSpy fired(timer, &QTimer::timeout);
        // Waits up to two seconds for the 100 ms timer. After it fires once, the dialog must have
        // been asked exactly once, from #FF6600, and the timer must have stopped.
        ASSERT_TRUE(fired.wait(2000));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0], QColor(0xFF, 0x66, 0));
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(FormatAt(h, 0).color, c.applied);
    }
}

// --- quick numbering and the numbering selector ---

TEST(TemplateNumbering, APictureNumbersTheParagraphAndTheMainPartRemovesIt) {
    // The six pictures behind pmNumerowanie1..6, each in a fresh harness.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        EditorHarness h;
        h.Open({QStringLiteral("Pierwszy"), QStringLiteral("Drugi")});
        // Indents that were there before: removing the numbering sets them to 0 all the same.
        ParaFormat::SetIndents(ParagraphCursor(h, 0), 30, -5, 7);
        // The caret at 2 is inside "Pierwszy", so only paragraph 0 should be numbered.
        h.Select(2, 2);
        NumberingSelector* selector = h.toolbar->Numbering();

        h.Find<QToolButton>(QStringLiteral("pmNumerowanie%1").arg(type).toLatin1())->click();

        PARAFORMAT2 record = ParaFormat::Read(ParagraphCursor(h, 0));
        EXPECT_EQ(record.wNumbering, type);
        EXPECT_EQ(record.wNumberingStart, 1);
        EXPECT_EQ(record.wNumberingStyle, PARAFORMAT2::kStylePeriod);
        ParaFormat::Attributes indents = ParaFormat::ReadAttributes(ParagraphCursor(h, 0));
        // Numbering replaces the first indent and left offset with 11 and 17, starts at 1 with
        // kStylePeriod, and keeps the right indent of 7.
        EXPECT_EQ(indents.firstIndent, 11);
        EXPECT_EQ(indents.leftOffset, 17);
        EXPECT_EQ(indents.rightIndent, 7);
        EXPECT_EQ(ParaFormat::Read(ParagraphCursor(h, 1)).wNumbering, 0);
        EXPECT_TRUE(selector->isChecked());
        EXPECT_EQ(selector->SelectedType(), type);

        // The main part toggles. Released, it removes the numbering and sets both indents to 0,
        // still keeping 7.
        selector->click(); // pressed -> released

        record = ParaFormat::Read(ParagraphCursor(h, 0));
        EXPECT_EQ(record.wNumbering, 0);
        indents = ParaFormat::ReadAttributes(ParagraphCursor(h, 0));
        EXPECT_EQ(indents.firstIndent, 0);
        EXPECT_EQ(indents.leftOffset, 0);
        EXPECT_EQ(indents.rightIndent, 7);
        EXPECT_FALSE(selector->isChecked());

        selector->click(); // released -> pressed: numbers with the selected picture again
        // Pressed again with no picture chosen, it numbers with the last picture, which
        // SelectedType keeps.
        EXPECT_EQ(ParaFormat::Read(ParagraphCursor(h, 0)).wNumbering, type);
    }
}

TEST(TemplateNumbering, SelectorFollowsTheCaretParagraphAndResetsOnOpen) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")});
    // Position 10 lies in "Drugi" (9..13), so QuickNumbering(5) numbers the second paragraph only.
    h.Select(10, 10);
    h.editing.QuickNumbering(5);
    NumberingSelector* selector = h.toolbar->Numbering();
    struct Case {
        int position;
        bool pressed;
        int selected;
    };
    // Position 1 is in "Pierwszy" and 17 in "Trzeci" (15..20). The button is pressed only in the
    // numbered paragraph, yet the selected picture stays 5 everywhere.
    for (const Case& c : {Case{1, false, 5}, Case{10, true, 5}, Case{17, false, 5}}) {
        SCOPED_TRACE(c.position);
        h.Select(c.position, c.position);
        EXPECT_EQ(selector->isChecked(), c.pressed);
        EXPECT_EQ(selector->SelectedType(), c.selected);
    }
    // Opening another template resets the selector to released with picture 1, and the numbering
    // style to kStylePeriod.
    h.Open({QStringLiteral("Inny")});
    EXPECT_FALSE(selector->isChecked());
    EXPECT_EQ(selector->SelectedType(), 1);
    EXPECT_EQ(h.editing.NumberingStyle(), PARAFORMAT2::kStylePeriod);
}

TEST(TemplateNumbering, MoreRunsTheNumberingDialogFromTheTimer) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy")});
    int dialogs = 0;
    // Answering with std::nullopt makes the dialog a counted no-op, so only when it runs is
    // tested.
    h.editing.SetNumberingDialog([&](const NumberingValues&) {
        ++dialogs;
        return std::nullopt;
    });
    auto* timer = h.Find<QTimer>("TimerWiecejNumeracjiDialog");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    // The click only starts the timer; the count is still 0 until the timeout.
    h.Find<QToolButton>("pmWiecejNumeracji")->click();
    EXPECT_EQ(dialogs, 0);
    QSignalSpy fired(timer, &QTimer::timeout);
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(dialogs, 1);
}

TEST(TemplateEditingCommands, ParagraphAndHelpRunTheirSeams) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy")});
    int paragraph = 0, numbering = 0, help = 0;
    h.editing.SetParagraphDialog([&](const ParagraphValues&) {
        ++paragraph;
        return std::nullopt;
    });
    h.editing.SetNumberingDialog([&](const NumberingValues&) {
        ++numbering;
        return std::nullopt;
    });
    h.editing.SetHelpOpener([&] { ++help; });
    // Unlike pmWiecejNumeracji, these actions run their seams at once: the counts are checked with
    // no wait on any timer.
    h.Action("aAkapit")->trigger();
    h.Action("aNumeracja")->trigger();
    h.Action("aInstrukcja")->trigger();
    EXPECT_EQ(paragraph, 1);
    EXPECT_EQ(numbering, 1);
    EXPECT_EQ(help, 1);
}

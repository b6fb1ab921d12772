/*
 * Drives the editor window through EditorHarness to check two parts of its status bar: the three
 * caret labels and the zoom box. The label tests move the caret or selection and read the labels
 * back by object name, so the expected numbers come from the document's own layout rather than
 * from fixed offsets. The zoom tests change the value by typing, by arrow and page keys, by the
 * two buttons, by the preset menu and by the editor's SetZoom. After each change they compare the
 * box, the editor's zoom, the buttons' enabled state and where focus ends up, with the limits 50
 * and 500 running through every case.
 */
#include "EditorHarness.h"

#include "editor/ZoomBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// One snapshot of the three status labels, taken together so that a case compares line, column and
// selection from the same moment.
struct StatusTexts {
    QString line, column, selection;
};

// Reads the labels only at call time, so it must be called again after every show or caret move.
StatusTexts Shown(EditorHarness& h) {
    return {h.Find<QLabel>("Wiersz")->text(), h.Find<QLabel>("Znak")->text(),
            h.Find<QLabel>("Zazn")->text()};
}

// Sends one press and release of the key straight to the widget, without modifiers.
void Press(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
}

} // namespace

// --- the status bar ---

TEST(TemplateStatusBar, ShowsDashesUntilShownThenOneOneZeroForAnEmptyEditor) {
    EditorHarness h;
    StatusTexts texts = Shown(h);
    EXPECT_EQ(texts.line, u"Wiersz : --");
    EXPECT_EQ(texts.column, u"Znak : --");
    EXPECT_EQ(texts.selection, u"Zazn : --");
    h.window.show();
    texts = Shown(h);
    EXPECT_EQ(texts.line, u"Wiersz : 1");
    EXPECT_EQ(texts.column, u"Znak : 1");
    EXPECT_EQ(texts.selection, u"Zazn : 0");
}

TEST(TemplateStatusBar, CountsLaidOutLinesAndColumnsFromTheCaretLine) {
    EditorHarness h;
    h.window.show();
    // The third paragraph is long enough to wrap in the window's width.
    const QString longParagraph = QStringLiteral("słowo ").repeated(60).trimmed();
    h.Open({QStringLiteral("Ala ma kota"), QStringLiteral("Drugi"), longParagraph,
            QStringLiteral("Koniec")});
    // This is 18: "Ala ma kota" is 11 characters and "Drugi" is 5, and each is followed by one
    // position for the paragraph break, so this is where the third paragraph begins.
    const int third = 11 + 1 + 5 + 1;
    const QTextBlock wrapped = h.edit->document()->findBlockByNumber(2);
    // The line count is read from the live layout, so the expected lines below follow whatever
    // width the window has.
    const int wrappedLines = wrapped.layout()->lineCount();
    ASSERT_GT(wrappedLines, 1);
    // Document position where the wrapped paragraph's second visual line begins.
    const int secondLineStart = wrapped.position() + wrapped.layout()->lineAt(1).textStart();
    const int lastStart = h.edit->document()->findBlockByNumber(3).position();

    struct Case {
        const char* name;
        int start;
        int end;
        int line;
        int column;
    };
    for (const Case& c : {
             Case{"start", 0, 0, 1, 1},
             Case{"in the first line", 4, 4, 1, 5},
             Case{"selection of two", 4, 6, 1, 5},
             Case{"second paragraph", 13, 13, 2, 2},
             Case{"third paragraph's start", third, third, 3, 1},
             Case{"wrapped second line", secondLineStart + 2, secondLineStart + 2, 4, 3},
             Case{"last paragraph", lastStart + 6, lastStart + 6, 3 + wrappedLines, 7},
         }) {
        SCOPED_TRACE(c.name);
        // A backwards selection counts from its start too.
        h.Select(c.end, c.start);
        const StatusTexts texts = Shown(h);
        EXPECT_EQ(texts.line, QStringLiteral("Wiersz : %1").arg(c.line));
        // The column is checked only for a bare caret.
        if (c.start == c.end) {
            EXPECT_EQ(texts.column, QStringLiteral("Znak : %1").arg(c.column));
        }
        // The selection label shows the count of selected characters, e.g. 2 for positions 4 to 6.
        EXPECT_EQ(texts.selection, QStringLiteral("Zazn : %1").arg(c.end - c.start));
    }
}

// --- zoom ---

class TemplateZoomTest : public ::testing::Test {
protected:
    // Shows and activates the window before the cases run, since several of them move focus and
    // check where it ends.
    void SetUp() override {
        h.Open({QStringLiteral("Ala ma kota")});
        h.ShowActive();
        box = h.status->Zoom();
        text = box->Editor();
        minus = h.Find<QToolButton>("btnZoomMinus");
        plus = h.Find<QToolButton>("btnZoomPlus");
    }
    // Selecting all first makes the keys replace the old value; an empty value is produced with
    // Backspace, which clears the selected text.
    void Type(const QString& value) {
        text->setFocus();
        text->selectAll();
        if (value.isEmpty())
            QTest::keyClick(text, Qt::Key_Backspace);
        else
            QTest::keyClicks(text, value);
    }

    EditorHarness h;
    ZoomBox* box = nullptr;
    QLineEdit* text = nullptr;
    QToolButton* minus = nullptr;
    QToolButton* plus = nullptr;
};

// A typed value is applied at once but clamped to 50..500, so 600 becomes 500 and disables plus,
// and an empty field applies 50. The field keeps the typed text until focus leaves it.
TEST_F(TemplateZoomTest, TypedValuesAreClampedWhenAppliedAndShownAfterTheFocusLeaves) {
    struct Case {
        const char* typed;
        int applied;
        bool minusEnabled;
        bool plusEnabled;
    };
    for (const Case& c : {Case{"600", 500, true, false}, Case{"20", 50, false, true},
                          Case{"", 50, false, true}, Case{"130", 130, true, true}}) {
        SCOPED_TRACE(c.typed);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(h.edit->Zoom(), c.applied);
        EXPECT_EQ(text->text(), QString::fromLatin1(c.typed)); // not corrected while typing
        EXPECT_EQ(minus->isEnabled(), c.minusEnabled);
        EXPECT_EQ(plus->isEnabled(), c.plusEnabled);
        // Moving focus to the editor rewrites the field with the applied value.
        h.edit->setFocus();
        EXPECT_EQ(text->text(), QString::number(c.applied));
    }
}

// Page keys step by 10 and arrow keys by 1, clamped to 50..500. For example, 495 plus 10 gives
// 500, 55 minus 10 gives 50, and a start of 0 ends at 50.
TEST_F(TemplateZoomTest, KeysStepTheValueWithinTheLimits) {
    struct Case {
        int start;
        Qt::Key key;
        int result;
    };
    for (const Case& c : {Case{495, Qt::Key_PageUp, 500}, Case{100, Qt::Key_PageUp, 110},
                          Case{100, Qt::Key_PageDown, 90}, Case{55, Qt::Key_PageDown, 50},
                          Case{100, Qt::Key_Up, 101}, Case{500, Qt::Key_Up, 500},
                          Case{50, Qt::Key_Down, 50}, Case{0, Qt::Key_Up, 50}}) {
        SCOPED_TRACE(c.start);
        box->SetValue(c.start);
        text->setFocus();
        Press(text, c.key);
        EXPECT_EQ(box->Value(), c.result);
        EXPECT_EQ(h.edit->Zoom(), c.result);
    }
}

// Each button click steps by 10 within the limits, updates both buttons' states and hands focus
// back to the editor.
TEST_F(TemplateZoomTest, ButtonsStepByTenAndDisableAtTheLimits) {
    struct Case {
        int start;
        const char* button;
        int result;
        bool minusEnabled;
        bool plusEnabled;
    };
    for (const Case& c :
         {Case{55, "btnZoomMinus", 50, false, true}, Case{100, "btnZoomMinus", 90, true, true},
          Case{495, "btnZoomPlus", 500, true, false}, Case{100, "btnZoomPlus", 110, true, true}}) {
        SCOPED_TRACE(c.start);
        box->SetValue(c.start);
        h.Find<QToolButton>(c.button)->click();
        EXPECT_EQ(box->Value(), c.result);
        EXPECT_EQ(h.edit->Zoom(), c.result);
        EXPECT_EQ(minus->isEnabled(), c.minusEnabled);
        EXPECT_EQ(plus->isEnabled(), c.plusEnabled);
        EXPECT_TRUE(h.edit->hasFocus());
    }
}

// The menu lists nine preset percentages. CheckMenuItem checks the one equal to the value, and
// none when no preset matches, as for 110.
TEST_F(TemplateZoomTest, MenuChecksTheItemOfTheValueAndSetsTheChosenOne) {
    QMenu* menu = box->Menu();
    ASSERT_EQ(menu->objectName(), u"popmenuZoom");
    QStringList captions;
    for (QAction* item : menu->actions())
        captions.append(item->text());
    EXPECT_EQ(captions.join(u' '), u"50% 75% 100% 115% 130% 150% 175% 200% 250%");
    struct Case {
        int value;
        const char* checked; // empty: none
    };
    for (const Case& c : {Case{100, "100%"}, Case{110, ""}, Case{250, "250%"}}) {
        SCOPED_TRACE(c.value);
        box->SetValue(c.value);
        box->CheckMenuItem();
        QStringList checked;
        for (QAction* item : menu->actions())
            if (item->isChecked())
                checked.append(item->text());
        EXPECT_EQ(checked.join(u' '), QString::fromLatin1(c.checked));
    }
    text->setFocus();
    // Index 6 counts from 50% in the caption list above; triggering it moves focus from the box to
    // the editor.
    menu->actions().at(6)->trigger(); // 175%
    EXPECT_EQ(box->Value(), 175);
    EXPECT_EQ(h.edit->Zoom(), 175);
    EXPECT_TRUE(h.edit->hasFocus());
}

// The zoom scales the view: the laid-out document grows with it while the document's formats,
// which are saved, stay as they were.
TEST_F(TemplateZoomTest, ScalesTheLayoutAndLeavesTheFormatsAlone) {
    // The saved formats are captured as HTML before any zoom, and at each value the width is taken
    // from the first laid-out line.
    const QString formats = h.document.TextDocument().toHtml();
    box->SetValue(100);
    const qreal width100 = h.edit->document()->begin().layout()->lineAt(0).naturalTextWidth();
    ASSERT_GT(width100, 0);
    box->SetValue(200);
    const qreal width200 = h.edit->document()->begin().layout()->lineAt(0).naturalTextWidth();
    // Ratios are compared with a tolerance because font metrics do not scale exactly with the
    // zoom.
    EXPECT_NEAR(width200 / width100, 2.0, 0.1);
    box->SetValue(50);
    const qreal width50 = h.edit->document()->begin().layout()->lineAt(0).naturalTextWidth();
    EXPECT_NEAR(width50 / width100, 0.5, 0.05);
    // Zoom is not an edit: the HTML is unchanged, the document stays unmodified and the undo
    // action "aCofnij" stays disabled.
    EXPECT_EQ(h.document.TextDocument().toHtml(), formats);
    EXPECT_FALSE(h.document.IsModified());
    EXPECT_FALSE(h.Action("aCofnij")->isEnabled());
}

TEST_F(TemplateZoomTest, AZoomSetFromOutsideShowsInTheBoxAndIsKeptOnOpen) {
    // A value set on the editor itself is clamped too, so 700 becomes 500, and the box follows it.
    h.edit->SetZoom(700);
    EXPECT_EQ(h.edit->Zoom(), 500);
    EXPECT_EQ(box->Value(), 500);
    h.edit->SetZoom(150);
    // Opening another template keeps 150, and the new layout is drawn at that zoom, about 1.5
    // times its width at 100.
    h.Open({QStringLiteral("Inny wzór")});
    EXPECT_EQ(h.edit->Zoom(), 150);
    EXPECT_EQ(box->Value(), 150);
    const qreal zoomed = h.edit->document()->begin().layout()->lineAt(0).naturalTextWidth();
    h.edit->SetZoom(100);
    const qreal plain = h.edit->document()->begin().layout()->lineAt(0).naturalTextWidth();
    EXPECT_NEAR(zoomed / plain, 1.5, 0.1);
}

// The numbering dialog: its value rules without a window, the dialog itself offscreen and its
// command in the editor.
#include "EditorHarness.h"

#include "editor/NumberingValues.h"
#include "editor/Unit_Numerowanie.h"
#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextParagraphFormat.h"
#include "widgets/ColumnComboBox.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextList>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

using ParaFormat = RichTextParagraphFormat;

// A record carrying only a numbering kind, start, style and tab in twips, the fields the numbering
// values are built from.
PARAFORMAT2 Numbered(std::uint16_t type, std::uint16_t start, std::uint16_t style,
                     std::uint16_t tab) {
    PARAFORMAT2 record;
    record.wNumbering = type;
    record.wNumberingStart = start;
    record.wNumberingStyle = style;
    record.wNumberingTab = tab;
    return record;
}

} // namespace

// --- the value rules ---

TEST(NumberingValues, ShowsTheRecordOfTheParagraph) {
    // A record and the dialog values expected from it: kind, start, decoration, and distance in
    // millimetres.
    struct Case {
        const char* name;
        PARAFORMAT2 record;
        NumberingValues values;
    };
    // Kinds index the dialog's kind list (2 is "Liczby") and decorations its decoration list (1 is
    // "Kropka", style 0x200). Tab 340 twips shows 6 mm and 567 shows 10. An unnumbered record
    // offers the decoration and distance of quick numbering. The combined style 0x8200 matches no
    // single decoration and shows kNone, while 0x8000 alone is decoration 5. A kind beyond the
    // seven listed shows kNone.
    const Case cases[] = {
        {"numbered 1. by the selector", Numbered(2, 1, 0x200, 340), {2, 1, 1, 6}},
        {"not numbered: the decoration and distance of quick numbering",
         Numbered(0, 0, 0, 0),
         {0, 1, 1, 6}},
        {"(c) from 3", Numbered(3, 3, 0x100, 567), {3, 3, 3, 10}},
        {"a combined style", Numbered(2, 1, 0x8200, 340), {2, 1, NumberingValues::kNone, 6}},
        {"starting again", Numbered(6, 5, 0x8000, 170), {6, 5, 5, 3}},
        {"a kind without an item", Numbered(7, 1, 0x300, 0), {NumberingValues::kNone, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberingValues::FromRecord(c.record), c.values);
    }
}

// The mapping runs the other way. Decoration 1 writes 0x200, 2 writes 0, 4 writes 0x400, 5 writes
// 0x8000 and kNone writes 0x300; 6 mm writes 340 twips and 10 mm writes 567. A kind of kNone drops
// 0x0020 from the mask, so the paragraphs keep their kind, while kind 0 is written and takes the
// numbering away.
TEST(NumberingValues, WritesNumberingStyleTabAndStart) {
    struct Case {
        const char* name;
        NumberingValues values;
        std::uint32_t mask;
        std::uint16_t type, start, style, tab;
    };
    const Case cases[] = {
        {"1. at 6 mm", {2, 1, 1, 6}, 0xE020, 2, 1, 0x200, 340},
        {"no decoration chosen", {2, 1, NumberingValues::kNone, 6}, 0xE020, 2, 1, 0x300, 340},
        {"start again", {4, 3, 5, 10}, 0xE020, 4, 3, 0x8000, 567},
        {"the list goes on unnumbered", {1, 1, 4, 0}, 0xE020, 1, 1, 0x400, 0},
        {"no numbering", {0, 1, 2, 6}, 0xE020, 0, 1, 0x000, 340},
        {"a kind without an item is left",
         {NumberingValues::kNone, 1, 0, 6},
         0xE000,
         0,
         1,
         0x300,
         340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PARAFORMAT2 record = c.values.ToRecord();
        // 188 is the size every record written must declare.
        EXPECT_EQ(record.cbSize, 188u);
        EXPECT_EQ(record.dwMask, c.mask);
        EXPECT_EQ(record.wNumbering, c.type);
        EXPECT_EQ(record.wNumberingStart, c.start);
        EXPECT_EQ(record.wNumberingStyle, c.style);
        EXPECT_EQ(record.wNumberingTab, c.tab);
        // Fields outside the numbering stay zero, so the record carries no effects or spacing.
        EXPECT_EQ(record.wEffects | record.dySpaceBefore | record.dySpaceAfter |
                      record.dyLineSpacing | record.bLineSpacingRule,
                  0);
    }
}

TEST(NumberingValues, TheDistanceFitsTheRecord) {
    NumberingValues values;
    // MaxDistance millimetres write as at least 65000 twips, near the top of the 16-bit tab field.
    // The field's top value, 0xFFFF, reads back as MaxDistance, so the two directions meet at the
    // limit.
    values.distanceMm = NumberingValues::MaxDistance();
    EXPECT_GE(values.ToRecord().wNumberingTab, 65000);
    EXPECT_EQ(NumberingValues::FromRecord(Numbered(2, 1, 0x200, 0xFFFF)).distanceMm,
              NumberingValues::MaxDistance());
}

// --- the dialog ---

namespace {

// One dialog per test. Controls are looked up by object name, so a renamed control fails with that
// name in the message.
class NumberingDialogTest : public ::testing::Test {
protected:
    template <typename T>
    T* Find(const char* name) {
        T* child = m_dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // ColumnComboBox1 and 2 are the kind and decoration lists; AdvSpinEdit1 and 2 are the start
    // and the distance.
    ColumnComboBox* Kind() { return Find<ColumnComboBox>("ColumnComboBox1"); }
    ColumnComboBox* Decoration() { return Find<ColumnComboBox>("ColumnComboBox2"); }
    QSpinBox* Start() { return Find<QSpinBox>("AdvSpinEdit1"); }
    QSpinBox* Distance() { return Find<QSpinBox>("AdvSpinEdit2"); }
    std::optional<NumberingValues> Run(const NumberingValues& values,
                                       const std::function<void()>& step) {
        // The zero-delay timer fires once Run's modal loop is running, so step acts on the shown
        // dialog and must end it. With the dialog as context, the step is dropped if the dialog is
        // gone.
        QTimer::singleShot(0, &m_dialog, step);
        return m_dialog.Run(values);
    }

    TForm_Numerowanie m_dialog;
};

} // namespace

TEST_F(NumberingDialogTest, ListsTheKindsAndDecorations) {
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Numerowanie"));
    const char* kinds[] = {"Bez numeracji",
                           "Punkty",
                           "Liczby",
                           "Małe litery",
                           "Wielkie litery",
                           "Małe liczby rzymskie",
                           "Wielkie liczby rzymskie"};
    // Seven kinds, each with a 20 by 20 icon, in the order the kind numbers of the values use.
    ASSERT_EQ(Kind()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Kind()->itemText(i), QString::fromUtf8(kinds[i]));
        EXPECT_EQ(Kind()
                      ->model()
                      ->index(i, 0)
                      .data(Qt::DecorationRole)
                      .value<QIcon>()
                      .availableSizes()
                      .value(0),
                  QSize(20, 20))
            << i;
    }
    // Six decorations in two columns, a sample and a name; Text(row, column) reads one cell.
    const char* decorations[][2] = {{"1", "Brak"},
                                    {"1.", "Kropka"},
                                    {"1)", "Nawias"},
                                    {"(1)", "Nawiasy"},
                                    {"", "Bez numeracji (kontynuuje listę)"},
                                    {"1)", "Numeruj od początku"}};
    ASSERT_EQ(Decoration()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Decoration()->Text(i, 0), QString::fromUtf8(decorations[i][0])) << i;
        EXPECT_EQ(Decoration()->Text(i, 1), QString::fromUtf8(decorations[i][1])) << i;
    }
    EXPECT_EQ(Kind()->accessibleName(), QStringLiteral("Rodzaj numerowania:"));
    EXPECT_EQ(Start()->accessibleName(), QStringLiteral("Numeruj od:"));
    EXPECT_EQ(Decoration()->accessibleName(), QStringLiteral("Styl dekoracji:"));
    EXPECT_EQ(Distance()->accessibleName(), QStringLiteral("Minimalny odstęp numer-tekst:"));
    // The start cannot go below 1, nor the distance below 0.
    EXPECT_EQ(Start()->minimum(), 1);
    EXPECT_EQ(Distance()->minimum(), 0);
}

TEST_F(NumberingDialogTest, ShowsTheValues) {
    // Load fills every field and puts the focus on the kind list.
    m_dialog.Load({2, 1, 1, 6});
    EXPECT_EQ(Kind()->currentText(), QStringLiteral("Liczby"));
    EXPECT_EQ(Start()->value(), 1);
    EXPECT_EQ(Decoration()->currentText(), QStringLiteral("Kropka"));
    EXPECT_EQ(Distance()->value(), 6);
    EXPECT_EQ(m_dialog.focusWidget(), Kind());
    // A kNone decoration leaves the decoration list with no current row (-1), and Values gives
    // kNone back, so Load followed by Values loses nothing.
    m_dialog.Load({0, 1, NumberingValues::kNone, 0});
    EXPECT_EQ(Kind()->currentText(), QStringLiteral("Bez numeracji"));
    EXPECT_EQ(Decoration()->currentIndex(), -1);
    EXPECT_EQ(m_dialog.Values(), (NumberingValues{0, 1, NumberingValues::kNone, 0}));
}

TEST_F(NumberingDialogTest, OkGivesTheFieldsAndAnulujNothing) {
    // The step picks "Małe liczby rzymskie", start 4, "Numeruj od początku" and 10 mm; OK returns
    // exactly these four values.
    const auto chosen = Run({2, 1, NumberingValues::kNone, 6}, [&] {
        Kind()->setCurrentIndex(5);
        Start()->setValue(4);
        Decoration()->setCurrentIndex(5);
        Distance()->setValue(10);
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_EQ(chosen, (NumberingValues{5, 4, 5, 10}));
    // Anuluj gives nothing even after a field changed.
    EXPECT_FALSE(Run({2, 1, 1, 6}, [&] {
        Kind()->setCurrentIndex(0);
        Find<QPushButton>("btnAnuluj")->click();
    }));
    // So does Escape.
    EXPECT_FALSE(Run({2, 1, 1, 6}, [&] { QTest::keyClick(&m_dialog, Qt::Key_Escape); }));
}

TEST_F(NumberingDialogTest, NothingIsCutOff) {
    m_dialog.Load({2, 1, 1, 6});
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    EXPECT_GE(m_dialog.width(), 454);
    EXPECT_GE(m_dialog.height(), 211);
    // Only visible direct children of the dialog are checked. Each must lie inside the dialog and
    // be at least as wide as its minimum size hint.
    for (QWidget* child : m_dialog.findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->parentWidget() || child->parentWidget() != &m_dialog)
            continue;
        EXPECT_TRUE(m_dialog.rect().contains(child->geometry()))
            << child->objectName().toStdString();
        EXPECT_GE(child->width(), child->minimumSizeHint().width())
            << child->objectName().toStdString();
    }
    // The name column of each drop-down list must be wide enough for the name in every row.
    for (ColumnComboBox* list : {Kind(), Decoration()}) {
        const auto* rows = static_cast<QTreeView*>(list->view());
        for (int row = 0; row < list->count(); ++row)
            EXPECT_GE(rows->columnWidth(1),
                      list->fontMetrics().horizontalAdvance(list->Text(row, 1)))
                << list->Text(row, 1).toStdString();
    }
    // A screenshot is saved only when KARTOLIST_SCREENSHOT_DIR names a folder.
    const QString folder = qEnvironmentVariable("KARTOLIST_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_dialog.grab().save(QDir(folder).filePath(QStringLiteral("TForm_Numerowanie.png")));
    m_dialog.hide();
}

// --- the command in the editor ---

namespace {

// What the seam saw: the values of its last run and how many runs there were.
struct NumberingRun {
    std::optional<NumberingValues> shown;
    int runs = 0;
};

// A seam that shows nothing: it remembers what it was given and answers with the change.
TemplateEditing::NumberingDialog Answer(NumberingRun& run,
                                        std::function<void(NumberingValues&)> change) {
    // run is captured by reference and change by value. The seam always answers as if OK were
    // pressed on the changed copy.
    return [&run, change](const NumberingValues& values) {
        ++run.runs;
        run.shown = values;
        NumberingValues chosen = values;
        change(chosen);
        return std::optional<NumberingValues>(chosen);
    };
}

} // namespace

TEST(NumberingCommand, ShowsTheCaretParagraphAndWritesTheSelectionAsOneUndoStep) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")});
    // An empty selection at position 0, so quick numbering 2 goes to the first paragraph only.
    h.Select(0, 0);
    h.editing.QuickNumbering(2);
    QTextDocument& text = h.document.TextDocument();
    // The selection then spans paragraph 0 and the first character of paragraph 1.
    h.Select(0, text.findBlockByNumber(1).position() + 1);
    NumberingRun run;
    h.editing.SetNumberingDialog(Answer(run, [](NumberingValues& v) {
        v.kind = 4;
        v.decoration = 3;
        v.distanceMm = 6;
    }));
    QSignalSpy undoLevels(&text, &QTextDocument::undoCommandAdded);
    h.Action("aNumeracja")->trigger();
    ASSERT_TRUE(run.shown);
    // The dialog is given paragraph 0's numbering, the first of the selection: kind 2, start 1,
    // decoration 1, distance 0, as quick numbering left it. An unnumbered paragraph would have
    // shown distance 6.
    EXPECT_EQ(*run.shown, (NumberingValues{2, 1, 1, 0}));
    for (int block : {0, 1}) {
        SCOPED_TRACE(block);
        // Both selected paragraphs get kind 4 ("Wielkie litery"), style 0x100 for decoration 3
        // "(1)", and 340 twips for 6 mm.
        const PARAFORMAT2 record = ParaFormat::Read(QTextCursor(text.findBlockByNumber(block)));
        EXPECT_EQ(record.wNumbering, 4);
        EXPECT_EQ(record.wNumberingStyle, 0x100);
        EXPECT_EQ(record.wNumberingTab, 340);
    }
    // So the second item of the list reads "(B)".
    EXPECT_EQ(text.findBlockByNumber(1).textList()->itemText(text.findBlockByNumber(1)),
              QStringLiteral("(B)"));
    // Paragraph 2 lies outside the selection and stays unnumbered.
    EXPECT_FALSE(text.findBlockByNumber(2).textList());
    // The whole change is one undo step.
    EXPECT_EQ(undoLevels.count(), 1);
    EXPECT_TRUE(h.toolbar->findChild<QToolButton*>(QStringLiteral("tsNumerowanie"))->isChecked());
}

// "Bez numeracji" takes the numbering away and leaves the indents the numbering gave.
TEST(NumberingCommand, NoNumberingKeepsTheIndents) {
    EditorHarness h;
    h.Open({QStringLiteral("Pierwszy")});
    // Quick numbering gives the paragraph indents; first indent 11 and, as checked below, left
    // offset 17.
    h.editing.QuickNumbering(2);
    const auto indents = ParaFormat::ReadAttributes(h.edit->textCursor());
    ASSERT_EQ(indents.firstIndent, 11);
    NumberingRun run;
    // The seam answers kind 0, "Bez numeracji".
    h.editing.SetNumberingDialog(Answer(run, [](NumberingValues& v) { v.kind = 0; }));
    h.Action("aNumeracja")->trigger();
    EXPECT_FALSE(h.document.TextDocument().firstBlock().textList());
    const auto after = ParaFormat::ReadAttributes(h.edit->textCursor());
    // The list is gone, yet first indent 11 and left offset 17 remain.
    EXPECT_EQ(after.firstIndent, 11);
    EXPECT_EQ(after.leftOffset, 17);
}

TEST(NumberingCommand, NeedsAnOpenTemplate) {
    EditorHarness h;
    NumberingRun run;
    h.editing.SetNumberingDialog(Answer(run, [](NumberingValues&) {}));
    // With no template open, the command never calls the seam; once one is open, one trigger calls
    // it once.
    h.Action("aNumeracja")->trigger();
    EXPECT_EQ(run.runs, 0);
    h.Open({QStringLiteral("Pierwszy")});
    h.Action("aNumeracja")->trigger();
    EXPECT_EQ(run.runs, 1);
}

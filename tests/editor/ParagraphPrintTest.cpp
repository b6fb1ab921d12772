#include "EditorHarness.h"

#include "editor/NumberingValues.h"
#include "editor/ParagraphValues.h"
#include "editor/TemplateRulerLink.h"
#include "editor/Unit_FrmParagraf.h"
#include "richtext/RichTextParagraphFormat.h"
#include "richtext/RichTextUnits.h"
#include "support/LibreOffice.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextLayout>

#include <memory>

namespace {

using ParaFormat = RichTextParagraphFormat;

const QStringList kParagraphs{
    QStringLiteral("Wstep zawiadomienia"), QStringLiteral("Pierwszypunkt listy"),
    QStringLiteral("Drugipunkt listy"),    QStringLiteral("Trzecipunkt listy"),
    QStringLiteral("Zakonczenie"),
};

// A word as pdftotext -bbox places it: its left edge and its baseline's top, in points.
struct PrintedWord {
    double x = -1;
    double y = -1;
};

PrintedWord FindWord(const QStringList& pages, const QString& word) {
    static const QRegularExpression place(QStringLiteral("^(\\S+) (\\S+) (\\S+) (.+)$"));
    for (const QString& page : pages) {
        for (const QString& line : page.split(u'\n')) {
            const QRegularExpressionMatch match = place.match(line);
            if (match.hasMatch() && match.captured(4) == word)
                return {match.captured(1).toDouble(), match.captured(2).toDouble()};
        }
    }
    return {};
}

// Where the editor lays out the first character of a paragraph, in points from the page's text
// edge: the document's pixels are 96 to the inch.
double EditorTextX(const QTextDocument& document, int paragraph) {
    QTextBlock block = document.begin();
    for (int i = 0; i < paragraph; ++i)
        block = block.next();
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    return RichTextUnits::PixelsToPoints(box.x() + block.layout()->lineAt(0).x());
}

// The editor with its ruler, as the window has them.
class ParagraphPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ruler = h.Find<TFrmParagraf>("FrmParagraf");
        ASSERT_NE(ruler, nullptr);
        link = std::make_unique<TemplateRulerLink>(h.editing, *ruler);
        h.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
        ruler->Bind(*h.edit, TemplateTextEdit::kInset);
    }

    void SelectParagraphs(int first, int last) {
        const QTextDocument& text = h.document.TextDocument();
        h.Select(text.findBlockByNumber(first).position(),
                 text.findBlockByNumber(last).position() + 1);
    }

    EditorHarness h;
    TFrmParagraf* ruler = nullptr;
    std::unique_ptr<TemplateRulerLink> link;
};

// A list numbered in the numbering dialog, indented and spaced in the paragraph dialog, and a
// paragraph indented on the ruler: LibreOffice prints the numbers and puts every paragraph's
// text where the editor shows it, and the saved template reads back as it was made.
TEST_F(ParagraphPrintTest, AListAndIndentsMadeInTheDialogsAndTheRulerPrintAsTheEditorShows) {
    KL_REQUIRE_LIBREOFFICE();
    h.Open(kParagraphs);
    NumberingValues numbering;
    numbering.kind = 2;
    numbering.decoration = 1; // "1."
    h.editing.SetNumberingDialog([&](const NumberingValues&) { return numbering; });
    ParagraphValues paragraph;
    paragraph.firstLine = 5;   // the number at 5 mm,
    paragraph.otherLines = 15; // the text at 15 mm,
    paragraph.spaceAfter = 2;  // 2 mm below each item
    // Every other field blank and both options greyed: left as they are.
    paragraph.pageBreakBefore = ParagraphValues::Check::Mixed;
    paragraph.keepTogether = ParagraphValues::Check::Mixed;
    h.editing.SetParagraphDialog(
        [&](const ParagraphValues&) { return std::optional<ParagraphValues>(paragraph); });
    SelectParagraphs(1, 3);
    h.Action("aNumeracja")->trigger();
    SelectParagraphs(1, 3);
    h.Action("aAkapit")->trigger();
    // The closing paragraph's first line dragged to 20 mm, the others left at the margin.
    h.Select(h.document.TextDocument().findBlockByNumber(4).position(),
             h.document.TextDocument().findBlockByNumber(4).position());
    Q_EMIT ruler->ParagraphDragged(57, -57, 0, {});

    const QTextDocument& text = h.document.TextDocument();
    QList<ParaFormat::Sample> made;
    for (int i = 0; i < kParagraphs.size(); ++i) {
        QTextCursor at(text.findBlockByNumber(i));
        made += ParaFormat::ReadEach(at);
    }
    ASSERT_EQ(made.size(), kParagraphs.size());
    EXPECT_EQ(made[2].record.wNumbering, 2);
    EXPECT_EQ(made[2].attributes.firstIndent, 14);
    EXPECT_EQ(made[4].attributes.firstIndent, 57);
    h.document.Save();

    QTemporaryDir work;
    LibreOffice::KeepFilesWhenAsked(work);
    const QList<LibreOffice::Result> printed =
        LibreOffice::ConvertToPdf({h.document.Path()}, work.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(printed.size(), 1);
    ASSERT_TRUE(printed[0].Ok()) << printed[0].error.toStdString();
    const QStringList words = LibreOffice::PdfPageWords(printed[0].output);
    const QString plain = LibreOffice::PdfPageTexts(printed[0].output).value(0);
    EXPECT_TRUE(LibreOffice::WithoutBlanks(plain).contains(
        u"1.Pierwszypunktlisty2.Drugipunktlisty3.Trzecipunktlisty"))
        << plain.toStdString();

    // Positions relative to the unindented first paragraph, so the page margins cancel out.
    const double printedOrigin = FindWord(words, QStringLiteral("Wstep")).x;
    const double editorOrigin = EditorTextX(text, 0);
    ASSERT_GE(printedOrigin, 0) << words.join(u'\n').toStdString();
    const std::pair<int, const char*> indented[] = {
        {1, "Pierwszypunkt"}, {2, "Drugipunkt"}, {3, "Trzecipunkt"}, {4, "Zakonczenie"}};
    for (const auto& [index, word] : indented) {
        SCOPED_TRACE(word);
        const PrintedWord found = FindWord(words, QString::fromUtf8(word));
        ASSERT_GE(found.x, 0);
        EXPECT_NEAR(found.x - printedOrigin, EditorTextX(text, index) - editorOrigin, 1.0);
    }
    // Each number stands at the first line's indent, 5 mm (14 pt) from the margin.
    const PrintedWord number = FindWord(words, QStringLiteral("1."));
    ASSERT_GE(number.x, 0);
    EXPECT_NEAR(number.x - printedOrigin, 14.0, 1.0);

    // The space below each item, 2 mm (5.7 pt), as in the editor: the step from an item to the
    // next less the step from the plain first paragraph to the first item. (Qt's lines are
    // taller than printed ones by the font's line gap, so the steps themselves differ.)
    const auto printedY = [&](const char* word) {
        return FindWord(words, QString::fromUtf8(word)).y;
    };
    const auto editorY = [&](int index) {
        return RichTextUnits::PixelsToPoints(
            text.documentLayout()->blockBoundingRect(text.findBlockByNumber(index)).y());
    };
    const double printedSpace = (printedY("Drugipunkt") - printedY("Pierwszypunkt")) -
                                (printedY("Pierwszypunkt") - printedY("Wstep"));
    const double editorSpace = (editorY(2) - editorY(1)) - (editorY(1) - editorY(0));
    EXPECT_NEAR(printedSpace, RichTextUnits::MillimetresToPoints(2), 0.5);
    EXPECT_NEAR(editorSpace, RichTextUnits::MillimetresToPoints(2), 0.5);

    // Read back, every paragraph is as it was made.
    TemplateDocument reread;
    reread.Open(h.document.Path());
    ASSERT_TRUE(reread.IsOpen());
    for (int i = 0; i < kParagraphs.size(); ++i) {
        SCOPED_TRACE(i);
        QTextCursor at(reread.TextDocument().findBlockByNumber(i));
        const ParaFormat::Sample again = ParaFormat::ReadEach(at).value(0);
        EXPECT_EQ(again.attributes.firstIndent, made[i].attributes.firstIndent);
        EXPECT_EQ(again.attributes.leftOffset, made[i].attributes.leftOffset);
        EXPECT_EQ(again.attributes.tabs, made[i].attributes.tabs);
        EXPECT_EQ(again.record.wNumbering, made[i].record.wNumbering);
        EXPECT_EQ(again.record.wNumberingStyle, made[i].record.wNumberingStyle);
        EXPECT_EQ(again.record.wNumberingStart, made[i].record.wNumberingStart);
        EXPECT_EQ(again.record.wNumberingTab, made[i].record.wNumberingTab);
        EXPECT_EQ(again.record.dySpaceAfter, made[i].record.dySpaceAfter);
    }
}

} // namespace

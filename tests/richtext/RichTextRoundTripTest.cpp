// QTextDocument -> RTF -> QTextDocument keeps what the editor edits, and the pieces the import
// kept go back to their places.
#include "RichTextFixtures.h"

#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextParagraphFormat.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace RichTextFixtures;

// A document made as the editor makes one: text typed with formats, then paragraph formats
// through the record and the attributes.
std::unique_ptr<QTextDocument> EditedDocument() {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat base;
    base.setFontFamilies(QStringList{"Calibri"});
    base.setFontPointSize(11);
    cursor.insertText(QStringLiteral("Zażółć gęślą jaźń "), base);
    QTextCharFormat bold = base;
    bold.setFontWeight(QFont::Bold);
    bold.setFontItalic(true);
    bold.setFontUnderline(true);
    bold.setForeground(QColor(0x99, 0x33, 0x00));
    bold.setFontPointSize(14);
    cursor.insertText(QStringLiteral("«NAZWA»"), bold);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Drugi\takapit"), base);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Trzeci"), base);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Czwarty"), base);

    QTextCursor second(document->findBlockByNumber(1));
    RichTextParagraphFormat::Attributes attributes;
    attributes.firstIndent = 28;
    attributes.leftOffset = -14;
    attributes.rightIndent = 36;
    attributes.tabs = {71, 142};
    attributes.alignment = RichTextParagraphFormat::Alignment::Right;
    RichTextParagraphFormat::WriteAttributes(second, attributes);
    PARAFORMAT2 spacing;
    spacing.dwMask = PARAFORMAT2::kMaskSpaceBefore | PARAFORMAT2::kMaskSpaceAfter |
                     PARAFORMAT2::kMaskLineSpacing | PARAFORMAT2::kMaskKeep |
                     PARAFORMAT2::kMaskPageBreakBefore;
    spacing.dySpaceBefore = 170;
    spacing.dySpaceAfter = 340;
    spacing.bLineSpacingRule = PARAFORMAT2::kRuleMultiple;
    spacing.dyLineSpacing = 30;
    spacing.wEffects = PARAFORMAT2::kEffectKeep | PARAFORMAT2::kEffectPageBreakBefore;
    RichTextParagraphFormat::Write(second, spacing);

    QTextCursor lists(document->findBlockByNumber(2));
    lists.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    lists.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    PARAFORMAT2 numbering;
    numbering.dwMask = 0xE020;
    numbering.wNumbering = 5;
    numbering.wNumberingStart = 4;
    numbering.wNumberingStyle = PARAFORMAT2::kStyleParentheses;
    numbering.wNumberingTab = 340;
    RichTextParagraphFormat::Write(lists, numbering);
    return document;
}

TEST(RichTextRoundTripTest, KeepsEveryAttributeTheEditorEdits) {
    const auto edited = EditedDocument();
    const auto read = RoundTrip(*edited);
    EXPECT_EQ(read->toPlainText(), edited->toPlainText());

    QTextCursor marker(read->begin());
    marker.setPosition(read->toPlainText().indexOf(u'«'));
    marker.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
    const RichTextCharacterFormat::Format format = RichTextCharacterFormat::Read(marker);
    EXPECT_EQ(format.fontName, QStringLiteral("Calibri"));
    EXPECT_EQ(format.size, 14);
    EXPECT_EQ(format.style, RichTextCharacterFormat::Bold | RichTextCharacterFormat::Italic |
                                RichTextCharacterFormat::Underline);
    EXPECT_EQ(format.color, QColor(0x99, 0x33, 0x00));
    const RichTextCharacterFormat::Format plain =
        RichTextCharacterFormat::Read(QTextCursor(read->begin()));
    EXPECT_EQ(plain.size, 11);
    EXPECT_EQ(plain.style, 0);

    const QTextCursor second(read->findBlockByNumber(1));
    const auto attributes = RichTextParagraphFormat::ReadAttributes(second);
    EXPECT_EQ(attributes.firstIndent, 28);
    EXPECT_EQ(attributes.leftOffset, -14);
    EXPECT_EQ(attributes.rightIndent, 36);
    EXPECT_EQ(attributes.tabs, (QList<int>{71, 142}));
    EXPECT_EQ(attributes.alignment, RichTextParagraphFormat::Alignment::Right);
    const PARAFORMAT2 record = RichTextParagraphFormat::Read(second);
    EXPECT_EQ(record.dySpaceBefore, 170);
    EXPECT_EQ(record.dySpaceAfter, 340);
    EXPECT_EQ(record.bLineSpacingRule, PARAFORMAT2::kRuleMultiple);
    EXPECT_EQ(record.dyLineSpacing, 30);
    EXPECT_EQ(record.wEffects, PARAFORMAT2::kEffectKeep | PARAFORMAT2::kEffectPageBreakBefore);
    EXPECT_EQ(record.wNumbering, 0);

    for (int number : {2, 3}) {
        const PARAFORMAT2 list =
            RichTextParagraphFormat::Read(QTextCursor(read->findBlockByNumber(number)));
        EXPECT_EQ(list.wNumbering, 5) << number;
        EXPECT_EQ(list.wNumberingStart, 4) << number;
        EXPECT_EQ(list.wNumberingStyle, PARAFORMAT2::kStyleParentheses) << number;
        EXPECT_EQ(list.wNumberingTab, 340) << number;
    }
    EXPECT_EQ(read->findBlockByNumber(2).textList(), read->findBlockByNumber(3).textList());
}

TEST(RichTextRoundTripTest, WritesWindows1250FontsUnicodeAndBothKindsOfLists) {
    const QByteArray rtf = RichTextExport::Write(*EditedDocument());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(rtf.contains("\\fcharset238 Calibri;"));
    // ż as \uN with its Windows-1250 byte as fallback.
    EXPECT_TRUE(rtf.contains("\\u380\\'bf"));
    EXPECT_TRUE(rtf.contains("{\\*\\listtable"));
    EXPECT_TRUE(rtf.contains("\\ls1")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\pntext\\pard\\plain (iv)\\tab}"));
    EXPECT_TRUE(rtf.contains("{\\pntext\\pard\\plain (v)\\tab}"));
    EXPECT_TRUE(rtf.contains("\\pnlcrm\\pnstart4\\pnindent340"));
    // The engine reads the text back as the document holds it (numbers are not text).
    const RtfDocument parsed = RtfDocument::Parse(rtf);
    EXPECT_TRUE(parsed.Problems().isEmpty());
}

TEST(RichTextRoundTripTest, KeptPiecesSurviveEditsAroundThem) {
    const QByteArray bookmark = "{\\*\\bkmkstart Miejsce}";
    const QByteArray header = "{\\header\\pard\\plain\\qc Pracownia\\par}";
    const QByteArray field = "{\\*\\fldinst { DATE \\\\@ \"dd.MM.yyyy\" }}";
    const auto document = Read(header + "\\pard\\plain Ala " + bookmark + "ma {\\field" + field +
                               "{\\fldrslt 01.02.2024}} kota.\\par");
    QTextCursor cursor(document.get());
    // Typing before and after the bookmark and replacing a word behind the field.
    cursor.setPosition(0);
    cursor.insertText(QStringLiteral("Nowe "));
    cursor.setPosition(document->toPlainText().indexOf(QStringLiteral("ma")));
    cursor.insertText(QStringLiteral("nie "));
    cursor.setPosition(document->toPlainText().indexOf(QStringLiteral("kota")));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 4);
    cursor.insertText(QStringLiteral("psa"));
    const QByteArray rtf = RichTextExport::Write(*document);
    EXPECT_TRUE(rtf.contains(header)) << rtf.constData();
    const qsizetype at = rtf.indexOf(bookmark);
    ASSERT_GE(at, 0) << rtf.constData();
    EXPECT_LT(rtf.indexOf("Nowe Ala "), at);
    EXPECT_GT(rtf.indexOf("nie "), at);
    EXPECT_TRUE(rtf.contains("{\\field" + field + "{\\fldrslt {")) << rtf.constData();
    const RtfDocument parsed = RtfDocument::Parse(rtf);
    EXPECT_EQ(parsed.PlainText(), QStringLiteral("Pracownia\nNowe Ala nie ma 01.02.2024 psa.\n"));

    // Deleting the paragraph's text deletes the bookmark with it, and only then.
    QTextCursor all(document.get());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    EXPECT_FALSE(RichTextExport::Write(*document).contains(bookmark));
    EXPECT_TRUE(RichTextExport::Write(*document).contains(header));
}

// A letter of an output may open with an empty hidden paragraph that carries its page break:
// it stays hidden through a resave while it shows nothing, and shows what is typed into it.
TEST(RichTextRoundTripTest, AnEmptyHiddenParagraphStaysHidden) {
    const QByteArray body = "\\pard\\plain List 1.\\par {\\pard\\plain\\pagebb\\v\\par}"
                            "\\pard\\plain List 2.\\par";
    const auto document = Read(body);
    const QByteArray saved = RichTextExport::Write(*document);
    EXPECT_TRUE(saved.contains("\\v\\par")) << saved.constData();
    EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved);
    // Hidden text around nothing else keeps the paragraph hidden; visible text does not.
    EXPECT_TRUE(RichTextExport::Write(*Read("\\pard\\plain\\v ukryte\\par\\pard\\plain x\\par"))
                    .contains("\\v{\\v\\uc1 \\u117?\\u107?\\u114?\\u121?\\u116?\\u101?}\\par"));
    EXPECT_FALSE(
        RichTextExport::Write(*Read("\\pard\\plain widoczne{\\v\\par}x\\par")).contains("\\v"));

    QTextCursor cursor(document->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("Wpisane"));
    const QByteArray typed = RichTextExport::Write(*document);
    EXPECT_FALSE(typed.contains("\\v\\par")) << typed.constData();
    EXPECT_TRUE(typed.contains("Wpisane"));
}

// Hidden text is kept with one fallback character per \\u word, so a document that gives
// none (\\uc0) reads it back without a stray "?" and resaves to the same bytes.
TEST(RichTextRoundTripTest, HiddenTextResavesToTheSameBytesWhateverTheFallbackCount) {
    for (const QByteArray& uc : {QByteArray("\\uc0"), QByteArray("\\uc1"), QByteArray("\\uc2")}) {
        SCOPED_TRACE(uc.constData());
        const auto document = RichTextImport::Read("{\\rtf1\\ansi\\ansicpg1250" + uc +
                                                   " Jawny {\\v ukryty \\'9eal}\\par}");
        const QByteArray saved = RichTextExport::Write(*document);
        const auto reread = RichTextImport::Read(saved);
        EXPECT_EQ(RichTextExport::Write(*reread), saved) << saved.constData();
        EXPECT_TRUE(saved.contains("\\u382?\\u97?\\u108?}")) << saved.constData();
    }
}

// Kept hidden text is written where the text around it may stand in a symbol font: its
// characters are spelt so that no font reads them as symbols.
TEST(RichTextRoundTripTest, HiddenTextBesideASymbolFontResavesToTheSameBytes) {
    const QByteArray saved = RichTextExport::Write(
        *RichTextImport::Read("{\\rtf1{\\fonttbl{\\f2 Symbol;}}\\f2 v{\\v ca}\\par}"));
    EXPECT_TRUE(saved.contains("{\\v\\uc1 \\u99?\\u97?}")) << saved.constData();
    EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved);
}

// A font number given twice, the later entry without a charset: the earlier's charset still
// decodes the text, and the saved file says so.
TEST(RichTextRoundTripTest, AFontGivenTwiceKeepsItsCharsetThroughASave) {
    const auto document =
        RichTextImport::Read("{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f0 Arial;}}r\\par}");
    EXPECT_EQ(document->toPlainText(), QStringLiteral("\uF072"));
    const auto reread = RichTextImport::Read(RichTextExport::Write(*document));
    EXPECT_EQ(reread->toPlainText(), document->toPlainText());
}

// The editor's font list and the text's decoding take a font entry's character set alike (the
// last one, wherever it stands), so a save keeps what was shown.
TEST(RichTextRoundTripTest, AFontEntrysCharsetIsReadAlikeForTextAndSave) {
    const struct {
        const char* rtf;
        const char16_t* text;
    } cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset238\\fcharset204 "
         "Arial;}}\\f1\\'c0\\par}",
         u"\u0410"},
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\fcharset204\\f1 Arial;}}\\f1\\'c0\\par}",
         u"\u0410"},
        {"{\\rtf{\\fonttbl{\\fcharset238\\f1\\fcharset2}}h", u"h"},
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset204{\\fcharset238} "
         "A;}}\\f1\\'c0\\par}",
         u"\u0410"},
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\f2\\fcharset204 A;}}\\f1\\'c0\\par}",
         u"\u0410"},
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f0\\fcharset238 A{\\f1\\fcharset204 "
         "B;}}\\f0\\'c0\\par}",
         u"\u0154"},
    };
    for (const auto& example : cases) {
        const auto document = RichTextImport::Read(example.rtf);
        EXPECT_EQ(document->toPlainText(), QString::fromUtf16(example.text)) << example.rtf;
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), document->toPlainText())
            << example.rtf << "\n"
            << saved.constData();
    }
}

TEST(RichTextRoundTripTest, TextTypedAfterAFieldIsNotTheFields) {
    const auto document =
        Read("\\pard\\plain Dnia {\\field{\\*\\fldinst DATE}{\\fldrslt 01.02.2024}}\\par");
    QTextCursor caret(document.get());
    caret.setPosition(document->toPlainText().indexOf(QStringLiteral("2024")) + 4);
    caret.insertText(QStringLiteral(" r."), RichTextCharacterFormat::TypingFormat(caret));
    // Inside the result, typing edits the result.
    caret.setPosition(document->toPlainText().indexOf(QStringLiteral(".02")));
    caret.insertText(QStringLiteral("1"), RichTextCharacterFormat::TypingFormat(caret));
    const QByteArray rtf = RichTextExport::Write(*document);
    EXPECT_TRUE(rtf.contains("011.02.2024}}}")) << rtf.constData();
    EXPECT_EQ(RtfDocument::Parse(rtf).PlainText(), QStringLiteral("Dnia 011.02.2024 r.\n"));
    EXPECT_GT(rtf.indexOf(" r."), rtf.indexOf("2024}}}"));
}

// A nested row's definition holds words only: a field written inside it is neither shown nor
// kept, so a resave cannot bring its result out where readers show it.
TEST(RichTextRoundTripTest, AFieldInsideANestedRowDefinitionStaysUnseen) {
    for (const QByteArray& body :
         {QByteArray("\\itap2{\\*\\nesttableprops{\\field{\\fldinst}{\\fldrslt t}}"
                     "\\trowd\\cellx1000\\nestrow}x\\par"),
          QByteArray("\\itap2{\\*\\nesttableprops{\\field{\\fldinst}{\\fldrslt t\\fldi")}) {
        SCOPED_TRACE(body.constData());
        const auto document = RichTextImport::Read("{\\rtf1" + body);
        EXPECT_FALSE(document->toPlainText().contains(u't'));
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), document->toPlainText())
            << saved.constData();
    }
}

TEST(RichTextRoundTripTest, SymbolFontCharactersGoBackAsTheirBytes) {
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\ftech\\fcharset2 "
                           "Wingdings;}}\\pard\\plain A{\\f1\\'fe\\'a8\\u-10187?\\u-9110?}B\\par}";
    const auto document = RichTextImport::Read(rtf);
    // A character outside the first plane in a symbol font stays one character.
    EXPECT_EQ(document->toPlainText(), QString::fromUtf16(u"A\uF0FE\uF0A8\U0001D46AB"));
    const QByteArray saved = RichTextExport::Write(*document);
    EXPECT_TRUE(saved.contains("\\'fe\\'a8")) << saved.constData();
    EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), document->toPlainText());
}

TEST(RichTextRoundTripTest, TablesAndPicturesComeBackAsTheyWere) {
    const QByteArray body =
        "\\trowd\\trgaph108\\trleft-"
        "108\\clbrdrt\\brdrs\\brdrw15\\clmgf\\cellx3000\\clmrg\\cellx5000"
        "\\clvmgf\\clcbpat1\\cellx8000\\pard\\intbl Razem\\cell\\cell Pion\\cell\\row"
        "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx5000\\clvmrg\\cellx8000"
        "\\pard\\intbl A\\cell B\\cell\\cell\\row\\pard Koniec"
        "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 0102030405}\\par";
    const auto first = Read(body);
    const auto second = RoundTrip(*first);
    EXPECT_EQ(second->toPlainText(), first->toPlainText());
    QTextTable* table = nullptr;
    for (QTextFrame* frame : second->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 2).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 2).format().background().color(), QColor(255, 0, 0));
    EXPECT_EQ(
        RichTextUnits::PixelsToWholeTwips(table->format().columnWidthConstraints()[1].rawValue()),
        2000);
    const QByteArray rtf = RichTextExport::Write(*second);
    EXPECT_TRUE(rtf.contains(
        "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 0102030405}"));
    EXPECT_EQ(rtf.count("\\row"), 2);
    // A resaved file resaves to itself.
    EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(rtf)), rtf);
}

// The space between cells narrows every cell's text; a row that does not give it has none.
TEST(RichTextRoundTripTest, TheSpaceBetweenCellsIsKept) {
    const struct {
        const char* row;
        int gap;
    } cases[] = {
        {"\\trowd\\trgaph108\\trleft-108\\cellx3000", 108},
        {"\\trowd\\trgaph40\\cellx3000", 40},
        {"\\trowd\\cellx3000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto document = Read(QByteArray(c.row) + "\\pard\\intbl A\\cell\\row\\pard B\\par");
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        ASSERT_TRUE(table);
        EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(table->format().cellPadding()), c.gap);
        const QByteArray rtf = RichTextExport::Write(*document);
        EXPECT_TRUE(rtf.contains("\\trgaph" + QByteArray::number(c.gap) + "\\")) << rtf.constData();
    }
}

// No cell holds a section break: the paragraph it ends stands after the table, so the break
// is written back where a reader finds it.
TEST(RichTextRoundTripTest, ASectionBreakInATableRowEndsTheTable) {
    const char* bodies[] = {
        "\\itap1\\sect\n3",
        "\\trowd\\cellx2000\\pard\\intbl A\\sect B\\cell\\row\\pard C\\par",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const auto document = Read(body);
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), document->toPlainText())
            << saved.constData();
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved);
    }
    const auto document = Read(bodies[1]);
    EXPECT_FALSE(QTextCursor(BlockOf(*document, "A")).currentTable());
    EXPECT_TRUE(QTextCursor(BlockOf(*document, "B")).currentTable());
}

TEST(RichTextRoundTripTest, ImportRunsInAWorkerThreadAndMovesToTheGuiThread) {
    QByteArray body;
    for (int i = 0; i < 200; ++i)
        body += "\\pard\\plain\\qj Akapit " + QByteArray::number(i) + " {\\b gruby}\\par";
    const QByteArray rtf = Rtf(body);
    std::unique_ptr<QTextDocument> document;
    QThread* gui = QThread::currentThread();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        document = RichTextImport::Read(rtf);
        document->moveToThread(gui);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->thread(), gui);
    EXPECT_EQ(document->blockCount(), 200);
    // Laid out in the GUI thread.
    document->setTextWidth(600);
    EXPECT_GT(document->size().height(), 200.0);
}

} // namespace

// The export writes the header's tables into room it leaves before the body; a header larger
// than that room (thousands of fonts) is put in front another way, with the same bytes.
TEST(RichTextRoundTripTest, AHeaderOfAnySizeStandsBeforeTheBody) {
    for (const int fonts : {2, 4000}) {
        SCOPED_TRACE(fonts);
        QByteArray table = "{\\fonttbl";
        for (int f = 0; f < fonts; ++f)
            table += "{\\f" + QByteArray::number(f) + "\\fswiss\\fcharset238 Czcionka" +
                     QByteArray::number(f) + ";}";
        table += "}";
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0" + table + "\\pard\\f" +
                               QByteArray::number(fonts - 1) + " Tre\\'9c\\'e6 listu\\par}";
        const auto document = RichTextImport::Read(rtf);
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_TRUE(saved.startsWith("{\\rtf1\\ansi\\ansicpg1250")) << saved.left(80).constData();
        EXPECT_TRUE(saved.endsWith("}\r\n"));
        // Every font of the table is kept, so 4,000 of them outgrow the room.
        EXPECT_GT(saved.size(), fonts * 30);
        EXPECT_TRUE(saved.contains("Czcionka" + QByteArray::number(fonts - 1) + ";}"));
        EXPECT_EQ(saved.count("{\\rtf1"), 1);
        const auto reread = RichTextImport::Read(saved);
        EXPECT_EQ(reread->toPlainText(), QStringLiteral("Treść listu"));
        EXPECT_EQ(RichTextExport::Write(*reread), saved);
    }
}

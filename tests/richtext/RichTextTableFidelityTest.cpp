// Tables keep their shape through the editor's import and export: cell edges past the page,
// tables nested in cells, a cell's own padding, and tables longer than any letter needs.
#include "RichTextFixtures.h"

#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace {

using namespace RichTextFixtures;

QTextTable* FirstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The tables directly inside a cell.
std::vector<QTextTable*> TablesIn(const QTextTableCell& cell) {
    std::vector<QTextTable*> tables;
    for (QTextFrame::iterator it = cell.begin(); it != cell.end(); ++it)
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            tables.push_back(table);
    return tables;
}

// The text of a cell's own paragraphs, without the text of tables nested in it.
QString OwnText(const QTextTableCell& cell) {
    QStringList lines;
    for (QTextFrame::iterator it = cell.begin(); it != cell.end(); ++it)
        if (!it.currentFrame() && it.currentBlock().length() > 1)
            lines.append(it.currentBlock().text());
    return lines.join(u'|');
}

std::vector<int> ColumnTwips(const QTextTable& table) {
    std::vector<int> widths;
    for (const QTextLength& length : table.format().columnWidthConstraints())
        widths.push_back(RichTextUnits::PixelsToWholeTwips(length.rawValue()));
    return widths;
}

std::vector<int> CellEdges(const QByteArray& rtf) {
    std::vector<int> edges;
    for (qsizetype at = rtf.indexOf("\\cellx"); at >= 0; at = rtf.indexOf("\\cellx", at + 1)) {
        qsizetype end = at + 6;
        while (end < rtf.size() && (std::isdigit(uchar(rtf[end])) || rtf[end] == '-'))
            ++end;
        edges.push_back(rtf.mid(at + 6, end - at - 6).toInt());
    }
    return edges;
}

// LibreOffice gives a table made from HTML its width in the HTML's pixels, often wider than the
// page (31,680 twips is 22 inches); every column keeps its width and so its text.
TEST(RichTextTableFidelityTest, ATableWiderThanThePageKeepsEveryColumn) {
    const struct {
        const char* name;
        std::vector<int> edges; // \cellx, the row starting at 0
    } cases[] = {
        {"within the page", {3000, 6000, 9000}},
        {"last edge past the page", {12000, 24000, 36000}},
        {"two edges past the page", {15000, 30000, 45000, 60000}},
        {"every edge past the page", {40000, 80000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray row = "\\trowd";
        QByteArray cells = "\\pard\\intbl ";
        for (std::size_t k = 0; k < c.edges.size(); ++k) {
            row += "\\cellx" + QByteArray::number(c.edges[k]);
            cells += "Kolumna" + QByteArray::number(qsizetype(k)) + "\\cell ";
        }
        const auto document = Read(row + cells + row + "\\row\\pard\\par");
        QTextTable* table = FirstTable(*document);
        ASSERT_TRUE(table);
        std::vector<int> expectedWidths;
        int previous = 0;
        for (const int edge : c.edges) {
            expectedWidths.push_back(edge - previous);
            previous = edge;
        }
        EXPECT_EQ(ColumnTwips(*table), expectedWidths);
        for (int k = 0; k < table->columns(); ++k)
            EXPECT_EQ(table->cellAt(0, k).firstCursorPosition().block().text(),
                      QStringLiteral("Kolumna%1").arg(k));
        const QByteArray saved = RichTextExport::Write(*document);
        std::vector<int> twice = c.edges;
        twice.insert(twice.end(), c.edges.begin(), c.edges.end());
        EXPECT_EQ(CellEdges(saved), twice) << saved.constData();
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(saved)), saved);
    }
}

// A row indented past the table's leftmost row starts inside the first column of the grid:
// its first cell is that column's, and no two cells of the row share a column.
TEST(RichTextTableFidelityTest, ARowIndentedPastTheFirstKeepsItsCellsApart) {
    const auto document =
        Read("\\trowd\\trleft0\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell "
             "\\row\\trowd\\trleft500\\cellx1000\\cellx2000\\pard\\intbl "
             "C\\cell D\\cell \\row\\pard Koniec\\par");
    const QByteArray saved = RichTextExport::Write(*document);
    const auto reread = RichTextImport::Read(saved);
    for (const QTextDocument* shown : {document.get(), reread.get()}) {
        QTextTable* table = FirstTable(*shown);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->columns(), 2) << saved.constData();
        EXPECT_EQ(OwnText(table->cellAt(1, 0)), QStringLiteral("C"));
        EXPECT_EQ(OwnText(table->cellAt(1, 1)), QStringLiteral("D"));
    }
    EXPECT_EQ(RichTextExport::Write(*reread), saved);
}

// A cell continues the merge of the cell above it only where both cover the same columns; a
// narrower one stands as a cell of its own, and the cell beside it keeps its text.
TEST(RichTextTableFidelityTest, AVerticalMergeOverOtherColumnsKeepsTheCellsApart) {
    const auto document =
        Read("\\trowd\\clvmgf\\cellx2000\\pard\\intbl A\\cell \\row\\trowd\\clvmrg\\cellx1000"
             "\\cellx2000\\pard\\intbl\\cell B\\cell \\row\\pard Koniec\\par");
    const QByteArray saved = RichTextExport::Write(*document);
    const auto reread = RichTextImport::Read(saved);
    for (const QTextDocument* shown : {document.get(), reread.get()}) {
        QTextTable* table = FirstTable(*shown);
        ASSERT_TRUE(table);
        EXPECT_EQ(OwnText(table->cellAt(0, 0)), QStringLiteral("A")) << saved.constData();
        EXPECT_EQ(OwnText(table->cellAt(1, 1)), QStringLiteral("B")) << saved.constData();
    }
    EXPECT_EQ(RichTextExport::Write(*reread), saved);
}

// Word and LibreOffice write a table in a cell as paragraphs of a deeper \itap whose cells end
// with \nestcell and whose rows end with \nestrow inside \nesttableprops.
QByteArray NestedRow(int level, const QByteArray& cellTexts, int cells) {
    QByteArray out;
    const QByteArray itap = "\\pard\\intbl\\itap" + QByteArray::number(level) + " ";
    for (const QByteArray& text : cellTexts.split('/'))
        out += itap + text + "\\nestcell ";
    QByteArray def = "\\trowd";
    for (int k = 1; k <= cells; ++k)
        def += "\\cellx" + QByteArray::number(k * 1500);
    return out + "{\\*\\nesttableprops" + def + "\\nestrow}{\\nonesttables\\par}\r\n";
}

TEST(RichTextTableFidelityTest, TablesNestedInCellsStayNested) {
    const QByteArray outerRow = "\\trowd\\cellx4000\\cellx8000";
    const struct {
        const char* name;
        QByteArray body;
        QString outerCell;  // the own text of the outer cell (0, 1)
        int nestedRows;     // of the table in cell (0, 1)
        QString nestedCell; // the own text of that table's cell (last row, last column)
        bool deeper;        // that cell holds a table again
    } cases[] = {
        {"a nested table alone in its cell",
         outerRow + "\\pard\\intbl Lewa\\cell " + NestedRow(2, "a1/b1", 2) +
             NestedRow(2, "a2/b2", 2) + "\\pard\\intbl\\itap1\\cell " + outerRow +
             "\\row\\pard Koniec\\par",
         QString(), 2, QStringLiteral("b2"), false},
        {"text before and after the nested table",
         outerRow + "\\pard\\intbl Lewa\\cell \\pard\\intbl Przed\\par " + NestedRow(2, "x/y", 2) +
             "\\pard\\intbl\\itap1 Po tabeli\\cell " + outerRow + "\\row\\pard Koniec\\par",
         QStringLiteral("Przed|Po tabeli"), 1, QStringLiteral("y"), false},
        {"three levels",
         outerRow + "\\pard\\intbl Lewa\\cell " + NestedRow(3, "gleboko", 1) +
             "\\pard\\intbl\\itap2 \\nestcell " + NestedRow(2, "q", 2) +
             "\\pard\\intbl\\itap1\\cell " + outerRow + "\\row\\pard Koniec\\par",
         QString(), 1, QStringLiteral("q"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = Read(c.body);
        const QByteArray saved = RichTextExport::Write(*document);
        const auto reread = RichTextImport::Read(saved);
        for (const QTextDocument* shown : {document.get(), reread.get()}) {
            QTextTable* outer = FirstTable(*shown);
            ASSERT_TRUE(outer);
            EXPECT_EQ(outer->rows(), 1);
            EXPECT_EQ(outer->columns(), 2);
            EXPECT_EQ(OwnText(outer->cellAt(0, 0)), QStringLiteral("Lewa"));
            EXPECT_EQ(OwnText(outer->cellAt(0, 1)), c.outerCell);
            const std::vector<QTextTable*> nested = TablesIn(outer->cellAt(0, 1));
            ASSERT_EQ(nested.size(), 1u) << saved.constData();
            EXPECT_EQ(nested[0]->rows(), c.nestedRows);
            EXPECT_EQ(nested[0]->columns(), 2);
            const QTextTableCell last = nested[0]->cellAt(c.nestedRows - 1, 1);
            EXPECT_EQ(OwnText(last), c.nestedCell);
            if (c.deeper) {
                const std::vector<QTextTable*> deepest = TablesIn(nested[0]->cellAt(0, 0));
                ASSERT_EQ(deepest.size(), 1u);
                EXPECT_EQ(OwnText(deepest[0]->cellAt(0, 0)), QStringLiteral("gleboko"));
            }
            EXPECT_FALSE(QTextCursor(BlockOf(*shown, "Koniec")).currentTable());
        }
        EXPECT_TRUE(saved.contains("\\itap2")) << saved.constData();
        EXPECT_TRUE(saved.contains("\\nestcell")) << saved.constData();
        EXPECT_TRUE(saved.contains("\\nestrow")) << saved.constData();
        EXPECT_EQ(reread->toPlainText(), document->toPlainText());
        EXPECT_EQ(RichTextExport::Write(*reread), saved);
    }
}

// A cell's padding in twips by side (top, left, bottom, right); -1 where the cell has none.
std::vector<int> PaddingTwips(const QTextTableCell& cell) {
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    std::vector<int> twips;
    for (const QTextFormat::Property side :
         {QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
          QTextFormat::TableCellBottomPadding, QTextFormat::TableCellRightPadding})
        twips.push_back(format.hasProperty(side)
                            ? RichTextUnits::PixelsToWholeTwips(format.doubleProperty(side))
                            : -1);
    return twips;
}

// A cell's own padding (\clpad) takes the place of the row's (\trpadd) for that cell: Word
// writes 75 twips on each side of the cells of its tables inside a row of 108, and a resave
// that gave them the row's 108 made LibreOffice break a word of a narrow nested cell. Word and
// LibreOffice read \clpadl as the top padding and \clpadt as the left one.
TEST(RichTextTableFidelityTest, ACellKeepsItsOwnPadding) {
    const QByteArray rowPadding = "\\trpaddl108\\trpaddfl3\\trpaddr108\\trpaddfr3";
    const QByteArray word = "\\clpadl0\\clpadt75\\clpadb0\\clpadr75\\clpadfl3\\clpadft3"
                            "\\clpadfb3\\clpadfr3";
    const struct {
        const char* name;
        QByteArray firstCell;   // words of the first cell's definition
        QByteArray secondCell;  // of the second
        std::vector<int> first; // its padding read: top, left, bottom, right
        std::vector<int> second;
    } cases[] = {
        {"the row's padding alone", "", "", {-1, 108, -1, 108}, {-1, 108, -1, 108}},
        {"every cell its own, as Word writes it", word, word, {0, 75, 0, 75}, {0, 75, 0, 75}},
        {"one cell its own", "", "\\clpadt300\\clpadft3", {-1, 108, -1, 108}, {-1, 300, -1, 108}},
        {"the first cell its own",
         "\\clpadr20\\clpadfr3",
         "",
         {-1, 108, -1, 20},
         {-1, 108, -1, 108}},
        {"\\clpadl is the top",
         "\\clpadl200\\clpadfl3",
         "",
         {200, 108, -1, 108},
         {-1, 108, -1, 108}},
        {"a unit of 0 says none",
         "\\clpadt75\\clpadft0",
         "",
         {-1, 108, -1, 108},
         {-1, 108, -1, 108}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray def = "\\trowd\\trgaph108" + rowPadding + c.firstCell + "\\cellx1500" +
                               c.secondCell + "\\cellx3000";
        // The same row alone and as a table nested in a cell.
        const QByteArray alone = def + "\\pard\\intbl A\\cell B\\cell\\row\\pard Koniec\\par";
        const QByteArray nested = "\\trowd\\cellx5000\\pard\\intbl\\itap2 A\\nestcell B\\nestcell"
                                  "{\\*\\nesttableprops" +
                                  def +
                                  "\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\cell"
                                  "\\trowd\\cellx5000\\row\\pard Koniec\\par";
        for (const QByteArray& body : {alone, nested}) {
            const auto document = Read(body);
            const QByteArray saved = RichTextExport::Write(*document);
            const auto reread = RichTextImport::Read(saved);
            for (const QTextDocument* shown : {document.get(), reread.get()}) {
                QTextTable* table = FirstTable(*shown);
                ASSERT_TRUE(table);
                if (body == nested) {
                    const std::vector<QTextTable*> inner = TablesIn(table->cellAt(0, 0));
                    ASSERT_EQ(inner.size(), 1u) << saved.constData();
                    table = inner[0];
                }
                EXPECT_EQ(PaddingTwips(table->cellAt(0, 0)), c.first) << saved.constData();
                EXPECT_EQ(PaddingTwips(table->cellAt(0, 1)), c.second) << saved.constData();
            }
            EXPECT_EQ(RichTextExport::Write(*reread), saved);
        }
    }
}

// A table far longer than a letter's: every row comes back, the last one with its text.
TEST(RichTextTableFidelityTest, ALongTableKeepsEveryRow) {
    for (const int rows : {4097, 9000}) {
        SCOPED_TRACE(rows);
        QByteArray body;
        for (int r = 0; r < rows; ++r)
            body += "\\trowd\\cellx2000\\cellx4000\\pard\\intbl w" + QByteArray::number(r) +
                    "\\cell " + QByteArray::number(r) + "\\cell\\row\r\n";
        const auto document = Read(body + "\\pard Koniec\\par");
        QTextTable* table = FirstTable(*document);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows(), rows);
        EXPECT_EQ(table->cellAt(rows - 1, 0).firstCursorPosition().block().text(),
                  QStringLiteral("w%1").arg(rows - 1));
        const QByteArray saved = RichTextExport::Write(*document);
        EXPECT_EQ(saved.count("\\row"), rows);
        const auto reread = RichTextImport::Read(saved);
        ASSERT_TRUE(FirstTable(*reread));
        EXPECT_EQ(FirstTable(*reread)->rows(), rows);
    }
}

} // namespace

#include "richtext/RichTextImport.h"

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextImportCharacterFormats.h"
#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextImportHeader.h"
#include "richtext/RichTextImportLists.h"
#include "richtext/RichTextImportParagraphFormats.h"
#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportTableRows.h"
#include "richtext/RichTextImportWords.h"
#include "richtext/RichTextListTable.h"
#include "richtext/RichTextPicture.h"
#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"
#include "rtf/RtfDecodedText.h"
#include "rtf/RtfDocument.h"
#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfTableReader.h"
#include "rtf/RtfTextDecoder.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace RichTextImportInternal;

class Importer {
public:
    Importer(QTextDocument& document, const RtfDocument& rtf,
             const RichTextImport::Options& options)
        : m_document(document), m_tokens(rtf.Tokens()), m_options(options), m_cursor(&document) {}

    void Run() {
        m_layout = RtfDocumentLayout::Of(m_tokens);
        m_header.Read(m_layout, m_document);
        m_document.setUndoRedoEnabled(false);
        m_cursor.beginEditBlock();
        m_freshBlock = true;
        GroupState start;
        start.uc = m_layout.uc;
        m_stack.push_back(start);
        m_characters.Reset(m_stack.back().chars);
        Walk(m_layout.bodyBegin, std::min(m_layout.bodyEnd, m_groups.TextEnd()));
        m_atDocumentEnd = true;
        EndParagraph(ParagraphEnd::Paragraph);
        FlushTable();
        EndSection();
        if (m_freshBlock && m_emittedBlocks > 0) {
            // The block Qt keeps after a table that ends the document.
            QTextBlockFormat spacer = m_cursor.blockFormat();
            spacer.setProperty(RichTextProperty::TableSpacer, true);
            m_cursor.setBlockFormat(spacer);
        }
        if (m_emittedBlocks == 0) {
            // An empty document still has its first block; give it the default font.
            m_cursor.setBlockCharFormat(m_characters.Format(m_stack.front().chars));
        }
        m_cursor.endEditBlock();
        m_document.setUndoRedoEnabled(true);
        m_document.setModified(false);
    }

private:
    // --- the header --------------------------------------------------------------------------

    // --- walking the body ----------------------------------------------------------------------

    void SkipCharsBefore(std::size_t token) {
        while (token > 0 && m_text.Next(token - 1))
            m_text.Take();
    }

    void Walk(std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const RtfToken& token = m_tokens[i];
            if (i <= m_fallbackEnd && i > m_fallbackStart && token.kind != RtfTokenKind::Text &&
                token.kind != RtfTokenKind::GroupOpen && token.kind != RtfTokenKind::GroupClose)
                continue; // a \uN character's fallback
            switch (token.kind) {
            case RtfTokenKind::GroupOpen:
                i = OpenGroup(i, end);
                break;
            case RtfTokenKind::GroupClose:
                if (m_stack.size() > 1)
                    m_stack.pop_back();
                break;
            case RtfTokenKind::ControlWord:
                Word(i, token);
                break;
            default:
                TakeChars(i);
                break;
            }
        }
    }

    // Returns the last token handled.
    std::size_t OpenGroup(std::size_t open, std::size_t end) {
        bool starred = false;
        const Cw destination = m_groups.Destination(open, end, starred);
        // The group's end is looked for only when the group is taken whole: a formatting
        // group is walked, and looking ahead for each of deeply nested groups would cost the
        // depth times the length.
        std::size_t lastToken = RtfDocumentLayout::kNone;
        const auto groupLast = [&] {
            if (lastToken == RtfDocumentLayout::kNone) {
                const std::size_t close = m_tokens.MatchingClose(open, end);
                lastToken = close < end ? close : end - 1;
            }
            return lastToken;
        };
        if (m_stack.back().upr && destination != Cw::ud) {
            // The 8-bit twin of an \upr pair: readers show its \ud twin instead, so nothing
            // in it (a field, a picture) is shown or kept.
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        }
        auto keepInline = [&] {
            KeepInline(m_groups.GroupBytes(open, groupLast()));
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        };
        switch (destination) {
        case Cw::header:
        case Cw::headerl:
        case Cw::headerr:
        case Cw::headerf:
        case Cw::footer:
        case Cw::footerl:
        case Cw::footerr:
        case Cw::footerf:
            m_section.append(m_groups.GroupBytes(open, groupLast()));
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        case Cw::pntext:
        case Cw::listtext:
        case Cw::nesttableprops:
        case Cw::nonesttables:
            // Numbers the export writes anew; the properties of nested tables, which are shown
            // flattened into their outer cell (LibreOffice cannot load them back out of place).
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        case Cw::nonshppict:
            if (m_lastWasShapePicture) {
                SkipCharsBefore(groupLast() + 1);
                return groupLast();
            }
            Picture(open, groupLast(), open);
            return groupLast();
        case Cw::pn:
            m_stack.back().para.hasPn = true;
            m_stack.back().para.pn = Lists::ReadPn(m_tokens, open, groupLast(), m_header.Fonts());
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        case Cw::field:
            Field(open, groupLast());
            return groupLast();
        case Cw::pict:
            Picture(open, groupLast(), open);
            return groupLast();
        case Cw::shppict:
            Picture(open, groupLast(), m_groups.FindPict(open, groupLast()));
            m_lastWasShapePicture = true;
            return groupLast();
        case Cw::object:
        case Cw::shp: {
            const std::size_t pict = m_groups.FindPict(open, groupLast());
            if (pict != RtfDocumentLayout::kNone && ShowPicture(open, groupLast(), pict))
                return groupLast();
            return keepInline();
        }
        case Cw::ud:
            // The Unicode twin of an \upr pair: read as text (its 8-bit twin shows nothing).
            PushGroupState();
            return open;
        case Cw::upr:
            PushGroupState();
            m_stack.back().upr = true;
            return open;
        default:
            break;
        }
        if (m_groups.IsTableGroup(open, end) ||
            (m_stack.size() == 1 && m_groups.HoldsRegeneratedTable(open, groupLast(), false))) {
            // A table of the header that a writer put after the body's first word: read
            // already, written anew.
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        }
        if (m_stack.size() == 1 && m_groups.IsDocumentTable(open, end)) {
            // Tables of the whole document that writers put into the body (theme, style
            // information, data store): kept with the section, not in a paragraph.
            m_section.append(m_groups.GroupBytes(open, groupLast()));
            SkipCharsBefore(groupLast() + 1);
            return groupLast();
        }
        if (starred || destination == Cw::fldinst || destination == Cw::footnote ||
            (destination == Cw::None && m_groups.IsHiddenDestination(open, end)))
            return keepInline();
        if (m_stack.size() >= std::size_t(m_options.maxGroupDepth))
            return keepInline();
        PushGroupState();
        return open;
    }

    // A group starts with the state of the group around it.
    void PushGroupState() {
        m_stack.push_back(m_stack.back());
        m_stack.back().upr = false;
    }

    // --- words ----------------------------------------------------------------------------------

    void Word(std::size_t i, const RtfToken& token) {
        const Cw word = WordOf(m_tokens, token);
        const int param = token.param;
        const bool has = token.hasParam;
        GroupState& group = m_stack.back();
        CharState& c = group.chars;
        ParaState& p = group.para;
        if (RtfWord(token.word) == RtfWord::w_u) {
            TakeChars(i);
            return;
        }
        if (RtfWord(token.word) == RtfWord::w_uc) {
            group.uc = has ? std::clamp(param, 0, 1 << 16) : 1;
            return;
        }
        switch (ConcernOf(word)) {
        case WordConcern::Character:
            m_characters.ApplyWord(word, token, c);
            return;
        case WordConcern::Paragraph:
            ParagraphFormats::ApplyWord(word, token, p);
            return;
        case WordConcern::TabStop:
            ParagraphFormats::ApplyTabWord(word, token, p);
            return;
        case WordConcern::TableRow:
            m_table.RowWord(word, token);
            return;
        case WordConcern::TableCell:
            m_table.CellWord(word, token);
            return;
        case WordConcern::TableBorder:
            m_table.BorderWord(word, token);
            return;
        default:
            break;
        }
        switch (word) {
        case Cw::par:
            SkipCharsBefore(i + 1);
            EndParagraph(ParagraphEnd::Paragraph);
            return;
        case Cw::sect:
            SkipCharsBefore(i + 1);
            EndParagraph(ParagraphEnd::Section);
            EndSection();
            return;
        case Cw::page:
        case Cw::column:
            SkipCharsBefore(i + 1);
            if (HasContent())
                EndParagraph(ParagraphEnd::Paragraph);
            m_breakBeforeNext = true;
            return;
        case Cw::cell:
            SkipCharsBefore(i + 1);
            if (p.nestLevel > 1)
                return;
            EndParagraph(ParagraphEnd::Cell);
            m_table.EndCell();
            return;
        case Cw::nestcell:
            SkipCharsBefore(i + 1);
            AppendText(QStringLiteral("\t"), c);
            return;
        case Cw::nestrow:
            SkipCharsBefore(i + 1);
            return;
        case Cw::row:
            SkipCharsBefore(i + 1);
            if (p.nestLevel > 1)
                return;
            m_table.EndRow();
            return;
        case Cw::line:
        case Cw::lbr:
        case Cw::tab:
            TakeChars(i);
            return;
        case Cw::sectd:
            m_section.append(m_groups.Bytes(i, i + 1));
            return;
        default:
            break;
        }
        const RtfWordRole role = RtfWords::Role(RtfWord(token.word));
        if (role == RtfWordRole::Character) {
            TakeChars(i);
            return;
        }
        // A word of the page setup between paragraphs, at the document's level: kept with the
        // section.
        // Words inside a row definition are the row's (readers ignore page setup there).
        if (m_stack.size() == 1 && !HasContent() && !m_table.InRowDefinition()) {
            const QByteArrayView name = m_tokens.Name(token);
            if (!IsDroppedWord(name) && role != RtfWordRole::BodyStart &&
                role != RtfWordRole::FontRef && role != RtfWordRole::ColorRef &&
                role != RtfWordRole::StyleRef && role != RtfWordRole::ListRef)
                m_section.append(m_groups.Bytes(i, i + 1));
        }
    }

    static int Twips(int value) { return std::clamp(value, -31680, 31680); }

    // --- characters -----------------------------------------------------------------------------

    void TakeChars(std::size_t token) {
        QString chars;
        while (m_text.Next(token)) {
            const RtfCharSource& source = m_text.Source();
            if (source.endToken > source.token) {
                m_fallbackStart = source.token;
                m_fallbackEnd = source.endToken;
            }
            chars.append(m_text.Char());
            m_text.Take();
        }
        if (chars.isEmpty())
            return;
        // Breaks the structure words make are handled by the words themselves.
        for (qsizetype k = 0; k < chars.size(); ++k) {
            const QChar ch = chars[k];
            if (ch == RtfTextView::kParagraphEnd) {
                AppendText(chars.left(k), m_stack.back().chars);
                chars = chars.mid(k + 1);
                k = -1;
                EndParagraph(ParagraphEnd::Paragraph);
            }
        }
        // Characters no RTF writer can spell (control characters, DEL) are not text; an object
        // character of the file's own would pass for a kept piece.
        chars.removeIf(
            [](QChar ch) { return (ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7F; });
        chars.replace(QChar::ObjectReplacementCharacter, QChar::ReplacementCharacter);
        AppendText(chars, m_stack.back().chars);
    }

    QTextCharFormat CurrentFormat(const CharState& c) {
        QTextCharFormat format = m_characters.Format(c);
        if (!m_fieldInstruction.isEmpty()) {
            format.setProperty(RichTextProperty::FieldInstruction, m_fieldInstruction);
            format.setProperty(RichTextProperty::FieldId, m_fieldId);
        }
        return format;
    }

    void AppendText(const QString& text, const CharState& c) {
        if (text.isEmpty())
            return;
        m_table.LeaveRowDefinition();
        if (c.hidden) {
            // Hidden text has no place in Qt: kept unseen in its place.
            KeepInline(QByteArrayLiteral("{\\v ") + EncodeHidden(text) + '}');
            return;
        }
        const QTextCharFormat format = CurrentFormat(c);
        if (!m_paragraph.pieces.empty() && m_paragraph.pieces.back().format == format &&
            !m_paragraph.pieces.back().format.isImageFormat() &&
            m_paragraph.pieces.back().format.objectType() == QTextFormat::NoObject)
            m_paragraph.pieces.back().text += text;
        else
            m_paragraph.pieces.push_back({text, format});
        m_lastWasShapePicture = false;
    }

    static QByteArray EncodeHidden(const QString& text) {
        QByteArray out;
        for (const QChar ch : text) {
            const char16_t unit = ch.unicode();
            if (unit == u'\\' || unit == u'{' || unit == u'}') {
                out.append('\\');
                out.append(char(unit));
            } else if (unit >= 0x20 && unit < 0x80) {
                out.append(char(unit));
            } else if (unit == u'\t') {
                out.append("\\tab ");
            } else if (unit >= 0x80) {
                out.append("\\u" +
                           QByteArray::number(unit > 0x7FFF ? int(unit) - 0x10000 : int(unit)) +
                           "?");
            }
        }
        return out;
    }

    void KeepInline(const QByteArray& rtf) {
        QTextCharFormat format = CurrentFormat(m_stack.back().chars);
        format.setObjectType(RichTextProperty::KeptObject);
        format.setProperty(RichTextProperty::KeptRtf, rtf);
        m_paragraph.pieces.push_back({QString(QChar::ObjectReplacementCharacter), format});
        m_lastWasShapePicture = false;
    }

    bool HasContent() const { return !m_paragraph.pieces.empty(); }

    // --- pictures and fields
    // ----------------------------------------------------------------------

    void Picture(std::size_t open, std::size_t last, std::size_t pict) {
        if (pict == RtfDocumentLayout::kNone || !ShowPicture(open, last, pict))
            KeepInline(m_groups.GroupBytes(open, last));
        SkipCharsBefore(last + 1);
    }

    bool ShowPicture(std::size_t open, std::size_t last, std::size_t pict) {
        const std::size_t pictClose = m_tokens.MatchingClose(pict, last + 1);
        RichTextPicture picture = RichTextPicture::Read(m_tokens, pict, pictClose);
        if (picture.data.isEmpty())
            return false;
        // Letters of one template repeat its pictures: each distinct picture is decoded and
        // held once.
        QString& name = m_pictureNames[picture.data];
        if (name.isEmpty()) {
            name = QStringLiteral("kl-pict:%1").arg(++m_pictures);
            m_document.addResource(QTextDocument::ImageResource, QUrl(name), picture.Image());
        }
        QTextImageFormat format;
        const QTextCharFormat base = CurrentFormat(m_stack.back().chars);
        format.merge(base);
        format.setObjectType(QTextFormat::ImageObject);
        format.setName(name);
        const QSizeF size = picture.DisplaySize();
        format.setWidth(size.width());
        format.setHeight(size.height());
        format.setProperty(RichTextProperty::PictureSize, size);
        format.setProperty(RichTextProperty::KeptRtf, m_groups.GroupBytes(open, last));
        m_paragraph.pieces.push_back({QString(QChar::ObjectReplacementCharacter), format});
        SkipCharsBefore(last + 1);
        return true;
    }

    // `last` is the field's closing brace, or its last token when the file cuts it off; then
    // the result (or instruction) runs through `last` as well.
    void Field(std::size_t open, std::size_t last) {
        const std::size_t limit = last + 1;
        std::size_t instOpen = RtfDocumentLayout::kNone;
        std::size_t resultOpen = RtfDocumentLayout::kNone;
        for (std::size_t i = open + 1; i < limit; ++i) {
            if (m_tokens[i].kind != RtfTokenKind::GroupOpen)
                continue;
            bool starred = false;
            const Cw destination = m_groups.Destination(i, limit, starred);
            const std::size_t close = m_tokens.MatchingClose(i, limit);
            if (destination == Cw::fldinst && instOpen == RtfDocumentLayout::kNone)
                instOpen = i;
            else if (destination == Cw::fldrslt && resultOpen == RtfDocumentLayout::kNone)
                resultOpen = i;
            i = close;
        }
        std::size_t resultClose = limit;
        bool resultHasText = false;
        if (resultOpen != RtfDocumentLayout::kNone) {
            resultClose = m_tokens.MatchingClose(resultOpen, limit);
            SkipCharsBefore(resultOpen);
            resultHasText = m_text.Next(resultClose - 1);
        }
        if (instOpen == RtfDocumentLayout::kNone || !resultHasText ||
            !m_fieldInstruction.isEmpty()) {
            KeepInline(m_groups.GroupBytes(open, last));
            SkipCharsBefore(limit);
            return;
        }
        const std::size_t instClose = std::min(m_tokens.MatchingClose(instOpen, limit), last);
        m_fieldInstruction = m_groups.GroupBytes(instOpen, instClose);
        ++m_fieldId;
        // The field's own group state, then the result's: the result is read as body text.
        m_stack.push_back(m_stack.back());
        const std::size_t depth = m_stack.size();
        m_stack.push_back(m_stack.back());
        SkipCharsBefore(resultOpen);
        Walk(resultOpen + 1, resultClose);
        m_stack.resize(depth - 1);
        m_fieldInstruction.clear();
        SkipCharsBefore(limit);
    }

    // --- paragraphs --------------------------------------------------------------------------

    // A section break ends a paragraph outside any table: a cell cannot hold one, and written
    // back after a table it needs a paragraph of its own to stand on.
    void EndParagraph(ParagraphEnd end) {
        const bool cellEnd = end == ParagraphEnd::Cell;
        m_table.LeaveRowDefinition();
        const GroupState& group = m_stack.back();
        const ParaState& p = group.para;
        Paragraph paragraph = std::move(m_paragraph);
        m_paragraph = Paragraph();
        const bool atEnd = !cellEnd && paragraph.pieces.empty() && m_atDocumentEnd;
        if (atEnd)
            return;
        paragraph.block = ParagraphFormats::Block(p);
        if (m_breakBeforeNext) {
            paragraph.block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_breakBeforeNext = false;
        }
        paragraph.mark = m_characters.Format(group.chars);
        paragraph.listOverride = p.listOverride;
        paragraph.listLevel = p.listLevel;
        paragraph.hasPn = p.hasPn;
        paragraph.pn = p.pn;
        paragraph.inTable = end != ParagraphEnd::Section && (p.inTable || cellEnd);
        if (paragraph.inTable) {
            m_table.AddParagraph(std::move(paragraph));
            return;
        }
        FlushTable();
        if (!paragraph.hasPn)
            m_lists.EndPnRun();
        WriteParagraph(paragraph);
    }

    // --- writing into the document ------------------------------------------------------------

    void StartBlock(const Paragraph& paragraph) {
        if (m_freshBlock) {
            m_cursor.setBlockFormat(paragraph.block);
            m_cursor.setBlockCharFormat(paragraph.mark);
            m_freshBlock = false;
        } else {
            m_cursor.insertBlock(paragraph.block, paragraph.mark);
        }
        if (m_sectionStart < 0)
            m_sectionStart = m_cursor.block().blockNumber();
        ++m_emittedBlocks;
    }

    void WriteParagraph(const Paragraph& paragraph) {
        StartBlock(paragraph);
        for (const Piece& piece : paragraph.pieces) {
            if (piece.format.isImageFormat())
                m_cursor.insertImage(piece.format.toImageFormat());
            else
                m_cursor.insertText(piece.text, piece.format);
        }
        m_lists.Add(m_cursor, paragraph);
    }

    void FlushTable() {
        std::vector<Row> rows = m_table.TakeRows();
        if (rows.empty())
            return;
        WriteTable(rows);
    }

    void WriteTable(std::vector<Row>& rows) {
        // The grid: every cell boundary of every row.
        std::set<int> bounds;
        int left = 0;
        bool firstRow = true;
        for (Row& row : rows) {
            if (row.def.cells.empty()) {
                // A row without its definition: one cell per content cell, of 1440 twips.
                for (std::size_t c = 0; c < std::max<std::size_t>(1, row.cells.size()); ++c) {
                    CellDef def;
                    def.right = row.def.left + int(c + 1) * 1440;
                    row.def.cells.push_back(def);
                }
            }
            left = firstRow ? row.def.left : std::min(left, row.def.left);
            firstRow = false;
            int previous = row.def.left;
            for (CellDef& def : row.def.cells) {
                def.right = std::max(def.right, previous + 1);
                previous = def.right;
                bounds.insert(def.right);
            }
        }
        bounds.insert(left);
        const std::vector<int> grid(bounds.begin(), bounds.end());
        const int columns = std::max(1, int(grid.size()) - 1);
        const auto column = [&](int position) {
            return int(std::lower_bound(grid.begin(), grid.end(), position) - grid.begin());
        };

        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        format.setCellPadding(RichTextUnits::TwipsToPixels(rows.front().def.gap));
        format.setLeftMargin(
            RichTextUnits::TwipsToPixels(std::max(0, left + rows.front().def.gap)));
        static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        format.setAlignment(aligns[std::clamp(rows.front().def.align, 0, 2)]);
        QList<QTextLength> widths;
        for (int c = 0; c < columns; ++c)
            widths.append(QTextLength(
                QTextLength::FixedLength,
                RichTextUnits::TwipsToPixels(grid[std::size_t(c + 1)] - grid[std::size_t(c)])));
        format.setColumnWidthConstraints(widths);

        if (!m_freshBlock) {
            // Qt splits the block the cursor is in; a block of our own keeps the paragraph
            // before the table whole.
            m_cursor.insertBlock(QTextBlockFormat(), m_cursor.blockCharFormat());
            m_freshBlock = true;
        }
        if (m_freshBlock) {
            QTextBlockFormat spacer;
            spacer.setProperty(RichTextProperty::TableSpacer, true);
            m_cursor.setBlockFormat(spacer);
        }
        if (m_sectionStart < 0)
            m_sectionStart = m_cursor.block().blockNumber();
        QTextTable* table = m_cursor.insertTable(int(rows.size()), columns, format);
        m_freshBlock = false;

        struct Span {
            int row, col, rows, cols;
        };
        std::vector<Span> spans;
        std::map<int, std::size_t> verticalOpen; // grid column -> span index
        for (std::size_t r = 0; r < rows.size(); ++r) {
            Row& row = rows[r];
            int previous = row.def.left;
            int lastCell = -1; // grid column of the last cell that takes content
            std::size_t lastSpan = std::size_t(-1);
            for (std::size_t c = 0; c < row.def.cells.size(); ++c) {
                const CellDef& def = row.def.cells[c];
                const int from = std::clamp(column(previous), 0, columns - 1);
                const int to = std::clamp(column(def.right), from + 1, columns);
                previous = def.right;
                Cell* content = c < row.cells.size() ? &row.cells[c] : nullptr;
                if (def.merged && lastSpan != std::size_t(-1)) {
                    spans[lastSpan].cols = to - spans[lastSpan].col;
                    if (content)
                        AppendCell(table, int(r), lastCell, *content);
                    continue;
                }
                if (def.vMerged) {
                    const auto open = verticalOpen.find(from);
                    if (open != verticalOpen.end()) {
                        Span& span = spans[open->second];
                        span.rows = int(r) - span.row + 1;
                        continue;
                    }
                }
                spans.push_back({int(r), from, 1, to - from});
                lastSpan = spans.size() - 1;
                lastCell = from;
                if (def.vMergeFirst)
                    verticalOpen[from] = lastSpan;
                else
                    verticalOpen.erase(from);
                QTextTableCell cell = table->cellAt(int(r), from);
                if (content)
                    WriteCell(cell, *content);
                // After the content: a cell keeps its format in its first block's mark, which
                // writing the first paragraph sets.
                cell = table->cellAt(int(r), from);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                ApplyCellFormat(cellFormat, def);
                if (row.def.height != 0)
                    cellFormat.setProperty(RichTextProperty::RowHeight, row.def.height);
                if (row.def.padLeft >= 0)
                    cellFormat.setLeftPadding(RichTextUnits::TwipsToPixels(row.def.padLeft));
                if (row.def.padRight >= 0)
                    cellFormat.setRightPadding(RichTextUnits::TwipsToPixels(row.def.padRight));
                cell.setFormat(cellFormat);
            }
            // Content cells beyond the row's definition go into its last cell.
            for (std::size_t c = row.def.cells.size(); c < row.cells.size(); ++c)
                if (lastCell >= 0)
                    AppendCell(table, int(r), lastCell, row.cells[c]);
        }
        for (const Span& span : spans)
            if (span.rows > 1 || span.cols > 1)
                table->mergeCells(span.row, span.col, span.rows, span.cols);
        m_cursor = table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_freshBlock = true;
    }

    void ApplyCellFormat(QTextTableCellFormat& format, const CellDef& def) const {
        for (int side = 0; side < 4; ++side) {
            const Border& border = def.borders[side];
            const double width = border.set ? RichTextUnits::TwipsToPixels(border.width) : 0.0;
            static const QTextFrameFormat::BorderStyle styles[] = {
                QTextFrameFormat::BorderStyle_Solid, QTextFrameFormat::BorderStyle_Double,
                QTextFrameFormat::BorderStyle_Dotted, QTextFrameFormat::BorderStyle_Dashed};
            const QTextFrameFormat::BorderStyle style = width > 0
                                                            ? styles[std::clamp(border.style, 0, 3)]
                                                            : QTextFrameFormat::BorderStyle_None;
            QColor color = Qt::black;
            if (const QColor given = m_header.Color(border.color); given.isValid())
                color = given;
            switch (side) {
            case 0:
                format.setTopBorder(width);
                format.setTopBorderStyle(style);
                format.setTopBorderBrush(color);
                break;
            case 1:
                format.setLeftBorder(width);
                format.setLeftBorderStyle(style);
                format.setLeftBorderBrush(color);
                break;
            case 2:
                format.setBottomBorder(width);
                format.setBottomBorderStyle(style);
                format.setBottomBorderBrush(color);
                break;
            default:
                format.setRightBorder(width);
                format.setRightBorderStyle(style);
                format.setRightBorderBrush(color);
                break;
            }
        }
        if (def.vertical == 1)
            format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (def.vertical == 2)
            format.setVerticalAlignment(QTextCharFormat::AlignBottom);
        if (const QColor shading = m_header.Color(def.shading); shading.isValid()) {
            format.setBackground(shading);
        } else if (def.shadePercent > 0) {
            const int grey = 255 - def.shadePercent * 255 / 10000;
            format.setBackground(QColor(grey, grey, grey));
        }
    }

    void WriteCell(QTextTableCell& cell, const Cell& content) {
        m_cursor = cell.firstCursorPosition();
        m_freshBlock = true;
        for (const Paragraph& paragraph : content.paragraphs)
            WriteParagraph(paragraph);
    }

    void AppendCell(QTextTable* table, int row, int column, const Cell& content) {
        if (content.paragraphs.empty() ||
            (content.paragraphs.size() == 1 && content.paragraphs.front().pieces.empty()))
            return;
        QTextTableCell cell = table->cellAt(row, column);
        m_cursor = cell.lastCursorPosition();
        m_freshBlock = false;
        for (const Paragraph& paragraph : content.paragraphs)
            WriteParagraph(paragraph);
    }

    void EndSection() {
        if (m_sectionNumber == 0) {
            QTextFrameFormat root = m_document.rootFrame()->frameFormat();
            root.setProperty(RichTextProperty::FirstSectionRtf, m_section);
            m_document.rootFrame()->setFrameFormat(root);
        } else if (m_sectionStart >= 0) {
            QTextCursor cursor(m_document.findBlockByNumber(m_sectionStart));
            QTextBlockFormat block = cursor.blockFormat();
            block.setProperty(RichTextProperty::SectionRtf,
                              m_section.isEmpty() ? QByteArrayLiteral("\\sectd ") : m_section);
            cursor.setBlockFormat(block);
        }
        ++m_sectionNumber;
        m_section.clear();
        m_sectionStart = -1;
    }

    QTextDocument& m_document;
    const RtfTokenList& m_tokens;
    RichTextImport::Options m_options;
    RtfDocumentLayout m_layout;
    Groups m_groups{m_tokens, m_layout};
    RtfTextStream m_text{m_tokens};
    std::size_t m_fallbackStart = 0;
    std::size_t m_fallbackEnd = 0;

    Header m_header{m_tokens, m_groups};
    CharacterFormats m_characters{m_header, m_layout};

    std::vector<GroupState> m_stack;
    Paragraph m_paragraph;
    bool m_breakBeforeNext = false;
    bool m_atDocumentEnd = false;
    bool m_lastWasShapePicture = false;
    QByteArray m_fieldInstruction;
    int m_fieldId = 0;
    int m_pictures = 0;
    QHash<QByteArray, QString> m_pictureNames;

    TableRows m_table;

    QTextCursor m_cursor;
    bool m_freshBlock = true;
    int m_emittedBlocks = 0;
    Lists m_lists{m_header.Lists()};

    QByteArray m_section;
    int m_sectionNumber = 0;
    int m_sectionStart = -1;
};

} // namespace

std::unique_ptr<QTextDocument> RichTextImport::Read(const QByteArray& rtf,
                                                    QList<QString>* problems) {
    return Read(rtf, Options(), problems);
}

std::unique_ptr<QTextDocument> RichTextImport::Read(const QByteArray& rtf, const Options& options,
                                                    QList<QString>* problems) {
    auto document = std::make_unique<QTextDocument>();
    ReadInto(*document, rtf, options, problems);
    return document;
}

void RichTextImport::ReadInto(QTextDocument& document, const QByteArray& rtf,
                              const Options& options, QList<QString>* problems) {
    const RtfDocument parsed = RtfDocument::FromTemplateBytes(rtf);
    if (problems)
        for (const RtfProblem& problem : parsed.Problems())
            problems->append(problem.message);
    document.clear();
    Importer(document, parsed, options).Run();
}

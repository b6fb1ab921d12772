#include "richtext/RichTextImport.h"

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextImportCharacterFormats.h"
#include "richtext/RichTextImportDocumentWriter.h"
#include "richtext/RichTextImportFields.h"
#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextImportHeader.h"
#include "richtext/RichTextImportLists.h"
#include "richtext/RichTextImportParagraphFormats.h"
#include "richtext/RichTextImportPictures.h"
#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportTableBuilder.h"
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
        : m_document(document), m_tokens(rtf.Tokens()), m_options(options) {}

    void Run() {
        m_layout = RtfDocumentLayout::Of(m_tokens);
        m_header.Read(m_layout, m_document);
        m_document.setUndoRedoEnabled(false);
        m_writer.Begin();
        GroupState start;
        start.uc = m_layout.uc;
        m_stack.push_back(start);
        m_characters.Reset(m_stack.back().chars);
        Walk(m_layout.bodyBegin, std::min(m_layout.bodyEnd, m_groups.TextEnd()));
        m_atDocumentEnd = true;
        EndParagraph(ParagraphEnd::Paragraph);
        FlushTable();
        m_writer.EndSection();
        m_writer.Finish(m_characters.Format(m_stack.front().chars));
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
            m_writer.AppendToSection(m_groups.GroupBytes(open, groupLast()));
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
            m_writer.AppendToSection(m_groups.GroupBytes(open, groupLast()));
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
            m_writer.EndSection();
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
            m_writer.AppendToSection(m_groups.Bytes(i, i + 1));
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
                m_writer.AppendToSection(m_groups.Bytes(i, i + 1));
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
        m_fields.Mark(format);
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
        const std::optional<QTextImageFormat> format =
            m_pictures.Format(open, last, pict, CurrentFormat(m_stack.back().chars));
        if (!format)
            return false;
        m_paragraph.pieces.push_back({QString(QChar::ObjectReplacementCharacter), *format});
        SkipCharsBefore(last + 1);
        return true;
    }

    // `last` is the field's closing brace, or its last token when the file cuts it off; then
    // the result (or instruction) runs through `last` as well.
    void Field(std::size_t open, std::size_t last) {
        const std::size_t limit = last + 1;
        const Fields::Parts parts = Fields::Find(m_tokens, m_groups, open, limit);
        const std::size_t instOpen = parts.instruction;
        const std::size_t resultOpen = parts.result;
        std::size_t resultClose = limit;
        bool resultHasText = false;
        if (resultOpen != RtfDocumentLayout::kNone) {
            resultClose = m_tokens.MatchingClose(resultOpen, limit);
            SkipCharsBefore(resultOpen);
            resultHasText = m_text.Next(resultClose - 1);
        }
        if (instOpen == RtfDocumentLayout::kNone || !resultHasText || m_fields.IsOpen()) {
            KeepInline(m_groups.GroupBytes(open, last));
            SkipCharsBefore(limit);
            return;
        }
        const std::size_t instClose = std::min(m_tokens.MatchingClose(instOpen, limit), last);
        m_fields.Open(m_groups.GroupBytes(instOpen, instClose));
        // The field's own group state, then the result's: the result is read as body text.
        m_stack.push_back(m_stack.back());
        const std::size_t depth = m_stack.size();
        m_stack.push_back(m_stack.back());
        SkipCharsBefore(resultOpen);
        Walk(resultOpen + 1, resultClose);
        m_stack.resize(depth - 1);
        m_fields.Close();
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
        m_writer.WriteBodyParagraph(paragraph);
    }

    // --- writing into the document ------------------------------------------------------------

    void FlushTable() {
        std::vector<Row> rows = m_table.TakeRows();
        if (rows.empty())
            return;
        m_tableBuilder.Write(rows);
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
    Fields m_fields;
    Pictures m_pictures{m_document, m_tokens, m_groups};

    TableRows m_table;

    DocumentWriter m_writer{m_document, m_header.Lists()};
    TableBuilder m_tableBuilder{m_writer, m_header};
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

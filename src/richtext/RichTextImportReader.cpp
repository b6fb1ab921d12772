/*
 * Drives the RTF-to-QTextDocument import. Run computes the layout, reads the header, then walks
 * the body tokens with a stack of GroupState, where each group copies its parent's state and
 * closing braces pop it. Control words go by concern to character, paragraph, tab or table
 * handling; decoded characters gather as pieces of m_paragraph; EndParagraph hands each paragraph
 * to the current table level or to the writer. Groups that Qt cannot show (headers, unknown
 * destinations, hidden text, unreadable pictures) are stored as raw RTF in kept-object pieces.
 * Fields are read by walking their result recursively. Reading characters is tied to the token
 * walk through SkipCharsBefore and TakeChars.
 */
#include "richtext/RichTextImportReader.h"

#include "richtext/RichTextImportLists.h"
#include "richtext/RichTextImportParagraphFormats.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfDecodedText.h"
#include "rtf/RtfDocument.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace RichTextImportInternal {

namespace {

// Hidden text as RTF, kept unseen in its place. Every character is spelt \uN: a byte would
// be read through the font around the place it is written to, and a symbol font there reads
// "ca" as two symbol characters.
QByteArray EncodeHidden(const QString& text) {
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        // A tab is written as \tab; other control characters are dropped.
        if (unit == u'\t')
            out.append("\\tab ");
        else if (unit >= 0x20)
            out.append("\\u" + QByteArray::number(unit > 0x7FFF ? int(unit) - 0x10000 : int(unit)) +
                       "?");
    }
    return out;
}

// Hidden text is kept as one group from the start of a run of it: its characters come one
// decoded piece after another and go into the group of the run.
constexpr QByteArrayView kHiddenTextStart = "{\\v\\uc1 ";

} // namespace

Reader::Reader(QTextDocument& document, const RtfDocument& rtf,
               const RichTextImportOptions& options)
    : m_document(document), m_tokens(rtf.Tokens()), m_options(options) {}

// Undo is off while the document is built so that no undo history is recorded, then turned back
// on, and the result starts unmodified.
void Reader::Run() {
    m_layout = RtfDocumentLayout::Of(m_tokens);
    m_header.Read(m_layout, m_document);
    m_document.setUndoRedoEnabled(false);
    m_writer.Begin();
    GroupState start;
    start.uc = m_layout.uc;
    m_stack.push_back(start);
    m_characters.Reset(m_stack.back().chars);
    Walk(m_layout.bodyBegin, std::min(m_layout.bodyEnd, m_groups.TextEnd()));
    // Set before the last EndParagraph so a trailing empty paragraph is dropped instead of
    // written.
    m_atDocumentEnd = true;
    EndParagraph(ParagraphEnd::Paragraph);
    // Open table rows are written before the section closes, so a document ending inside a table
    // still outputs it.
    FlushTable();
    m_writer.EndSection();
    m_writer.Finish(m_characters.Format(m_stack.front().chars));
    m_document.setUndoRedoEnabled(true);
    m_document.setModified(false);
}

// Each handler returns or leaves the index of the last token it used, and the loop's ++i moves
// past it.
void Reader::Walk(std::size_t begin, std::size_t end) {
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
            // Never pops the base state, so a stray closing brace cannot empty the stack.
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

// Returns the last token the group consumed: the open token itself for a group walked as body, or
// its closing token for one skipped or kept.
std::size_t Reader::OpenGroup(std::size_t open, std::size_t end) {
    OpenedGroup group;
    group.open = open;
    group.end = end;
    group.destination = m_groups.Destination(open, end, group.starred);
    if (m_stack.back().upr && group.destination != Cw::ud) {
        // The 8-bit twin of an \upr pair: readers show its \ud twin instead, so nothing
        // in it (a field, a picture) is shown or kept.
        return SkipGroup(group);
    }
    if (m_stack.back().tableProps) {
        // A group inside a nested row's definition (a field, a picture) is no part of the
        // table nor of the text: kept, it would come back outside the definition, visible.
        return SkipGroup(group);
    }
    const std::size_t last = OpenDestination(group);
    // kNone means the group is not a special destination, and OpenOtherGroup decides.
    return last != RtfDocumentLayout::kNone ? last : OpenOtherGroup(group);
}

// Handles destinations with their own treatment; any other group returns kNone.
std::size_t Reader::OpenDestination(OpenedGroup& group) {
    const std::size_t open = group.open;
    switch (group.destination) {
    case Cw::header:
    case Cw::headerl:
    case Cw::headerr:
    case Cw::headerf:
    case Cw::footer:
    case Cw::footerl:
    case Cw::footerr:
    case Cw::footerf:
        return KeepGroupWithSection(group);
    case Cw::pntext:
    case Cw::listtext:
    case Cw::nonesttables:
        // Numbers the export writes anew; what a reader without nested tables reads instead.
        return SkipGroup(group);
    case Cw::nesttableprops:
        // The definition of a nested table's row and its end: read as table words.
        PushGroupState();
        // Row words inside the group then apply to the table, and OpenGroup skips any group nested
        // in it.
        m_stack.back().tableProps = true;
        return open;
    case Cw::nonshppict:
        // A \nonshppict right after a shown \shppict is the same picture again; the flag is
        // cleared by any text or kept piece between them.
        if (m_lastWasShapePicture)
            return SkipGroup(group);
        Picture(open, Last(group), open);
        return Last(group);
    case Cw::pn:
        // The \pn group is read into the paragraph state and its characters are then skipped, so
        // its number text never appears as body text.
        ReadPn(open, Last(group));
        return SkipGroup(group);
    case Cw::field:
        Field(open, Last(group));
        return Last(group);
    case Cw::pict:
        Picture(open, Last(group), open);
        return Last(group);
    case Cw::shppict:
        Picture(open, Last(group), m_groups.FindPict(open, Last(group)));
        m_lastWasShapePicture = true;
        return Last(group);
    case Cw::object:
    case Cw::shp: {
        const std::size_t pict = m_groups.FindPict(open, Last(group));
        // A shape or object with a picture that can be shown shows it; otherwise the whole group
        // is kept as raw RTF.
        if (pict != RtfDocumentLayout::kNone && ShowPicture(open, Last(group), pict))
            return Last(group);
        return KeepGroupInline(group);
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
        return RtfDocumentLayout::kNone;
    }
}

std::size_t Reader::OpenOtherGroup(OpenedGroup& group) {
    const std::size_t open = group.open;
    const std::size_t end = group.end;
    // At document level only, a group holding a table the export regenerates is skipped, as it was
    // read with the header.
    if (m_groups.IsTableGroup(open, end) ||
        (m_stack.size() == 1 && m_groups.HoldsRegeneratedTable(open, Last(group), false))) {
        // A table of the header that a writer put after the body's first word: read
        // already, written anew.
        return SkipGroup(group);
    }
    if (m_stack.size() == 1 && m_groups.IsDocumentTable(open, end)) {
        // Tables of the whole document that writers put into the body (theme, style
        // information, data store): kept with the section, not in a paragraph.
        return KeepGroupWithSection(group);
    }
    const Cw destination = group.destination;
    // Starred destinations, field instructions, footnotes and unknown hidden destinations are kept
    // inline as raw RTF, in their place in the paragraph.
    if (group.starred || destination == Cw::fldinst || destination == Cw::footnote ||
        (destination == Cw::None && m_groups.IsHiddenDestination(open, end)))
        return KeepGroupInline(group);
    // Past the depth limit a group is kept as raw bytes instead of being pushed, which bounds the
    // state stack.
    if (m_stack.size() >= std::size_t(m_options.maxGroupDepth))
        return KeepGroupInline(group);
    PushGroupState();
    return open;
}

std::size_t Reader::SkipGroup(OpenedGroup& group) {
    // Consumes every decoded character up to and including the group's last token so TakeChars
    // never emits them later.
    SkipCharsBefore(Last(group) + 1);
    return Last(group);
}

std::size_t Reader::KeepGroupInline(OpenedGroup& group) {
    KeepInline(m_groups.GroupBytes(group.open, Last(group)));
    return SkipGroup(group);
}

std::size_t Reader::KeepGroupWithSection(OpenedGroup& group) {
    m_writer.AppendToSection(m_groups.GroupBytes(group.open, Last(group)));
    return SkipGroup(group);
}

// Computed once per group and cached; a group without its close before the walk's end is taken to
// run to end − 1.
std::size_t Reader::Last(OpenedGroup& group) const {
    if (group.last == RtfDocumentLayout::kNone) {
        const std::size_t close = m_tokens.MatchingClose(group.open, group.end);
        group.last = close < group.end ? close : group.end - 1;
    }
    return group.last;
}

// A child group starts as a copy of its parent's state.
void Reader::PushGroupState() {
    m_stack.push_back(m_stack.back());
    m_stack.back().upr = false;
}

void Reader::Word(std::size_t i, const RtfToken& token) {
    GroupState& group = m_stack.back();
    if (RtfWord(token.word) == RtfWord::w_u) {
        TakeChars(i);
        return;
    }
    if (RtfWord(token.word) == RtfWord::w_uc) {
        group.uc = token.hasParam ? std::clamp(int(token.param), 0, 1 << 16) : 1;
        return;
    }
    const Cw word = WordOf(m_tokens, token);
    // Words are routed by concern; table words go to the table at the paragraph's current nesting
    // level.
    switch (ConcernOf(word)) {
    case WordConcern::Character:
        m_characters.ApplyWord(word, token, group.chars);
        return;
    case WordConcern::Paragraph:
        ParagraphFormats::ApplyWord(word, token, group.para);
        return;
    case WordConcern::TabStop:
        ParagraphFormats::ApplyTabWord(word, token, group.para);
        return;
    case WordConcern::Break:
        BreakWord(i, word);
        return;
    case WordConcern::TableRow:
        Table(TableLevel()).RowWord(word, token);
        return;
    case WordConcern::TableCell:
        Table(TableLevel()).CellWord(word, token);
        return;
    case WordConcern::TableBorder:
        Table(TableLevel()).BorderWord(word, token);
        return;
    default:
        OtherWord(i, token);
        return;
    }
}

void Reader::BreakWord(std::size_t i, Cw word) {
    const GroupState& group = m_stack.back();
    switch (word) {
    case Cw::par:
        // Characters decoded up to and including the break word are consumed first, so none of
        // them is appended after the break.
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
        // A page or column break ends only a paragraph with content, and the next paragraph
        // written carries a page break before it.
        if (HasContent())
            EndParagraph(ParagraphEnd::Paragraph);
        m_breakBeforeNext = true;
        return;
    case Cw::cell:
        SkipCharsBefore(i + 1);
        // In a nested table \cell belongs to a level above 1 and \nestcell ends the cell, so \cell
        // is ignored there.
        if (group.para.nestLevel > 1)
            return;
        EndParagraph(ParagraphEnd::Cell);
        Table(1).EndCell();
        return;
    case Cw::nestcell:
        SkipCharsBefore(i + 1);
        if (group.para.nestLevel <= 1) {
            // A nested cell outside any nested table: its end reads as a tab.
            AppendText(QStringLiteral("\t"), group.chars);
            return;
        }
        EndParagraph(ParagraphEnd::Cell);
        Table(TableLevel()).EndCell();
        return;
    case Cw::nestrow:
        SkipCharsBefore(i + 1);
        if (group.para.nestLevel <= 1)
            return;
        // Tables deeper than the current level are folded into it before the row ends.
        CloseTablesBelow(TableLevel());
        Table(TableLevel()).EndRow();
        return;
    case Cw::row:
        SkipCharsBefore(i + 1);
        if (group.para.nestLevel > 1)
            return;
        CloseTablesBelow(1);
        Table(1).EndRow();
        return;
    case Cw::line:
    case Cw::lbr:
    case Cw::tab:
        // These words stand for characters (line break, tab) and go through the decoded text.
        TakeChars(i);
        return;
    case Cw::sectd:
        m_writer.AppendToSection(m_groups.Bytes(i, i + 1));
        return;
    default:
        return;
    }
}

void Reader::OtherWord(std::size_t i, const RtfToken& token) {
    const RtfWordRole role = RtfWords::Role(RtfWord(token.word));
    if (role == RtfWordRole::Character) {
        TakeChars(i);
        return;
    }
    // A word of the page setup between paragraphs, at the document's level: kept with the
    // section.
    // Words inside a row definition are the row's (readers ignore page setup there).
    if (m_stack.size() == 1 && !HasContent() && !Table(1).InRowDefinition()) {
        const QByteArrayView name = m_tokens.Name(token);
        // References to fonts, colours, styles or lists and body-start words are not copied with
        // the section.
        if (!IsDroppedWord(name) && role != RtfWordRole::BodyStart &&
            role != RtfWordRole::FontRef && role != RtfWordRole::ColorRef &&
            role != RtfWordRole::StyleRef && role != RtfWordRole::ListRef)
            m_writer.AppendToSection(m_groups.Bytes(i, i + 1));
    }
}

// Takes every pending decoded character whose source lies before the given token; token 0 takes
// none.
void Reader::SkipCharsBefore(std::size_t token) {
    while (token > 0 && m_text.Next(token - 1))
        m_text.Take();
}

void Reader::TakeChars(std::size_t token) {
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
    qsizetype start = 0;
    // A paragraph end among the decoded characters splits the text and ends the paragraph at that
    // point.
    for (qsizetype k = 0; k < chars.size(); ++k) {
        if (chars[k] == RtfTextView::kParagraphEnd) {
            AppendShownText(chars.mid(start, k - start));
            start = k + 1;
            EndParagraph(ParagraphEnd::Paragraph);
        }
    }
    AppendShownText(chars.mid(start));
}

void Reader::AppendShownText(QString chars) {
    // Characters no RTF writer can spell (control characters, DEL) are not text, in whichever
    // paragraph they stand; an object character of the file's own would pass for a kept piece.
    chars.removeIf(
        [](QChar ch) { return (ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7F; });
    // U+FFFC marks kept objects among the pieces, so a real one in the text is replaced with
    // U+FFFD.
    chars.replace(QChar::ObjectReplacementCharacter, QChar::ReplacementCharacter);
    AppendText(chars, m_stack.back().chars);
}

QTextCharFormat Reader::CurrentFormat(const CharState& c) {
    QTextCharFormat format = m_characters.Format(c);
    m_fields.Mark(format);
    return format;
}

void Reader::AppendText(const QString& text, const CharState& c) {
    if (text.isEmpty())
        return;
    // Any text ends a row definition at every nesting level.
    for (TableRows& table : m_tables)
        table.LeaveRowDefinition();
    if (c.hidden) {
        // Hidden text has no place in Qt: kept unseen in its place. Its \\u words carry one
        // fallback character, whatever \\uc the document around it gives.
        const QByteArray encoded = EncodeHidden(text);
        // When the previous piece is not an open hidden run of the same format, an empty kept
        // object is added and its run started; the bytes are set when the paragraph ends.
        if (!ExtendHiddenText(encoded)) {
            KeepInline({});
            m_paragraph.pieces.back().hiddenRun = kHiddenTextStart.toByteArray() + encoded;
        }
        return;
    }
    const QTextCharFormat format = CurrentFormat(c);
    // Text joins the last piece when the formats are equal and that piece is plain text, never a
    // picture or kept object.
    if (!m_paragraph.pieces.empty() && m_paragraph.pieces.back().format == format &&
        !m_paragraph.pieces.back().format.isImageFormat() &&
        m_paragraph.pieces.back().format.objectType() == QTextFormat::NoObject)
        m_paragraph.pieces.back().text += text;
    else
        m_paragraph.pieces.push_back({text, format});
    m_lastWasShapePicture = false;
}

// Extends the open hidden run only when the current format, once marked as a kept object with the
// same bytes, equals the run's.
bool Reader::ExtendHiddenText(const QByteArray& encoded) {
    if (m_paragraph.pieces.empty() || m_paragraph.pieces.back().hiddenRun.isEmpty())
        return false;
    Piece& last = m_paragraph.pieces.back();
    QTextCharFormat format = CurrentFormat(m_stack.back().chars);
    format.setObjectType(RichTextProperty::KeptObject);
    format.setProperty(RichTextProperty::KeptRtf, last.format.property(RichTextProperty::KeptRtf));
    if (format != last.format)
        return false;
    last.hiddenRun += encoded;
    return true;
}

void Reader::CloseHiddenRuns(Paragraph& paragraph) {
    for (Piece& piece : paragraph.pieces)
        if (!piece.hiddenRun.isEmpty()) {
            piece.format.setProperty(RichTextProperty::KeptRtf, piece.hiddenRun + '}');
            piece.hiddenRun.clear();
        }
}

// A kept piece is one U+FFFC carrying the RTF bytes and the current character format.
void Reader::KeepInline(const QByteArray& rtf) {
    QTextCharFormat format = CurrentFormat(m_stack.back().chars);
    format.setObjectType(RichTextProperty::KeptObject);
    format.setProperty(RichTextProperty::KeptRtf, rtf);
    m_paragraph.pieces.push_back({QString(QChar::ObjectReplacementCharacter), format});
    m_lastWasShapePicture = false;
}

void Reader::Picture(std::size_t open, std::size_t last, std::size_t pict) {
    if (pict == RtfDocumentLayout::kNone || !ShowPicture(open, last, pict))
        KeepInline(m_groups.GroupBytes(open, last));
    // Characters are skipped in both cases, so nothing in the picture group is read as text.
    SkipCharsBefore(last + 1);
}

bool Reader::ShowPicture(std::size_t open, std::size_t last, std::size_t pict) {
    const std::optional<QTextImageFormat> format =
        m_pictures.Format(open, last, pict, CurrentFormat(m_stack.back().chars));
    if (!format)
        return false;
    m_paragraph.pieces.push_back({QString(QChar::ObjectReplacementCharacter), *format});
    SkipCharsBefore(last + 1);
    return true;
}

void Reader::Field(std::size_t open, std::size_t last) {
    const std::size_t limit = last + 1;
    const Fields::Parts parts = Fields::Find(m_tokens, m_groups, open, limit);
    const std::size_t instOpen = parts.instruction;
    const std::size_t resultOpen = parts.result;
    std::size_t resultClose = limit;
    bool resultHasText = false;
    if (resultOpen != RtfDocumentLayout::kNone) {
        resultClose = m_tokens.MatchingClose(resultOpen, limit);
        SkipCharsBefore(resultOpen);
        // A field is shown only if its result group yields decoded text.
        resultHasText = m_text.Next(resultClose - 1);
    }
    // A field without an instruction, with an empty result, or nested inside an open field is kept
    // whole as raw RTF.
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
    // Dropping back to depth − 1 removes both pushed states and any that unbalanced groups in the
    // result left behind.
    m_stack.resize(depth - 1);
    m_fields.Close();
    SkipCharsBefore(limit);
}

void Reader::ReadPn(std::size_t open, std::size_t last) {
    ParaState& p = m_stack.back().para;
    p.hasPn = true;
    p.pn = Lists::ReadPn(m_tokens, open, last, m_header.Fonts());
}

bool Reader::ShowsNothing(const Paragraph& paragraph) {
    // An empty paragraph also counts as showing nothing.
    return std::all_of(paragraph.pieces.begin(), paragraph.pieces.end(), [](const Piece& piece) {
        return piece.format.objectType() == RichTextProperty::KeptObject;
    });
}

void Reader::EndParagraph(ParagraphEnd end) {
    const bool cellEnd = end == ParagraphEnd::Cell;
    for (TableRows& table : m_tables)
        table.LeaveRowDefinition();
    const GroupState& group = m_stack.back();
    const ParaState& p = group.para;
    Paragraph paragraph = std::move(m_paragraph);
    m_paragraph = Paragraph();
    CloseHiddenRuns(paragraph);
    // A non-cell paragraph with no pieces at the document's end is dropped, so a final \par adds
    // no empty paragraph.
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
    // A section end always takes the paragraph out of a table; a cell end always puts it in one.
    paragraph.inTable = end != ParagraphEnd::Section && (p.inTable || cellEnd);
    // A hidden paragraph mark outside a table makes the paragraph hidden if it only holds kept
    // objects.
    if (group.chars.hidden && !paragraph.inTable && ShowsNothing(paragraph))
        paragraph.block.setProperty(RichTextProperty::HiddenParagraph, true);
    if (paragraph.inTable) {
        const int level = TableLevel();
        CloseTablesBelow(level);
        Table(level).AddParagraph(std::move(paragraph));
        return;
    }
    // Pending table rows are written before the body paragraph so the output keeps the order of
    // the source.
    FlushTable();
    m_writer.WriteBodyParagraph(paragraph);
}

void Reader::FlushTable() {
    CloseTablesBelow(1);
    // Nested levels are folded into level 1 first, so the builder receives the whole table.
    std::vector<Row> rows = Table(1).TakeRows();
    if (rows.empty())
        return;
    m_tableBuilder.Write(rows);
}

// Levels are counted from 1 and created on demand; level must be at least 1.
TableRows& Reader::Table(int level) {
    while (int(m_tables.size()) < level)
        m_tables.emplace_back();
    return m_tables[std::size_t(level - 1)];
}

int Reader::TableLevel() const {
    const ParaState& p = m_stack.back().para;
    // nestLevel 0, outside any table, is read as level 1.
    return std::clamp(p.nestLevel, 1, kMaxTableNesting);
}

void Reader::CloseTablesBelow(int level) {
    // Folds from the innermost level outward: with three levels and level 1, level 3's rows become
    // a table in level 2, then level 2's rows a table in level 1.
    for (int deeper = int(m_tables.size()); deeper > std::max(level, 1); --deeper) {
        std::vector<Row> rows = Table(deeper).TakeRows();
        if (!rows.empty())
            Table(deeper - 1).AddTable(std::move(rows));
    }
}

} // namespace RichTextImportInternal

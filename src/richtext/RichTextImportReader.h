#pragma once

#include "richtext/RichTextImport.h"
#include "richtext/RichTextImportCharacterFormats.h"
#include "richtext/RichTextImportDocumentWriter.h"
#include "richtext/RichTextImportFields.h"
#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextImportHeader.h"
#include "richtext/RichTextImportPictures.h"
#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportTableBuilder.h"
#include "richtext/RichTextImportTableRows.h"
#include "richtext/RichTextImportWords.h"
#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfTextDecoder.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

#include <cstddef>
#include <deque>
#include <vector>

class QTextDocument;
class RtfDocument;
class RtfTokenList;

namespace RichTextImportInternal {

// Reads an RTF document into a QTextDocument in one walk over the body's tokens: a state for
// each group, each word read by the concern it belongs to (RichTextImportWords), each
// destination group shown, kept whole or passed over where it opens, and each paragraph and
// table handed to the DocumentWriter as it ends.
class Reader {
public:
    Reader(QTextDocument& document, const RtfDocument& rtf, const RichTextImportOptions& options);

    void Run();

private:
    // A group being opened. Its end is looked for only when the group is taken whole: a
    // formatting group is walked, and looking ahead for each of deeply nested groups would
    // cost the depth times the length.
    struct OpenedGroup {
        std::size_t open = 0;
        std::size_t end = 0; // of the walk
        Cw destination = Cw::None;
        bool starred = false;
        std::size_t last = RtfDocumentLayout::kNone; // found by Last()
    };

    void Walk(std::size_t begin, std::size_t end);

    // Each returns the last token handled.
    std::size_t OpenGroup(std::size_t open, std::size_t end);
    // RtfDocumentLayout::kNone when the group is no destination of those taken whole.
    std::size_t OpenDestination(OpenedGroup& group);
    std::size_t OpenOtherGroup(OpenedGroup& group);
    std::size_t SkipGroup(OpenedGroup& group);
    std::size_t KeepGroupInline(OpenedGroup& group);
    std::size_t KeepGroupWithSection(OpenedGroup& group);
    // The group's closing brace, or the walk's last token when the file cuts the group off.
    std::size_t Last(OpenedGroup& group) const;
    void PushGroupState();

    void Word(std::size_t i, const RtfToken& token);
    void BreakWord(std::size_t i, Cw word);
    void OtherWord(std::size_t i, const RtfToken& token);

    void SkipCharsBefore(std::size_t token);
    void TakeChars(std::size_t token);
    // Decoded characters as the document shows them.
    void AppendShownText(QString chars);
    QTextCharFormat CurrentFormat(const CharState& c);
    void AppendText(const QString& text, const CharState& c);
    // Hidden text right after hidden text of the same format goes on in the run kept for it.
    bool ExtendHiddenText(const QByteArray& encoded);
    static void CloseHiddenRuns(Paragraph& paragraph);
    // A piece Qt cannot show, kept in its place as an object character and written back.
    void KeepInline(const QByteArray& rtf);
    bool HasContent() const { return !m_paragraph.pieces.empty(); }

    void Picture(std::size_t open, std::size_t last, std::size_t pict);
    bool ShowPicture(std::size_t open, std::size_t last, std::size_t pict);
    // `last` is the field's closing brace, or its last token when the file cuts it off; then
    // the result (or instruction) runs through `last` as well.
    void Field(std::size_t open, std::size_t last);
    void ReadPn(std::size_t open, std::size_t last);

    // A section break ends a paragraph outside any table: a cell cannot hold one, and written
    // back after a table it needs a paragraph of its own to stand on.
    void EndParagraph(ParagraphEnd end);
    // No text and no picture: nothing but pieces kept unseen.
    static bool ShowsNothing(const Paragraph& paragraph);
    void FlushTable();

    // The tables being read, one per level of nesting: [0] the body's, [1] one in its cell...
    // The level of table words and of a paragraph in a table is its \itap.
    TableRows& Table(int level);
    int TableLevel() const;
    // The tables nested deeper than `level` end and go into the cell of the table around each.
    void CloseTablesBelow(int level);

    QTextDocument& m_document;
    const RtfTokenList& m_tokens;
    RichTextImportOptions m_options;
    RtfDocumentLayout m_layout;
    Groups m_groups{m_tokens, m_layout};
    RtfTextStream m_text{m_tokens};
    // The tokens of the last \uN character's fallback, which are not read again.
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

    std::deque<TableRows> m_tables = std::deque<TableRows>(1);

    DocumentWriter m_writer{m_document, m_header.Lists()};
    TableBuilder m_tableBuilder{m_writer, m_header};
};

} // namespace RichTextImportInternal

/*
 * Reads the RTF header into fonts, colours and lists, and stores on the root frame what the export
 * needs to write the header back. Read runs three steps in a fixed order. First, tables a writer
 * placed at the start of the body are added to the layout. Next, the tables are parsed from the
 * layout's spans. Last, the raw table groups and the remaining header words are copied onto the
 * root frame format. Color, Fonts and Lists are only meaningful after Read has run.
 */
#include "richtext/RichTextImportHeader.h"

#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfTableReader.h"
#include "rtf/RtfTokenList.h"

#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace RichTextImportInternal {

// The order matters: ReadTables uses only the spans in the layout, so spans found in the body must
// be filled in first, and KeepOnRootFrame copies those same spans.
void Header::Read(RtfDocumentLayout& layout, QTextDocument& document) {
    FindTablesInBody(layout);
    ReadTables(layout);
    KeepOnRootFrame(layout, document);
}

// Index 0 is rejected along with negative and out-of-range indexes, so \cf0 and \cf99 in a
// five-entry table both give an invalid QColor.
QColor Header::Color(int index) const {
    return index > 0 && std::size_t(index) < m_colors.size() ? m_colors[std::size_t(index)]
                                                             : QColor();
}

// Scans the top-level groups of the body from bodyBegin and fills each table span that the header
// left empty.
void Header::FindTablesInBody(RtfDocumentLayout& layout) const {
    // Clamped to the token count so a layout whose bodyEnd is past the list cannot index out of
    // range.
    const std::size_t end = std::min(layout.bodyEnd, m_tokens.size());
    for (std::size_t i = layout.bodyBegin; i < end; ++i) {
        // Only before the first text or paragraph: a table group further on is a piece of
        // the text, kept in its place.
        const RtfToken& token = m_tokens[i];
        if ((token.kind == RtfTokenKind::Text && !m_tokens.Bytes(token).trimmed().isEmpty()) ||
            (token.kind == RtfTokenKind::ControlWord && m_tokens.Name(token) == "par"))
            break;
        // Plain words such as \fs or \b before the first text are passed over; only groups can be
        // tables.
        if (token.kind != RtfTokenKind::GroupOpen)
            continue;
        const std::size_t close = m_tokens.MatchingClose(i, end);
        // A leading \* is skipped so that "{\*\listtable ...}" is matched by its word just like
        // "{\fonttbl ...}".
        std::size_t word = i + 1;
        if (word < close && m_tokens[word].kind == RtfTokenKind::ControlSymbol &&
            m_tokens[word].param == '*')
            ++word;
        if (word < close && m_tokens[word].kind == RtfTokenKind::ControlWord) {
            const QByteArrayView name = m_tokens.Name(m_tokens[word]);
            const struct {
                const char* name;
                RtfTable table;
            } tables[] = {{"fonttbl", RtfTable::Fonts},
                          {"colortbl", RtfTable::Colors},
                          {"listtable", RtfTable::Lists},
                          {"listoverridetable", RtfTable::ListOverrides}};
            for (const auto& known : tables) {
                RtfDocumentLayout::Span& span = layout.tables[std::size_t(known.table)];
                // The first group of each kind wins, since a span already set by the header or an
                // earlier group is kept; a group that does not close inside the body is never
                // taken.
                if (name == known.name && span.open == RtfDocumentLayout::kNone && close < end)
                    span = {i, close};
            }
        }
        // Jumps to the group's close, so groups nested inside it are not scanned as tables of
        // their own.
        i = close;
    }
}

// Fonts are read first because both the list table and, through fonts, the code page it uses
// depend on them.
void Header::ReadTables(const RtfDocumentLayout& layout) {
    const auto& span = [&](RtfTable table) { return layout.tables[std::size_t(table)]; };
    m_fonts = RichTextFonts::Read(m_tokens, span(RtfTable::Fonts), layout.codePage);
    // Colours are pushed in table order, so m_colors[n] is entry n of \colortbl and entry 0 is the
    // automatic colour that Color refuses.
    for (const QByteArray& color : RtfTableReader::Colors(m_tokens, span(RtfTable::Colors)))
        m_colors.push_back(RichTextFonts::ParseColor(color));
    m_lists.Read(m_tokens, span(RtfTable::Lists), span(RtfTable::ListOverrides), m_fonts);
}

void Header::KeepOnRootFrame(const RtfDocumentLayout& layout, QTextDocument& document) const {
    const auto& span = [&](RtfTable table) { return layout.tables[std::size_t(table)]; };
    // frameFormat returns a copy, which is edited here and written back at the end; without
    // setFrameFormat none of these properties would reach the document.
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    const RtfDocumentLayout::Span fonts = span(RtfTable::Fonts);
    // Kept only when both ends are known; the end bound close + 1 makes the copied bytes include
    // the group's closing brace.
    if (fonts.open != RtfDocumentLayout::kNone && fonts.close != RtfDocumentLayout::kNone)
        root.setProperty(RichTextProperty::OriginalFontTable,
                         m_groups.Bytes(fonts.open, fonts.close + 1));
    const RtfDocumentLayout::Span colors = span(RtfTable::Colors);
    if (colors.open != RtfDocumentLayout::kNone && colors.close != RtfDocumentLayout::kNone)
        root.setProperty(RichTextProperty::OriginalColorTable,
                         m_groups.Bytes(colors.open, colors.close + 1));
    root.setProperty(RichTextProperty::DefaultFont, layout.defaultFont);
    root.setProperty(RichTextProperty::UnicodeSkip, layout.uc);
    root.setProperty(RichTextProperty::OriginalCodePage, layout.codePage);
    // Set on every import, even as an empty array, so the export always finds the property.
    root.setProperty(RichTextProperty::DocumentHeaderRtf, KeptWords(layout));
    document.rootFrame()->setFrameFormat(root);
}

// Collects the header's tokens that the export does not regenerate itself, as raw RTF bytes.
QByteArray Header::KeptWords(const RtfDocumentLayout& layout) const {
    QByteArray kept;
    // With a root group, token 0 is the document's opening brace and is skipped.
    const std::size_t begin = layout.hasRoot ? 1 : 0;
    const std::size_t end = std::min(layout.bodyBegin, m_tokens.size());
    for (std::size_t i = begin; i < end; ++i) {
        const RtfToken& token = m_tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            // A header group is copied whole unless it holds a table the export writes anew, such
            // as the font or colour table.
            const std::size_t close = m_tokens.MatchingClose(i, end);
            if (!m_groups.HoldsRegeneratedTable(i, close))
                m_tokens.AppendBytesTo(kept, i, std::min(close + 1, end));
            i = close;
            continue;
        }
        if (token.kind == RtfTokenKind::ControlWord) {
            const QByteArrayView name = m_tokens.Name(token);
            if (name == "rtf" || name == "ansi" || name == "ansicpg" || name == "deff" ||
                name == "uc" || name == "mac" || name == "pc" || name == "pca")
                continue;
            m_tokens.AppendBytesTo(kept, i, i + 1);
            continue;
        }
        // Control symbols and binary data are kept; plain text and stray closing braces at header
        // level are dropped.
        if (token.kind == RtfTokenKind::ControlSymbol || token.kind == RtfTokenKind::Binary)
            m_tokens.AppendBytesTo(kept, i, i + 1);
    }
    return kept;
}

} // namespace RichTextImportInternal

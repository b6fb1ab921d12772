#pragma once

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextListTable.h"
#include "rtf/RtfDocumentLayout.h"

#include <QColor>

#include <vector>

class QTextDocument;
class RtfTokenList;

namespace RichTextImportInternal {

class Groups;

// The document's header as the import reads it: its font, colour and list tables, and, on the
// document's root frame, what the export needs to write the header back.
class Header {
public:
    Header(const RtfTokenList& tokens, const Groups& groups) : m_tokens(tokens), m_groups(groups) {}

    // Completes the layout with the tables a writer put into the body, then reads them.
    void Read(RtfDocumentLayout& layout, QTextDocument& document);

    const RichTextFonts& Fonts() const { return m_fonts; }
    const RichTextListTable& Lists() const { return m_lists; }
    // The colour of a colour table entry; invalid for the automatic colour (0) and for an
    // entry the table does not have.
    QColor Color(int index) const;

private:
    // Some writers start the body (with a \fs or \b) before their tables; their tables are
    // looked for among the document's groups.
    void FindTablesInBody(RtfDocumentLayout& layout) const;
    void ReadTables(const RtfDocumentLayout& layout);
    void KeepOnRootFrame(const RtfDocumentLayout& layout, QTextDocument& document) const;
    // The header's own groups and words, less what the export writes itself.
    QByteArray KeptWords(const RtfDocumentLayout& layout) const;

    const RtfTokenList& m_tokens;
    const Groups& m_groups;
    RichTextFonts m_fonts;
    std::vector<QColor> m_colors;
    RichTextListTable m_lists;
};

} // namespace RichTextImportInternal

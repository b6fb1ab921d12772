#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <vector>

class RtfNumberMaps;
class RtfTokenList;

// Paragraph numbering written the old way, with a {\*\pn ...} group in each numbered paragraph
// and no list table. LibreOffice counts all such numbered paragraphs of a document as one list,
// so the numbers of a later letter would go on from the letter before; a list of the list
// table, named by \ls after the group (which readers of lists follow in place of the group),
// numbers a letter's paragraphs from its start again.
class RtfLegacyNumbering {
public:
    struct Group {
        std::size_t open = 0;  // its "{"
        std::size_t close = 0; // its "}"
    };

    // The numbering groups ({\*\pn\pnlvlbody ...}) of the body, in order; none when the body
    // names lists by \ls already.
    static std::vector<Group> NumberedGroups(const RtfTokenList& tokens,
                                             const RtfDocumentLayout& layout);
    // The list level that numbers as the group does: kind, first number, text before and after
    // the number, alignment, the number's font and look, the indents, with the output's numbers
    // of fonts and colours.
    static QByteArray ListLevel(const RtfTokenList& tokens, const Group& group,
                                const RtfNumberMaps& maps);
};

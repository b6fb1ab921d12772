/*
 * Finds the instruction and result groups of an RTF field, and carries an open field's instruction
 * onto the character formats of its result text. Open and Close bracket the result, and each Open
 * gives the field a new id.
 */
#include "richtext/RichTextImportFields.h"

#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfTokenList.h"

#include <QTextCharFormat>

namespace RichTextImportInternal {

Fields::Parts Fields::Find(const RtfTokenList& tokens, const Groups& groups, std::size_t open,
                           std::size_t limit) {
    Parts parts;
    for (std::size_t i = open + 1; i < limit; ++i) {
        if (tokens[i].kind != RtfTokenKind::GroupOpen)
            continue;
        bool starred = false;
        const Cw destination = groups.Destination(i, limit, starred);
        const std::size_t close = tokens.MatchingClose(i, limit);
        // Only the first group of each kind is taken. i jumps to each group's close, so groups
        // nested inside are not searched.
        if (destination == Cw::fldinst && parts.instruction == RtfDocumentLayout::kNone)
            parts.instruction = i;
        else if (destination == Cw::fldrslt && parts.result == RtfDocumentLayout::kNone)
            parts.result = i;
        i = close;
    }
    return parts;
}

void Fields::Open(const QByteArray& instruction) {
    m_instruction = instruction;
    ++m_id;
}

void Fields::Mark(QTextCharFormat& format) const {
    if (!IsOpen())
        return;
    format.setProperty(RichTextProperty::FieldInstruction, m_instruction);
    format.setProperty(RichTextProperty::FieldId, m_id);
}

} // namespace RichTextImportInternal

#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <cstddef>

class QTextCharFormat;
class RtfTokenList;

namespace RichTextImportInternal {

class Groups;

// Fields: a field whose result has text shows its result, and the text of the result carries
// the field's instruction along (RichTextProperty::FieldInstruction) to be written back
// around it. One field at a time: a field inside a result is kept whole.
class Fields {
public:
    struct Parts {
        std::size_t instruction = RtfDocumentLayout::kNone; // the \fldinst group
        std::size_t result = RtfDocumentLayout::kNone;      // the \fldrslt group
    };
    // The first instruction and result groups of the field group opened at open.
    static Parts Find(const RtfTokenList& tokens, const Groups& groups, std::size_t open,
                      std::size_t limit);

    // A field's result is being read.
    bool IsOpen() const { return !m_instruction.isEmpty(); }
    // instruction: the whole "{\*\fldinst ...}" group.
    void Open(const QByteArray& instruction);
    void Close() { m_instruction.clear(); }
    // Marks text of the open field's result as that field's.
    void Mark(QTextCharFormat& format) const;

private:
    QByteArray m_instruction;
    // Tells apart two neighbouring fields with the same instruction.
    int m_id = 0;
};

} // namespace RichTextImportInternal

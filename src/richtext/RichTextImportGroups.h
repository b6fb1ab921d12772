#pragma once

#include "richtext/RichTextImportWords.h"
#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <cstddef>

class RtfTokenList;

namespace RichTextImportInternal {

// The groups of the document as readers find them: the destination a group names, which
// groups hold the tables the export writes anew, and the bytes of a group kept whole.
// Indexes are those of the token list; `end` bounds a search, `last` is a group's last token.
class Groups {
public:
    Groups(const RtfTokenList& tokens, const RtfDocumentLayout& layout)
        : m_tokens(tokens), m_layout(layout) {}

    // Where the text ends for the decoder: at the close of the first group at the outermost
    // level, which is the document's group (in bytes without "{\rtf", whatever group comes
    // first). Nothing after it is shown, so nothing after it is kept either.
    std::size_t TextEnd() const;

    QByteArray Bytes(std::size_t first, std::size_t end) const;
    // A group taken whole; a group the file leaves open (its end cut off) is closed, so that
    // writing it back cannot swallow what the export writes after it.
    // A backslash the file ends with is dropped: before the added brace it would escape it.
    QByteArray GroupBytes(std::size_t open, std::size_t last) const;

    Cw WordAt(std::size_t i) const;
    // The index of the first word of the group opened at open, after blanks and line ends and
    // a "\*" (then starred), as readers find a destination; `end` when the group starts with
    // anything else.
    std::size_t FirstWord(std::size_t open, std::size_t end, bool& starred) const;
    // The destination of the group opened at open: its first word.
    Cw Destination(std::size_t open, std::size_t end, bool& starred) const;

    // The group holds a table the export writes anew (also inside an \upr pair).
    // In the header any table group counts (an \upr pair holds one); in the body only the
    // tables found, so that a kept piece that happens to be a table group stays.
    bool HoldsRegeneratedTable(std::size_t open, std::size_t close, bool byName = true) const;
    // A font, colour or list table anywhere in the body: written back, it would take the place
    // of the tables the export writes (its numbers would name other fonts); it is dropped.
    bool IsTableGroup(std::size_t open, std::size_t end) const;
    // Tables of the whole document that writers put into the body (theme, style information,
    // data store).
    bool IsDocumentTable(std::size_t open, std::size_t end) const;
    // A destination the engine knows as one whose text is never shown.
    bool IsHiddenDestination(std::size_t open, std::size_t end) const;
    // The first \pict group inside the group, kNone when there is none.
    std::size_t FindPict(std::size_t open, std::size_t last) const;

private:
    std::size_t SkipBlanks(std::size_t i, std::size_t end) const;

    const RtfTokenList& m_tokens;
    const RtfDocumentLayout& m_layout;
};

} // namespace RichTextImportInternal

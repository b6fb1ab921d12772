#pragma once

#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportWords.h"

#include <QTextCharFormat>

#include <map>

struct RtfDocumentLayout;

namespace RichTextImportInternal {

class Header;

// Character formatting: the words that set it, and the Qt format of what they set.
class CharacterFormats {
public:
    CharacterFormats(const Header& header, const RtfDocumentLayout& layout)
        : m_header(header), m_layout(layout) {}

    // What \plain leaves: the document's default font and nothing else.
    void Reset(CharState& c) const;
    // A word of WordConcern::Character.
    void ApplyWord(Cw word, const RtfToken& token, CharState& c) const;
    // The format of the state's text; each distinct state is made into a format once.
    QTextCharFormat Format(const CharState& c);

private:
    QTextCharFormat Make(const CharState& c) const;

    const Header& m_header;
    const RtfDocumentLayout& m_layout;
    std::map<CharState, QTextCharFormat> m_formats;
};

} // namespace RichTextImportInternal

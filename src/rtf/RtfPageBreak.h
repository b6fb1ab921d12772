#pragma once

#include "rtf/RtfTokenEditor.h"

#include <optional>

class RtfTokenList;

// Where \pagebb goes among the properties of the first paragraph of a document's body.
class RtfPageBreak {
public:
    // first: where the first character of the body is spelt; paragraphEnd: the token that ends
    // the first paragraph (none when the document's group ends it). The place is in front of
    // the character, or in front of the outermost group around it that does not also hold the
    // paragraph's end, and behind any \pard that would reset it.
    static RtfTokenPosition Place(const RtfTokenList& tokens, RtfTokenPosition first,
                                  std::optional<std::uint32_t> paragraphEnd);
};

#pragma once

#include "rtf/RtfTokenEditor.h"

#include <QByteArray>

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
    // What goes right behind the first paragraph's end so that the page break stays with that
    // paragraph: paragraph properties last until \pard, and readers do not all take \pagebb0,
    // so it is \pard and again every paragraph property in force at the end but \pagebb.
    static QByteArray ResetAfter(const RtfTokenList& tokens, std::uint32_t paragraphEnd);
};

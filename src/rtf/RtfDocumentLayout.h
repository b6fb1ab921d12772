#pragma once

#include <array>
#include <cstddef>
#include <limits>

class RtfTokenList;

// The tables of a document's header that documents joined into one must share.
enum class RtfTable { Fonts, Colors, Styles, Lists, ListOverrides };
inline constexpr std::size_t kRtfTableCount = 5;

// The parts of a document, as token indices: its group, the header (everything before the
// first paragraph, character or section word or text), the body, and the header's tables.
struct RtfDocumentLayout {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct Span {
        std::size_t open = kNone;  // the table's "{"
        std::size_t close = kNone; // its "}"
    };

    bool hasRoot = false; // starts with "{\rtf"
    std::size_t bodyBegin = 0;
    std::size_t bodyEnd = 0;  // the document group's "}", or the end of a cut file
    int openAtEnd = 0;        // groups of the body a cut file leaves open
    bool strayCloses = false; // a document without its own group closes more than it opens
    std::array<Span, kRtfTableCount> tables;
    int uc = 1;           // \uc in force when the body starts
    int defaultFont = -1; // \deff, -1 when not given
    int codePage = 1252;  // \ansicpg

    static RtfDocumentLayout Of(const RtfTokenList& tokens);
};

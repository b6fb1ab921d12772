#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <array>

class RtfTokenList;

// What makes a document joined into an output print on its own terms: the output's section
// properties and page headers are those of its first document, and a section without its own
// inherits the previous one's. So every later document opens a section that says all of its
// page setup, restarts the page numbers, and has a page header and footer of each kind an
// earlier document had (an empty one where it has none).
class RtfLetterSection {
public:
    // The kinds of page headers and footers, as bits.
    enum Kind : unsigned {
        Header = 1,
        HeaderLeft = 2,
        HeaderRight = 4,
        HeaderFirst = 8,
        Footer = 16,
        FooterLeft = 32,
        FooterRight = 64,
        FooterFirst = 128,
    };

    static constexpr std::size_t kSetupWordCount = 14;

    static RtfLetterSection Of(const RtfTokenList& tokens, const RtfDocumentLayout& layout);

    // The document's page setup (paper, orientation, margins, gutter, header and footer
    // distances, title page, columns) as section words, in a section after one of `first`, the
    // output's first document, whose setup is the output's default: every word either of
    // them gives, the reader's default where this one gives none.
    QByteArray PageSetupAfter(const RtfLetterSection& first) const;
    // The number its pages start from.
    int FirstPageNumber() const { return m_firstPageNumber; }
    // The kinds of page headers and footers its body has.
    unsigned Kinds() const { return m_kinds; }
    // Empty page headers and footers of the kinds in `used` this document lacks.
    QByteArray EmptyHeaders(unsigned used) const;

private:
    static constexpr int kNotGiven = -2;
    std::array<int, kSetupWordCount> m_values{}; // of the page setup words, kNotGiven when absent
    int m_firstPageNumber = 1;
    unsigned m_kinds = 0;
};

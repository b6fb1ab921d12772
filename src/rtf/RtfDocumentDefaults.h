#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <array>

class RtfTokenList;

// The paragraph and character properties a document's header gives every paragraph
// (\*\defpap, \*\defchp): spacing, indents, alignment and font size. Readers hand them down to
// every style that is based on no other. In an output they are the first document's, so a
// later document's own styles must say where its defaults differ from the output's.
class RtfDocumentDefaults {
public:
    static constexpr std::size_t kPropertyCount = 9;

    RtfDocumentDefaults() { m_values.fill(kNotGiven); }
    // Those the header gives; none (the reader's) where it gives none.
    static RtfDocumentDefaults Of(const RtfTokenList& tokens, const RtfDocumentLayout& layout);

    // The property words of tokens [first, end) (a style's entry) given over these.
    void Add(const RtfTokenList& tokens, std::size_t first, std::size_t end);

    // The words that give this document's defaults where those of `output` would give others
    // (empty where they agree).
    QByteArray WordsUnder(const RtfDocumentDefaults& output) const;

private:
    void Read(const RtfTokenList& tokens, std::size_t index);

    static constexpr int kNotGiven = -1;
    // Of each property its value (alignment as the index of its word), kNotGiven when the
    // document leaves it to the reader.
    std::array<int, kPropertyCount> m_values{};
};

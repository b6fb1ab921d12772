#pragma once

#include <cstddef>

// Tells, for byte offsets of an XML text given in rising order, whether each lies inside a
// comment, a CDATA section, a processing instruction or a document type declaration: there
// "&#...;" is plain text, elsewhere it is a character reference. It walks the text once
// however many offsets are asked about, and only as far as the last one.
class XmlMarkupScan {
public:
    XmlMarkupScan(const char* data, size_t size) : m_data(data), m_size(size) {}

    // Offsets must not decrease from one call to the next.
    bool InsideMarkup(size_t offset);

private:
    // The end (one past) of the comment, CDATA section, processing instruction or
    // declaration that starts with the "<" at at; the text's end when it is not closed; 0
    // when that "<" starts an element tag.
    size_t SpanEnd(size_t at) const;
    size_t DeclarationEnd(size_t at) const;
    size_t EndAfter(size_t from, const char* close, size_t closeSize) const;

    const char* m_data;
    size_t m_size;
    size_t m_next = 0;      // the text before this has been looked at
    size_t m_spanStart = 0; // the last span found
    size_t m_spanEnd = 0;
};

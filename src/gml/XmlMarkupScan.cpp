/*
 * Answers, offset by offset in rising order, whether a byte lies inside a comment, CDATA section,
 * processing instruction or declaration. It keeps only the last span found and how far the text
 * has been searched. InsideMarkup jumps from one "<" to the next with memchr, asks SpanEnd what
 * each one starts, and steps past an element tag's "<" by one byte. SpanEnd and DeclarationEnd
 * find where a span closes.
 */
#include "gml/XmlMarkupScan.h"

#include <cstring>
#include <string_view>

bool XmlMarkupScan::InsideMarkup(size_t offset) {
    for (;;) {
        // For example, with "<!--&#1;-->" and offset 4, the "<" at 0 opens a comment that ends
        // after "-->" at 11, so the span is [0,11) and 4 lies inside it.
        if (offset < m_spanEnd)
            return offset >= m_spanStart;
        if (m_next >= offset)
            return false;
        // Only a "<" before the offset can open a span around it.
        const void* found = std::memchr(m_data + m_next, '<', offset - m_next);
        if (!found) {
            m_next = offset;
            return false;
        }
        const size_t at = size_t(static_cast<const char*>(found) - m_data);
        const size_t end = SpanEnd(at);
        if (end == 0) {
            m_next = at + 1;
            continue;
        }
        m_spanStart = at;
        m_spanEnd = end;
        m_next = end;
    }
}

size_t XmlMarkupScan::EndAfter(size_t from, const char* close, size_t closeSize) const {
    const std::string_view text(m_data, m_size);
    const size_t found = text.find(std::string_view(close, closeSize), from);
    // An unclosed span runs to the end of the text, so every later offset counts as inside.
    return found == std::string_view::npos ? m_size : found + closeSize;
}

size_t XmlMarkupScan::SpanEnd(size_t at) const {
    const std::string_view rest(m_data + at, m_size - at);
    // Comments and CDATA are tested before the bare "<!" because both begin with it.
    if (rest.starts_with("<!--"))
        return EndAfter(at + 4, "-->", 3);
    if (rest.starts_with("<![CDATA["))
        return EndAfter(at + 9, "]]>", 3);
    if (rest.starts_with("<?"))
        return EndAfter(at + 2, "?>", 2);
    if (rest.starts_with("<!"))
        return DeclarationEnd(at);
    return 0;
}

// A document type declaration may hold an internal subset in brackets, with quoted values
// and comments that may hold ">" of their own.
size_t XmlMarkupScan::DeclarationEnd(size_t at) const {
    int depth = 0;
    size_t i = at + 2;
    while (i < m_size) {
        const char c = m_data[i];
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(m_data + i + 1, c, m_size - i - 1);
            if (!close)
                return m_size;
            i = size_t(static_cast<const char*>(close) - m_data) + 1;
        } else if (std::string_view(m_data + i, m_size - i).starts_with("<!--")) {
            i = EndAfter(i + 4, "-->", 3);
        } else if (c == '[') {
            ++depth;
            ++i;
        } else if (c == ']') {
            depth = depth > 0 ? depth - 1 : 0;
            ++i;
        } else if (c == '>' && depth == 0) {
            return i + 1;
        } else {
            ++i;
        }
    }
    return m_size;
}

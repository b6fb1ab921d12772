/*
 * Reads the head of a file in the code units of the encoding that GmlEncoding detects, skips the
 * byte order mark and any white space, and tells whether a "<" comes first, counting lines and
 * columns on the way.
 */
#include "gml/XmlStart.h"

#include "gml/GmlEncoding.h"

namespace XmlStart {

namespace {
struct Units {
    size_t width = 1;
    bool bigEndian = false;
};

Units UnitsOf(GmlEncoding::Form form) {
    switch (form) {
    case GmlEncoding::Form::Utf16LE:
        return {2, false};
    case GmlEncoding::Form::Utf16BE:
        return {2, true};
    case GmlEncoding::Form::Utf32LE:
        return {4, false};
    case GmlEncoding::Form::Utf32BE:
        return {4, true};
    default:
        return {1, false};
    }
}

char32_t UnitAt(const char* data, Units units) {
    char32_t value = 0;
    for (size_t i = 0; i < units.width; ++i) {
        // Little-endian units are read from their last byte down: UTF-16LE bytes 0x20 0x00 give
        // 0x0020, a space.
        const size_t at = units.bigEndian ? i : units.width - 1 - i;
        value = (value << 8) | static_cast<unsigned char>(data[at]);
    }
    return value;
}
} // namespace

bool Check(const char* head, size_t size, size_t& offset, qint64& line, qint64& column) {
    const GmlEncoding encoding = GmlEncoding::Detect(head, size);
    const Units units = UnitsOf(encoding.EncodingForm());
    line = 1;
    column = 1;
    char32_t previous = 0;
    for (size_t at = encoding.BomSize(); at + units.width <= size; at += units.width) {
        const char32_t c = UnitAt(head + at, units);
        if (c == '<')
            return true;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            offset = at;
            return false;
        }
        // CR LF counts as one line break: the LF after a CR moves neither the line nor the column.
        if (c == '\r' || (c == '\n' && previous != '\r')) {
            ++line;
            column = 1;
        } else if (c != '\n') {
            ++column;
        }
        previous = c;
    }
    return true;
}

} // namespace XmlStart

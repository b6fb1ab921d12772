#pragma once

#include <QtGlobal>

#include <cstddef>

// Whether the first bytes of a file can begin an XML document, so that a file of another
// kind (an archive, a picture, a shapefile given by mistake) is refused before gigabytes of
// it are read and parsed in vain.
namespace XmlStart {

// True when, after the byte order mark and any white space, the first character is "<", in
// the encoding the head shows (UTF-8 or an 8-bit code page, UTF-16, UTF-32); also true when
// the head holds white space only (the parser then decides). When false, offset is the byte
// where the first other character starts and line and column are its place (1-based).
bool Check(const char* head, size_t size, size_t& offset, qint64& line, qint64& column);

} // namespace XmlStart

#pragma once

#include "gml/GmlEncoding.h"

#include <QString>

#include <pugixml.hpp>

// Loads a GML file whole into a pugixml document: the encoding the file declares is honoured
// (UTF-8 with or without a byte order mark, UTF-16 and UTF-32, declared 8-bit code pages
// transcoded first), the text must be well-formed XML, entity references other than the five
// predefined ones and character references stay as written, and nothing is fetched.
class GmlLoader {
public:
    // Text goes into its element (no text node of its own) to save memory; comments,
    // processing instructions and CDATA sections stay nodes, so an element that holds them
    // does not count as holding text only.
    static constexpr unsigned kParseOptions =
        pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_embed_pcdata;

    // Throws KError naming the file when it cannot be read, would not fit in the memory left,
    // or is not well-formed XML (with the line, the column and the reason). On failure the
    // document is left empty.
    static void Load(const QString& path, pugi::xml_document& document);

    // Bytes of memory that loading a file of that size and encoding is expected to take.
    static qint64 ExpectedMemory(qint64 fileSize, GmlEncoding::Form form);
};

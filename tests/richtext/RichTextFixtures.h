#pragma once

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "richtext/RichTextUnits.h"

#include <QByteArray>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace RichTextFixtures {

// A document with two fonts (Arial, Times New Roman) and two colours (red, blue) around body.
inline QByteArray Rtf(const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
           "{\\f1\\froman\\fcharset238 Times New Roman;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n" +
           body + "}";
}

inline std::unique_ptr<QTextDocument> Read(const QByteArray& body) {
    return RichTextImport::Read(Rtf(body));
}

// Exported and read again.
inline std::unique_ptr<QTextDocument> RoundTrip(const QTextDocument& document) {
    return RichTextImport::Read(RichTextExport::Write(document));
}

// The format of the first character of the block whose text starts with text.
inline QTextCharFormat CharFormatOf(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qsizetype at = block.text().indexOf(text);
        if (at < 0)
            continue;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().position() - block.position() + it.fragment().length() > at)
                return it.fragment().charFormat();
    }
    return {};
}

inline QTextBlock BlockOf(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(text))
            return block;
    return {};
}

} // namespace RichTextFixtures

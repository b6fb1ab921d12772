#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

class RtfTokenList;

// The font table of an RTF document: number, name and character set of each font.
class RichTextFonts {
public:
    struct Font {
        int number = 0;
        QString name;
        int charset = -1; // \fcharset, -1 when not given
    };

    static RichTextFonts Read(const RtfTokenList& tokens, RtfDocumentLayout::Span span,
                              int documentCodePage);
    // "\red1\green2\blue3" as RtfTableReader gives a colour; invalid for the automatic colour.
    static QColor ParseColor(const QByteArray& words);
    // Symbol fonts keep their own character set when written.
    static bool IsSymbolFont(const QString& name);

    const Font* Find(int number) const;
    const std::vector<Font>& All() const { return m_fonts; }

private:
    std::vector<Font> m_fonts;
};

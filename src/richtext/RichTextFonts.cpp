#include "richtext/RichTextFonts.h"

#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfTableReader.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"
#include "services/CodePage.h"

#include <QRegularExpression>

namespace {

// The name of a font entry: its text at the entry's own level up to ";", decoded in the
// entry's character set.
QString EntryName(const RtfTokenList& tokens, const RtfTableEntry& entry, int charset,
                  int documentCodePage) {
    const char* codePageName = charset > 2 ? CodePage::NameOfCharset(charset) : nullptr;
    if (!codePageName)
        codePageName = CodePage::NameOfWindowsCodePage(documentCodePage);
    const RtfCodePageTable& table = RtfCodePageTable::Of(codePageName);
    QString name;
    // What a save cannot spell in a name (control characters, line breaks) is left out here
    // too, so that a name reads back as it was written.
    const auto append = [&name](char16_t unit) {
        if (unit >= 0x20 && unit != 0x7F && unit != u'\u2028' && unit != u'\u2029')
            name += QChar(unit);
    };
    int depth = 0;
    int skip = 0;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        switch (token.kind) {
        case RtfTokenKind::GroupOpen:
            ++depth;
            continue;
        case RtfTokenKind::GroupClose:
            --depth;
            continue;
        default:
            break;
        }
        if (entry.grouped ? depth != 1 : depth != 0)
            continue;
        if (token.kind == RtfTokenKind::ControlWord && tokens.Name(token) == "u") {
            int code = token.param < 0 ? token.param + 65536 : token.param;
            append(char16_t(code & 0xFFFF));
            skip = 1;
            continue;
        }
        if (token.kind == RtfTokenKind::HexByte) {
            if (skip > 0) {
                --skip;
                continue;
            }
            if (token.param >= 0)
                append(table.Decode(static_cast<unsigned char>(token.param)));
            continue;
        }
        // "\{", "\}" and "\\" spell their character in a name as anywhere else.
        if (token.kind == RtfTokenKind::ControlSymbol &&
            (token.param == '{' || token.param == '}' || token.param == '\\')) {
            if (skip > 0)
                --skip;
            else
                append(char16_t(token.param));
            continue;
        }
        if (token.kind != RtfTokenKind::Text)
            continue;
        const QByteArrayView bytes = tokens.Bytes(token);
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            const auto byte = static_cast<unsigned char>(bytes[k]);
            if (skip > 0) {
                --skip;
                continue;
            }
            if (byte == ';')
                return name.trimmed();
            append(table.Decode(byte));
        }
    }
    return name.trimmed();
}

// The last \fcharset among the entry's own words wins, before its number or after, as
// readers take it; groups inside the entry name nothing.
int EntryCharset(const RtfTokenList& tokens, const RtfTableEntry& entry) {
    int charset = -1;
    int depth = 0;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        else if ((entry.grouped ? depth == 1 : depth == 0) &&
                 token.kind == RtfTokenKind::ControlWord &&
                 RtfWord(token.word) == RtfWord::w_fcharset)
            charset = token.param;
    }
    return charset;
}

} // namespace

RichTextFonts RichTextFonts::Read(const RtfTokenList& tokens, RtfDocumentLayout::Span span,
                                  int documentCodePage) {
    RichTextFonts fonts;
    if (span.open == RtfDocumentLayout::kNone)
        return fonts;
    for (const RtfTableEntry& entry : RtfTableReader::Entries(tokens, RtfTable::Fonts, span)) {
        Font font;
        font.number = entry.number;
        font.charset = EntryCharset(tokens, entry);
        // A number given twice is the later font, but a charset it does not give stays the
        // earlier entry's, as readers keep a font's charset until an entry sets another.
        if (const Font* earlier = fonts.Find(entry.number);
            font.charset < 0 && earlier && earlier->number == entry.number)
            font.charset = earlier->charset;
        font.name = EntryName(tokens, entry, font.charset, documentCodePage);
        if (font.name.isEmpty())
            font.name = QStringLiteral("Times New Roman");
        fonts.m_fonts.push_back(font);
    }
    return fonts;
}

QColor RichTextFonts::ParseColor(const QByteArray& words) {
    if (words.isEmpty())
        return {};
    static const QRegularExpression part(QStringLiteral("\\\\(red|green|blue)(\\d+)"));
    int rgb[3] = {0, 0, 0};
    auto matches = part.globalMatch(QString::fromLatin1(words));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const int value = std::min(255, match.captured(2).toInt());
        const QString which = match.captured(1);
        rgb[which == u"red" ? 0 : which == u"green" ? 1 : 2] = value;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

bool RichTextFonts::IsSymbolFont(const QString& name) {
    return name.compare(u"Symbol", Qt::CaseInsensitive) == 0 ||
           name.startsWith(u"Wingdings", Qt::CaseInsensitive) ||
           name.compare(u"Webdings", Qt::CaseInsensitive) == 0 ||
           name.startsWith(u"Marlett", Qt::CaseInsensitive);
}

const RichTextFonts::Font* RichTextFonts::Find(int number) const {
    // A number given twice names the later font, as readers (and the engine) take it.
    for (auto font = m_fonts.rbegin(); font != m_fonts.rend(); ++font)
        if (font->number == number)
            return &*font;
    return m_fonts.empty() ? nullptr : &m_fonts.front();
}

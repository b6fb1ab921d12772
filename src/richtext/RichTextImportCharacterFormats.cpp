/*
 * Keeps the character state that RTF words set and turns each state into a Qt character format.
 * ApplyWord changes a CharState word by word. Format looks the state up in a cache and calls Make
 * only when the state is new. Make resolves font numbers and colour indexes through the Header.
 */
#include "richtext/RichTextImportCharacterFormats.h"

#include "richtext/RichTextImportHeader.h"
#include "rtf/RtfDocumentLayout.h"

#include <algorithm>

namespace RichTextImportInternal {

void CharacterFormats::Reset(CharState& c) const {
    c = CharState();
    // The font number comes from the layout's default font, so text after \plain uses it rather
    // than the font number a fresh CharState holds.
    c.font = m_layout.defaultFont;
}

void CharacterFormats::ApplyWord(Cw word, const RtfToken& token, CharState& c) const {
    switch (word) {
    case Cw::plain:
        Reset(c);
        return;
    case Cw::f:
        c.font = token.param;
        return;
    case Cw::fs:
        // \fs with no parameter, or with zero or a negative one, gives 24 half-points (12 pt).
        // Larger values are capped at 3276 half-points, so \fs5000 gives 1638 pt.
        c.halfPoints = token.hasParam && token.param > 0 ? std::min(token.param, 3276) : 24;
        return;
    case Cw::b:
        c.bold = IsOn(token);
        return;
    case Cw::i:
        c.italic = IsOn(token);
        return;
    case Cw::ul:
    case Cw::uld:
    case Cw::uldb:
    case Cw::ulw:
    case Cw::ulth:
    case Cw::uldash:
    case Cw::ulwave:
        // Every underline style becomes Qt's single underline; only on or off is kept.
        c.underline = IsOn(token);
        return;
    case Cw::ulnone:
        c.underline = false;
        return;
    case Cw::strike:
    case Cw::striked:
        c.strike = IsOn(token);
        return;
    case Cw::cf:
        c.foreground = token.param;
        return;
    case Cw::cb:
    case Cw::highlight:
    case Cw::chcbpat:
        c.background = token.param;
        return;
    case Cw::super:
    case Cw::up:
        c.vertical = IsOn(token) ? 1 : 0;
        return;
    case Cw::sub:
    case Cw::dn:
        c.vertical = IsOn(token) ? -1 : 0;
        return;
    case Cw::nosupersub:
        c.vertical = 0;
        return;
    case Cw::caps:
        c.caps = IsOn(token);
        return;
    case Cw::scaps:
        c.smallCaps = IsOn(token);
        return;
    case Cw::v:
        c.hidden = IsOn(token);
        return;
    default:
        return;
    }
}

QTextCharFormat CharacterFormats::Format(const CharState& c) {
    const auto found = m_formats.find(c);
    if (found != m_formats.end())
        return found->second;
    // Only a new state makes a format; equal states later share the cached one, which std::map
    // finds through CharState's ordering.
    const QTextCharFormat format = Make(c);
    m_formats.emplace(c, format);
    return format;
}

QTextCharFormat CharacterFormats::Make(const CharState& c) const {
    QTextCharFormat format;
    const RichTextFonts::Font* font = m_header.Fonts().Find(c.font);
    // Find falls back to the table's first font for an unknown number and gives null only when the
    // table is empty; Times New Roman is used then.
    format.setFontFamilies(QStringList{font ? font->name : QStringLiteral("Times New Roman")});
    // Half-points to points: \fs23 gives 11.5 pt.
    format.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        format.setFontWeight(QFont::Bold);
    if (c.italic)
        format.setFontItalic(true);
    if (c.underline)
        format.setFontUnderline(true);
    if (c.strike)
        format.setFontStrikeOut(true);
    // An invalid colour leaves the property unset, so Qt's default applies.
    if (const QColor foreground = m_header.Color(c.foreground); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = m_header.Color(c.background); background.isValid())
        format.setBackground(background);
    if (c.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // All caps wins when both all caps and small caps are on.
    if (c.caps)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (c.smallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    return format;
}

} // namespace RichTextImportInternal

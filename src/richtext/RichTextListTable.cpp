/*
 * Reads a document's list table and list override table into levels kept per \listid and a map
 * from each \ls number to its list; LevelOf then resolves these for a paragraph's list and level.
 * Token spans are walked group by group, with MatchingClose skipping each group whole, so only
 * direct children are read. Level::Format turns a level into a QTextListFormat with custom
 * properties for the start, the number tab and the bullet. The static helpers map Qt list styles
 * to and from two numeric codes. LevelOf finds nothing until Read has run.
 */
#include "richtext/RichTextListTable.h"

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfTokenList.h"

namespace {

// The group opened at `first` puts depth at 1, so only words directly in it match, never those in
// nested groups. The first match wins; otherwise the fallback is returned. For a \listlevel group
// with its own \levelnfc and a nested group holding another, the outer one is returned.
int ParamOf(const RtfTokenList& tokens, std::size_t first, std::size_t end, QByteArrayView name,
            int fallback) {
    int depth = 0;
    for (std::size_t i = first; i < end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        else if (depth == 1 && token.kind == RtfTokenKind::ControlWord &&
                 tokens.Name(token) == name)
            return token.param;
    }
    return fallback;
}

// The characters of a \leveltext group: its bytes and \uN characters (each \uN with one
// fallback byte, as the list tables are written).
QString LevelText(const RtfTokenList& tokens, std::size_t open, std::size_t close) {
    QString text;
    int skip = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::ControlWord && tokens.Name(token) == "u") {
            text += QChar(char16_t(token.param < 0 ? token.param + 65536 : token.param));
            skip = 1;
        } else if (token.kind == RtfTokenKind::HexByte) {
            if (skip > 0)
                --skip;
            else if (token.param >= 0)
                text += QChar(char16_t(token.param));
        } else if (token.kind == RtfTokenKind::Text) {
            for (const char byte : tokens.Bytes(token)) {
                // Line breaks in the text carry no character and do not use up a fallback byte.
                if (byte == '\r' || byte == '\n')
                    continue;
                if (skip > 0) {
                    --skip;
                    continue;
                }
                text += QChar::fromLatin1(byte);
            }
        } else if (token.kind == RtfTokenKind::GroupOpen) {
            // A nested group is passed over whole; the loop's ++i then steps past its close.
            i = tokens.MatchingClose(i, close);
        }
    }
    if (text.endsWith(u';'))
        text.chop(1);
    return text.mid(1); // the first character holds the length
}

RichTextListTable::Level ReadLevel(const RtfTokenList& tokens, std::size_t open, std::size_t close,
                                   int index, const RichTextFonts& fonts) {
    RichTextListTable::Level level;
    level.level = index;
    level.style = RichTextListTable::StyleOfLevelNfc(
        ParamOf(tokens, open, close, "levelnfc", ParamOf(tokens, open, close, "levelnfcn", 0)));
    level.start = ParamOf(tokens, open, close, "levelstartat", 1);
    const int font = ParamOf(tokens, open, close, "f", -1);
    if (font >= 0)
        if (const RichTextFonts::Font* found = fonts.Find(font))
            level.bulletFont = found->name;
    // The least distance from the number to the text.
    level.numberTab = std::clamp(ParamOf(tokens, open, close, "levelspace", 0), 0, 31680);
    for (std::size_t i = open + 1; i < close; ++i) {
        if (tokens[i].kind != RtfTokenKind::GroupOpen)
            continue;
        const std::size_t end = tokens.MatchingClose(i, close);
        if (i + 1 < end && tokens.Name(tokens[i + 1]) == "leveltext") {
            const QString text = LevelText(tokens, i + 1, end);
            // The first character below 9 marks where a number goes; the lambda gives -1 when
            // there is none.
            const qsizetype first = [&] {
                for (qsizetype k = 0; k < text.size(); ++k)
                    if (text[k].unicode() < 9)
                        return k;
                return qsizetype(-1);
            }();
            // With no number place, only a bullet style keeps the text, as its bullet; a numbered
            // level then gets neither prefix nor suffix.
            if (first < 0 && RichTextListTable::IsBullet(level.style)) {
                level.bullet = text;
            } else if (first >= 0) {
                qsizetype last = first;
                for (qsizetype k = first; k < text.size(); ++k)
                    if (text[k].unicode() < 9)
                        last = k;
                // Text before the first place is the prefix and text after the last place is the
                // suffix; anything between them is dropped. A text of "(", a place and ")" gives
                // the prefix "(" and the suffix ")".
                level.prefix = text.left(first);
                level.suffix = text.mid(last + 1);
            }
        }
        i = end;
    }
    return level;
}

// The first `count` characters of a label, a surrogate pair kept whole.
// A label is written as plain characters: a control character (a broken or zero \' in a
// file, a tab, a line break) has no spelling there and would be lost on the way back.
QString Printable(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar character : text)
        if (character.category() != QChar::Other_Control && character != QChar::LineSeparator &&
            character != QChar::ParagraphSeparator)
            printable += character;
    return printable;
}

QString LabelPart(const QString& text, qsizetype count) {
    const QString printable = Printable(text);
    if (printable.size() <= count)
        return printable;
    // With a count of 127 and a high surrogate at index 126, 126 characters are kept, so the pair
    // is not split.
    return printable.left(count > 0 && printable[count - 1].isHighSurrogate() ? count - 1 : count);
}

} // namespace

// A list table gives a level's text one byte for its length, so a label of up to 255
// characters (the number's place counted) is what can be written back; the rest is cut.
QTextListFormat RichTextListTable::Level::Format() const {
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(0);
    if (!IsBullet(style)) {
        // 127 each keeps prefix and suffix within 254 characters together, leaving one for the
        // number's place within 255.
        format.setNumberPrefix(LabelPart(prefix, 127));
        format.setNumberSuffix(LabelPart(suffix, 127));
    } else if (const QString label = LabelPart(bullet, 255); !label.isEmpty()) {
        format.setProperty(RichTextProperty::ListBullet, label);
        format.setProperty(RichTextProperty::ListBulletFont, bulletFont);
    }
    format.setProperty(RichTextProperty::ListStart, start);
    format.setProperty(RichTextProperty::ListNumberTab, numberTab);
    return format;
}

void RichTextListTable::Read(const RtfTokenList& tokens, RtfDocumentLayout::Span lists,
                             RtfDocumentLayout::Span overrides, const RichTextFonts& fonts) {
    if (lists.open != RtfDocumentLayout::kNone && lists.close != RtfDocumentLayout::kNone) {
        for (std::size_t i = lists.open + 1; i < lists.close; ++i) {
            if (tokens[i].kind != RtfTokenKind::GroupOpen)
                continue;
            const std::size_t end = tokens.MatchingClose(i, lists.close);
            // Other top-level groups in the table are skipped whole.
            if (i + 1 < end && tokens.Name(tokens[i + 1]) == "list") {
                std::vector<Level> levels;
                for (std::size_t k = i + 1; k < end; ++k) {
                    if (tokens[k].kind != RtfTokenKind::GroupOpen)
                        continue;
                    const std::size_t levelEnd = tokens.MatchingClose(k, end);
                    if (k + 1 < levelEnd && tokens.Name(tokens[k + 1]) == "listlevel" &&
                        levels.size() < 9)
                        levels.push_back(ReadLevel(tokens, k, levelEnd, int(levels.size()), fonts));
                    k = levelEnd;
                }
                const int id = ParamOf(tokens, i, end, "listid", 0);
                // A list without \listid is filed under 0, and a later list with the same id
                // replaces the earlier one.
                m_listsById[id] = std::move(levels);
            }
            i = end;
        }
    }
    if (overrides.open != RtfDocumentLayout::kNone && overrides.close != RtfDocumentLayout::kNone) {
        for (std::size_t i = overrides.open + 1; i < overrides.close; ++i) {
            if (tokens[i].kind != RtfTokenKind::GroupOpen)
                continue;
            const std::size_t end = tokens.MatchingClose(i, overrides.close);
            const int ls = ParamOf(tokens, i, end, "ls", -1);
            // An override without \ls is dropped; one without \listid points at list 0, and a
            // repeated \ls keeps the last.
            if (ls >= 0)
                m_overrides[ls] = ParamOf(tokens, i, end, "listid", 0);
            i = end;
        }
    }
}

const RichTextListTable::Level* RichTextListTable::LevelOf(int listOverride, int level) const {
    const auto id = m_overrides.find(listOverride);
    if (id == m_overrides.end())
        return nullptr;
    const auto list = m_listsById.find(id->second);
    if (list == m_listsById.end() || list->second.empty())
        return nullptr;
    // The level is bounded to the list: with 9 levels, level 12 gives index 8 and -1 gives 0. The
    // empty check above keeps size() - 1 from wrapping.
    const std::size_t index = std::min(std::size_t(std::max(level, 0)), list->second.size() - 1);
    return &list->second[index];
}

bool RichTextListTable::IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Circle and square share code 1 with disc, so StyleOfNumberingType gives ListDisc back for all
// three.
int RichTextListTable::NumberingType(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return 1;
    case QTextListFormat::ListDecimal:
        return 2;
    case QTextListFormat::ListLowerAlpha:
        return 3;
    case QTextListFormat::ListUpperAlpha:
        return 4;
    case QTextListFormat::ListLowerRoman:
        return 5;
    case QTextListFormat::ListUpperRoman:
        return 6;
    default:
        return 0;
    }
}

QTextListFormat::Style RichTextListTable::StyleOfNumberingType(int type) {
    static const QTextListFormat::Style styles[] = {
        QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,
        QTextListFormat::ListDecimal,        QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman,
        QTextListFormat::ListUpperRoman};
    // 0 gives ListStyleUndefined, and a code outside 0..6 falls back to decimal.
    return type >= 0 && type <= 6 ? styles[type] : QTextListFormat::ListDecimal;
}

// Decimal and every style not named here give 0, which reads back as decimal. So
// ListStyleUndefined returns as decimal, not as the undefined style that 255 gives.
int RichTextListTable::LevelNfc(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return 23;
    default:
        return 0;
    }
}

QTextListFormat::Style RichTextListTable::StyleOfLevelNfc(int nfc) {
    switch (nfc) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
        return QTextListFormat::ListDisc;
    case 255:
        return QTextListFormat::ListStyleUndefined;
    default:
        return QTextListFormat::ListDecimal;
    }
}

#include "richtext/RichTextExport.h"

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextListIndent.h"
#include "richtext/RichTextListTable.h"
#include "richtext/RichTextPicture.h"
#include "richtext/RichTextProperty.h"
#include "richtext/RichTextUnits.h"
#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfTableReader.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/RtfValueEncoder.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

QByteArray Num(qint64 value) {
    return QByteArray::number(value);
}

int Twips(double pixels) {
    return RichTextUnits::PixelsToWholeTwips(pixels);
}

// A list's number as its text, for \pntext: 1, a, A, i, I.
QString NumberText(QTextListFormat::Style style, int number) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        // Letters count in bijective base 26: 1 is "a", 26 is "z", 27 is "aa" (27 → 26 gives "a",
        // 26/26 = 1 → 0 gives another "a"), and 28 is "ab".
        QString text;
        // A number below 1 is written as "a", since the loop would otherwise write nothing.
        int n = std::max(1, number);
        while (n > 0) {
            --n;
            text.prepend(QChar(u'a' + n % 26));
            n /= 26;
        }
        return style == QTextListFormat::ListUpperAlpha ? text.toUpper() : text;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        static const std::pair<int, const char*> digits[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        QString text;
        // The number is clamped to 1–3999 because the digits here stop at m. For example, 14 takes
        // "x", then 4 takes "iv", giving "xiv".
        int n = std::clamp(number, 1, 3999);
        for (const auto& [value, letters] : digits)
            while (n >= value) {
                text += QLatin1String(letters);
                n -= value;
            }
        return style == QTextListFormat::ListUpperRoman ? text.toUpper() : text;
    }
    default:
        // Decimal and every style not listed above print the number as it is.
        return QString::number(number);
    }
}

// Holds the whole state of one export. Its font, colour and list numbers grow while the body is
// written, and the open-field fields track a field group across fragments and paragraphs.
// RichTextExport::Write builds one for each call and calls Run once.
class Writer {
public:
    // m_cp1250 is the Windows-1250 table that every Encode call uses to write characters that have
    // a byte there.
    explicit Writer(const QTextDocument& document)
        : m_document(document), m_cp1250(RtfCodePageTable::Of("windows-1250")) {}

    QByteArray Run() {
        const QTextFrameFormat root = m_document.rootFrame()->frameFormat();
        // The original tables are read before anything is written, so FontNumber and ColorNumber
        // find the imported entries first and number new ones after them.
        ReadOriginalTables(root);
        m_uc = root.hasProperty(RichTextProperty::UnicodeSkip)
                   ? std::clamp(root.intProperty(RichTextProperty::UnicodeSkip), 0, 8)
                   : 1;
        // Lists are numbered before the body because WriteBlockFormat looks up each paragraph's
        // \ls number.
        CollectLists();

        // The header, whose tables the body fills, goes in front of the body in the body's own
        // buffer, into room left for it: a second buffer for the whole file would double the
        // export's peak on a long document.
        const QByteArray kept = root.property(RichTextProperty::DocumentHeaderRtf).toByteArray() +
                                root.property(RichTextProperty::FirstSectionRtf).toByteArray();
        // The body buffer starts with room spaces that the header will later overwrite. The
        // reserve guesses two bytes of RTF per character of text.
        const qsizetype room = kept.size() + kHeaderTablesRoom;
        QByteArray out(room, ' ');
        out.reserve(room + m_document.characterCount() * 2);
        // The body is written first, then any field still open at the document's end is closed,
        // then the brace that closes the document group.
        WriteFrame(out, m_document.rootFrame());
        CloseField(out);
        out.append("}\r\n");

        QByteArray head;
        // \deff names the default font number read from the original table, or 0.
        head.append("{\\rtf1\\ansi\\ansicpg1250\\uc" + Num(m_uc) + "\\deff" + Num(m_defaultFont) +
                    "\r\n");
        // These tables come only now because writing the body added fonts, colours and Symbol font
        // numbers to them.
        WriteFontTable(head);
        WriteColorTable(head);
        WriteListTables(head);
        head.append(kept);
        // A header larger than the room falls back to concatenation, which copies the body once.
        if (head.size() > room)
            return head + out.sliced(room);
        // The header is copied to the end of the room so it meets the body. For example, with room
        // 70000 and a 3000-byte header it fills positions 67000–69999, and the 67000 spaces before
        // it are removed next.
        std::copy(head.cbegin(), head.cend(), out.begin() + (room - head.size()));
        out.remove(0, room - head.size()); // moves the start, copies nothing
        return out;
    }

private:
    // Room before the body for the font, colour and list tables, which only the body's end
    // makes known; more than a document of hundreds of fonts needs.
    static constexpr qsizetype kHeaderTablesRoom = 64 * 1024;

    // --- tables of the header ------------------------------------------------------------------

    // The \fcharset of a Windows code page other than 1250; -1 for 1250 and unknown ones.
    static int CharsetOfCodePage(int codePage) {
        static const std::pair<int, int> charsets[] = {
            {1251, 204}, {1252, 0},   {1253, 161}, {1254, 162}, {1255, 177},
            {1256, 178}, {1257, 186}, {1258, 163}, {874, 222},  {932, 128},
            {936, 134},  {949, 129},  {950, 136}};
        // A linear search over the table. A code page that is missing from it, 1250 included,
        // gives -1.
        for (const auto& [page, charset] : charsets)
            if (page == codePage)
                return charset;
        return -1;
    }

    void ReadOriginalTables(const QTextFrameFormat& root) {
        // Without an original code page, m_originalCharset stays -1 and no kept font entry gets a
        // \fcharset added.
        if (root.hasProperty(RichTextProperty::OriginalCodePage))
            m_originalCharset =
                CharsetOfCodePage(root.intProperty(RichTextProperty::OriginalCodePage));
        // A negative default-font number is taken as 0.
        m_defaultFont = root.hasProperty(RichTextProperty::DefaultFont)
                            ? std::max(0, root.intProperty(RichTextProperty::DefaultFont))
                            : 0;
        const QByteArray fonts = root.property(RichTextProperty::OriginalFontTable).toByteArray();
        if (!fonts.isEmpty()) {
            // The kept table is wrapped as a document so the tokenizer and RtfDocumentLayout find
            // it in the fonts table's place.
            const QByteArray wrapped = "{\\rtf1" + fonts + "}";
            std::vector<RtfToken> tokens;
            RtfTokenizer::Tokenize(wrapped, 0, 0, tokens);
            const RtfTokenList list(wrapped, tokens);
            const RtfDocumentLayout layout = RtfDocumentLayout::Of(list);
            const RtfDocumentLayout::Span span = layout.tables[std::size_t(RtfTable::Fonts)];
            // Read gives each entry's number, name and charset, and Entries gives the byte range
            // of each entry. The loop pairs them by index and stops at the shorter list.
            const RichTextFonts read = RichTextFonts::Read(list, span, 1250);
            const auto entries = RtfTableReader::Entries(list, RtfTable::Fonts, span);
            for (std::size_t i = 0; i < entries.size() && i < read.All().size(); ++i) {
                QByteArray bytes;
                list.AppendBytesTo(bytes, entries[i].first, entries[i].end);
                // An entry written without its own group is wrapped in braces, so every entry in
                // the output table is a group.
                if (!entries[i].grouped)
                    bytes = "{" + bytes + "}";
                // A font without a character set followed the document's code page; the
                // output's is Windows-1250, so it gets the character set of the old one, and
                // the bytes of kept pieces in it read as before.
                if (read.All()[i].charset < 0 && m_originalCharset >= 0 &&
                    entries[i].numberToken != RtfDocumentLayout::kNone) {
                    // The \fcharset word is inserted right after the font's number. For example,
                    // "\f3" becomes "\f3\fcharsetN", with N the charset found for the original
                    // code page.
                    const qsizetype at = bytes.indexOf("\\f" + Num(read.All()[i].number));
                    if (at >= 0)
                        bytes.insert(at + 2 + Num(read.All()[i].number).size(),
                                     "\\fcharset" + Num(m_originalCharset));
                }
                // The entry goes out as the original bytes, with the charset added when needed.
                m_fontEntries.append(bytes);
                const RichTextFonts::Font& font = read.All()[i];
                // m_nextFont ends one past the highest original number, so fonts added by
                // FontNumber never reuse an imported number.
                m_nextFont = std::max(m_nextFont, font.number + 1);
                // Text written by the export uses a font of the same name with the Central
                // European character set, or a symbol font as it is.
                if (font.charset == 238 ||
                    (font.charset == 2 && RichTextFonts::IsSymbolFont(font.name)))
                    m_fontNumbers.insert(font.name, font.number);
                // This name stands in for text that names no font family.
                if (font.number == m_defaultFont)
                    m_defaultFontName = font.name;
            }
        }
        const QByteArray colors = root.property(RichTextProperty::OriginalColorTable).toByteArray();
        if (!colors.isEmpty()) {
            const QByteArray wrapped = "{\\rtf1" + colors + "}";
            std::vector<RtfToken> tokens;
            RtfTokenizer::Tokenize(wrapped, 0, 0, tokens);
            const RtfTokenList list(wrapped, tokens);
            const RtfDocumentLayout layout = RtfDocumentLayout::Of(list);
            // Colours keep their positions, so \cf numbers in kept pieces still point at the same
            // colours and ColorNumber reuses them.
            for (const QByteArray& color :
                 RtfTableReader::Colors(list, layout.tables[std::size_t(RtfTable::Colors)]))
                m_colors.push_back(RichTextFonts::ParseColor(color));
        }
        // Index 0 is the automatic entry. ColorNumber returns it for an invalid colour and never
        // searches it, and WriteColorTable writes it as the bare ";" that opens the table.
        if (m_colors.empty())
            m_colors.push_back(QColor());
        // Without a named default font, text without a family is written in Times New Roman.
        if (m_defaultFontName.isEmpty())
            m_defaultFontName = QStringLiteral("Times New Roman");
    }

    // A font name maps to one number for the whole export. A name not met before gets m_nextFont
    // and a new table entry. For example, with original fonts 0–4 and Arial not among the reused
    // names, Arial becomes "{\f5\fnil\fcharset238 Arial;}". Symbol fonts get \ftech\fcharset2
    // instead.
    int FontNumber(const QString& name) {
        const QString family = name.isEmpty() ? m_defaultFontName : name;
        const auto found = m_fontNumbers.constFind(family);
        if (found != m_fontNumbers.constEnd())
            return *found;
        const int number = m_nextFont++;
        const bool symbol = RichTextFonts::IsSymbolFont(family);
        QByteArray entry = "{\\f" + Num(number) +
                           (symbol ? "\\ftech\\fcharset2" : "\\fnil\\fcharset238") + " " +
                           RtfValueEncoder::Encode(family, 1, &m_cp1250) + ";}";
        m_newFonts.append(entry);
        m_fontNumbers.insert(family, number);
        return number;
    }

    // Colours are matched by rgb(), which ignores alpha. A colour not yet in the table is
    // appended: with the automatic entry and two colours present, a new colour gets index 3.
    int ColorNumber(const QColor& color) {
        if (!color.isValid())
            return 0;
        for (std::size_t i = 1; i < m_colors.size(); ++i)
            if (m_colors[i].isValid() && m_colors[i].rgb() == color.rgb())
                return int(i);
        m_colors.push_back(color);
        return int(m_colors.size() - 1);
    }

    // Original entries come first in their own order, then fonts added during the export. With
    // neither, a single Times New Roman entry is written as font 0.
    void WriteFontTable(QByteArray& out) const {
        out.append("{\\fonttbl");
        for (const QByteArray& entry : m_fontEntries)
            out.append(entry);
        for (const QByteArray& entry : m_newFonts)
            out.append(entry);
        if (m_fontEntries.isEmpty() && m_newFonts.isEmpty())
            out.append("{\\f0\\froman\\fcharset238 Times New Roman;}");
        out.append("}\r\n");
    }

    // An invalid colour past index 0 is written as a bare ";" so the colours after it keep their
    // numbers.
    void WriteColorTable(QByteArray& out) const {
        out.append("{\\colortbl;");
        for (std::size_t i = 1; i < m_colors.size(); ++i) {
            const QColor& color = m_colors[i];
            if (color.isValid())
                out.append("\\red" + Num(color.red()) + "\\green" + Num(color.green()) + "\\blue" +
                           Num(color.blue()));
            out.append(';');
        }
        out.append("}\r\n");
    }

    // --- lists -------------------------------------------------------------------------------

    struct ListInfo {
        // Numbers start at 1 in order of the list's first paragraph; the same number is written as
        // \ls and as \listid.
        int number = 0; // \ls and \listid
        QTextListFormat format;
    };

    // Every block is visited, table cells included, so each list any paragraph belongs to gets a
    // number.
    void CollectLists() {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
            if (QTextList* list = block.textList())
                if (!m_lists.contains(list))
                    m_lists.insert(list, ListInfo{int(m_lists.size()) + 1, list->format()});
    }

    // Start defaults to 1 and is clamped to 0–32767.
    static int Start(const QTextListFormat& format) {
        return format.hasProperty(RichTextProperty::ListStart)
                   ? std::clamp(format.intProperty(RichTextProperty::ListStart), 0, 32767)
                   : 1;
    }

    void WriteListTables(QByteArray& out) {
        if (m_lists.isEmpty())
            return;
        // QHash iteration order is arbitrary, so the lists are placed by number. Numbers run from
        // 1 to the list count without gaps, so every slot gets filled.
        std::vector<const ListInfo*> ordered(std::size_t(m_lists.size()));
        for (const ListInfo& info : m_lists)
            ordered[std::size_t(info.number - 1)] = &info;
        out.append("{\\*\\listtable");
        for (const ListInfo* info : ordered) {
            const QTextListFormat& format = info->format;
            const int nfc = RichTextListTable::LevelNfc(format.style());
            // A level format of 23 is what this export treats as a bullet list.
            const bool bullet = nfc == 23;
            out.append("{\\list\\listtemplateid" + Num(info->number) + "\\listsimple");
            out.append("{\\listlevel\\levelnfc" + Num(nfc) + "\\levelnfcn" + Num(nfc) +
                       "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" + Num(Start(format)) +
                       "\\levelspace" + Num(NumberTab(format)));
            if (bullet) {
                // The \leveltext length byte counts the bullet's UTF-16 units, with at least 1 for
                // the default bullet. For example, one character gives \'01.
                const qsizetype length = std::max<qsizetype>(
                    1, format.stringProperty(RichTextProperty::ListBullet).size());
                out.append("{\\leveltext\\'" +
                           QByteArray::number(length, 16).rightJustified(2, '0') +
                           BulletText(format) + ";}{\\levelnumbers;}" + BulletFontWord(format));
            } else {
                const QString prefix = format.numberPrefix();
                const QString suffix = format.numberSuffix();
                // A numbered level's text is prefix, a \'00 placeholder for the number, then
                // suffix. For example, "(" and ")" give length 3 and "\'03(\'00)", and
                // \levelnumbers points at the placeholder as position prefix + 1, here \'02.
                const int length = int(prefix.size() + suffix.size() + 1);
                out.append("{\\leveltext\\'" +
                           QByteArray::number(length, 16).rightJustified(2, '0') +
                           RtfValueEncoder::Encode(prefix, 1, &m_cp1250) + "\\'00" +
                           RtfValueEncoder::Encode(suffix, 1, &m_cp1250) + ";}");
                out.append("{\\levelnumbers\\'" +
                           QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0') + ";}");
            }
            out.append("}{\\listname ;}\\listid" + Num(info->number) + "}");
        }
        // Each list gets one override with no changes, whose \ls number equals its \listid, which
        // is the number paragraphs refer to.
        out.append("}\r\n{\\*\\listoverridetable");
        for (const ListInfo* info : ordered)
            out.append("{\\listoverride\\listid" + Num(info->number) + "\\listoverridecount0\\ls" +
                       Num(info->number) + "}");
        out.append("}\r\n");
    }

    // The legacy numbering of a list paragraph, for readers that know no list tables.
    QByteArray PnGroup(const QTextListFormat& format) {
        // Bullets use \pnlvlblt with their font and text. Every other style is a numbered body
        // level, decimal when no case below matches.
        QByteArray out = "{\\*\\pn";
        switch (format.style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            out.append("\\pnlvlblt" + PnFont(format) + "\\pnindent" + Num(NumberTab(format)) +
                       "{\\pntxtb " + PnBullet(format) + "}}");
            return out;
        case QTextListFormat::ListLowerAlpha:
            out.append("\\pnlvlbody\\pnlcltr");
            break;
        case QTextListFormat::ListUpperAlpha:
            out.append("\\pnlvlbody\\pnucltr");
            break;
        case QTextListFormat::ListLowerRoman:
            out.append("\\pnlvlbody\\pnlcrm");
            break;
        case QTextListFormat::ListUpperRoman:
            out.append("\\pnlvlbody\\pnucrm");
            break;
        default:
            out.append("\\pnlvlbody\\pndec");
            break;
        }
        // \pnstart and \pnindent use the same clamped values as the list table, so both numbering
        // forms agree.
        out.append("\\pnstart" + Num(Start(format)) + "\\pnindent" + Num(NumberTab(format)));
        if (!format.numberPrefix().isEmpty())
            out.append("{\\pntxtb " + RtfValueEncoder::Encode(format.numberPrefix(), 1, &m_cp1250) +
                       "}");
        if (!format.numberSuffix().isEmpty())
            out.append("{\\pntxta " + RtfValueEncoder::Encode(format.numberSuffix(), 1, &m_cp1250) +
                       "}");
        out.append("}");
        return out;
    }

    // A file-given bullet uses its own font: "\f7" from BulletFontWord becomes "\pnf7". Otherwise
    // the Symbol font is used, which WriteListLabel numbers before it calls PnGroup.
    QByteArray PnFont(const QTextListFormat& format) {
        if (!format.stringProperty(RichTextProperty::ListBullet).isEmpty()) {
            const QByteArray word = BulletFontWord(format);
            return word.isEmpty() ? QByteArray() : "\\pnf" + word.mid(2);
        }
        return "\\pnf" + Num(m_symbolFont);
    }

    QByteArray PnBullet(const QTextListFormat& format) {
        if (!format.stringProperty(RichTextProperty::ListBullet).isEmpty())
            return BulletText(format);
        // The default bullet is this byte in the Symbol font, matching the label WriteListLabel
        // writes.
        return "\\'b7";
    }

    // The bullet of a list as RTF: its own character in its own font when the file gave one,
    // otherwise U+2022 in the text's font.
    QByteArray BulletFontWord(const QTextListFormat& format) {
        // Gives nothing unless the list has both its own bullet and a font for it; otherwise the
        // bullet is written in the text's font.
        const QString font = format.stringProperty(RichTextProperty::ListBulletFont);
        if (format.stringProperty(RichTextProperty::ListBullet).isEmpty() || font.isEmpty())
            return {};
        // FontNumber adds the bullet's font to the table when it is new.
        return "\\f" + Num(FontNumber(font));
    }

    QByteArray BulletText(const QTextListFormat& format) {
        const QString bullet = format.stringProperty(RichTextProperty::ListBullet);
        if (bullet.isEmpty())
            return "\\u8226 ?";
        const bool symbol =
            RichTextFonts::IsSymbolFont(format.stringProperty(RichTextProperty::ListBulletFont));
        QByteArray out;
        for (qsizetype i = 0; i < bullet.size(); ++i) {
            const char16_t unit = bullet[i].unicode();
            // In a symbol font, private-use characters from F020 to F0FF and characters from 0x80
            // to 0xFF go back as their low byte. For example, U+F0B7 is written as \'b7.
            if (symbol && ((unit >= 0xF020 && unit <= 0xF0FF) || (unit >= 0x80 && unit <= 0xFF))) {
                out.append("\\'" + QByteArray::number(unit & 0xFF, 16).rightJustified(2, '0'));
                continue;
            }
            // A surrogate pair is one character: its halves go together.
            const bool pair = bullet[i].isHighSurrogate() && i + 1 < bullet.size() &&
                              bullet[i + 1].isLowSurrogate();
            out.append(RtfValueEncoder::Encode(bullet.mid(i, pair ? 2 : 1), 1, &m_cp1250));
            i += pair ? 1 : 0;
        }
        return out;
    }

    static int NumberTab(const QTextListFormat& format) {
        // The number tab defaults to 0 and is clamped to 0–31680 twips.
        return format.hasProperty(RichTextProperty::ListNumberTab)
                   ? std::clamp(format.intProperty(RichTextProperty::ListNumberTab), 0, 31680)
                   : 0;
    }

    // --- body ----------------------------------------------------------------------------------

    void WriteFrame(QByteArray& out, QTextFrame* frame) {
        // Child frames and blocks are met in document order. Tables go to WriteTable, and any
        // other frame is walked again so its blocks become ordinary paragraphs.
        for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    WriteTable(out, table);
                else
                    WriteFrame(out, child);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (!block.isValid())
                continue;
            // The iterator is copied and stepped to see what follows this block, without moving
            // the loop itself.
            QTextFrame::iterator next = it;
            ++next;
            const bool lastOfFrame = next.atEnd();
            // The empty block Qt keeps before or after a table is no paragraph of the file.
            if (block.length() <= 1 &&
                block.blockFormat().boolProperty(RichTextProperty::TableSpacer)) {
                // A section that starts with a table keeps its words here.
                out.append(
                    block.blockFormat().property(RichTextProperty::SectionRtf).toByteArray());
                continue;
            }
            // A following block that carries SectionRtf starts a new section, so this paragraph
            // ends with \sect. WriteBlock writes that section's own words at the start of the next
            // block.
            const QTextBlock following = lastOfFrame ? QTextBlock() : next.currentBlock();
            const bool sectionFollows = following.isValid() && following.blockFormat().hasProperty(
                                                                   RichTextProperty::SectionRtf);
            WriteBlock(out, block, false, sectionFollows);
        }
    }

    // Nothing but kept pieces (an empty block shows nothing either).
    static bool ShowsNothing(const QTextBlock& block) {
        // An empty block has no fragments, so the loop does not run and it counts as showing
        // nothing.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().objectType() != RichTextProperty::KeptObject)
                return false;
        return true;
    }

    void WriteBlockFormat(QByteArray& out, const QTextBlock& block, bool inTable, bool label) {
        const QTextBlockFormat format = block.blockFormat();
        // \pard\plain resets the paragraph and character properties, so nothing from the previous
        // paragraph carries into this one.
        out.append("\\pard\\plain");
        if (inTable)
            out.append(TableParagraph());
        // The legacy numbering before \\ls: a reader that knows both follows the later one.
        if (label)
            WriteListLabel(out, block);
        // Centre is tested first, then justify. Trailing without Absolute counts as right. Left,
        // leading or no alignment all give \ql.
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out.append("\\qc");
        else if (align & Qt::AlignJustify)
            out.append("\\qj");
        else if ((align & Qt::AlignRight) ||
                 ((align & Qt::AlignTrailing) && !(align & Qt::AlignAbsolute)))
            out.append("\\qr");
        else
            out.append("\\ql");
        // Indents are whole twips, and zero is left out because it is RTF's default. The
        // first-line indent comes from RichTextListIndent, which accounts for list paragraphs.
        const int left = Twips(format.leftMargin());
        const int right = Twips(format.rightMargin());
        const int first = Twips(RichTextListIndent::TextIndent(format));
        if (left)
            out.append("\\li" + Num(left));
        if (right)
            out.append("\\ri" + Num(right));
        if (first)
            out.append("\\fi" + Num(first));
        const int before = Twips(format.topMargin());
        const int after = Twips(format.bottomMargin());
        if (before)
            out.append("\\sb" + Num(before));
        if (after)
            out.append("\\sa" + Num(after));
        // A proportional height is written in 240ths of a line: 150 % gives \sl360\slmult1, and
        // 100 % is single spacing, which needs no word. A fixed height is a negative \sl
        // (exactly), and a minimum height is a positive \sl (at least).
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            if (format.lineHeight() != 100.0)
                out.append("\\sl" +
                           Num(RichTextUnits::Nearest(format.lineHeight() * 240.0 / 100.0)) +
                           "\\slmult1");
            break;
        case QTextBlockFormat::FixedHeight:
            out.append("\\sl-" + Num(std::abs(Twips(format.lineHeight()))) + "\\slmult0");
            break;
        case QTextBlockFormat::MinimumHeight:
            out.append("\\sl" + Num(Twips(format.lineHeight())) + "\\slmult0");
            break;
        default:
            break;
        }
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out.append("\\pagebb");
        if (format.nonBreakableLines())
            out.append("\\keep");
        if (format.boolProperty(RichTextProperty::KeepWithNext))
            out.append("\\keepn");
        const QList<QTextOption::Tab> tabs = format.tabPositions();
        // Leaders form a list parallel to the tabs. Values 1–5 pick a leader word, while 0, a
        // missing entry or any other value write none. Left tabs get no alignment word.
        const QList<int> leaders =
            format.property(RichTextProperty::TabLeaders).value<QList<int>>();
        for (qsizetype t = 0; t < tabs.size(); ++t) {
            const QTextOption::Tab& tab = tabs[t];
            static const char* const leaderWords[] = {"",       "\\tldot", "\\tlhyph",
                                                      "\\tlul", "\\tlth",  "\\tleq"};
            if (t < leaders.size() && leaders[t] > 0 && leaders[t] <= 5)
                out.append(leaderWords[leaders[t]]);
            switch (tab.type) {
            case QTextOption::RightTab:
                out.append("\\tqr");
                break;
            case QTextOption::CenterTab:
                out.append("\\tqc");
                break;
            case QTextOption::DelimiterTab:
                out.append("\\tqdec");
                break;
            default:
                break;
            }
            out.append("\\tx" + Num(Twips(tab.position)));
        }
        // The paragraph points at its list's override number, always at level 0, since each list
        // is written with one level.
        if (QTextList* list = block.textList()) {
            const auto found = m_lists.constFind(list);
            if (found != m_lists.constEnd())
                out.append("\\ls" + Num(found->number) + "\\ilvl0");
        }
    }

    // Writes the legacy label the reader shows before the text, in a \pntext group, then the \pn
    // group that describes the numbering.
    void WriteListLabel(QByteArray& out, const QTextBlock& block) {
        QTextList* list = block.textList();
        if (!list)
            return;
        const QTextListFormat format = list->format();
        const bool bullet = RichTextListTable::LevelNfc(format.style()) == 23;
        // The Symbol font is added to the table only at the first bullet paragraph, and the same
        // number is reused after that.
        if (bullet && m_symbolFont < 0)
            m_symbolFont = FontNumber(QStringLiteral("Symbol"));
        QByteArray label;
        if (bullet) {
            label = format.stringProperty(RichTextProperty::ListBullet).isEmpty()
                        ? "\\f" + Num(m_symbolFont) + " \\'b7"
                        : BulletFontWord(format) + " " + BulletText(format);
        } else {
            // itemNumber counts from 0, so the item's printed number is that count plus the start.
            // For example, the third item of a lower-alpha list starting at 1 with suffix "." gets
            // the label "c.".
            const int number = list->itemNumber(block) + Start(format);
            label = RtfValueEncoder::Encode(
                format.numberPrefix() + NumberText(format.style(), number) + format.numberSuffix(),
                1, &m_cp1250);
        }
        out.append("{\\pntext\\pard\\plain " + label + "\\tab}");
        out.append(PnGroup(format));
    }

    // The font and size are written for every run, so a run is complete after \plain. Text without
    // a family uses the default font's name.
    QByteArray CharProperties(const QTextCharFormat& format) {
        QByteArray out;
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? QString() : families.first();
        const int font = FontNumber(family);
        out.append("\\f" + Num(font));
        // A missing size is taken as 12 points. \fs counts half points, so 10.5 points gives
        // \fs21, and it is never below 1.
        const double points =
            format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 12.0;
        out.append("\\fs" + Num(std::max(1, RichTextUnits::Nearest(points * 2))));
        if (format.fontWeight() >= QFont::DemiBold)
            out.append("\\b");
        if (format.fontItalic())
            out.append("\\i");
        if (format.fontUnderline())
            out.append("\\ul");
        if (format.fontStrikeOut())
            out.append("\\strike");
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            out.append("\\cf" + Num(ColorNumber(format.foreground().color())));
        // The background colour is written as \highlight with the colour table's number.
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            out.append("\\highlight" + Num(ColorNumber(format.background().color())));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out.append("\\super");
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out.append("\\sub");
        if (format.fontCapitalization() == QFont::AllUppercase)
            out.append("\\caps");
        else if (format.fontCapitalization() == QFont::SmallCaps)
            out.append("\\scaps");
        // The trailing space ends the last control word, so text that begins with a letter or
        // digit is not read as part of it.
        out.append(' ');
        return out;
    }

    QByteArray Text(const QString& text, const QTextCharFormat& format) {
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? QString() : families.first();
        if (RichTextFonts::IsSymbolFont(family)) {
            // Symbol fonts: the private-use characters the import made of their bytes go back
            // as those bytes.
            QByteArray out;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar ch = text[i];
                const char16_t unit = ch.unicode();
                if (unit >= 0xF020 && unit <= 0xF0FF) {
                    out.append("\\'" +
                               QByteArray::number(unit - 0xF000, 16).rightJustified(2, '0'));
                } else if (unit >= 0x20 && !ch.isSurrogate()) {
                    // Any other character in a symbol font by its number: as a byte, a reader
                    // would take it for one of the font's symbols.
                    out.append("\\u" + Num(unit > 0x7FFF ? int(unit) - 0x10000 : int(unit)) +
                               QByteArray(m_uc, '?'));
                } else {
                    // A surrogate pair is one character and is written as one.
                    const bool pair =
                        ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                    // Both halves of a pair go to the encoder in one call, and the index skips the
                    // low half.
                    out.append(RtfValueEncoder::Encode(text.mid(i, pair ? 2 : 1), m_uc, &m_cp1250));
                    i += pair ? 1 : 0;
                }
            }
            return out;
        }
        return RtfValueEncoder::Encode(text, m_uc, &m_cp1250);
    }

    // Does nothing when no field is open, so it is safe to call at every point where a field might
    // have to end.
    void CloseField(QByteArray& out) {
        if (m_openField.isEmpty())
            return;
        // The first brace closes the \fldrslt group and the second closes the \field group.
        out.append("}}");
        m_openField.clear();
        m_openFieldId = -1;
        // A field that began in an earlier paragraph took this paragraph's properties into
        // its group; they are set again for the rest of the paragraph.
        if (m_fieldBlock != m_blockNumber) {
            // The properties come from m_block and m_blockInTable, which WriteBlock records before
            // writing the paragraph's fragments.
            WriteBlockFormat(out, m_block, m_blockInTable, false);
            out.append(CharProperties(m_block.charFormat()));
        }
    }

    // A field stays open while consecutive fragments carry the same instruction and, for a real
    // field, the same FieldId. Two adjacent fields with equal instructions therefore still get a
    // group each, and a fragment without an instruction closes the open field.
    void WriteFragment(QByteArray& out, const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        const QByteArray instruction =
            format.property(RichTextProperty::FieldInstruction).toByteArray();
        const int fieldId = format.intProperty(RichTextProperty::FieldId);
        if (instruction != m_openField || (!instruction.isEmpty() && fieldId != m_openFieldId)) {
            CloseField(out);
            if (!instruction.isEmpty()) {
                // The stored instruction bytes follow \field as they are, then the result group
                // opens; the result's text follows as ordinary runs.
                out.append("{\\field" + instruction + "{\\fldrslt ");
                m_openField = instruction;
                m_openFieldId = fieldId;
                // The paragraph where the field opened decides whether closing it must set the
                // paragraph's properties again.
                m_fieldBlock = m_blockNumber;
            }
        }
        const QString text = fragment.text();
        if (format.isImageFormat() || format.objectType() == RichTextProperty::KeptObject) {
            // Only the object characters are the objects; text typed with the object's format
            // is text.
            qsizetype start = 0;
            // The loop runs one step past the end to write the text after the last object. For
            // example, "ab", an object character, then "c" gives the text "ab", the object, then
            // the text "c".
            for (qsizetype k = 0; k <= text.size(); ++k) {
                if (k < text.size() && text[k] != QChar::ObjectReplacementCharacter)
                    continue;
                if (k > start)
                    WriteText(out, text.mid(start, k - start), format);
                if (k < text.size())
                    WriteObject(out, format);
                start = k + 1;
            }
            return;
        }
        WriteText(out, text, format);
    }

    // Each run is its own group, so its character properties end with it.
    void WriteText(QByteArray& out, const QString& text, const QTextCharFormat& format) {
        // \plain: the run has none of the paragraph mark's properties written before it.
        out.append("{\\plain");
        out.append(CharProperties(format));
        // A line separator in a block is a line break.
        qsizetype start = 0;
        // An object replacement character in a text run only splits the text: nothing is written
        // for it, and only a line separator adds \line.
        for (qsizetype k = 0; k <= text.size(); ++k) {
            if (k < text.size() && text[k] != QChar::LineSeparator &&
                text[k] != QChar::ObjectReplacementCharacter)
                continue;
            out.append(Text(text.mid(start, k - start), format));
            if (k < text.size() && text[k] == QChar::LineSeparator)
                out.append("\\line ");
            start = k + 1;
        }
        out.append('}');
    }

    void WriteObject(QByteArray& out, const QTextCharFormat& format) {
        const QByteArray kept = format.property(RichTextProperty::KeptRtf).toByteArray();
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            const QSizeF shown(image.width(), image.height());
            const QSizeF read = format.property(RichTextProperty::PictureSize).toSizeF();
            // The picture's kept RTF is reused when no size was recorded at import, or when its
            // shown size differs from the recorded one by less than half a pixel in each
            // direction. A resized picture is encoded again.
            if (!kept.isEmpty() &&
                (read.isEmpty() || (std::abs(shown.width() - read.width()) < 0.5 &&
                                    std::abs(shown.height() - read.height()) < 0.5))) {
                out.append(kept);
                return;
            }
            const QVariant resource =
                m_document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            // The resource may hold a QImage or encoded image bytes. When neither gives a picture,
            // nothing is written for the object.
            QImage picture = resource.value<QImage>();
            if (picture.isNull())
                picture = QImage::fromData(resource.toByteArray());
            if (picture.isNull())
                return;
            QSizeF size = shown;
            // A shown size of zero or less falls back to the image's own pixel size.
            if (size.width() <= 0 || size.height() <= 0)
                size = picture.size();
            out.append(RichTextPicture::ToRtf(picture, size));
            return;
        }
        // A kept object other than a picture is copied back as its stored bytes.
        out.append(kept);
    }

    void WriteBlock(QByteArray& out, const QTextBlock& block, bool inTable, bool sectionFollows,
                    bool cellEnd = false) {
        const QTextBlockFormat format = block.blockFormat();
        // The section's words come before the paragraph they start, matching how WriteFrame
        // chooses \sect for the paragraph before it.
        if (format.hasProperty(RichTextProperty::SectionRtf))
            out.append(format.property(RichTextProperty::SectionRtf).toByteArray());
        WriteBlockFormat(out, block, inTable, true);
        // The paragraph mark's own format, so an empty paragraph keeps its height.
        out.append(CharProperties(block.charFormat()));
        // \v hides the paragraph mark only when the paragraph shows nothing but kept pieces.
        if (format.boolProperty(RichTextProperty::HiddenParagraph) && ShowsNothing(block))
            out.append("\\v");
        // Records the paragraph for CloseField, which may have to set its properties again after a
        // field closes inside it.
        m_blockNumber = block.blockNumber();
        m_block = block;
        m_blockInTable = inTable;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                WriteFragment(out, fragment);
        }
        const QTextBlock next = block.next();
        // A field whose result goes on in the next paragraph stays open across the mark.
        bool fieldGoesOn = false;
        // A field only stays open into a following paragraph outside tables, and only when that
        // paragraph's first fragment carries the same instruction and FieldId.
        if (next.isValid() && !inTable && !m_openField.isEmpty() && next.begin() != next.end()) {
            const QTextCharFormat nextFormat = next.begin().fragment().charFormat();
            fieldGoesOn = nextFormat.property(RichTextProperty::FieldInstruction).toByteArray() ==
                              m_openField &&
                          nextFormat.intProperty(RichTextProperty::FieldId) == m_openFieldId;
        }
        if (!fieldGoesOn)
            CloseField(out);
        // The last paragraph of a cell ends the cell. Otherwise the paragraph ends with \sect when
        // a section follows, or \par.
        out.append(cellEnd ? CellEnd() : QByteArray(sectionFollows ? "\\sect\r\n" : "\\par\r\n"));
    }

    // --- tables --------------------------------------------------------------------------------

    // \\intbl, and for a table nested in a cell its depth.
    QByteArray TableParagraph() const {
        // A paragraph in a top-level table gets \intbl; a deeper one also gets \itap with its
        // nesting depth.
        return m_tableLevel > 1 ? "\\intbl\\itap" + Num(m_tableLevel) : QByteArray("\\intbl");
    }

    QByteArray CellEnd() const {
        return m_tableLevel > 1 ? QByteArray("\\nestcell\r\n") : QByteArray("\\cell\r\n");
    }

    void WriteTable(QByteArray& out, QTextTable* table) {
        // A field cannot stay open into a table, so any open field is closed first. The level is
        // raised only while this table's rows are written.
        CloseField(out);
        ++m_tableLevel;
        WriteRows(out, table);
        --m_tableLevel;
    }

    // A nested table's row gives its definition after its cells, with its end, in a group
    // readers without nested tables pass over; they read the paragraph after it instead.
    void WriteRows(QByteArray& out, QTextTable* table) {
        const QTextTableFormat format = table->format();
        const int rows = table->rows();
        const int columns = table->columns();
        const QList<QTextLength> constraints = format.columnWidthConstraints();
        // Widths are in pixels. Fixed lengths are taken as given, percentages are taken of the
        // line, and any other column shares what is left.
        std::vector<double> widths(std::size_t(columns), 0);
        // Columns without a fixed width share what is left of a 16 cm line.
        const double line = RichTextUnits::TwipsToPixels(9070);
        double fixed = 0;
        int open = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength) {
                widths[std::size_t(c)] = length.rawValue();
                fixed += length.rawValue();
            } else if (length.type() == QTextLength::PercentageLength) {
                widths[std::size_t(c)] = line * length.rawValue() / 100.0;
                fixed += widths[std::size_t(c)];
            } else {
                ++open;
            }
        }
        for (int c = 0; c < columns; ++c)
            if (widths[std::size_t(c)] <= 0)
                widths[std::size_t(c)] = std::max(20.0, (line - fixed) / std::max(1, open));
        // \trgaph is the cell padding. \trleft is the left margin minus that gap, so the first
        // cell's text lines up with the margin.
        const int gap = Twips(format.cellPadding());
        const int left = Twips(format.leftMargin()) - gap;
        for (int r = 0; r < rows; ++r) {
            QByteArray rowDef = "\\trowd\\trgaph" + Num(gap) + "\\trleft" + Num(left);
            if (format.alignment() & Qt::AlignHCenter)
                rowDef.append("\\trqc");
            else if (format.alignment() & Qt::AlignRight)
                rowDef.append("\\trqr");
            // Row-level properties come from the row's first cell: its height and its left and
            // right padding. The fl3 and fr3 words mark those values as twips.
            const QTextTableCellFormat first = table->cellAt(r, 0).format().toTableCellFormat();
            if (first.hasProperty(RichTextProperty::RowHeight))
                rowDef.append("\\trrh" + Num(first.intProperty(RichTextProperty::RowHeight)));
            if (first.hasProperty(QTextFormat::TableCellLeftPadding))
                rowDef.append("\\trpaddl" + Num(Twips(first.leftPadding())) + "\\trpaddfl3");
            if (first.hasProperty(QTextFormat::TableCellRightPadding))
                rowDef.append("\\trpaddr" + Num(Twips(first.rightPadding())) + "\\trpaddfr3");
            std::vector<QTextTableCell> cells;
            // Each \cellx is the cell's right edge: the row's left position plus the summed widths
            // of every column up to the end of this cell, converted to twips once and rounded.
            double position = Twips(0) + left;
            double edge = 0;
            int c = 0;
            while (c < columns) {
                QTextTableCell cell = table->cellAt(r, c);
                const int span = std::max(1, cell.columnSpan());
                const int firstColumn = cell.column();
                for (int k = firstColumn; k < firstColumn + span && k < columns; ++k)
                    edge += widths[std::size_t(k)];
                // A slot covered by a cell from an earlier row is written as a continuation with
                // \clvmrg. A cell that starts here and spans rows gets \clvmgf.
                if (cell.row() != r)
                    rowDef.append("\\clvmrg");
                else if (cell.rowSpan() > 1)
                    rowDef.append("\\clvmgf");
                rowDef.append(CellProperties(cell.format().toTableCellFormat()));
                rowDef.append(CellPadding(cell.format().toTableCellFormat(), first));
                rowDef.append("\\cellx" + Num(RichTextUnits::Nearest(
                                              position + RichTextUnits::PixelsToTwips(edge))));
                cells.push_back(cell);
                // The loop jumps past a spanning cell's columns, so each cell gets exactly one
                // \cellx.
                c = firstColumn + span;
            }
            const bool nested = m_tableLevel > 1;
            // A top-level row writes its definition before its cells and again before \row. A
            // nested row writes its definition only after its cells, inside \nesttableprops.
            if (!nested) {
                out.append(rowDef);
                out.append("\r\n");
            }
            for (const QTextTableCell& cell : cells) {
                // A continuation of a vertically merged cell is an empty paragraph that ends the
                // cell.
                if (cell.row() != r) {
                    out.append("\\pard\\plain" + TableParagraph() + CellEnd());
                    continue;
                }
                WriteCell(out, cell);
            }
            if (nested) {
                out.append("{\\*\\nesttableprops" + rowDef + "\\nestrow}{\\nonesttables\\par}\r\n");
            } else {
                out.append(rowDef);
                out.append("\\row\r\n");
            }
        }
    }

    QByteArray CellProperties(const QTextTableCellFormat& format) {
        QByteArray out;
        const struct {
            const char* word;
            double width;
            QTextFrameFormat::BorderStyle style;
            QBrush brush;
        } sides[] = {
            {"\\clbrdrt", format.topBorder(), format.topBorderStyle(), format.topBorderBrush()},
            {"\\clbrdrl", format.leftBorder(), format.leftBorderStyle(), format.leftBorderBrush()},
            {"\\clbrdrb", format.bottomBorder(), format.bottomBorderStyle(),
             format.bottomBorderBrush()},
            {"\\clbrdrr", format.rightBorder(), format.rightBorderStyle(),
             format.rightBorderBrush()},
        };
        for (const auto& side : sides) {
            // A side with no width or no border style writes nothing. Solid and any style not
            // listed are written as \brdrs.
            if (side.width <= 0 || side.style == QTextFrameFormat::BorderStyle_None)
                continue;
            out.append(side.word);
            switch (side.style) {
            case QTextFrameFormat::BorderStyle_Double:
                out.append("\\brdrdb");
                break;
            case QTextFrameFormat::BorderStyle_Dotted:
                out.append("\\brdrdot");
                break;
            case QTextFrameFormat::BorderStyle_Dashed:
                out.append("\\brdrdash");
                break;
            default:
                out.append("\\brdrs");
                break;
            }
            // The border width is clamped to 1–255 twips. A black border brush writes no colour,
            // which matches RTF's default.
            out.append("\\brdrw" + Num(std::clamp(Twips(side.width), 1, 255)));
            if (side.brush.style() != Qt::NoBrush && side.brush.color() != Qt::black)
                out.append("\\brdrcf" + Num(ColorNumber(side.brush.color())));
        }
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            out.append("\\clcbpat" + Num(ColorNumber(format.background().color())));
        // Top alignment is the default, so it writes no word.
        if (format.verticalAlignment() == QTextCharFormat::AlignMiddle)
            out.append("\\clvertalc");
        else if (format.verticalAlignment() == QTextCharFormat::AlignBottom)
            out.append("\\clvertalb");
        return out;
    }

    // A cell's padding where the row's (its first cell's) does not hold for it. Word and
    // LibreOffice read \clpadt as the left padding and \clpadl as the top one.
    static QByteArray CellPadding(const QTextTableCellFormat& format,
                                  const QTextTableCellFormat& first) {
        const struct {
            QTextFormat::Property property;
            const char* word;
            const char* unit;
            bool rowHasIt;
        } sides[] = {
            {QTextFormat::TableCellTopPadding, "\\clpadl", "\\clpadfl3", false},
            {QTextFormat::TableCellLeftPadding, "\\clpadt", "\\clpadft3", true},
            {QTextFormat::TableCellBottomPadding, "\\clpadb", "\\clpadfb3", false},
            {QTextFormat::TableCellRightPadding, "\\clpadr", "\\clpadfr3", true},
        };
        QByteArray out;
        for (const auto& side : sides) {
            // Only padding the cell sets is written. Left and right padding are skipped when they
            // equal the row's, which the row definition already gives; top and bottom have no row
            // value and are always written when set.
            if (!format.hasProperty(side.property))
                continue;
            const int twips = Twips(format.doubleProperty(side.property));
            if (side.rowHasIt && first.hasProperty(side.property) &&
                Twips(first.doubleProperty(side.property)) == twips)
                continue;
            out.append(side.word + Num(twips) + side.unit);
        }
        return out;
    }

    // A cell's paragraphs and the tables nested in it. The empty blocks Qt keeps around a
    // nested table are no paragraphs of the file; a cell that ends with a table ends with an
    // empty paragraph, as the cell's end needs one to stand on.
    void WriteCell(QByteArray& out, const QTextTableCell& cell) {
        struct Item {
            QTextBlock block;
            QTextTable* table = nullptr;
        };
        // Items are collected first so the loop below knows which paragraph is last and must carry
        // the cell's end.
        std::vector<Item> items;
        const QTextFrame::iterator end = cell.end();
        for (QTextFrame::iterator it = cell.begin(); it != end; ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    items.push_back({QTextBlock(), table});
                else
                    AddFrameBlocks(items, frame);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            // The empty blocks kept around a nested table are skipped.
            if (block.length() <= 1 &&
                block.blockFormat().boolProperty(RichTextProperty::TableSpacer))
                continue;
            items.push_back({block, nullptr});
        }
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].table)
                WriteTable(out, items[k].table);
            else
                WriteBlock(out, items[k].block, true, false, k + 1 == items.size());
        }
        // A cell that is empty or ends with a table gets one more empty paragraph to carry the
        // cell's end.
        if (items.empty() || items.back().table)
            out.append("\\pard\\plain" + TableParagraph() + CellEnd());
    }

    // A frame of another kind in a cell: its text goes into the cell as paragraphs.
    template <typename Items>
    static void AddFrameBlocks(Items& items, QTextFrame* frame) {
        // A frame's blocks run from its first cursor position to its last position, including any
        // blocks of frames inside it.
        for (QTextBlock block = frame->firstCursorPosition().block();
             block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
            items.push_back({block, nullptr});
    }

    const QTextDocument& m_document;
    const RtfCodePageTable& m_cp1250;
    int m_uc = 1;
    int m_defaultFont = 0;
    QString m_defaultFontName;
    // The imported font entries as bytes, in their original order, written before any new ones.
    QList<QByteArray> m_fontEntries;
    QList<QByteArray> m_newFonts;
    // Maps a font name to the number text in it is written with. It holds the reusable original
    // fonts and every font added during the export.
    QHash<QString, int> m_fontNumbers;
    // The next free font number, one past the highest one used so far.
    int m_nextFont = 0;
    // -1 until the first bullet paragraph adds the Symbol font.
    int m_symbolFont = -1;
    // The RTF charset of the original code page, added to kept fonts without one; -1 when there is
    // none.
    int m_originalCharset = -1;
    // The position in this list is the colour's number in the table and in \cf, \highlight,
    // \brdrcf and \clcbpat.
    std::vector<QColor> m_colors;
    QHash<QTextList*, ListInfo> m_lists;
    // The instruction of the field being written, or empty when no field is open.
    QByteArray m_openField;
    int m_openFieldId = -1;
    // The block number of the paragraph where the open field began.
    int m_fieldBlock = -1;
    int m_blockNumber = -1;
    // The paragraph being written, whose properties a field closed inside it sets again.
    QTextBlock m_block;
    bool m_blockInTable = false;
    int m_tableLevel = 0; // 1 in a cell of a table in the body, 2 in one nested in it, ...
};

} // namespace

// Each call builds its own Writer, so no fonts, colours or open field carry from one export to the
// next.
QByteArray RichTextExport::Write(const QTextDocument& document) {
    return Writer(document).Run();
}

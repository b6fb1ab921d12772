/*
 * Builds Qt lists from list-table references (\ls with \ilvl) and from legacy \pn numbering. Each
 * distinct key gets one QTextList for the whole document, and Add appends the cursor's block to
 * it, creating the list on first use. Legacy numbering counts runs: EndPnRun clears the last key,
 * and the next numbered paragraph starts a new run number, which puts it in a new list. ReadPn is
 * static and turns a \pn group into a list level.
 */
#include "richtext/RichTextImportLists.h"

#include "richtext/RichTextFonts.h"
#include "richtext/RichTextListIndent.h"
#include "rtf/RtfTokenList.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>

namespace RichTextImportInternal {

RichTextListTable::Level Lists::ReadPn(const RtfTokenList& tokens, std::size_t open,
                                       std::size_t last, const RichTextFonts& fonts) {
    RichTextListTable::Level level;
    level.start = 1;
    int textTarget = 0; // 1 before, 2 after
    // Walks every token of the group, nested \pntxtb/\pntxta groups included; the last parameter
    // is inclusive.
    for (std::size_t i = open; i <= last; ++i) {
        const RtfToken& token = tokens[i];
        // Any closing brace ends text collection, so only text inside a \pntxtb or \pntxta group
        // becomes prefix or suffix.
        if (token.kind == RtfTokenKind::GroupClose) {
            textTarget = 0;
            continue;
        }
        if ((token.kind == RtfTokenKind::Text || token.kind == RtfTokenKind::HexByte) &&
            textTarget != 0) {
            // A hex byte is taken as the code unit of its value, with negatives clamped to 0;
            // plain text is read as Latin-1 and trimmed.
            const QString text = token.kind == RtfTokenKind::HexByte
                                     ? QString(QChar(char16_t(std::max(0, token.param))))
                                     : QString::fromLatin1(tokens.Bytes(i)).trimmed();
            (textTarget == 1 ? level.prefix : level.suffix) += text;
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        ApplyPnWord(WordOf(tokens, token), token, level, textTarget, fonts);
    }
    // For bullets, the collected text is the bullet itself: "{\pntxtb o}" yields bullet "o" and no
    // prefix.
    if (level.style == QTextListFormat::ListDisc) {
        level.bullet = level.prefix + level.suffix;
        level.prefix.clear();
        level.suffix.clear();
    }
    return level;
}

void Lists::ApplyPnWord(Cw word, const RtfToken& token, RichTextListTable::Level& level,
                        int& textTarget, const RichTextFonts& fonts) {
    switch (word) {
    case Cw::pnlvlblt:
        level.style = QTextListFormat::ListDisc;
        break;
    case Cw::pndec:
        level.style = QTextListFormat::ListDecimal;
        break;
    case Cw::pnlcltr:
        level.style = QTextListFormat::ListLowerAlpha;
        break;
    case Cw::pnucltr:
        level.style = QTextListFormat::ListUpperAlpha;
        break;
    case Cw::pnlcrm:
        level.style = QTextListFormat::ListLowerRoman;
        break;
    case Cw::pnucrm:
        level.style = QTextListFormat::ListUpperRoman;
        break;
    case Cw::pnstart:
        // Clamped so that a malformed parameter cannot give a negative or huge start number.
        level.start = std::clamp(token.param, 0, 32767);
        break;
    case Cw::pnf:
        if (const RichTextFonts::Font* font = fonts.Find(token.param))
            level.bulletFont = font->name;
        break;
    case Cw::pnindent:
        level.numberTab = std::clamp(token.param, 0, 31680);
        break;
    case Cw::pnlvl:
        // \pnlvl is counted from 1 here, so \pnlvl3 gives level 2 and anything above 9 gives 8.
        level.level = std::clamp(token.param - 1, 0, 8);
        break;
    case Cw::pntxta:
        textTarget = 2;
        break;
    case Cw::pntxtb:
        textTarget = 1;
        break;
    default:
        break;
    }
}

void Lists::Add(QTextCursor& cursor, const Paragraph& paragraph) {
    QString key;
    QTextListFormat format;
    // A list-table reference takes precedence over \pn numbering when a paragraph has both.
    if (paragraph.listOverride > 0) {
        const RichTextListTable::Level* level =
            m_table.LevelOf(paragraph.listOverride, paragraph.listLevel);
        // A reference to a missing list or level, or to a level without a numbering style, leaves
        // the paragraph out of any list.
        if (!level || level->style == QTextListFormat::ListStyleUndefined)
            return;
        // Keyed by override and level, so paragraphs with the same \ls and \ilvl share one list
        // across the document, for example "ls2.0".
        key = QStringLiteral("ls%1.%2").arg(paragraph.listOverride).arg(paragraph.listLevel);
        format = level->Format();
    } else if (paragraph.hasPn && paragraph.pn.style != QTextListFormat::ListStyleUndefined) {
        format = paragraph.pn.Format();
        // Legacy numbering goes on while numbered paragraphs follow each other.
        if (m_lastPnKey.isEmpty())
            ++m_pnRun;
        // A bullet of its own text ("a.", "b." ...) is a list of its own.
        key = QStringLiteral("pn%1.%2.%3.%4.%5")
                  .arg(int(paragraph.pn.style))
                  .arg(paragraph.pn.level)
                  .arg(m_pnRun)
                  .arg(paragraph.pn.bullet, paragraph.pn.bulletFont);
    } else {
        return;
    }
    // The map holds one QTextList per key; the first paragraph of a key creates the list with its
    // format, and later ones are added to it.
    QTextList*& list = m_textLists[key];
    if (list)
        list->add(cursor.block());
    else
        list = cursor.createList(format);
    // Recording the key keeps the run going, so the next numbered paragraph uses the same run
    // number unless EndPnRun clears it first.
    if (paragraph.hasPn)
        m_lastPnKey = key;
    // Qt indents a list by its own measure; the paragraph's indents already say where it
    // stands.
    QTextBlockFormat block = cursor.blockFormat();
    // Indent 0 removes Qt's own list indentation, and Show marks the block for the list-indent
    // handling.
    block.setIndent(0);
    RichTextListIndent::Show(block, true);
    cursor.setBlockFormat(block);
}

} // namespace RichTextImportInternal

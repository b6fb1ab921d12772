/*
 * Renumbers the references of a joined document: each table keeps a sparse map from the document's
 * numbers to the output's, and \plain, \pard and \sectd may carry extra words behind them.
 * AppendRenumbered copies token bytes unchanged, rewriting only a mapped word or adding those
 * words, so every Set call must come before it.
 */
#include "rtf/RtfNumberMaps.h"

#include "rtf/RtfTokenList.h"

void RtfNumberMaps::Set(RtfTable table, int from, int to) {
    auto& map = m_maps[std::size_t(table)];
    // Mapping a number to itself erases its entry, so the maps hold only real changes and
    // IsIdentity can just test them for emptiness.
    if (from == to)
        map.erase(from);
    else
        map[from] = to;
}

int RtfNumberMaps::Map(RtfTable table, int number) const {
    const auto& map = m_maps[std::size_t(table)];
    const auto found = map.find(number);
    return found == map.end() ? number : found->second;
}

bool RtfNumberMaps::IsIdentity() const {
    if (m_plainFont >= 0 || m_paragraphStyle >= 0 || !m_sectionWords.isEmpty())
        return false;
    for (const auto& map : m_maps)
        if (!map.empty())
            return false;
    return true;
}

std::optional<RtfTable> RtfNumberMaps::TableOfWord(RtfWord word) {
    switch (RtfWords::Role(word)) {
    case RtfWordRole::FontRef:
        return RtfTable::Fonts;
    case RtfWordRole::ColorRef:
        return RtfTable::Colors;
    case RtfWordRole::StyleRef:
        return RtfTable::Styles;
    case RtfWordRole::ListIdRef:
        return RtfTable::Lists;
    case RtfWordRole::ListRef:
        return RtfTable::ListOverrides;
    default:
        return std::nullopt;
    }
}

QByteArray RtfNumberMaps::WordsAfter(const RtfToken& token, unsigned tables) const {
    if (token.kind != RtfTokenKind::ControlWord)
        return {};
    // kBody has bit 31 set besides all table bits, so passing kAll never adds words after \pard or
    // \sectd.
    const bool body = (tables & kBody) == kBody;
    switch (RtfWord(token.word)) {
    case RtfWord::w_plain:
        return m_plainFont >= 0 && (tables & Bit(RtfTable::Fonts))
                   ? "\\f" + QByteArray::number(m_plainFont) + ' '
                   : QByteArray();
    case RtfWord::w_pard:
        if (!body)
            return {};
        return m_paragraphStyle >= 0 ? "\\s" + QByteArray::number(m_paragraphStyle) + ' '
                                     : QByteArray();
    case RtfWord::w_sectd:
        return !body || m_sectionWords.isEmpty() ? QByteArray() : m_sectionWords + ' ';
    default:
        return {};
    }
}

void RtfNumberMaps::AppendRenumbered(const RtfTokenList& tokens, std::size_t first, std::size_t end,
                                     QByteArray& out, unsigned tables, std::size_t skip) const {
    // Bytes are copied in runs starting at `copied`; a run is flushed only at a change, so
    // untouched tokens keep their exact bytes.
    std::size_t copied = first; // tokens [copied, i) are still to be written unchanged
    for (std::size_t i = first; i < end; ++i) {
        const RtfToken& token = tokens[i];
        if (i == skip) {
            tokens.AppendBytesTo(out, copied, i);
            copied = i + 1;
            continue;
        }
        // The word itself is kept and the extra words go right after it, ending in a space that
        // keeps them apart from the text that follows.
        if (const QByteArray after = WordsAfter(token, tables); !after.isEmpty()) {
            tokens.AppendBytesTo(out, copied, i + 1);
            out += after;
            copied = i + 1;
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord || !token.hasParam || token.word == 0)
            continue;
        const std::optional<RtfTable> table = TableOfWord(RtfWord(token.word));
        if (!table || !(tables & Bit(*table)))
            continue;
        const int mapped = Map(*table, token.param);
        if (mapped == token.param)
            continue;
        // For example, \f3 with font 3 mapped to 7 becomes \f7; the space is written only when the
        // original word had a delimiter.
        tokens.AppendBytesTo(out, copied, i);
        out += '\\';
        out += tokens.Name(token);
        out += QByteArray::number(mapped);
        if (tokens.HasDelimiter(token))
            out += ' ';
        copied = i + 1;
    }
    tokens.AppendBytesTo(out, copied, end);
}

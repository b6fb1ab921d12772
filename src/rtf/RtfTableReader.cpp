/*
 * Reads the entries of an RTF table group out of a token list. Entries walks the tokens between
 * the table's braces and takes each nested group as one entry, numbered by the first numbering
 * word at that group's own level. In a font table only, it also takes entries written without
 * braces. Colors splits the colour table's top-level words at each semicolon. Entries hold token
 * positions, so callers must use them with the same token list.
 */
#include "rtf/RtfTableReader.h"

#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <optional>

namespace {

// Which control word carries an entry's number in each table; colour entries have no number word.
bool IsNumberWord(RtfTable table, RtfWord word) {
    switch (table) {
    case RtfTable::Fonts:
        return word == RtfWord::w_f;
    case RtfTable::Styles:
        return word == RtfWord::w_s || word == RtfWord::w_cs || word == RtfWord::w_ds ||
               word == RtfWord::w_ts;
    case RtfTable::Lists:
        return word == RtfWord::w_listid;
    case RtfTable::ListOverrides:
        return word == RtfWord::w_ls;
    case RtfTable::Colors:
        return false;
    }
    return false;
}

// The entry group opened at open, closed at close: finds its number among its own words.
std::optional<RtfTableEntry> GroupEntry(const RtfTokenList& tokens, RtfTable table,
                                        std::size_t open, std::size_t close) {
    RtfTableEntry entry;
    entry.first = open;
    // end is one past the closing brace, so the range from first to end covers the whole group.
    entry.end = close + 1;
    bool starred = false;
    // Depth counts from the entry's own brace, so depth 1 is the entry's own level; words in
    // nested groups never number it.
    int depth = 0;
    for (std::size_t i = open; i < close; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
        } else if (token.kind == RtfTokenKind::GroupClose) {
            --depth;
        } else if (depth == 1 && token.kind == RtfTokenKind::ControlSymbol && token.param == '*') {
            // Remembered so that a starred group without a number is dropped below, even in the
            // style table.
            starred = true;
        } else if (depth == 1 && token.kind == RtfTokenKind::ControlWord && token.hasParam &&
                   IsNumberWord(table, RtfWord(token.word))) {
            // The first numbering word wins, e.g. "{\cs10 ...}" gets number 10.
            entry.number = token.param;
            entry.numberToken = i;
            return entry;
        }
    }
    // A paragraph style may leave out \s0; any other entry without its number is no entry.
    if (table == RtfTable::Styles && !starred)
        return entry;
    return std::nullopt;
}

// "\f1\fswiss Arial;" written straight into the font table.
std::size_t FlatFontEntry(const RtfTokenList& tokens, std::size_t first, std::size_t limit,
                          std::vector<RtfTableEntry>& entries) {
    RtfTableEntry entry;
    entry.first = first;
    entry.number = tokens[first].param;
    entry.numberToken = first;
    // Marks an entry without braces; its number comes from the \fN word that starts it.
    entry.grouped = false;
    std::size_t i = first + 1;
    for (; i < limit; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            // Skips a nested group whole: i lands on its closing brace and the loop's ++i moves
            // past it.
            i = tokens.MatchingClose(i, limit);
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose)
            break;
        // The entry ends after the text that holds its semicolon, and that text is part of it.
        if (token.kind == RtfTokenKind::Text && tokens.Bytes(token).contains(';')) {
            ++i;
            break;
        }
        // A new \f word starts the next entry, so an entry that lacks its semicolon ends here.
        if (token.kind == RtfTokenKind::ControlWord && RtfWord(token.word) == RtfWord::w_f)
            break;
    }
    entry.end = i;
    entries.push_back(entry);
    return i;
}

} // namespace

std::vector<RtfTableEntry> RtfTableReader::Entries(const RtfTokenList& tokens, RtfTable table,
                                                   RtfDocumentLayout::Span span) {
    std::vector<RtfTableEntry> entries;
    if (span.open == RtfDocumentLayout::kNone)
        return entries;
    std::size_t i = span.open + 1;
    while (i < span.close) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            const std::size_t close = tokens.MatchingClose(i, span.close);
            if (const std::optional<RtfTableEntry> entry = GroupEntry(tokens, table, i, close))
                entries.push_back(*entry);
            // A group that gives no entry is still skipped whole.
            i = close + 1;
            continue;
        }
        if (table == RtfTable::Fonts && token.kind == RtfTokenKind::ControlWord &&
            RtfWord(token.word) == RtfWord::w_f && token.hasParam) {
            i = FlatFontEntry(tokens, i, span.close, entries);
            continue;
        }
        // Other tokens between entries, such as the table's own control word, are passed over.
        ++i;
    }
    return entries;
}

std::vector<QByteArray> RtfTableReader::Colors(const RtfTokenList& tokens,
                                               RtfDocumentLayout::Span span) {
    std::vector<QByteArray> colors;
    if (span.open == RtfDocumentLayout::kNone)
        return colors;
    QByteArray current;
    int depth = 0;
    for (std::size_t i = span.open + 1; i < span.close; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        // Words inside nested groups are left out of every colour.
        if (depth > 0)
            continue;
        // Each top-level word except \colortbl is trimmed and appended to the colour being built,
        // so "\red255\green0\blue0;" gives one key made of three words.
        if (token.kind == RtfTokenKind::ControlWord && RtfWord(token.word) != RtfWord::w_colortbl) {
            current += tokens.Bytes(token).trimmed();
        } else if (token.kind == RtfTokenKind::Text) {
            for (const char c : tokens.Bytes(token)) {
                // Every semicolon closes a colour, so a bare ";" gives an empty one and later
                // indices stay in step; words after the last semicolon are dropped.
                if (c == ';') {
                    colors.push_back(current);
                    current.clear();
                }
            }
        }
    }
    return colors;
}

/*
 * Answers questions about the token list's groups. It finds where the shown text ends, what
 * destination a group names, and whether a group is a table the export rebuilds or a document-wide
 * table; it also gives a group's bytes. FirstWord is the shared step: it skips blank text and a \*
 * and returns the group's first control word. Destination, IsTableGroup, IsDocumentTable and
 * IsHiddenDestination all read from it. GroupBytes closes groups the file left open.
 */
#include "richtext/RichTextImportGroups.h"

#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <algorithm>

namespace RichTextImportInternal {

std::size_t Groups::TextEnd() const {
    // depth > 0 ignores stray closes before any group opens. For the tokens "}", "{", "a", "}" the
    // result is 3, the close of the first group.
    int depth = 0;
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (m_tokens[i].kind == RtfTokenKind::GroupClose && depth > 0 && --depth == 0)
            return i;
    }
    // When no group opens and closes, the whole list is text.
    return m_tokens.size();
}

QByteArray Groups::Bytes(std::size_t first, std::size_t end) const {
    QByteArray out;
    m_tokens.AppendBytesTo(out, first, std::min(end, m_tokens.size()));
    return out;
}

QByteArray Groups::GroupBytes(std::size_t open, std::size_t last) const {
    // last + 1 is clamped, so a last index at or past the list's end reads to the end.
    const std::size_t end = std::min(last + 1, m_tokens.size());
    QByteArray out = Bytes(open, end);
    // Counts the groups opened in the range that stay unclosed; each gets a brace appended. For
    // example, "{\b text" with no close gives depth 1 and becomes "{\b text}".
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        if (m_tokens[i].kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (m_tokens[i].kind == RtfTokenKind::GroupClose && depth > 0)
            --depth;
    }
    const RtfToken* final = end > open ? &m_tokens[end - 1] : nullptr;
    // Bytes are cut only when braces are about to be added: a last control symbol with a negative
    // parameter loses its bytes, so it cannot escape the first added brace.
    if (depth > 0 && final && final->kind == RtfTokenKind::ControlSymbol && final->param < 0)
        out.chop(final->length);
    out.append(QByteArray(depth, '}'));
    return out;
}

Cw Groups::WordAt(std::size_t i) const {
    return WordOf(m_tokens, m_tokens[i]);
}

std::size_t Groups::FirstWord(std::size_t open, std::size_t end, bool& starred) const {
    starred = false;
    std::size_t i = SkipBlanks(open + 1, end);
    // Blank text between the brace, the \* and the word is passed over.
    if (i < end && m_tokens[i].kind == RtfTokenKind::ControlSymbol && m_tokens[i].param == '*') {
        starred = true;
        i = SkipBlanks(i + 1, end);
    }
    // When text, a symbol other than \* or a nested group comes first, the group names no
    // destination.
    return i < end && m_tokens[i].kind == RtfTokenKind::ControlWord ? i : end;
}

std::size_t Groups::SkipBlanks(std::size_t i, std::size_t end) const {
    while (i < end && m_tokens[i].kind == RtfTokenKind::Text &&
           m_tokens.Bytes(i).trimmed().isEmpty())
        ++i;
    return i;
}

Cw Groups::Destination(std::size_t open, std::size_t end, bool& starred) const {
    const std::size_t word = FirstWord(open, end, starred);
    return word < end ? WordAt(word) : Cw::None;
}

bool Groups::HoldsRegeneratedTable(std::size_t open, std::size_t close, bool byName) const {
    for (RtfTable table :
         {RtfTable::Fonts, RtfTable::Colors, RtfTable::Lists, RtfTable::ListOverrides}) {
        // A table the layout found between open and close makes the group count, whatever the
        // group's own first word is.
        const std::size_t at = m_layout.tables[std::size_t(table)].open;
        if (at != RtfDocumentLayout::kNone && at >= open && at <= close)
            return true;
    }
    for (std::size_t i = open + 1; byName && i < close && i < open + 4; ++i)
        if (m_tokens[i].kind == RtfTokenKind::ControlWord) {
            const QByteArrayView name = m_tokens.Name(m_tokens[i]);
            return name == "fonttbl" || name == "colortbl" || name == "listtable" ||
                   name == "listoverridetable" || name == "upr";
        }
    return false;
}

bool Groups::IsTableGroup(std::size_t open, std::size_t end) const {
    bool starred = false;
    const std::size_t i = FirstWord(open, end, starred);
    if (i >= end)
        return false;
    const QByteArrayView name = m_tokens.Name(m_tokens[i]);
    return name == "fonttbl" || name == "colortbl" || name == "listtable" ||
           name == "listoverridetable";
}

bool Groups::IsDocumentTable(std::size_t open, std::size_t end) const {
    bool starred = false;
    const std::size_t i = FirstWord(open, end, starred);
    if (i >= end)
        return false;
    // Matched by exact name against the group's first word, starred or not.
    static const QByteArrayView names[] = {"themedata",    "colorschememapping",
                                           "latentstyles", "datastore",
                                           "xmlnstbl",     "pgdsctbl",
                                           "rsidtbl",      "generator",
                                           "info",         "mmathPr",
                                           "defchp",       "defpap",
                                           "stylesheet",   "revtbl",
                                           "filetbl",      "userprops",
                                           "docvar",       "ftnsep",
                                           "ftnsepc",      "aftnsep",
                                           "aftnsepc",     "pnseclvl",
                                           "wgrffmtfilter"};
    const QByteArrayView name = m_tokens.Name(m_tokens[i]);
    for (QByteArrayView known : names)
        if (name == known)
            return true;
    return false;
}

bool Groups::IsHiddenDestination(std::size_t open, std::size_t end) const {
    bool starred = false;
    const std::size_t i = FirstWord(open, end, starred);
    // The role comes from the engine's word table; a group without a first word is never hidden.
    return i < end && RtfWords::Role(RtfWord(m_tokens[i].word)) == RtfWordRole::HiddenDestination;
}

std::size_t Groups::FindPict(std::size_t open, std::size_t last) const {
    // The loop does not jump over groups, so a \pict nested at any depth is found, the first in
    // token order.
    for (std::size_t i = open + 1; i < last; ++i)
        if (m_tokens[i].kind == RtfTokenKind::GroupOpen) {
            bool starred = false;
            if (Destination(i, last, starred) == Cw::pict)
                return i;
        }
    return RtfDocumentLayout::kNone;
}

} // namespace RichTextImportInternal

#include "rtf/RtfDocumentLayout.h"

#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <optional>

namespace {

// NUL counts as blank along with spaces, tabs and line ends, so NUL padding before "{\rtf" or
// between header groups does not end the header.
bool IsBlank(QByteArrayView bytes) {
    for (const char c : bytes)
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\0')
            return false;
    return true;
}

// Only the five shared tables' words map to an RtfTable; every other word, including the other
// header groups, gives nullopt, which NoteTable and TablesInUnicodeTwin ignore.
std::optional<RtfTable> TableOf(RtfWord word) {
    switch (word) {
    case RtfWord::w_fonttbl:
        return RtfTable::Fonts;
    case RtfWord::w_colortbl:
        return RtfTable::Colors;
    case RtfWord::w_stylesheet:
        return RtfTable::Styles;
    case RtfWord::w_listtable:
        return RtfTable::Lists;
    case RtfWord::w_listoverridetable:
        return RtfTable::ListOverrides;
    default:
        return std::nullopt;
    }
}

// Groups that belong to the header: tables, information, generator and the like.
bool IsHeaderGroup(RtfWord word, bool starred) {
    switch (word) {
    case RtfWord::w_fonttbl:
    case RtfWord::w_colortbl:
    case RtfWord::w_stylesheet:
    case RtfWord::w_listtable:
    case RtfWord::w_listoverridetable:
    case RtfWord::w_info:
    case RtfWord::w_filetbl:
    case RtfWord::w_revtbl:
    case RtfWord::w_rsidtbl:
    case RtfWord::w_generator:
    case RtfWord::w_xmlnstbl:
    case RtfWord::w_pgdsctbl:
    case RtfWord::w_userprops:
    case RtfWord::w_latentstyles:
    case RtfWord::w_themedata:
    case RtfWord::w_colorschememapping:
    case RtfWord::w_datastore:
    case RtfWord::w_ftnsep:
    case RtfWord::w_ftnsepc:
    case RtfWord::w_ftncn:
    case RtfWord::w_aftnsep:
    case RtfWord::w_aftnsepc:
    case RtfWord::w_aftncn:
    case RtfWord::w_docvar:
    case RtfWord::w_template:
    case RtfWord::w_mmathPr:
    case RtfWord::w_defchp:
    case RtfWord::w_defpap:
    case RtfWord::w_upr:
        return true;
    // A destination whose word is not known is a header group only after "\*"; without the star
    // the group is read as body.
    case RtfWord::Unknown:
        return starred;
    default:
        return false;
    }
}

// Words that begin the body: paragraph, section and character properties and characters.
bool StartsBody(RtfWord word) {
    // A word whose role is a character, a Unicode character, a body start or a style, color or
    // list reference is body content, whatever the word itself is.
    switch (RtfWords::Role(word)) {
    case RtfWordRole::Character:
    case RtfWordRole::Unicode:
    case RtfWordRole::BodyStart:
    case RtfWordRole::StyleRef:
    case RtfWordRole::ColorRef:
    case RtfWordRole::ListRef:
        return true;
    default:
        break;
    }
    switch (word) {
    case RtfWord::w_pard:
    case RtfWord::w_plain:
    case RtfWord::w_sectd:
    case RtfWord::w_trowd:
    case RtfWord::w_intbl:
    case RtfWord::w_pagebb:
    case RtfWord::w_ltrpar:
    case RtfWord::w_rtlpar:
    case RtfWord::w_f:
    case RtfWord::w_af:
        return true;
    default:
        return false;
    }
}

class Scanner {
public:
    explicit Scanner(const RtfTokenList& tokens) : m_tokens(tokens) {}

    RtfDocumentLayout Run() {
        const std::size_t size = m_tokens.size();
        std::size_t root = 0;
        // Blank text before "{" is skipped, so a leading line end or NUL bytes still let the file
        // count as rooted; any other token there makes the whole file loose.
        while (root < size && m_tokens[root].kind == RtfTokenKind::Text &&
               IsBlank(m_tokens.Bytes(root)))
            ++root;
        if (root + 1 < size && m_tokens[root].kind == RtfTokenKind::GroupOpen &&
            RtfWord(m_tokens[root + 1].word) == RtfWord::w_rtf) {
            m_layout.hasRoot = true;
            Header(root + 1);
            Body();
        } else {
            Loose();
        }
        return m_layout;
    }

private:
    const RtfToken& At(std::size_t i) const { return m_tokens[i]; }

    // The index of the "}" that closes the group opened at open; kNone when it never closes.
    std::size_t CloseOf(std::size_t open) const {
        // MatchingClose gives an index at or past the end for a group that never closes; that case
        // becomes kNone, so callers test a single value.
        const std::size_t close = m_tokens.MatchingClose(open, m_tokens.size());
        return close < m_tokens.size() ? close : RtfDocumentLayout::kNone;
    }

    // Stops at the first token that is not blank text, a header group or a header word: the
    // document group's "}", other text, a control symbol, a group that belongs to the body, or a
    // word that starts the body. That index becomes bodyBegin, so a document with only a header
    // has bodyBegin at its closing "}".
    void Header(std::size_t i) {
        const std::size_t size = m_tokens.size();
        while (i < size) {
            const RtfToken& token = At(i);
            if (token.kind == RtfTokenKind::GroupClose)
                break;
            if (token.kind == RtfTokenKind::Text) {
                if (!IsBlank(m_tokens.Bytes(token)))
                    break;
                ++i;
                continue;
            }
            if (token.kind == RtfTokenKind::GroupOpen) {
                // A group that is not a header group, or a header group that is cut off, ends the
                // header at its "{".
                const std::optional<std::size_t> next = HeaderGroup(i);
                if (!next)
                    break;
                i = *next;
                continue;
            }
            if (token.kind != RtfTokenKind::ControlWord)
                break;
            const auto word = RtfWord(token.word);
            if (StartsBody(word))
                break;
            Remember(word, token);
            ++i;
        }
        m_layout.bodyBegin = i;
    }

    // Past a header group; nothing when the group is part of the body.
    std::optional<std::size_t> HeaderGroup(std::size_t open) {
        // An optional "\*" may come before the group's word; starred is only consulted for unknown
        // words.
        std::size_t first = open + 1;
        bool starred = false;
        if (first < m_tokens.size() && At(first).kind == RtfTokenKind::ControlSymbol &&
            At(first).param == '*') {
            starred = true;
            ++first;
        }
        const RtfWord word = first < m_tokens.size() && At(first).kind == RtfTokenKind::ControlWord
                                 ? RtfWord(At(first).word)
                                 : RtfWord::Unknown;
        if (first >= m_tokens.size() || At(first).kind != RtfTokenKind::ControlWord ||
            !IsHeaderGroup(word, starred))
            return std::nullopt;
        const std::size_t close = CloseOf(open);
        if (close == RtfDocumentLayout::kNone)
            return std::nullopt; // a header group cut off: read the rest as body
        if (word == RtfWord::w_upr)
            TablesInUnicodeTwin(open, close);
        else
            NoteTable(word, open, close);
        return close + 1;
    }

    void NoteTable(RtfWord word, std::size_t open, std::size_t close) {
        if (const std::optional<RtfTable> table = TableOf(word)) {
            RtfDocumentLayout::Span& span = m_layout.tables[std::size_t(*table)];
            if (span.open == RtfDocumentLayout::kNone)
                span = {open, close};
        }
    }

    // {\upr{\fonttbl ...}{\*\ud{\fonttbl ...}}}: the table of the \ud twin is the one that
    // Unicode readers use, so entries are merged there.
    void TablesInUnicodeTwin(std::size_t open, std::size_t close) {
        int depth = 0;
        bool inTwin = false;
        for (std::size_t i = open; i < close; ++i) {
            const RtfToken& token = At(i);
            if (token.kind == RtfTokenKind::GroupClose) {
                if (--depth == 1)
                    inTwin = false;
                continue;
            }
            if (token.kind != RtfTokenKind::GroupOpen)
                continue;
            ++depth;
            std::size_t first = i + 1;
            if (first < close && At(first).kind == RtfTokenKind::ControlSymbol &&
                At(first).param == '*')
                ++first;
            const RtfWord word = first < close && At(first).kind == RtfTokenKind::ControlWord
                                     ? RtfWord(At(first).word)
                                     : RtfWord::Unknown;
            if (depth == 2 && word == RtfWord::w_ud) {
                inTwin = true;
            } else if (depth == 3 && inTwin && TableOf(word)) {
                const std::size_t tableClose = CloseOf(i);
                if (tableClose < close)
                    NoteTable(word, i, tableClose);
            }
        }
    }

    // \mac, \pc and \pca set fixed code pages even without a parameter, while the other remembered
    // words need one. A later word overrides an earlier one, so "\pc\ansicpg1251" ends with 1251.
    void Remember(RtfWord word, const RtfToken& token) {
        switch (word) {
        case RtfWord::w_mac:
            m_layout.codePage = 10000;
            return;
        case RtfWord::w_pc:
            m_layout.codePage = 437;
            return;
        case RtfWord::w_pca:
            m_layout.codePage = 850;
            return;
        default:
            break;
        }
        if (!token.hasParam)
            return;
        if (word == RtfWord::w_uc)
            m_layout.uc = std::max(0, token.param);
        else if (word == RtfWord::w_deff)
            m_layout.defaultFont = token.param;
        else if (word == RtfWord::w_ansicpg)
            m_layout.codePage = token.param;
    }

    // Depth starts at 1 because bodyBegin lies inside the document group; the "}" that brings it
    // to 0 becomes bodyEnd.
    void Body() {
        int depth = 1;
        std::size_t i = m_layout.bodyBegin;
        for (; i < m_tokens.size(); ++i) {
            if (At(i).kind == RtfTokenKind::GroupOpen)
                ++depth;
            else if (At(i).kind == RtfTokenKind::GroupClose && --depth == 0)
                break;
        }
        m_layout.bodyEnd = i;
        // When the tokens run out, the document group itself is not counted: "{\rtf1 ... {\b text"
        // ends at depth 2 and gives openAtEnd 1, while a closed document gives 0.
        m_layout.openAtEnd = i == m_tokens.size() ? depth - 1 : 0;
    }

    // Bytes without a document group: all of it is body.
    void Loose() {
        // A "}" with nothing open sets strayCloses and leaves depth at 0, so later "{" still
        // count: "}{" gives openAtEnd 1.
        int depth = 0;
        for (std::size_t i = 0; i < m_tokens.size(); ++i) {
            if (At(i).kind == RtfTokenKind::GroupOpen) {
                ++depth;
            } else if (At(i).kind == RtfTokenKind::GroupClose) {
                if (depth == 0)
                    m_layout.strayCloses = true;
                else
                    --depth;
            }
        }
        m_layout.bodyBegin = 0;
        m_layout.bodyEnd = m_tokens.size();
        m_layout.openAtEnd = depth;
    }

    const RtfTokenList& m_tokens;
    RtfDocumentLayout m_layout;
};

} // namespace

// The returned indices refer to this token list and only hold for it.
RtfDocumentLayout RtfDocumentLayout::Of(const RtfTokenList& tokens) {
    return Scanner(tokens).Run();
}

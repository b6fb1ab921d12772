#pragma once

#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfWords.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <unordered_map>

class RtfTokenList;
struct RtfToken;

// New numbers for the fonts, colours, styles, lists (\listid) and list overrides (\ls) of a
// document joined into another. Numbers not listed keep their value.
class RtfNumberMaps {
public:
    static constexpr unsigned kAll = (1u << kRtfTableCount) - 1;
    // kAll for a body: the words behind \pard and \sectd go in too (never in a table entry).
    static constexpr unsigned kBody = kAll | (1u << 31);
    static constexpr unsigned Bit(RtfTable table) { return 1u << unsigned(table); }

    void Set(RtfTable table, int from, int to);
    int Map(RtfTable table, int number) const;
    bool IsIdentity() const;
    // The document's default font has another number in the output: \plain, which goes back to
    // the output's default font, is followed by \f of this font.
    void SetPlainFont(int font) { m_plainFont = font; }
    // The document's default paragraph style has another number in the output: \pard, which
    // goes back to the output's, is followed by \s of this style.
    void SetParagraphStyle(int style) { m_paragraphStyle = style; }
    // Words that follow every \sectd, which would otherwise go back to the output's first
    // document's page setup.
    void SetSectionWords(QByteArray words) { m_sectionWords = std::move(words); }

    // The table a control word refers to by its parameter.
    static std::optional<RtfTable> TableOfWord(RtfWord word);

    // Appends the bytes of tokens [first, end) with the references of the tables in `tables`
    // renumbered; `skip` (a token index) is left out.
    void AppendRenumbered(const RtfTokenList& tokens, std::size_t first, std::size_t end,
                          QByteArray& out, unsigned tables = kAll,
                          std::size_t skip = RtfDocumentLayout::kNone) const;

private:
    // What goes behind a word that would go back to the output's defaults.
    QByteArray WordsAfter(const RtfToken& token, unsigned tables) const;

    std::array<std::unordered_map<int, int>, kRtfTableCount> m_maps;
    int m_plainFont = -1;
    int m_paragraphStyle = -1;
    QByteArray m_sectionWords;
};

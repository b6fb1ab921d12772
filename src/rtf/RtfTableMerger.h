#pragma once

#include "rtf/RtfDocumentDefaults.h"
#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfNumberMaps.h"
#include "rtf/RtfTableReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <array>

#include <optional>
#include <vector>

class RtfTokenList;

// The font, colour, style and list tables of an output document: those of its first
// document, and the entries of later documents that were not there yet. Merging a document
// gives the new numbers of its entries. Tables met before (letters of one template have
// byte-identical tables) are merged once and their numbers reused.
class RtfTableMerger {
public:
    // The first document: its tables are the output's.
    void Start(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    // Merges the tables of a later document and returns how to renumber its body.
    const RtfNumberMaps& Merge(const RtfTokenList& tokens, const RtfDocumentLayout& layout);

    // Each document's lists count from their start: the lists a later document's body uses
    // get copies of their own (new \listid and \ls numbers) in place of those merged; returns
    // `maps` with these numbers added.
    RtfNumberMaps RestartLists(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                               const RtfNumberMaps& maps);

    // A list of one level (`listLevel`, a \\listlevel group) and its override, added to the
    // output; returns the override's \\ls number.
    int AddList(const QByteArray& listLevel);

    // The style a later document's paragraphs take where they name none, when it is not the
    // output's default style; -1 otherwise: the output's number for the document's default
    // paragraph style (\s0, or its style without a number), or, for a document without one
    // when the output's first document has one, a style that says nothing.
    int ParagraphStyleOf(const RtfNumberMaps& maps, const RtfTokenList& tokens,
                         const RtfDocumentLayout& layout);

    // Entries added to a table (bytes to put before its closing brace).
    const QByteArray& Added(RtfTable table) const { return m_added[std::size_t(table)]; }
    // A whole table group for a table the first document did not have.
    QByteArray NewTable(RtfTable table) const;

private:
    struct NumberedTable {
        QHash<int, QByteArray> keys; // number -> what the entry says
        int highest = 0;
        int Allocate(int wanted);
        int Find(const QByteArray& key) const; // a number, or INT_MIN
    };

    void AddFonts(const RtfTokenList& tokens, const RtfDocumentLayout& layout, bool first,
                  RtfNumberMaps& maps);
    void AddColors(const RtfTokenList& tokens, const RtfDocumentLayout& layout, bool first,
                   RtfNumberMaps& maps);
    void AddNumbered(RtfTable table, const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                     bool first, RtfNumberMaps& maps);
    void KeepUndefinedStyles(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                             bool first, RtfNumberMaps& maps);
    // The style numbers the document's text uses and its style sheet does not define, sorted.
    static QList<int> UndefinedStyles(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    // What tells documents apart for merging: the tables and the undefined style numbers.
    static QByteArray MergeKey(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    static QByteArray TablesBytes(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    // A style entry as it goes into the output: with its new number where it had none, and a
    // name no other style of the output has (readers take a style by its name, and every
    // "Normal" for their default style).
    // `name`, or with a number behind it where the output has that name already; kept as taken.
    QByteArray UniqueStyleName(const QByteArray& name);
    // The document's default paragraph style (\\s0, or its style without a number), if any.
    static std::optional<RtfTableEntry> DefaultStyle(const RtfTokenList& tokens,
                                                     const RtfDocumentLayout& layout);
    // The document's defaults as LibreOffice takes them: \\defpap and \\defchp with the default
    // paragraph style's words over them.
    static RtfDocumentDefaults DefaultsOf(const RtfTokenList& tokens,
                                          const RtfDocumentLayout& layout);
    // Whether the document's style sheet has a default paragraph style.
    static bool HasDefaultStyle(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    QByteArray StyleEntryBytes(const RtfTokenList& tokens, const RtfTableEntry& entry,
                               const RtfNumberMaps& maps, int number);
    // Of a later document's paragraph styles, by number, the words that go before their own.
    QHash<int, QByteArray> StylePrefixes(const RtfTokenList& tokens,
                                         const std::vector<RtfTableEntry>& entries,
                                         const RtfNumberMaps& maps) const;
    static QByteArray FormattingWords(const RtfTokenList& tokens, const RtfTableEntry& entry,
                                      const RtfNumberMaps& maps);
    static QByteArray EntryWithoutBase(const RtfTokenList& tokens, const RtfTableEntry& entry,
                                       const RtfNumberMaps& maps);

    int m_codePage = 1252;          // of the first document
    int m_defaultFont = 0;          // of the first document
    QHash<QByteArray, int> m_fonts; // what a font entry says (without its number) -> number
    QHash<int, bool> m_fontNumbers;
    int m_highestFont = 0;
    QHash<QByteArray, int> m_colors; // colour -> first index
    int m_colorCount = 0;
    std::array<NumberedTable, kRtfTableCount> m_numbered; // styles, lists, list overrides
    std::array<QByteArray, kRtfTableCount> m_added;
    QHash<QByteArray, RtfNumberMaps> m_known;
    QHash<QByteArray, bool> m_styleNames; // of the output, in lower case
    bool m_hasDefaultStyle = false;       // the first document's style sheet has one
    int m_plainStyle = -1;                // the style that says nothing, once made
    RtfDocumentDefaults m_defaults;       // the first document's, the output's
    QByteArray m_ownDefaults; // of the document being merged, where they differ from the output's
    QHash<int, QByteArray> m_stylePrefixes; // of its styles, by number (StylePrefixes)
};

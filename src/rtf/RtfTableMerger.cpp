#include "rtf/RtfTableMerger.h"

#include "rtf/RtfTableReader.h"
#include "rtf/RtfTokenList.h"
#include "services/CodePage.h"

#include <QSet>

#include <optional>

#include <algorithm>
#include <array>

#include <cctype>
#include <climits>

namespace {

constexpr int kNotFound = INT_MIN;
// LibreOffice gives old-style bullets and numbers of a document the list and override numbers 1
// and 2: a list of those numbers would count on from them.
constexpr int kAfterOldStyle = 3;

// Which references an entry's key is written with: those of the tables already merged, never
// its own table's (an entry is compared with the one of the same number).
unsigned KeyTables(RtfTable table) {
    switch (table) {
    case RtfTable::Lists:
        return RtfNumberMaps::Bit(RtfTable::Fonts) | RtfNumberMaps::Bit(RtfTable::Colors);
    case RtfTable::ListOverrides:
        return RtfNumberMaps::Bit(RtfTable::Fonts) | RtfNumberMaps::Bit(RtfTable::Colors) |
               RtfNumberMaps::Bit(RtfTable::Lists);
    case RtfTable::Styles:
        return RtfNumberMaps::Bit(RtfTable::Fonts) | RtfNumberMaps::Bit(RtfTable::Colors) |
               RtfNumberMaps::Bit(RtfTable::ListOverrides);
    default:
        return 0;
    }
}

QByteArray EntryBytes(const RtfTokenList& tokens, const RtfTableEntry& entry,
                      const RtfNumberMaps& maps, unsigned tables) {
    QByteArray bytes;
    if (!entry.grouped)
        bytes += '{';
    maps.AppendRenumbered(tokens, entry.first, entry.end, bytes, tables);
    if (!entry.grouped)
        bytes += '}';
    return bytes;
}

// Whether a font entry leaves its code page to the document (no \cpg, no, the default or an
// unknown \fcharset): such a font of a document with another \ansicpg gets its own \cpg.
bool TakesDocumentCodePage(const RtfTokenList& tokens, const RtfTableEntry& entry) {
    int charset = -1;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        if (RtfWord(token.word) == RtfWord::w_cpg)
            return false;
        if (RtfWord(token.word) == RtfWord::w_fcharset)
            charset = token.param;
    }
    // The reader, like the decoder here, falls back to the document's code page for a
    // character set it does not know.
    return charset < 0 || charset == 1 || (charset != 2 && !CodePage::NameOfCharset(charset));
}

// Puts \cpgN behind the entry's number word "\fM".
QByteArray WithCodePage(const QByteArray& entry, int number, int codePage) {
    const QByteArray word = "\\f" + QByteArray::number(number);
    qsizetype at = 0;
    while ((at = entry.indexOf(word, at)) >= 0) {
        const qsizetype end = at + word.size();
        if (end >= entry.size() || !std::isdigit(static_cast<unsigned char>(entry[end])))
            return entry.left(end) + "\\cpg" + QByteArray::number(codePage) + entry.mid(end);
        at = end;
    }
    return entry;
}

// A style's name: its text up to the ";" that ends it, as spelt (escapes included).
QByteArray StyleName(const RtfTokenList& tokens, const RtfTableEntry& entry) {
    QByteArray name;
    int depth = 0;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose) {
            --depth;
            continue;
        }
        if (depth > (entry.grouped ? 1 : 0))
            continue;
        if (token.kind == RtfTokenKind::ControlWord) {
            name.clear();
        } else if (token.kind == RtfTokenKind::Text) {
            const QByteArrayView bytes = tokens.Bytes(token);
            const qsizetype end = bytes.indexOf(';');
            name += bytes.first(end < 0 ? bytes.size() : end);
            if (end >= 0)
                break;
        } else if (token.kind == RtfTokenKind::HexByte ||
                   token.kind == RtfTokenKind::ControlSymbol) {
            name += tokens.Bytes(token);
        }
    }
    return name.trimmed();
}

// The name every reader takes for its default paragraph style.
const QByteArray kDefaultStyleName = QByteArrayLiteral("normal");

} // namespace

int RtfTableMerger::NumberedTable::Allocate(int wanted) {
    if (!keys.contains(wanted))
        return wanted;
    if (highest < INT_MAX)
        return ++highest;
    int candidate = 1;
    while (keys.contains(candidate))
        ++candidate;
    return candidate;
}

int RtfTableMerger::NumberedTable::Find(const QByteArray& key) const {
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value() == key)
            return it.key();
    return kNotFound;
}

QByteArray RtfTableMerger::TablesBytes(const RtfTokenList& tokens,
                                       const RtfDocumentLayout& layout) {
    // The code page belongs to the key: it decides which fonts get a \cpg of their own.
    QByteArray bytes = QByteArray::number(layout.codePage) + '|';
    for (const RtfDocumentLayout::Span& span : layout.tables) {
        if (span.open != RtfDocumentLayout::kNone)
            tokens.AppendBytesTo(bytes, span.open, span.close + 1);
        bytes += '|';
    }
    return bytes;
}

void RtfTableMerger::Start(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    m_codePage = layout.codePage;
    m_defaultFont = std::max(0, layout.defaultFont);
    m_defaults = DefaultsOf(tokens, layout);
    RtfNumberMaps identity;
    AddFonts(tokens, layout, true, identity);
    AddColors(tokens, layout, true, identity);
    for (const RtfTable table : {RtfTable::Lists, RtfTable::ListOverrides, RtfTable::Styles})
        AddNumbered(table, tokens, layout, true, identity);
    KeepUndefinedStyles(tokens, layout, true, identity);
    // Style 0 is the output's default paragraph style, the first document's even where its
    // style sheet does not say it: a later document's own goes in under another number and name.
    NumberedTable& styles = m_numbered[std::size_t(RtfTable::Styles)];
    m_hasDefaultStyle = HasDefaultStyle(tokens, layout);
    if (!styles.keys.contains(0))
        styles.keys.insert(0, QByteArrayLiteral("\\s0 (none)"));
    m_styleNames.insert(kDefaultStyleName, true);
    m_known.insert(MergeKey(tokens, layout), identity);
}

const RtfNumberMaps& RtfTableMerger::Merge(const RtfTokenList& tokens,
                                           const RtfDocumentLayout& layout) {
    // Letters of one template merge alike: their tables, and the style numbers their text uses
    // without defining them, are the same.
    // and so are their document defaults.
    m_ownDefaults = DefaultsOf(tokens, layout).WordsUnder(m_defaults);
    const QByteArray tables = MergeKey(tokens, layout) + m_ownDefaults;
    const auto known = m_known.constFind(tables);
    if (known != m_known.cend())
        return known.value();
    RtfNumberMaps maps;
    AddFonts(tokens, layout, false, maps);
    AddColors(tokens, layout, false, maps);
    for (const RtfTable table : {RtfTable::Lists, RtfTable::ListOverrides, RtfTable::Styles})
        AddNumbered(table, tokens, layout, false, maps);
    KeepUndefinedStyles(tokens, layout, false, maps);
    const int defaultFont = maps.Map(RtfTable::Fonts, std::max(0, layout.defaultFont));
    if (defaultFont != m_defaultFont)
        maps.SetPlainFont(defaultFont);
    return m_known.insert(tables, maps).value();
}

void RtfTableMerger::AddFonts(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                              bool first, RtfNumberMaps& maps) {
    const auto entries = RtfTableReader::Entries(tokens, RtfTable::Fonts,
                                                 layout.tables[std::size_t(RtfTable::Fonts)]);
    for (const RtfTableEntry& entry : entries) {
        QByteArray key;
        maps.AppendRenumbered(tokens, entry.first, entry.end, key, 0, entry.numberToken);
        key = key.simplified();
        const bool ownCodePage =
            !first && layout.codePage != m_codePage && TakesDocumentCodePage(tokens, entry);
        if (ownCodePage)
            key += "\\cpg" + QByteArray::number(layout.codePage);
        if (first) {
            if (!m_fonts.contains(key))
                m_fonts.insert(key, entry.number);
            m_fontNumbers.insert(entry.number, true);
            m_highestFont = std::max(m_highestFont, entry.number);
            continue;
        }
        const auto found = m_fonts.constFind(key);
        if (found != m_fonts.cend()) {
            maps.Set(RtfTable::Fonts, entry.number, found.value());
            continue;
        }
        int number = entry.number;
        if (m_fontNumbers.contains(number))
            number = m_highestFont < INT_MAX ? m_highestFont + 1 : entry.number;
        m_fonts.insert(key, number);
        m_fontNumbers.insert(number, true);
        m_highestFont = std::max(m_highestFont, number);
        maps.Set(RtfTable::Fonts, entry.number, number);
        const QByteArray bytes =
            EntryBytes(tokens, entry, maps, RtfNumberMaps::Bit(RtfTable::Fonts));
        m_added[std::size_t(RtfTable::Fonts)] +=
            ownCodePage ? WithCodePage(bytes, number, layout.codePage) : bytes;
    }
}

void RtfTableMerger::AddColors(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                               bool first, RtfNumberMaps& maps) {
    const std::vector<QByteArray> colors =
        RtfTableReader::Colors(tokens, layout.tables[std::size_t(RtfTable::Colors)]);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto found = m_colors.constFind(colors[i]);
        if (found != m_colors.cend()) {
            if (!first)
                maps.Set(RtfTable::Colors, int(i), found.value());
            else
                ++m_colorCount;
            continue;
        }
        const int index = m_colorCount++;
        m_colors.insert(colors[i], index);
        if (!first) {
            maps.Set(RtfTable::Colors, int(i), index);
            m_added[std::size_t(RtfTable::Colors)] += colors[i] + ';';
        }
    }
}

void RtfTableMerger::AddNumbered(RtfTable table, const RtfTokenList& tokens,
                                 const RtfDocumentLayout& layout, bool first, RtfNumberMaps& maps) {
    NumberedTable& known = m_numbered[std::size_t(table)];
    const auto entries = RtfTableReader::Entries(tokens, table, layout.tables[std::size_t(table)]);
    if (table == RtfTable::Styles)
        m_stylePrefixes = first ? QHash<int, QByteArray>() : StylePrefixes(tokens, entries, maps);
    std::vector<const RtfTableEntry*> added;
    for (const RtfTableEntry& entry : entries) {
        QByteArray key;
        maps.AppendRenumbered(tokens, entry.first, entry.end, key, KeyTables(table));
        if (!first && table == RtfTable::Styles)
            key += m_stylePrefixes.value(entry.number);
        if (first) {
            known.keys.insert(entry.number, key);
            known.highest = std::max(known.highest, entry.number);
            if (table == RtfTable::Styles)
                m_styleNames.insert(StyleName(tokens, entry).toLower(), true);
            continue;
        }
        const auto same = known.keys.constFind(entry.number);
        if (same != known.keys.cend() && same.value() == key)
            continue;
        const int equal = known.Find(key);
        if (equal != kNotFound) {
            maps.Set(table, entry.number, equal);
            continue;
        }
        const int number = known.Allocate(entry.number);
        known.keys.insert(number, key);
        known.highest = std::max(known.highest, number);
        maps.Set(table, entry.number, number);
        added.push_back(&entry);
    }
    // Written when every number of the table is known: styles refer to each other.
    for (const RtfTableEntry* entry : added)
        m_added[std::size_t(table)] +=
            table == RtfTable::Styles
                ? StyleEntryBytes(tokens, *entry, maps, maps.Map(table, entry->number))
                : EntryBytes(tokens, *entry, maps, RtfNumberMaps::kAll);
}

namespace {

// The parameters of the words in tokens [first, end) that refer to `table`.
QSet<int> ReferencesTo(RtfTable table, const RtfTokenList& tokens, std::size_t first,
                       std::size_t end) {
    QSet<int> numbers;
    for (std::size_t i = first; i < std::min(end, tokens.size()); ++i)
        if (tokens[i].kind == RtfTokenKind::ControlWord &&
            RtfNumberMaps::TableOfWord(RtfWord(tokens[i].word)) == table)
            numbers.insert(tokens[i].param);
    return numbers;
}

} // namespace

// Word writes style numbers its style sheet does not define (in headers and footers, for one),
// and readers give such a paragraph no style. That meaning stays in every letter: the output
// defines no style under a number the first document uses so, and a later document's undefined
// number that the output has (defined or kept free) becomes one of its own, defined by nobody.
QList<int> RtfTableMerger::UndefinedStyles(const RtfTokenList& tokens,
                                           const RtfDocumentLayout& layout) {
    QSet<int> defined;
    for (const RtfTableEntry& entry : RtfTableReader::Entries(
             tokens, RtfTable::Styles, layout.tables[std::size_t(RtfTable::Styles)]))
        defined.insert(entry.number);
    QList<int> undefined;
    for (const int number :
         ReferencesTo(RtfTable::Styles, tokens, layout.bodyBegin, layout.bodyEnd))
        if (number > 0 && !defined.contains(number))
            undefined.append(number);
    std::sort(undefined.begin(), undefined.end());
    return undefined;
}

QByteArray RtfTableMerger::MergeKey(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    QByteArray key = TablesBytes(tokens, layout);
    for (const int number : UndefinedStyles(tokens, layout))
        key += " \\s" + QByteArray::number(number);
    return key;
}

void RtfTableMerger::KeepUndefinedStyles(const RtfTokenList& tokens,
                                         const RtfDocumentLayout& layout, bool first,
                                         RtfNumberMaps& maps) {
    NumberedTable& styles = m_numbered[std::size_t(RtfTable::Styles)];
    for (const int number : UndefinedStyles(tokens, layout)) {
        const int kept = first || !styles.keys.contains(number) ? number : styles.Allocate(number);
        if (!styles.keys.contains(kept))
            styles.keys.insert(kept, "(undefined " + QByteArray::number(kept) + ')');
        styles.highest = std::max(styles.highest, kept);
        if (kept != number)
            maps.Set(RtfTable::Styles, number, kept);
    }
}

QByteArray RtfTableMerger::StyleEntryBytes(const RtfTokenList& tokens, const RtfTableEntry& entry,
                                           const RtfNumberMaps& maps, int number) {
    const auto prefix = m_stylePrefixes.constFind(entry.number);
    QByteArray bytes = prefix == m_stylePrefixes.cend()
                           ? EntryBytes(tokens, entry, maps, RtfNumberMaps::kAll)
                           : EntryWithoutBase(tokens, entry, maps);
    if (prefix != m_stylePrefixes.cend()) {
        // Behind the style's number word, where it has one.
        QByteArray head = entry.grouped ? QByteArray() : QByteArray("{");
        if (entry.numberToken != RtfDocumentLayout::kNone)
            maps.AppendRenumbered(tokens, entry.first, entry.numberToken + 1, head,
                                  RtfNumberMaps::kAll);
        // Before the number word's blank, or with one of their own where text follows.
        qsizetype at = std::max<qsizetype>(1, head.size());
        if (at > 1 && head.endsWith(' '))
            --at;
        const bool textFollows = at < bytes.size() && bytes[at] != '\\' && bytes[at] != '{' &&
                                 bytes[at] != '}' && bytes[at] != ' ';
        bytes.insert(at, textFollows ? prefix.value() + ' ' : prefix.value());
    }
    if (entry.numberToken == RtfDocumentLayout::kNone && number != 0)
        bytes.insert(1, "\\s" + QByteArray::number(number) + ' ');
    const QByteArray name = StyleName(tokens, entry);
    const QByteArray unique = UniqueStyleName(name);
    const qsizetype end = bytes.lastIndexOf(';');
    if (unique != name && end >= 0)
        bytes.insert(end, unique.mid(name.size()));
    return bytes;
}

QByteArray RtfTableMerger::UniqueStyleName(const QByteArray& name) {
    QByteArray unique = name;
    for (int suffix = 2; m_styleNames.contains(unique.toLower()) && suffix < INT_MAX; ++suffix)
        unique = name + ' ' + QByteArray::number(suffix);
    m_styleNames.insert(unique.toLower(), true);
    return unique;
}

namespace {

// Words of a style entry that are no formatting: its number, names of other styles, flags.
bool IsStyleBookkeeping(QByteArrayView name) {
    static const std::array<QByteArrayView, 14> words{
        "s",           "sbasedon", "snext",    "slink",   "sqformat", "spriority", "sunhideused",
        "ssemihidden", "shidden",  "additive", "slocked", "sautoupd", "spersonal", "scompose"};
    return std::find(words.begin(), words.end(), name) != words.end();
}

// The index of the entry's \sbasedon, kNone when it has none.
std::size_t BaseWord(const RtfTokenList& tokens, const RtfTableEntry& entry) {
    int depth = 0;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        else if (depth <= 1 && token.kind == RtfTokenKind::ControlWord &&
                 RtfWord(token.word) == RtfWord::w_sbasedon)
            return i;
    }
    return RtfDocumentLayout::kNone;
}

} // namespace

// The formatting words of a style entry (its own level only), renumbered.
QByteArray RtfTableMerger::FormattingWords(const RtfTokenList& tokens, const RtfTableEntry& entry,
                                           const RtfNumberMaps& maps) {
    QByteArray words;
    int depth = 0;
    for (std::size_t i = entry.first; i < entry.end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        else if (depth <= (entry.grouped ? 1 : 0) && token.kind == RtfTokenKind::ControlWord &&
                 !IsStyleBookkeeping(tokens.Name(token)))
            maps.AppendRenumbered(tokens, i, i + 1, words, RtfNumberMaps::kAll);
    }
    return words.trimmed();
}

// LibreOffice takes the output's default style (the first document's "Normal") for the
// document defaults: a value a style or paragraph gives that equals its value is dropped and
// inherited instead, and a style based on no other inherits the rest. A later document whose
// defaults differ from the output's has each paragraph style written based on no other, with
// its own defaults, then its base styles' words and then its own (Word reads the same values
// through the base styles). The words that go before each style's own, by its number.
QHash<int, QByteArray> RtfTableMerger::StylePrefixes(const RtfTokenList& tokens,
                                                     const std::vector<RtfTableEntry>& entries,
                                                     const RtfNumberMaps& maps) const {
    QHash<int, QByteArray> prefixes;
    if (m_ownDefaults.isEmpty())
        return prefixes;
    QHash<int, const RtfTableEntry*> paragraphStyles;
    for (const RtfTableEntry& entry : entries)
        if (entry.numberToken == RtfDocumentLayout::kNone ||
            tokens.Name(tokens[entry.numberToken]) == "s")
            paragraphStyles.insert(entry.number, &entry);
    for (const RtfTableEntry* entry : std::as_const(paragraphStyles)) {
        QByteArray bases;
        const RtfTableEntry* base = entry;
        // Up the chain of base styles, at most once through each style.
        for (qsizetype step = 0; step < paragraphStyles.size(); ++step) {
            const std::size_t word = BaseWord(tokens, *base);
            if (word == RtfDocumentLayout::kNone)
                break;
            base = paragraphStyles.value(tokens[word].param);
            if (!base || base == entry)
                break;
            bases.prepend(FormattingWords(tokens, *base, maps));
        }
        prefixes.insert(entry->number, m_ownDefaults + bases);
    }
    return prefixes;
}

// A style entry without its \sbasedon, renumbered.
QByteArray RtfTableMerger::EntryWithoutBase(const RtfTokenList& tokens, const RtfTableEntry& entry,
                                            const RtfNumberMaps& maps) {
    const std::size_t base = BaseWord(tokens, entry);
    if (base == RtfDocumentLayout::kNone)
        return EntryBytes(tokens, entry, maps, RtfNumberMaps::kAll);
    QByteArray bytes = entry.grouped ? QByteArray() : QByteArray("{");
    maps.AppendRenumbered(tokens, entry.first, base, bytes, RtfNumberMaps::kAll);
    if (base + 1 < entry.end && tokens[base + 1].kind == RtfTokenKind::Text &&
        tokens.HasDelimiter(tokens[base]) && !bytes.endsWith(' '))
        bytes += ' ';
    maps.AppendRenumbered(tokens, base + 1, entry.end, bytes, RtfNumberMaps::kAll);
    if (!entry.grouped)
        bytes += '}';
    return bytes;
}

// LibreOffice takes the default paragraph style for the document defaults, as Word does the
// document's \\defpap and \\defchp.
RtfDocumentDefaults RtfTableMerger::DefaultsOf(const RtfTokenList& tokens,
                                               const RtfDocumentLayout& layout) {
    RtfDocumentDefaults defaults = RtfDocumentDefaults::Of(tokens, layout);
    if (const std::optional<RtfTableEntry> normal = DefaultStyle(tokens, layout))
        defaults.Add(tokens, normal->first, normal->end);
    return defaults;
}

std::optional<RtfTableEntry> RtfTableMerger::DefaultStyle(const RtfTokenList& tokens,
                                                          const RtfDocumentLayout& layout) {
    for (const RtfTableEntry& entry : RtfTableReader::Entries(
             tokens, RtfTable::Styles, layout.tables[std::size_t(RtfTable::Styles)])) {
        if (entry.number != 0)
            continue;
        if (entry.numberToken != RtfDocumentLayout::kNone &&
            tokens.Name(tokens[entry.numberToken]) != "s")
            continue; // a character or table style 0
        return entry;
    }
    return std::nullopt;
}

bool RtfTableMerger::HasDefaultStyle(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    return DefaultStyle(tokens, layout).has_value();
}

int RtfTableMerger::ParagraphStyleOf(const RtfNumberMaps& maps, const RtfTokenList& tokens,
                                     const RtfDocumentLayout& layout) {
    if (HasDefaultStyle(tokens, layout)) {
        const int number = maps.Map(RtfTable::Styles, 0);
        return number != 0 ? number : -1;
    }
    if (!m_hasDefaultStyle)
        return -1;
    // The document's paragraphs would take the output's default style, the first document's
    // "Normal", where alone they have the reader's defaults: they get a style that says
    // nothing, made once per output.
    if (m_plainStyle < 0) {
        NumberedTable& styles = m_numbered[std::size_t(RtfTable::Styles)];
        m_plainStyle = styles.Allocate(styles.highest < INT_MAX ? styles.highest + 1 : 1);
        styles.keys.insert(m_plainStyle, QByteArrayLiteral("(plain)"));
        styles.highest = std::max(styles.highest, m_plainStyle);
        const QByteArray name = UniqueStyleName(QByteArrayLiteral("Plain Letter"));
        m_added[std::size_t(RtfTable::Styles)] += "{\\s" + QByteArray::number(m_plainStyle) +
                                                  RtfDocumentDefaults().WordsUnder(m_defaults) +
                                                  ' ' + name + ";}";
    }
    return m_plainStyle;
}

RtfNumberMaps RtfTableMerger::RestartLists(const RtfTokenList& tokens,
                                           const RtfDocumentLayout& layout,
                                           const RtfNumberMaps& maps) {
    const auto& overrideSpan = layout.tables[std::size_t(RtfTable::ListOverrides)];
    if (overrideSpan.open == RtfDocumentLayout::kNone)
        return maps;
    const QSet<int> used =
        ReferencesTo(RtfTable::ListOverrides, tokens, layout.bodyBegin, layout.bodyEnd);
    if (used.isEmpty())
        return maps;
    RtfNumberMaps restarted = maps;
    std::vector<RtfTableEntry> overrides;
    QSet<int> lists;
    for (const RtfTableEntry& entry :
         RtfTableReader::Entries(tokens, RtfTable::ListOverrides, overrideSpan)) {
        if (!used.contains(entry.number))
            continue;
        overrides.push_back(entry);
        lists.unite(ReferencesTo(RtfTable::Lists, tokens, entry.first, entry.end));
    }
    const auto renumber = [&](RtfTable table, int number) {
        NumberedTable& known = m_numbered[std::size_t(table)];
        const int fresh = known.Allocate(known.highest < INT_MAX ? known.highest + 1 : 1);
        known.keys.insert(fresh, QByteArray("restart"));
        known.highest = std::max(known.highest, fresh);
        restarted.Set(table, number, fresh);
    };
    std::vector<RtfTableEntry> listEntries;
    for (const RtfTableEntry& entry : RtfTableReader::Entries(
             tokens, RtfTable::Lists, layout.tables[std::size_t(RtfTable::Lists)]))
        if (lists.contains(entry.number)) {
            renumber(RtfTable::Lists, entry.number);
            listEntries.push_back(entry);
        }
    for (const RtfTableEntry& entry : overrides)
        renumber(RtfTable::ListOverrides, entry.number);
    for (const RtfTableEntry& entry : listEntries)
        m_added[std::size_t(RtfTable::Lists)] +=
            EntryBytes(tokens, entry, restarted, RtfNumberMaps::kAll);
    for (const RtfTableEntry& entry : overrides)
        m_added[std::size_t(RtfTable::ListOverrides)] +=
            EntryBytes(tokens, entry, restarted, RtfNumberMaps::kAll);
    return restarted;
}

int RtfTableMerger::AddList(const QByteArray& listLevel) {
    const auto fresh = [this](RtfTable table) {
        NumberedTable& known = m_numbered[std::size_t(table)];
        const int number = known.Allocate(
            std::max(known.highest < INT_MAX ? known.highest + 1 : 1, kAfterOldStyle));
        known.keys.insert(number, QByteArray("legacy"));
        known.highest = std::max(known.highest, number);
        return number;
    };
    const QByteArray list = QByteArray::number(fresh(RtfTable::Lists));
    const int override = fresh(RtfTable::ListOverrides);
    m_added[std::size_t(RtfTable::Lists)] +=
        "{\\list\\listsimple" + listLevel + "\\listid" + list + '}';
    m_added[std::size_t(RtfTable::ListOverrides)] += "{\\listoverride\\listid" + list +
                                                     "\\listoverridecount0\\ls" +
                                                     QByteArray::number(override) + '}';
    return override;
}

QByteArray RtfTableMerger::NewTable(RtfTable table) const {
    const QByteArray& added = Added(table);
    switch (table) {
    case RtfTable::Fonts:
        return "{\\fonttbl" + added + '}';
    case RtfTable::Colors:
        return "{\\colortbl" + added + '}';
    case RtfTable::Styles:
        return "{\\stylesheet" + added + '}';
    case RtfTable::Lists:
        return "{\\*\\listtable" + added + '}';
    case RtfTable::ListOverrides:
        return "{\\*\\listoverridetable" + added + '}';
    }
    return {};
}

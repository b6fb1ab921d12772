#include "rtf/RtfOutputBuilder.h"

#include "rtf/RtfDocumentLayout.h"
#include "rtf/RtfLegacyNumbering.h"
#include "rtf/RtfLetterSection.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfTableMerger.h"
#include "rtf/RtfWords.h"

#include <QHash>

#include <algorithm>

class RtfOutputBuilderPrivate {
public:
    void Append(const RtfDocument& document);
    QByteArray Header() const;
    QByteArray End() const;
    int count = 0;
    QByteArray bodies; // appended and not yet dropped

private:
    void StartWith(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    void AppendLater(const RtfTokenList& tokens, const RtfDocumentLayout& layout);
    // Bytes put in before a token of a document's body, or a token left out.
    struct Splice {
        std::size_t at = 0;
        QByteArray bytes{};
        bool leaveOut = false;
    };
    void AppendBody(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                    const RtfNumberMaps& maps, std::vector<Splice> splices = {});
    void AddHiddenOpening(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                          std::size_t table, std::vector<Splice>& splices);
    void AddListsForOldNumbering(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                                 const RtfNumberMaps& maps, std::vector<Splice>& splices);
    void AppendHeader(QByteArray& out) const;
    static std::size_t EndOfCopy(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                                 QByteArray& tail);

    RtfTokenList m_base; // the first document: its header is the output's
    RtfDocumentLayout m_baseLayout;
    bool m_started = false;
    RtfTableMerger m_tables;
    bool m_lastEndedInRow = false;
    bool m_startsWithTable = false; // the output's first document
    RtfLetterSection m_firstSection;
    unsigned m_headerKinds = 0; // of page headers and footers the documents so far had
};

namespace {

// The body's last word is \row: the document ends with a table, which would join a table the
// next document begins with.
bool EndsWithRow(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    for (std::size_t i = std::min(layout.bodyEnd, tokens.size()); i > layout.bodyBegin; --i) {
        const RtfToken& token = tokens[i - 1];
        if (token.kind == RtfTokenKind::GroupOpen || token.kind == RtfTokenKind::GroupClose)
            continue;
        if (token.kind == RtfTokenKind::Text && tokens.Bytes(token).trimmed().isEmpty())
            continue;
        return token.kind == RtfTokenKind::ControlWord && RtfWord(token.word) == RtfWord::w_row;
    }
    return false;
}

// Where the section properties of the body's own \sectd end (0 when the body has no \sectd
// before its first paragraph): there \sbkpage makes the document's first section start a page
// even where its own properties say \sbknone.
std::size_t EndOfFirstSectionProperties(const RtfTokenList& tokens,
                                        const RtfDocumentLayout& layout) {
    int depth = 0;
    bool inSection = false;
    for (std::size_t i = layout.bodyBegin; i < std::min(layout.bodyEnd, tokens.size()); ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose && --depth < 0)
            return 0;
        if (depth != 0)
            continue;
        if (token.kind == RtfTokenKind::Text && !tokens.Bytes(token).trimmed().isEmpty())
            return inSection ? i : 0;
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const auto word = RtfWord(token.word);
        if (word == RtfWord::w_sectd)
            inSection = true;
        else if (word == RtfWord::w_pard || word == RtfWord::w_par || word == RtfWord::w_sect ||
                 word == RtfWord::w_row || word == RtfWord::w_cell)
            return inSection ? i : 0;
    }
    return 0;
}

// A group of the body that holds no text of its own page: a destination (\*), a page header or
// footer, a footnote, a picture, a table of the header.
bool IsAsideGroup(const RtfTokenList& tokens, std::size_t open) {
    if (open + 1 >= tokens.size())
        return false;
    const RtfToken& first = tokens[open + 1];
    if (first.kind == RtfTokenKind::ControlSymbol)
        return tokens.Bytes(first).startsWith("\\*");
    if (first.kind != RtfTokenKind::ControlWord)
        return false;
    const auto word = RtfWord(first.word);
    return RtfWords::Role(word) == RtfWordRole::HiddenDestination ||
           (RtfWords::Role(word) == RtfWordRole::VisibleDestination && word != RtfWord::w_fldrslt);
}

// Where the table a body opens with begins (its \trowd, or the \pard before its first \intbl),
// kNone when text or a paragraph's end comes first.
std::size_t TableAtStart(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    int depth = 0;
    int asideDepth = -1; // of the aside group the scan is in
    std::size_t paragraph = RtfDocumentLayout::kNone;
    for (std::size_t i = layout.bodyBegin; i < std::min(layout.bodyEnd, tokens.size()); ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
            if (asideDepth < 0 && IsAsideGroup(tokens, i))
                asideDepth = depth;
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose) {
            if (depth == asideDepth)
                asideDepth = -1;
            if (--depth < 0)
                return RtfDocumentLayout::kNone;
            continue;
        }
        if (asideDepth >= 0)
            continue;
        if (token.kind == RtfTokenKind::Text || token.kind == RtfTokenKind::HexByte ||
            token.kind == RtfTokenKind::ControlSymbol) {
            const QByteArrayView bytes = tokens.Bytes(token);
            if (token.kind == RtfTokenKind::Text ? !bytes.trimmed().isEmpty()
                                                 : !bytes.startsWith("\\*"))
                return RtfDocumentLayout::kNone;
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const auto word = RtfWord(token.word);
        if (RtfWords::Role(word) == RtfWordRole::Character ||
            RtfWords::Role(word) == RtfWordRole::Unicode)
            return RtfDocumentLayout::kNone;
        switch (word) {
        case RtfWord::w_trowd:
            return depth == 0 ? i : RtfDocumentLayout::kNone;
        case RtfWord::w_intbl:
            if (depth != 0)
                return RtfDocumentLayout::kNone;
            return paragraph != RtfDocumentLayout::kNone ? paragraph : i;
        case RtfWord::w_pard:
            if (depth == 0)
                paragraph = i;
            break;
        case RtfWord::w_par:
        case RtfWord::w_cell:
        case RtfWord::w_row:
        case RtfWord::w_page:
        case RtfWord::w_sect:
            return RtfDocumentLayout::kNone;
        default:
            break;
        }
    }
    return RtfDocumentLayout::kNone;
}

// The \pagebb of the first paragraph of the table at `table` (the letter's page break before),
// kNone when it has none.
std::size_t PageBreakInFirstCell(const RtfTokenList& tokens, const RtfDocumentLayout& layout,
                                 std::size_t table) {
    int depth = 0;
    for (std::size_t i = table; i < std::min(layout.bodyEnd, tokens.size()); ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose && --depth < 0)
            break;
        if (depth != 0 || token.kind != RtfTokenKind::ControlWord)
            continue;
        const auto word = RtfWord(token.word);
        if (word == RtfWord::w_pagebb)
            return i;
        if (word == RtfWord::w_par || word == RtfWord::w_cell || word == RtfWord::w_row)
            break;
    }
    return RtfDocumentLayout::kNone;
}

} // namespace

void RtfOutputBuilderPrivate::Append(const RtfDocument& document) {
    ++count;
    const RtfTokenList& tokens = document.Tokens();
    const RtfDocumentLayout layout = RtfDocumentLayout::Of(tokens);
    if (!m_started) {
        if (layout.hasRoot) {
            StartWith(tokens, layout);
        } else {
            // A document without a header of its own is written under the plain one.
            const RtfDocument plain = RtfDocument::Parse(RtfPlainText::Header() + '}');
            StartWith(plain.Tokens(), RtfDocumentLayout::Of(plain.Tokens()));
        }
        AppendBody(tokens, layout, RtfNumberMaps());
        m_startsWithTable = TableAtStart(tokens, layout) != RtfDocumentLayout::kNone;
        m_firstSection = RtfLetterSection::Of(tokens, layout);
        m_headerKinds = m_firstSection.Kinds();
    } else {
        AppendLater(tokens, layout);
    }
    m_lastEndedInRow = EndsWithRow(tokens, layout);
}

void RtfOutputBuilderPrivate::AppendLater(const RtfTokenList& tokens,
                                          const RtfDocumentLayout& layout) {
    RtfNumberMaps maps = m_tables.RestartLists(tokens, layout, m_tables.Merge(tokens, layout));
    const RtfLetterSection section = RtfLetterSection::Of(tokens, layout);
    const QByteArray pageSetup = section.PageSetupAfter(m_firstSection);
    const int style = m_tables.ParagraphStyleOf(maps, tokens, layout);
    maps.SetParagraphStyle(style);
    // A \sectd of the document goes back to the output's page setup, not to its own.
    maps.SetSectionWords(pageSetup);
    // Nothing of the previous document's state may reach this one: an unfinished last
    // paragraph is ended, paragraph and character properties are reset. Each document is a
    // section of its own (\sect also ends an unfinished paragraph) with its own page setup,
    // page numbers from its first page on, and page headers and footers (empty ones where an
    // earlier document had some it has not); a table at the end gets a paragraph after it, so
    // it does not join the next one.
    if (m_lastEndedInRow)
        bodies += "\\pard\\par";
    const QByteArray newPage =
        "\\sbkpage\\pgnrestart\\pgnstarts" + QByteArray::number(section.FirstPageNumber());
    bodies += "\\sect\\sectd" + pageSetup + newPage;
    bodies += section.EmptyHeaders(m_headerKinds);
    m_headerKinds |= section.Kinds();
    bodies += "\\pard\\plain";
    if (style >= 0)
        bodies += "\\s" + QByteArray::number(style);
    bodies += "\\uc" + QByteArray::number(layout.uc);
    const int font = maps.Map(RtfTable::Fonts, std::max(0, layout.defaultFont));
    if (font != std::max(0, m_baseLayout.defaultFont))
        bodies += "\\f" + QByteArray::number(font);
    bodies += "\r\n";
    std::vector<Splice> splices;
    const std::size_t table =
        m_startsWithTable ? TableAtStart(tokens, layout) : RtfDocumentLayout::kNone;
    std::size_t at = EndOfFirstSectionProperties(tokens, layout);
    // LibreOffice reads section words after a row's definition, the editor's reading does not:
    // before the hidden opening, both do, and a resaved output keeps its page numbers.
    if (at != 0 && table != RtfDocumentLayout::kNone && at > table)
        at = table;
    if (at != 0)
        splices.push_back({at, newPage + ' '});
    if (table != RtfDocumentLayout::kNone)
        AddHiddenOpening(tokens, layout, table, splices);
    AddListsForOldNumbering(tokens, layout, maps, splices);
    AppendBody(tokens, layout, maps, std::move(splices));
}

// LibreOffice gives a section that opens with a table the previous section's page header and
// footer when the output opens with a table too: an empty hidden paragraph, which takes no room,
// opens it instead, with the letter's page break before in place of its first cell's.
void RtfOutputBuilderPrivate::AddHiddenOpening(const RtfTokenList& tokens,
                                               const RtfDocumentLayout& layout, std::size_t table,
                                               std::vector<Splice>& splices) {
    splices.push_back({table, "{\\pard\\plain\\pagebb\\v\\par}"});
    const std::size_t pageBreak = PageBreakInFirstCell(tokens, layout, table);
    if (pageBreak == RtfDocumentLayout::kNone)
        return;
    // A blank keeps a word before it apart from text after it.
    const bool joins = pageBreak + 1 < tokens.size() &&
                       tokens[pageBreak + 1].kind == RtfTokenKind::Text &&
                       tokens[pageBreak - 1].kind == RtfTokenKind::ControlWord &&
                       !tokens.HasDelimiter(tokens[pageBreak - 1]);
    splices.push_back({pageBreak, joins ? QByteArray(" ") : QByteArray(), true});
}

// Old-style numbering starts again from the letter's first number; paragraphs whose numbering
// groups are alike share one list.
void RtfOutputBuilderPrivate::AddListsForOldNumbering(const RtfTokenList& tokens,
                                                      const RtfDocumentLayout& layout,
                                                      const RtfNumberMaps& maps,
                                                      std::vector<Splice>& splices) {
    QHash<QByteArray, int> lists;
    for (const RtfLegacyNumbering::Group& group :
         RtfLegacyNumbering::NumberedGroups(tokens, layout)) {
        QByteArray alike;
        tokens.AppendBytesTo(alike, group.open, group.close + 1);
        auto list = lists.find(alike);
        if (list == lists.end())
            list = lists.insert(
                alike, m_tables.AddList(RtfLegacyNumbering::ListLevel(tokens, group, maps)));
        splices.push_back({group.close + 1, "\\ls" + QByteArray::number(list.value()) + ' '});
    }
}

void RtfOutputBuilderPrivate::StartWith(const RtfTokenList& tokens,
                                        const RtfDocumentLayout& layout) {
    m_base = tokens;
    m_baseLayout = layout;
    m_tables.Start(tokens, layout);
    m_started = true;
}

void RtfOutputBuilderPrivate::AppendBody(const RtfTokenList& tokens,
                                         const RtfDocumentLayout& layout, const RtfNumberMaps& maps,
                                         std::vector<Splice> splices) {
    QByteArray tail;
    const std::size_t end = EndOfCopy(tokens, layout, tail);
    std::erase_if(splices, [&](const Splice& splice) {
        return splice.at < layout.bodyBegin || splice.at > end || layout.strayCloses;
    });
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.at < b.at; });
    if (!splices.empty()) {
        std::size_t copied = layout.bodyBegin;
        for (const Splice& splice : splices) {
            maps.AppendRenumbered(tokens, copied, splice.at, bodies, RtfNumberMaps::kBody);
            bodies += splice.bytes;
            copied = splice.leaveOut ? splice.at + 1 : splice.at;
        }
        maps.AppendRenumbered(tokens, copied, end, bodies, RtfNumberMaps::kBody);
    } else if (layout.strayCloses) {
        // A closing brace without its opening one would close the output's group.
        int depth = 0;
        for (std::size_t i = layout.bodyBegin; i < end; ++i) {
            const RtfToken& token = tokens[i];
            if (token.kind == RtfTokenKind::GroupOpen)
                ++depth;
            if (token.kind == RtfTokenKind::GroupClose && depth-- == 0) {
                // An empty group in its place keeps the tokens around it apart.
                depth = 0;
                bodies += "{}";
                continue;
            }
            maps.AppendRenumbered(tokens, i, i + 1, bodies, RtfNumberMaps::kBody);
        }
    } else if (maps.IsIdentity()) {
        tokens.AppendBytesTo(bodies, layout.bodyBegin, end);
    } else {
        maps.AppendRenumbered(tokens, layout.bodyBegin, end, bodies, RtfNumberMaps::kBody);
    }
    bodies += tail;
    if (layout.openAtEnd > 0)
        bodies += QByteArray(layout.openAtEnd, '}');
}

// The last token of a cut file may claim what the output would give it: a lone backslash would
// escape the brace after it, a \binN cut short would swallow the next letter.
std::size_t RtfOutputBuilderPrivate::EndOfCopy(const RtfTokenList& tokens,
                                               const RtfDocumentLayout& layout, QByteArray& tail) {
    if (layout.bodyEnd == 0 || layout.bodyEnd <= layout.bodyBegin ||
        layout.bodyEnd != tokens.size())
        return layout.bodyEnd;
    const RtfToken& last = tokens[layout.bodyEnd - 1];
    if (last.kind == RtfTokenKind::ControlSymbol && last.length < 2)
        return layout.bodyEnd - 1;
    if (last.kind == RtfTokenKind::Binary) {
        const QByteArrayView bytes = tokens.Bytes(last);
        tail =
            "\\bin" + QByteArray::number(last.param) + ' ' + bytes.last(last.param).toByteArray();
        return layout.bodyEnd - 1;
    }
    return layout.bodyEnd;
}

void RtfOutputBuilderPrivate::AppendHeader(QByteArray& out) const {
    // The first document's header, with the entries of later documents added to its tables,
    // and the tables it did not have put in after those it had (or after its first words).
    std::size_t insertAt = m_baseLayout.bodyBegin;
    for (std::size_t i = 0; i < m_baseLayout.bodyBegin; ++i)
        if (i > 0 && m_base[i].kind == RtfTokenKind::GroupOpen) {
            insertAt = i;
            break;
        }
    std::vector<std::pair<std::size_t, QByteArray>> insertions; // before token index
    QByteArray missing;
    for (std::size_t t = 0; t < kRtfTableCount; ++t) {
        const auto table = RtfTable(t);
        const RtfDocumentLayout::Span& span = m_baseLayout.tables[t];
        if (span.open != RtfDocumentLayout::kNone) {
            if (!missing.isEmpty()) {
                insertions.emplace_back(insertAt, missing);
                missing.clear();
            }
            if (!m_tables.Added(table).isEmpty())
                insertions.emplace_back(span.close, m_tables.Added(table));
            insertAt = span.close + 1;
        } else if (!m_tables.Added(table).isEmpty()) {
            missing += m_tables.NewTable(table);
        }
    }
    if (!missing.isEmpty())
        insertions.emplace_back(insertAt, missing);
    std::stable_sort(insertions.begin(), insertions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t copied = 0;
    for (const auto& [at, bytes] : insertions) {
        m_base.AppendBytesTo(out, copied, at);
        out += bytes;
        copied = at;
    }
    m_base.AppendBytesTo(out, copied, m_baseLayout.bodyBegin);
}

QByteArray RtfOutputBuilderPrivate::Header() const {
    if (!m_started)
        return RtfPlainText::ToRtf({});
    QByteArray out;
    AppendHeader(out);
    return out;
}

QByteArray RtfOutputBuilderPrivate::End() const {
    return m_started ? QByteArrayLiteral("}") : QByteArray();
}

RtfOutputBuilder::RtfOutputBuilder() : m_d(std::make_unique<RtfOutputBuilderPrivate>()) {}
RtfOutputBuilder::~RtfOutputBuilder() = default;
RtfOutputBuilder::RtfOutputBuilder(RtfOutputBuilder&&) noexcept = default;
RtfOutputBuilder& RtfOutputBuilder::operator=(RtfOutputBuilder&&) noexcept = default;

void RtfOutputBuilder::Append(const RtfDocument& document) {
    m_d->Append(document);
}

int RtfOutputBuilder::Count() const {
    return m_d->count;
}

QByteArray RtfOutputBuilder::ToBytes() const {
    QByteArray out = m_d->Header();
    out.reserve(out.size() + m_d->bodies.size() + 1);
    out += m_d->bodies;
    out += m_d->End();
    return out;
}

QByteArrayView RtfOutputBuilder::Bodies() const {
    return m_d->bodies;
}

void RtfOutputBuilder::DropBodies() {
    m_d->bodies.resize(0);
}

QByteArray RtfOutputBuilder::Header() const {
    return m_d->Header();
}

QByteArray RtfOutputBuilder::End() const {
    return m_d->End();
}

RtfDocument RtfOutputBuilder::ToDocument() const {
    return RtfDocument::Parse(ToBytes());
}

#include "rtf/RtfEditModel.h"

#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfPageBreak.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfValueEncoder.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

bool Before(const RtfTokenPosition& a, const RtfTokenPosition& b) {
    return a.token < b.token || (a.token == b.token && a.byte < b.byte);
}

// Whether a character can only match itself when case does not count: punctuation, blanks and
// ASCII digits (a field marker starts with "«").
bool IsCaseless(QChar c) {
    switch (c.category()) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    }
}

qsizetype FindFrom(const QString& text, const QString& found, qsizetype from) {
    if (!IsCaseless(found.front()))
        return text.indexOf(found, from, Qt::CaseInsensitive);
    // Fast: look for the first character as it is, compare the rest without regard to case.
    const QStringView rest = QStringView(found).sliced(1);
    for (qsizetype at = text.indexOf(found.front(), from);
         at >= 0 && at <= text.size() - found.size(); at = text.indexOf(found.front(), at + 1)) {
        if (QStringView(text).sliced(at + 1, rest.size()).compare(rest, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

// Half of a surrogate pair is no character: found text may not begin or end inside a pair.
bool SplitsPair(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() &&
           text[at - 1].isHighSurrogate();
}

std::vector<qsizetype> FindAll(const QString& text, const QString& found) {
    std::vector<qsizetype> hits;
    qsizetype from = 0;
    while (from <= text.size() - found.size()) {
        const qsizetype at = FindFrom(text, found, from);
        if (at < 0)
            break;
        if (SplitsPair(text, at) || SplitsPair(text, at + found.size())) {
            from = at + 1;
            continue;
        }
        hits.push_back(at);
        from = at + found.size(); // what was found is replaced as a whole: search on after it
    }
    return hits;
}

bool EndsParagraph(QChar c) {
    return c == RtfTextView::kParagraphEnd || c == RtfTextView::kCellEnd;
}

// Only a paragraph mark (\par, \cell, a backslash before a line end ...) ends a paragraph.
// A line feed or bell written as \uN or \'hh is a character of the text; behind a \uN its
// fallback characters follow, and words put there would be skipped in their place.
bool IsParagraphMark(const RtfTokenList& tokens, std::uint32_t token) {
    if (token >= tokens.size())
        return false;
    const RtfToken& mark = tokens[token];
    if (mark.kind == RtfTokenKind::ControlSymbol)
        return true;
    return mark.kind == RtfTokenKind::ControlWord && RtfWord(mark.word) != RtfWord::w_u;
}

// A place inside the fallback of a \uN character moves behind that fallback: words written
// there would be skipped in the fallback's stead, and the fallback would turn into text. The
// sources are in token order and a \uN's source spans its fallback, so the source just before
// the place is the only one that can hold it.
RtfTokenPosition OutOfFallback(const std::vector<RtfCharSource>& sources, RtfTokenPosition place) {
    const auto key = [](std::uint32_t token, std::uint32_t byte) {
        return (std::uint64_t(token) << 32) | byte;
    };
    const std::uint64_t at = key(place.token, place.byte);
    const auto after = std::upper_bound(sources.begin(), sources.end(), at,
                                        [&](std::uint64_t value, const RtfCharSource& source) {
                                            return value < key(source.token, source.byte);
                                        });
    if (after == sources.begin())
        return place;
    const RtfCharSource& source = *std::prev(after);
    if (at > key(source.token, source.byte) && at < key(source.endToken, source.endByte))
        return {source.endToken, source.endByte};
    return place;
}

} // namespace

RtfEditModel::RtfEditModel(std::shared_ptr<const RtfDecodedText> decoded)
    : m_decoded(std::move(decoded)), m_text(m_decoded->view.text) {
    if (!m_text.isEmpty())
        m_pieces.push_back({0, std::int32_t(m_text.size()), -1});
}

qsizetype RtfEditModel::LengthOf(const Piece& piece) const {
    return piece.insertion >= 0 ? m_insertions[std::size_t(piece.insertion)].text.size()
                                : piece.end - piece.begin;
}

int RtfEditModel::Replace(const QString& found, const QString& value) {
    if (found.isEmpty())
        return 0;
    const std::vector<qsizetype> hits = FindAll(m_text, found);
    if (hits.empty())
        return 0;
    ApplyHits(hits, found.size(), RtfValueEncoder::Decoded(value));
    m_changed = true;
    return int(hits.size());
}

namespace {

// The text with `length` characters at every hit replaced by the value, copied span by span.
QString Replaced(const QString& text, const std::vector<qsizetype>& hits, qsizetype length,
                 const QString& value) {
    QString replaced(text.size() + qsizetype(hits.size()) * (value.size() - length),
                     Qt::Uninitialized);
    QChar* to = replaced.data();
    const auto copy = [&to](const QChar* from, qsizetype count) {
        to = std::copy_n(from, count, to);
    };
    qsizetype from = 0;
    for (const qsizetype hit : hits) {
        copy(text.constData() + from, hit - from);
        copy(value.constData(), value.size());
        from = hit + length;
    }
    copy(text.constData() + from, text.size() - from);
    return replaced;
}

} // namespace

// One pass over the pieces: the characters of each hit are dropped and the value goes where
// its first character was. The text is made anew from the old one.
void RtfEditModel::ApplyHits(const std::vector<qsizetype>& hits, qsizetype length,
                             const QString& value) {
    std::vector<Piece> pieces;
    pieces.reserve(m_pieces.size() + 2 * hits.size());
    m_insertions.reserve(m_insertions.size() + hits.size());
    std::size_t nextHit = 0;
    qsizetype skip = 0;     // characters of the current hit still to drop
    qsizetype position = 0; // in the old text
    for (const Piece& piece : m_pieces) {
        const bool inserted = piece.insertion >= 0;
        const qsizetype size = LengthOf(piece);
        const bool hit = skip > 0 || (nextHit < hits.size() && hits[nextHit] < position + size);
        if (inserted && !hit) {
            // A value no hit touches stays as it is (and keeps sharing its text).
            pieces.push_back(piece);
            position += size;
            continue;
        }
        const QString& own =
            inserted ? m_insertions[std::size_t(piece.insertion)].text : m_decoded->view.text;
        const qsizetype base = inserted ? 0 : piece.begin;
        QString kept; // the new text of an inserted piece
        qsizetype offset = 0;
        const auto keep = [&](qsizetype from, qsizetype to) {
            if (from >= to)
                return;
            if (inserted)
                kept += QStringView(own).sliced(base + from, to - from);
            else
                pieces.push_back({std::int32_t(base + from), std::int32_t(base + to), -1});
        };
        while (offset < size) {
            if (skip > 0) {
                const qsizetype dropped = std::min(skip, size - offset);
                skip -= dropped;
                offset += dropped;
                continue;
            }
            if (nextHit < hits.size() && hits[nextHit] < position + size) {
                const qsizetype at = hits[nextHit++] - position;
                keep(offset, at);
                if (inserted)
                    kept += value;
                else if (!value.isEmpty())
                    pieces.push_back({0, 0, NewInsertion(std::size_t(base + at), value)});
                skip = length;
                offset = at;
                continue;
            }
            keep(offset, size);
            offset = size;
        }
        if (inserted) {
            m_insertions[std::size_t(piece.insertion)].text = kept;
            if (!kept.isEmpty())
                pieces.push_back(piece);
        }
        position += size;
    }
    m_pieces = std::move(pieces);
    m_text = Replaced(m_text, hits, length, value);
}

std::int32_t RtfEditModel::NewInsertion(std::size_t character, const QString& value) {
    const RtfCharSource& source = m_decoded->sources[character];
    Insertion insertion;
    insertion.at = {source.token, source.byte};
    insertion.character = character;
    insertion.uc = source.uc;
    insertion.codePage = source.codePage;
    insertion.aside = source.aside != 0;
    insertion.text = value;
    m_insertions.push_back(std::move(insertion));
    return std::int32_t(m_insertions.size() - 1);
}

bool RtfEditModel::IsAside(const Piece& piece, qsizetype offset) const {
    if (piece.insertion >= 0)
        return m_insertions[std::size_t(piece.insertion)].aside;
    return m_decoded->sources[std::size_t(piece.begin + offset)].aside != 0;
}

bool RtfEditModel::AddPageBreak(const RtfTokenList& tokens) {
    std::optional<RtfTokenPosition> first;
    std::optional<std::uint32_t> end;
    for (const Piece& piece : m_pieces) {
        for (qsizetype k = 0; k < LengthOf(piece) && !end; ++k) {
            if (IsAside(piece, k))
                continue;
            if (!first) {
                if (piece.insertion >= 0) {
                    first = m_insertions[std::size_t(piece.insertion)].at;
                } else {
                    const RtfCharSource& source = m_decoded->sources[std::size_t(piece.begin + k)];
                    first = RtfTokenPosition{source.token, source.byte};
                }
            }
            // Values never hold a paragraph's end: only a decoded character can be one.
            if (piece.insertion < 0 && EndsParagraph(m_decoded->view.text[piece.begin + k])) {
                const std::uint32_t token = m_decoded->sources[std::size_t(piece.begin + k)].token;
                if (IsParagraphMark(tokens, token))
                    end = token;
            }
        }
        if (end)
            break;
    }
    if (!first)
        return false;
    const std::vector<RtfCharSource>& sources = m_decoded->sources;
    m_pageBreaks.push_back(OutOfFallback(sources, RtfPageBreak::Place(tokens, *first, end)));
    if (end) {
        const RtfTokenPosition behindEnd = OutOfFallback(sources, {*end + 1, 0});
        m_pageBreakEnds.push_back({behindEnd, behindEnd, RtfPageBreak::ResetAfter(tokens, *end)});
    }
    m_changed = true;
    return true;
}

template <typename Add>
void RtfEditModel::WalkEdits(Add&& add) const {
    // Walking the pieces gives the values and the removed characters in the order of the text.
    std::size_t next = 0; // the first decoded character not yet looked at
    // The values of one field share their text: each is encoded once, and the edits share the
    // bytes (which lets the token editor tokenize them once). By the address of the text, which
    // every insertion keeps while the walk runs.
    std::unordered_map<const QChar*, std::pair<const Insertion*, QByteArray>> encoded;
    const auto removeUpTo = [&](std::size_t end) {
        for (; next < end; ++next) {
            const RtfCharSource& source = m_decoded->sources[next];
            const RtfTokenPosition begin{source.token, source.byte};
            const RtfTokenPosition stop{source.endToken, source.endByte};
            if (!(begin == stop))
                add(RtfEdit{begin, stop, {}}, kRemoval, next);
        }
    };
    for (const Piece& piece : m_pieces) {
        if (piece.insertion < 0) {
            removeUpTo(std::size_t(piece.begin));
            next = std::size_t(piece.end);
            continue;
        }
        // A value stands where the first character of what it replaced was; the characters
        // before that one that no piece keeps are removed first.
        const Insertion& insertion = m_insertions[std::size_t(piece.insertion)];
        removeUpTo(insertion.character);
        auto [known, added] = encoded.try_emplace(insertion.text.constData());
        if (added || !EncodesAlike(*known->second.first, insertion))
            known->second = {&insertion, EncodedValue(insertion)};
        add(RtfEdit{insertion.at, insertion.at, known->second.second}, kValue,
            std::size_t(piece.insertion));
    }
    removeUpTo(m_decoded->sources.size());
}

namespace {

// The order of the edits: by place, then by kind (page breaks, then a value, then the removal
// of the character that stood there), then by when they were made (page breaks as recorded,
// values by their insertion, removals by their character). A total order, so the edits of a
// letter always come out alike.
struct RankedEdit {
    RtfEdit edit;
    int rank = 0;
    std::size_t sequence = 0;
};

bool Precedes(const RankedEdit& a, const RankedEdit& b) {
    const RtfTokenPosition& x = a.edit.begin;
    const RtfTokenPosition& y = b.edit.begin;
    return std::tie(x.token, x.byte, a.rank, a.sequence) <
           std::tie(y.token, y.byte, b.rank, b.sequence);
}

// Whether the editor copies nothing from `from` up to `to`: the same place, or the end of a
// token and the start of the next.
bool SamePlace(const RtfTokenList& tokens, RtfTokenPosition from, RtfTokenPosition to) {
    if (from == to)
        return true;
    return to.byte == 0 && from.token + 1 == to.token && from.token < tokens.size() &&
           from.byte >= tokens[from.token].length;
}

// The edits as RtfTokenEditor takes them: a removal that starts where the edit before it ends
// becomes part of that edit. The editor copies nothing between the two, so it makes the same
// tokens, and a letter full of field markers has an edit per marker, not one per character.
class EditList {
public:
    EditList(const RtfTokenList& tokens, std::size_t expected) : m_tokens(tokens) {
        m_edits.reserve(expected);
    }

    void Add(RtfEdit edit, bool removal) {
        if (removal && !m_edits.empty() && IsForward(m_edits.back()) && IsForward(edit) &&
            SamePlace(m_tokens, m_edits.back().end, edit.begin)) {
            m_edits.back().end = edit.end;
            return;
        }
        m_edits.push_back(std::move(edit));
    }
    std::vector<RtfEdit> Take() { return std::move(m_edits); }

private:
    static bool IsForward(const RtfEdit& edit) { return !Before(edit.end, edit.begin); }

    const RtfTokenList& m_tokens;
    std::vector<RtfEdit> m_edits;
};

} // namespace

bool RtfEditModel::EncodesAlike(const Insertion& a, const Insertion& b) {
    // The same text, not just equal text: comparing is then free.
    return a.text.constData() == b.text.constData() && a.text.size() == b.text.size() &&
           a.uc == b.uc && a.codePage == b.codePage;
}

QByteArray RtfEditModel::EncodedValue(const Insertion& insertion) const {
    const RtfCodePageTable* codePage = insertion.codePage < m_decoded->codePages.size()
                                           ? m_decoded->codePages[insertion.codePage]
                                           : nullptr;
    QByteArray bytes = RtfValueEncoder::Encode(insertion.text, insertion.uc, codePage);
    // In a multi-byte code page a lead byte left without its second byte before the value
    // must not pair with the value's first letter: an empty group ends the byte run.
    if (codePage && codePage->IsMultiByte() && !bytes.startsWith('\\'))
        bytes.prepend("{}");
    return bytes;
}

std::vector<RtfEdit> RtfEditModel::Edits(const RtfTokenList& tokens) const {
    std::vector<RankedEdit> pageBreaks;
    for (const RtfTokenPosition& place : m_pageBreaks)
        pageBreaks.push_back(
            {{place, place, QByteArrayLiteral("\\pagebb ")}, 0, pageBreaks.size()});
    for (const RtfEdit& reset : m_pageBreakEnds)
        pageBreaks.push_back({reset, 0, pageBreaks.size()});
    std::sort(pageBreaks.begin(), pageBreaks.end(), Precedes);
    // The text's order is the tokens' order, except where broken bytes of a multi-byte code
    // page give a character a place before that of the one in front of it: then the edits are
    // sorted.
    // About an edit per value and one per run of other removed characters.
    EditList list(tokens, pageBreaks.size() + 2 * m_insertions.size() + 16);
    std::size_t nextBreak = 0;
    std::optional<RankedEdit> last; // its place and order only
    bool inOrder = true;
    WalkEdits([&](RtfEdit edit, int rank, std::size_t sequence) {
        if (!inOrder)
            return;
        RankedEdit ranked{{edit.begin, {}, {}}, rank, sequence};
        while (nextBreak < pageBreaks.size() && Precedes(pageBreaks[nextBreak], ranked))
            list.Add(pageBreaks[nextBreak++].edit, false);
        if (last && !Precedes(*last, ranked)) {
            inOrder = false;
            return;
        }
        last = std::move(ranked);
        list.Add(std::move(edit), rank == kRemoval);
    });
    if (inOrder) {
        while (nextBreak < pageBreaks.size())
            list.Add(pageBreaks[nextBreak++].edit, false);
        return list.Take();
    }
    std::vector<RankedEdit> all = std::move(pageBreaks);
    WalkEdits([&](RtfEdit edit, int rank, std::size_t sequence) {
        all.push_back({std::move(edit), rank, sequence});
    });
    std::sort(all.begin(), all.end(), Precedes);
    EditList sorted(tokens, all.size());
    for (RankedEdit& ranked : all)
        sorted.Add(std::move(ranked.edit), ranked.rank == kRemoval);
    return sorted.Take();
}

#include "rtf/RtfPageBreak.h"

#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace {

// The control words that set a paragraph's properties (those \pard resets).
bool IsParagraphProperty(QByteArrayView name) {
    static constexpr std::string_view kList =
        "s ql qr qj qc qd qk qt li ri lin rin fi sb sa sbauto saauto sl slmult keep keepn "
        "widctlpar nowidctlpar intbl itap ls ilvl outlinelevel rtlpar ltrpar aspalpha aspnum "
        "faauto fahang facenter faroman favar fafixed adjustright nooverflow nowwrap hyphpar "
        "contextualspace noline tx tb tqr tqc tqdec tldot tlhyph tlul tlth tleq tlmdot brdrt "
        "brdrb brdrl brdrr brdrbtw brdrbar box brdrs brdrth brdrsh brdrdb brdrdot brdrdash "
        "brdrhair brdrw brdrcf brsp brdrnone brdrtriple shading cbpat cfpat cufi culi curi "
        "lisa lisb nosnaplinegrid snaplinegrid yts noqfpromote sbys level";
    static const std::unordered_set<std::string_view> kNames = [] {
        std::unordered_set<std::string_view> names;
        for (std::size_t begin = 0; begin < kList.size();) {
            const std::size_t end = std::min(kList.find(' ', begin), kList.size());
            names.insert(kList.substr(begin, end - begin));
            begin = end + 1;
        }
        return names;
    }();
    return kNames.contains(std::string_view(name.data(), std::size_t(name.size())));
}

QByteArrayView NameOf(QByteArrayView word, qsizetype nameLength) {
    return word.sliced(1, std::min(nameLength, word.size() - 1));
}

// The closing token of the legacy numbering group ({\*\pn ...} or {\pn ...}) that opens at
// `open`, or `open` when that group is another one or does not close before `stop`.
std::uint32_t LegacyNumberingGroupEnd(const RtfTokenList& tokens, std::uint32_t open,
                                      std::uint32_t stop) {
    std::uint32_t word = open + 1;
    if (word < stop && tokens[word].kind == RtfTokenKind::ControlSymbol &&
        tokens.Bytes(word).startsWith("\\*"))
        ++word;
    if (word >= stop || tokens[word].kind != RtfTokenKind::ControlWord ||
        RtfWord(tokens[word].word) != RtfWord::w_pn)
        return open;
    const std::size_t close = tokens.MatchingClose(open, stop);
    return close < stop ? std::uint32_t(close) : open;
}

// The groups open at the first character and at the paragraph's end (opening tokens).
struct Anchors {
    RtfTokenPosition first;
    std::optional<std::uint32_t> end;
};

struct Paths {
    std::vector<std::uint32_t> atFirst;
    std::vector<std::uint32_t> atEnd;
};

Paths FindPaths(const RtfTokenList& tokens, const Anchors& anchors) {
    Paths paths;
    std::vector<std::uint32_t> open;
    const std::uint32_t stop = anchors.end ? *anchors.end : std::uint32_t(tokens.size());
    for (std::uint32_t i = 0; i < stop; ++i) {
        if (i == anchors.first.token)
            paths.atFirst = open;
        const RtfTokenKind kind = tokens[i].kind;
        if (kind == RtfTokenKind::GroupOpen) {
            open.push_back(i);
        } else if (kind == RtfTokenKind::GroupClose && !open.empty()) {
            // Without an explicit end, the paragraph ends where the document's group does.
            if (open.size() == 1 && !anchors.end && i >= anchors.first.token) {
                paths.atEnd = open;
                return paths;
            }
            open.pop_back();
        }
    }
    if (anchors.first.token >= stop)
        paths.atFirst = open;
    paths.atEnd = open;
    return paths;
}

// A \pard between the place and the paragraph's end, in a group that holds the end, would
// reset \pagebb: the place moves behind the last such \pard.
RtfTokenPosition BehindLastPard(const RtfTokenList& tokens, RtfTokenPosition place,
                                std::uint32_t stop) {
    std::vector<std::int64_t> lastPard{-1};
    for (std::uint32_t i = place.token; i < stop; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            lastPard.push_back(-1);
        } else if (token.kind == RtfTokenKind::GroupClose) {
            if (lastPard.size() > 1)
                lastPard.pop_back();
        } else if (token.kind == RtfTokenKind::ControlWord &&
                   RtfWord(token.word) == RtfWord::w_pard && (i > place.token || place.byte == 0)) {
            lastPard.back() = i;
        }
    }
    const std::int64_t last = *std::max_element(lastPard.begin(), lastPard.end());
    if (last < 0)
        return place;
    return {std::uint32_t(last + 1), 0};
}

bool IsBlankText(QByteArrayView bytes) {
    for (const char c : bytes)
        if (c != '\r' && c != '\n')
            return false;
    return true;
}

// A word right behind "\*" (line ends between do not count) would turn the group into an
// ignorable destination and hide its text: the place moves in front of the "\*", and in front
// of the group when the "\*" opens it; again when that group itself follows a "\*".
RtfTokenPosition OutOfStarredStart(const RtfTokenList& tokens, RtfTokenPosition place) {
    for (;;) {
        std::uint32_t before = place.token;
        if (place.byte > 0) {
            if (!IsBlankText(tokens.Bytes(place.token).first(place.byte)))
                return place;
        }
        while (before > 0 && tokens[before - 1].kind == RtfTokenKind::Text &&
               IsBlankText(tokens.Bytes(before - 1)))
            --before;
        if (before == 0 || tokens[before - 1].kind != RtfTokenKind::ControlSymbol ||
            tokens[before - 1].param != '*')
            return place;
        const std::uint32_t star = before - 1;
        place = {star, 0};
        if (star > 0 && tokens[star - 1].kind == RtfTokenKind::GroupOpen)
            place = {star - 1, 0};
    }
}

} // namespace

namespace {

// The outermost field whose result holds the first character (its opening token), or none:
// readers take a field's result for the field's own text, so paragraph properties inside it
// are lost; the page break goes in front of the field.
std::optional<std::uint32_t> OutermostFieldAround(const RtfTokenList& tokens,
                                                  const std::vector<std::uint32_t>& groups) {
    for (std::size_t k = 1; k < groups.size(); ++k) {
        const std::uint32_t word = groups[k] + 1;
        if (word < tokens.size() && tokens[word].kind == RtfTokenKind::ControlWord &&
            RtfWord(tokens[word].word) == RtfWord::w_fldrslt && k >= 2)
            return groups[k - 1];
    }
    return std::nullopt;
}

} // namespace

RtfTokenPosition RtfPageBreak::Place(const RtfTokenList& tokens, RtfTokenPosition first,
                                     std::optional<std::uint32_t> paragraphEnd) {
    const Anchors anchors{first, paragraphEnd};
    const Paths paths = FindPaths(tokens, anchors);
    std::size_t common = 0;
    while (common < paths.atFirst.size() && common < paths.atEnd.size() &&
           paths.atFirst[common] == paths.atEnd[common])
        ++common;
    RtfTokenPosition place = first;
    if (common < paths.atFirst.size())
        place = {paths.atFirst[common], 0};
    if (const auto field = OutermostFieldAround(tokens, paths.atFirst);
        field && *field < place.token)
        return {*field, 0};
    const std::uint32_t stop = paragraphEnd ? *paragraphEnd : std::uint32_t(tokens.size());
    return OutOfStarredStart(tokens, BehindLastPard(tokens, place, stop));
}

QByteArray RtfPageBreak::ResetAfter(const RtfTokenList& tokens, std::uint32_t paragraphEnd) {
    // The property words (and legacy numbering groups) in force in each open group, as token
    // ranges: a group starts with its parent's, \pard clears them, a closed group's are gone.
    using Range = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<std::vector<Range>> inForce(1);
    const std::uint32_t stop = std::min<std::uint32_t>(paragraphEnd, std::uint32_t(tokens.size()));
    for (std::uint32_t i = 0; i < stop; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            const std::uint32_t close = LegacyNumberingGroupEnd(tokens, i, stop);
            if (close > i) {
                inForce.back().emplace_back(i, close + 1);
                i = close;
            } else {
                inForce.push_back(inForce.back());
            }
        } else if (token.kind == RtfTokenKind::GroupClose) {
            if (inForce.size() > 1)
                inForce.pop_back();
        } else if (token.kind == RtfTokenKind::ControlWord) {
            if (RtfWord(token.word) == RtfWord::w_pard)
                inForce.back().clear();
            else if (IsParagraphProperty(NameOf(tokens.Bytes(token), token.nameLength)))
                inForce.back().emplace_back(i, i + 1);
        }
    }
    QByteArray reset = "\\pard";
    for (const auto& [begin, end] : inForce.back()) {
        QByteArray bytes;
        tokens.AppendBytesTo(bytes, begin, end);
        reset += bytes.trimmed();
    }
    // The blank delimits a control word; behind a group's "}" it would be text of the letter.
    return reset.endsWith('}') ? reset : reset + ' ';
}

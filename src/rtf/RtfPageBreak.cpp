#include "rtf/RtfPageBreak.h"

#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <optional>

namespace {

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
    const std::uint32_t stop = paragraphEnd ? *paragraphEnd : std::uint32_t(tokens.size());
    return BehindLastPard(tokens, place, stop);
}

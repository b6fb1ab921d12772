#include "rtf/RtfPageBreak.h"

#include "rtf/RtfDecodedText.h"
#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <optional>

namespace {

bool EndsParagraph(char16_t c) {
    return c == RtfTextView::kParagraphEnd || c == RtfTextView::kCellEnd;
}

struct Anchors {
    RtfTokenPosition first;           // the first character of the body
    std::optional<std::uint32_t> end; // the token that ends the first paragraph
};

std::optional<Anchors> FindAnchors(const RtfDecodedText& decoded) {
    const QString& text = decoded.view.text;
    qsizetype k = 0;
    while (k < text.size() && decoded.sources[std::size_t(k)].aside)
        ++k;
    if (k == text.size())
        return std::nullopt;
    Anchors anchors;
    anchors.first = {decoded.sources[std::size_t(k)].token, decoded.sources[std::size_t(k)].byte};
    for (qsizetype j = k; j < text.size(); ++j) {
        if (!decoded.sources[std::size_t(j)].aside && EndsParagraph(text[j].unicode())) {
            anchors.end = decoded.sources[std::size_t(j)].token;
            break;
        }
    }
    return anchors;
}

// The groups open at the first character and at the paragraph's end (opening tokens).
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

bool RtfPageBreak::Insert(RtfTokenList& tokens, const RtfDecodedText& decoded) {
    const std::optional<Anchors> anchors = FindAnchors(decoded);
    if (!anchors)
        return false;
    const Paths paths = FindPaths(tokens, *anchors);
    std::size_t common = 0;
    while (common < paths.atFirst.size() && common < paths.atEnd.size() &&
           paths.atFirst[common] == paths.atEnd[common])
        ++common;
    RtfTokenPosition place = anchors->first;
    if (common < paths.atFirst.size())
        place = {paths.atFirst[common], 0};
    const std::uint32_t stop = anchors->end ? *anchors->end : std::uint32_t(tokens.size());
    place = BehindLastPard(tokens, place, stop);
    RtfTokenEditor::Apply(tokens, {{place, place, QByteArrayLiteral("\\pagebb ")}});
    return true;
}

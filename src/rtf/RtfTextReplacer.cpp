#include "rtf/RtfTextReplacer.h"

#include "rtf/RtfDecodedText.h"
#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfValueEncoder.h"

#include <vector>

namespace {

// Hits do not overlap: in "aaaa", "aa" is found at 0 and 2, not at 1.
std::vector<qsizetype> FindAll(const QString& text, const QString& found) {
    std::vector<qsizetype> hits;
    qsizetype from = 0;
    while (from <= text.size() - found.size()) {
        const qsizetype at = text.indexOf(found, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        hits.push_back(at);
        from = at + found.size(); // what was found is replaced as a whole: search on after it
    }
    return hits;
}

void AddRemoval(std::vector<RtfEdit>& edits, const RtfCharSource& source) {
    const RtfTokenPosition begin{source.token, source.byte};
    const RtfTokenPosition end{source.endToken, source.endByte};
    // A character whose range is empty has no bytes to remove, such as a later character out of
    // one multi-byte feed.
    if (begin == end)
        return;
    // Ranges that meet are merged into one removal.
    if (!edits.empty() && edits.back().end == begin) {
        edits.back().end = end;
        return;
    }
    edits.push_back({begin, end, {}});
}

} // namespace

int RtfTextReplacer::Replace(RtfTokenList& tokens, const RtfDecodedText& decoded,
                             const QString& found, const QString& value) {
    if (found.isEmpty())
        return 0;
    const std::vector<qsizetype> hits = FindAll(decoded.view.text, found);
    if (hits.empty())
        return 0;
    std::vector<RtfEdit> edits;
    edits.reserve(hits.size() * 2);
    for (const qsizetype hit : hits) {
        const RtfCharSource& first = decoded.sources[std::size_t(hit)];
        const RtfCodePageTable* codePage =
            first.codePage < decoded.codePages.size() ? decoded.codePages[first.codePage] : nullptr;
        const RtfTokenPosition at{first.token, first.byte};
        edits.push_back({at, at, RtfValueEncoder::Encode(value, first.uc, codePage)});
        for (qsizetype i = hit; i < hit + found.size(); ++i)
            AddRemoval(edits, decoded.sources[std::size_t(i)]);
    }
    RtfTokenEditor::Apply(tokens, edits);
    return int(hits.size());
}

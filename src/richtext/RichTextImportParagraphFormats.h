#pragma once

#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportWords.h"

#include <QTextBlockFormat>

#include <vector>

namespace RichTextImportInternal {

// Paragraph formatting: the words that set it, and the Qt block format of what they set.
class ParagraphFormats {
public:
    // A word of WordConcern::Paragraph.
    static void ApplyWord(Cw word, const RtfToken& token, ParaState& p);
    // A word of WordConcern::TabStop: the kind and leader come first, the place ends the stop.
    static void ApplyTabWord(Cw word, const RtfToken& token, ParaState& p);
    static QTextBlockFormat Block(const ParaState& p);

private:
    static void SetTabs(QTextBlockFormat& block, const std::vector<TabStop>& stops);
};

} // namespace RichTextImportInternal

#pragma once

#include <QString>

struct RtfDecodedText;
class RtfTokenList;

// Replaces text found in the decoded view of a document (see RtfDocument::ReplaceText).
class RtfTextReplacer {
public:
    // decoded: the view of tokens as they are now. Returns the number of replacements.
    static int Replace(RtfTokenList& tokens, const RtfDecodedText& decoded, const QString& found,
                       const QString& value);
};

#pragma once

struct RtfDecodedText;
class RtfTokenList;

// Puts \pagebb among the properties of the first paragraph of a document's body.
class RtfPageBreak {
public:
    // decoded: the view of tokens as they are now. Returns false when the body has no
    // paragraph (no character and no paragraph end outside headers, footers and footnotes).
    static bool Insert(RtfTokenList& tokens, const RtfDecodedText& decoded);
};

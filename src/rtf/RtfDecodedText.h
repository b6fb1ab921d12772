#pragma once

#include "rtf/RtfTextView.h"

#include <cstdint>
#include <vector>

class RtfCodePageTable;

// Where one UTF-16 unit of the text view is spelt in the token stream: from byte `byte` of
// token `token` up to (not including) byte `endByte` of token `endToken`. A \uN character
// spans its fallback as well, so removing the range removes both.
//
// With it, what a value written in its place must respect: the \uc in force, the code page of
// the font (an index into RtfDecodedText::codePages), and whether it stands in a header,
// footer or footnote rather than in the body.
struct RtfCharSource {
    std::uint32_t token = 0;
    std::uint32_t byte = 0;
    std::uint32_t endToken = 0;
    std::uint32_t endByte = 0;
    std::uint16_t uc = 1;
    std::uint8_t codePage = 0;
    std::uint8_t aside = 0;
};

// The text view with the token positions behind it.
struct RtfDecodedText {
    RtfTextView view;
    std::vector<RtfCharSource> sources;
    std::vector<const RtfCodePageTable*> codePages;
};

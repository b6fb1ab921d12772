#pragma once

#include "rtf/RtfDecodedText.h"

class RtfTokenList;

// Reads the text a reader of the document sees out of the token stream: follows groups,
// destinations, fonts and their code pages, \uN with its group-scoped \ucN fallback skip.
// Keeps its own stack of group states, so deep nesting costs memory, not call depth.
class RtfTextDecoder {
public:
    static RtfDecodedText Decode(const RtfTokenList& tokens);
};

#pragma once

#include "rtf/RtfDecodedText.h"

#include <cstddef>
#include <memory>

class RtfTokenList;

// Reads the text a reader of the document sees out of the token stream: follows groups,
// destinations, fonts and their code pages, \uN with its group-scoped \ucN fallback skip.
// Keeps its own stack of group states, so deep nesting costs memory, not call depth.
class RtfTextDecoder {
public:
    static RtfDecodedText Decode(const RtfTokenList& tokens);
};

// The same reading, character by character, for a reader that walks the tokens once in order:
// it holds only the characters not yet taken (and a batch of taken ones), not the whole text
// with a source per character, which costs some 30 bytes per character of a long document.
// The tokens must outlive the stream.
class RtfTextStream {
public:
    explicit RtfTextStream(const RtfTokenList& tokens);
    ~RtfTextStream();
    RtfTextStream(const RtfTextStream&) = delete;
    RtfTextStream& operator=(const RtfTextStream&) = delete;

    // True when the next character not yet taken was made by a token up to `lastToken`; reads
    // as far as needed to know it for certain. Char() and Source() are then that character's.
    bool Next(std::size_t lastToken);
    QChar Char() const;
    const RtfCharSource& Source() const;
    void Take();

private:
    static constexpr std::size_t kDropBatch = 4096;
    class Reader;
    std::unique_ptr<Reader> m_reader;
    std::size_t m_position = 0;
};

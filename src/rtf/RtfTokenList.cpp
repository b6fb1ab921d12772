/*
 * Keeps a document's tokens as one shared, read-only vector alongside two byte buffers: the bytes
 * read and the bytes added by edits. A token's bytes come from whichever buffer its buffer field
 * picks. Edits never change a token vector in place. AddBytes appends bytes to the added buffer
 * and tokenizes them there, then Replace swaps in a whole new vector, so a copy taken before the
 * edit still sees the old tokens. ToBytes and AppendBytesTo join the slices back into bytes, and
 * MatchingClose follows the group nesting.
 */
#include "rtf/RtfTokenList.h"

#include "rtf/RtfTokenizer.h"

#include <algorithm>

// Returned by Tokens() for a default-constructed list, which holds no vector, so callers need no
// null check.
const std::vector<RtfToken> RtfTokenList::kNoTokens;

RtfTokenList::RtfTokenList(QByteArray source, std::vector<RtfToken> tokens)
    : m_source(std::move(source)),
      m_tokens(std::make_shared<const std::vector<RtfToken>>(std::move(tokens))) {}

void RtfTokenList::Replace(std::vector<RtfToken> tokens) {
    // A new vector rather than a write into the shared one, so a copy of this list made earlier
    // keeps the old tokens; the token editor relies on this while it builds the new ones.
    m_tokens = std::make_shared<const std::vector<RtfToken>>(std::move(tokens));
}

QByteArrayView RtfTokenList::Bytes(const RtfToken& token) const {
    // Buffer 0 is the bytes read; any other value selects the added buffer.
    const QByteArray& buffer = token.buffer == 0 ? m_source : m_added;
    return QByteArrayView(buffer.constData() + token.offset, qsizetype(token.length));
}

QByteArrayView RtfTokenList::Name(const RtfToken& token) const {
    if (token.kind != RtfTokenKind::ControlWord && token.kind != RtfTokenKind::Binary)
        return {};
    // Skips the backslash and takes nameLength letters: "\fs24 " gives "fs", and a Binary token
    // gives "bin".
    return Bytes(token).sliced(1, token.nameLength);
}

bool RtfTokenList::HasDelimiter(const RtfToken& token) const {
    // Only the last byte is checked, because the tokenizer keeps a word's single delimiting blank
    // inside its token: "\b " has one, "\b" and "\fs24" do not.
    return token.kind == RtfTokenKind::ControlWord && token.length > 0 &&
           Bytes(token).back() == ' ';
}

qsizetype RtfTokenList::ByteSize() const {
    qsizetype size = 0;
    for (const RtfToken& token : Tokens())
        size += token.length;
    return size;
}

QByteArray RtfTokenList::ToBytes() const {
    QByteArray out;
    // ByteSize is exactly what AppendBytesTo writes, so the appends never grow the array.
    out.reserve(ByteSize());
    AppendBytesTo(out, 0, size());
    return out;
}

void RtfTokenList::AppendBytesTo(QByteArray& out, std::size_t first, std::size_t end) const {
    // Neighbouring slices of one buffer are copied in one go.
    const std::vector<RtfToken>& all = Tokens();
    std::size_t i = first;
    while (i < end) {
        const RtfToken& start = all[i];
        std::uint32_t length = start.length;
        std::size_t j = i + 1;
        // Extends the run while the next token sits in the same buffer right after it; offsets 10
        // (length 3) and 13 (length 5) in buffer 0 become one append of 8 bytes.
        while (j < end && all[j].buffer == start.buffer && all[j].offset == start.offset + length) {
            length += all[j].length;
            ++j;
        }
        const QByteArray& buffer = start.buffer == 0 ? m_source : m_added;
        out.append(buffer.constData() + start.offset, qsizetype(length));
        i = j;
    }
}

std::vector<RtfToken> RtfTokenList::AddBytes(QByteArrayView bytes) {
    // The new tokens' offsets start at the old end of the added buffer: after 40 added bytes, "{}"
    // gets offsets 40 and 41.
    const auto base = std::uint32_t(m_added.size());
    m_added.append(bytes);
    std::vector<RtfToken> tokens;
    RtfTokenizer::Tokenize(bytes, 1, base, tokens);
    return tokens;
}

std::size_t RtfTokenList::MatchingClose(std::size_t open, std::size_t limit) const {
    const std::vector<RtfToken>& all = Tokens();
    const std::size_t end = std::min(limit, all.size());
    int depth = 0;
    // Counts "{" up and "}" down from open; for "{ { } }" at index 0 the depth runs 1, 2, 1, 0,
    // and index 3 is returned.
    for (std::size_t i = open; i < end; ++i) {
        if (all[i].kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (all[i].kind == RtfTokenKind::GroupClose && --depth == 0)
            return i;
    }
    return limit;
}

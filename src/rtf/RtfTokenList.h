#pragma once

#include "rtf/RtfToken.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <vector>

// The tokens of a document and the bytes they are slices of: the bytes read and the bytes
// added by edits. Copies share tokens and bytes until one of them is edited.
class RtfTokenList {
public:
    RtfTokenList() = default;
    RtfTokenList(QByteArray source, std::vector<RtfToken> tokens);

    bool IsEmpty() const { return Tokens().empty(); }
    std::size_t size() const { return Tokens().size(); }
    const RtfToken& operator[](std::size_t index) const { return (*m_tokens)[index]; }
    const std::vector<RtfToken>& Tokens() const { return m_tokens ? *m_tokens : kNoTokens; }

    QByteArrayView Bytes(const RtfToken& token) const;
    QByteArrayView Bytes(std::size_t index) const { return Bytes((*m_tokens)[index]); }
    // The letters of a control word's name.
    QByteArrayView Name(const RtfToken& token) const;
    bool HasDelimiter(const RtfToken& token) const;

    qsizetype ByteSize() const;
    QByteArray ToBytes() const;
    void AppendBytesTo(QByteArray& out, std::size_t first, std::size_t end) const;
    // The index of the "}" that closes the group opened at `open`, looking no further than
    // before `limit`; `limit` when the group does not close there.
    std::size_t MatchingClose(std::size_t open, std::size_t limit) const;

    // Edits: the tokens are replaced as a whole; new bytes go to the added buffer and are
    // tokenized there.
    void Replace(std::vector<RtfToken> tokens);
    // Tokenizes bytes into the added buffer and returns their tokens.
    std::vector<RtfToken> AddBytes(QByteArrayView bytes);

private:
    static const std::vector<RtfToken> kNoTokens;

    QByteArray m_source;
    QByteArray m_added;
    std::shared_ptr<const std::vector<RtfToken>> m_tokens;
};

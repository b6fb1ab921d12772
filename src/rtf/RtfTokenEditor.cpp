#include "rtf/RtfTokenEditor.h"

#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <unordered_map>

namespace {

// A word right after "{" names the group's destination when it is one; any word right after
// "\*" makes the group an ignorable destination.
bool WouldBecomeDestination(const RtfToken& last, const RtfToken& word) {
    if (last.kind == RtfTokenKind::ControlSymbol && last.param == '*')
        return true;
    if (last.kind != RtfTokenKind::GroupOpen)
        return false;
    switch (RtfWords::Role(RtfWord(word.word))) {
    case RtfWordRole::HiddenDestination:
    case RtfWordRole::VisibleDestination:
    case RtfWordRole::UnicodePair:
        return true;
    default:
        return false;
    }
}

// "\*" right after "{" makes the group an ignorable destination.
bool WouldMakeIgnorableDestination(const RtfToken& last, const RtfToken& star) {
    return last.kind == RtfTokenKind::GroupOpen && star.kind == RtfTokenKind::ControlSymbol &&
           star.param == '*';
}

class Splicer {
public:
    explicit Splicer(RtfTokenList& tokens)
        : m_tokens(tokens), m_keep(tokens), m_old(m_keep.Tokens()) {}

    void Run(const std::vector<RtfEdit>& edits) {
        // Room for every old token and what each edit may add: its own tokens, and a blank or
        // an empty group put in at either end.
        std::size_t added = 0;
        for (const RtfEdit& edit : edits)
            added += InsertedTokens(edit.insert).size() + 4;
        m_new.reserve(m_old.size() + added + 16);
        for (const RtfEdit& edit : edits) {
            CopyUpTo(edit.begin);
            m_junction = true;
            if (!edit.insert.isEmpty())
                for (const RtfToken& token : InsertedTokens(edit.insert))
                    Push(token);
            if (m_cursor.token < edit.end.token ||
                (m_cursor.token == edit.end.token && m_cursor.byte < edit.end.byte))
                m_cursor = edit.end;
            m_junction = true;
        }
        CopyUpTo({std::uint32_t(m_old.size()), 0});
        m_tokens.Replace(std::move(m_new));
    }

private:
    // The tokens of bytes to insert. Edits that insert the same bytes object (the values of
    // one field share theirs) share one copy of them in the added buffer, tokenized once.
    const std::vector<RtfToken>& InsertedTokens(const QByteArray& insert) {
        auto [known, added] = m_inserted.try_emplace(insert.constData());
        if (added || known->second.size != insert.size()) {
            known->second.size = insert.size();
            known->second.tokens =
                insert.isEmpty() ? std::vector<RtfToken>() : m_tokens.AddBytes(insert);
        }
        return known->second.tokens;
    }

    void CopyUpTo(RtfTokenPosition position) {
        // Whole tokens go over as they are (no token is empty); only the first may start
        // inside, and only the first pushed meets the edit before.
        if (m_cursor.token < position.token && m_cursor.token < m_old.size()) {
            PushSlice(m_old[m_cursor.token], m_cursor.byte, m_old[m_cursor.token].length);
            m_cursor = {m_cursor.token + 1, 0};
        }
        const std::size_t end = std::min<std::size_t>(position.token, m_old.size());
        if (m_cursor.token < end) {
            if (m_junction) {
                Push(m_old[m_cursor.token]);
                ++m_cursor.token;
            }
            m_new.insert(m_new.end(), m_old.begin() + m_cursor.token, m_old.begin() + end);
            m_cursor = {std::uint32_t(end), 0};
        }
        if (m_cursor.token == position.token && m_cursor.token < m_old.size() &&
            position.byte > m_cursor.byte) {
            PushSlice(m_old[m_cursor.token], m_cursor.byte, position.byte);
            m_cursor.byte = position.byte;
        }
    }

    void PushSlice(const RtfToken& token, std::uint32_t begin, std::uint32_t end) {
        end = std::min(end, token.length);
        if (begin >= end)
            return;
        if (begin == 0 && end == token.length) {
            Push(token);
            return;
        }
        if (token.kind != RtfTokenKind::Text)
            return; // only text is ever cut inside a token
        RtfToken slice = token;
        slice.offset += begin;
        slice.length = end - begin;
        Push(slice);
    }

    void Push(const RtfToken& token) {
        if (m_junction && token.kind == RtfTokenKind::Text) {
            // A \' without its two digits stands for nothing, but text after it would
            // complete it into a byte; what stood before it meets the text then.
            while (!m_new.empty() && m_new.back().kind == RtfTokenKind::HexByte &&
                   m_new.back().param < 0)
                m_new.pop_back();
            if (!m_new.empty() && m_new.back().kind == RtfTokenKind::ControlWord &&
                !m_tokens.HasDelimiter(m_new.back())) {
                // The word gets its delimiting blank as part of itself, as a reader would
                // read it back.
                const QByteArray delimited = m_tokens.Bytes(m_new.back()).toByteArray() + ' ';
                m_new.pop_back();
                for (const RtfToken& word : m_tokens.AddBytes(delimited))
                    m_new.push_back(word);
            }
        }
        const bool word = token.kind == RtfTokenKind::ControlWord;
        const bool star = token.kind == RtfTokenKind::ControlSymbol && token.param == '*';
        const RtfToken* last = m_junction && (word || star) ? LastSignificant() : nullptr;
        if (last && (word ? WouldBecomeDestination(*last, token)
                          : WouldMakeIgnorableDestination(*last, token))) {
            // Text stood between: the word or "\*" must not make the group a destination.
            for (const RtfToken& empty : m_tokens.AddBytes("{}"))
                m_new.push_back(empty);
        }
        m_junction = false;
        m_new.push_back(token);
    }

    // The last new token that a reader does not skip: blanks and line ends between "{" or "\*"
    // and a word are skipped, so the word still names the group's destination.
    const RtfToken* LastSignificant() const {
        for (auto it = m_new.rbegin(); it != m_new.rend(); ++it) {
            if (it->kind != RtfTokenKind::Text)
                return &*it;
            if (!m_tokens.Bytes(*it).trimmed().isEmpty())
                return &*it;
        }
        return nullptr;
    }

    RtfTokenList& m_tokens;
    const RtfTokenList m_keep; // holds the old tokens while the new ones are made
    const std::vector<RtfToken>& m_old;
    std::vector<RtfToken> m_new;
    struct Inserted {
        qsizetype size = 0;
        std::vector<RtfToken> tokens;
    };
    // By the address of the bytes, which every edit's bytes keep while the editor runs.
    std::unordered_map<const char*, Inserted> m_inserted;
    RtfTokenPosition m_cursor;
    bool m_junction = false;
};

} // namespace

void RtfTokenEditor::Apply(RtfTokenList& tokens, const std::vector<RtfEdit>& edits) {
    if (edits.empty())
        return;
    Splicer(tokens).Run(edits);
}

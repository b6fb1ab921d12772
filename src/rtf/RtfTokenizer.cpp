/*
 * Splits RTF bytes into tokens in a single left-to-right pass. Run looks at one byte and hands off
 * to a method for a brace, a backslash sequence or a run of text. Each method emits one token
 * through Emit and returns where the next token starts, so every byte ends up in exactly one token
 * and the tokens joined give the input back. Spelling faults are recorded as they are met.
 * CheckGroups walks a finished token list separately to judge the brace structure.
 */
#include "rtf/RtfTokenizer.h"

#include "rtf/RtfHex.h"
#include "rtf/RtfWords.h"

#include <algorithm>
#include <limits>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the optional signed parameter of a control word; keeps the value within int range
// however many digits there are, since nothing meaningful is that large.
qsizetype ReadParameter(QByteArrayView bytes, qsizetype pos, RtfToken& token) {
    const qsizetype size = bytes.size();
    bool negative = false;
    // A minus counts only when a digit follows it, so in "\word-x" the "-" is left to the next
    // token.
    if (pos + 1 < size && bytes[pos] == '-' && IsDigit(bytes[pos + 1])) {
        negative = true;
        ++pos;
    }
    // Without digits the token keeps param 0 and hasParam 0.
    if (pos >= size || !IsDigit(bytes[pos]))
        return pos;
    long long value = 0;
    while (pos < size && IsDigit(bytes[pos])) {
        // The cap at 2^40 keeps the long long from overflowing however many digits follow; the
        // clamp below then brings "\fs99999999999" down to 2147483647, and the negative of the cap
        // to the int32 minimum.
        value = std::min<long long>(value * 10 + (bytes[pos] - '0'), 1LL << 40);
        ++pos;
    }
    if (negative)
        value = -value;
    value = std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    token.param = std::int32_t(value);
    token.hasParam = 1;
    return pos;
}

// Holds the position-independent state of one Tokenize call: the target buffer and base offset,
// the output vector, and the fault counters.
class Scanner {
public:
    Scanner(QByteArrayView bytes, std::uint8_t buffer, std::uint32_t baseOffset,
            std::vector<RtfToken>& out, QList<RtfProblem>* problems)
        : m_bytes(bytes), m_buffer(buffer), m_base(baseOffset), m_out(out), m_problems(problems) {}

    void Run() {
        const qsizetype size = m_bytes.size();
        qsizetype pos = 0;
        // Each branch returns a position past pos (text runs stop only at a brace or backslash,
        // which is never their first byte), so the loop always advances.
        while (pos < size) {
            const char c = m_bytes[pos];
            if (c == '{')
                pos = Emit(RtfTokenKind::GroupOpen, pos, pos + 1);
            else if (c == '}')
                pos = Emit(RtfTokenKind::GroupClose, pos, pos + 1);
            else if (c == '\\')
                pos = Control(pos);
            else
                pos = TextRun(pos);
        }
        // A single summary line, placed at the offset of the first fault that went unnamed.
        if (m_problems && m_unreported > 0)
            m_problems->append(
                {m_firstUnreported,
                 QString::fromUtf8("Oraz %1 dalszych błędów zapisu, niewymienionych osobno.")
                     .arg(m_unreported)});
    }

private:
    qsizetype Emit(RtfTokenKind kind, qsizetype begin, qsizetype end, RtfToken token = {}) {
        token.kind = kind;
        token.buffer = m_buffer;
        // The base offset turns a position in these bytes into a position in the whole buffer, as
        // AddBytes needs when it appends to the added buffer.
        token.offset = m_base + std::uint32_t(begin);
        token.length = std::uint32_t(end - begin);
        m_out.push_back(token);
        return end;
    }

    // A long run of text is cut into tokens of a bounded length (text is already cut inside a
    // token wherever the editor changes it): who reads the text a token at a time, as the
    // rich-text import does, then holds a piece of it, not megabytes of a file without
    // control words.
    qsizetype TextRun(qsizetype pos) {
        const qsizetype begin = pos;
        // A 200 KiB run of plain text becomes three tokens of 65536 bytes and one of 8192.
        const qsizetype end = std::min(m_bytes.size(), begin + kMaxTextRun);
        while (pos < end && m_bytes[pos] != '{' && m_bytes[pos] != '}' && m_bytes[pos] != '\\')
            ++pos;
        return Emit(RtfTokenKind::Text, begin, pos);
    }

    qsizetype Control(qsizetype begin) {
        const qsizetype size = m_bytes.size();
        // A backslash as the last byte becomes a one-byte control symbol with param -1.
        if (begin + 1 >= size) {
            AddProblem(begin, "Plik kończy się znakiem \\.");
            RtfToken token;
            token.param = -1;
            return Emit(RtfTokenKind::ControlSymbol, begin, size, token);
        }
        const char next = m_bytes[begin + 1];
        if (IsLetter(next))
            return Word(begin);
        if (next == '\'')
            return Hex(begin);
        RtfToken token;
        // Any byte other than a letter or apostrophe forms a two-byte control symbol, including a
        // digit, a line end or a second backslash; param holds it as 0 to 255.
        token.param = static_cast<unsigned char>(next);
        return Emit(RtfTokenKind::ControlSymbol, begin, begin + 2, token);
    }

    qsizetype Word(qsizetype begin) {
        const qsizetype size = m_bytes.size();
        qsizetype pos = begin + 1;
        while (pos < size && IsLetter(m_bytes[pos]))
            ++pos;
        RtfToken token;
        const QByteArrayView name = m_bytes.sliced(begin + 1, pos - begin - 1);
        // Only the recorded name length is capped; the token itself still spans every letter.
        token.nameLength = std::uint8_t(std::min<qsizetype>(name.size(), 255));
        // Names longer than 32 letters are not looked up and stay Unknown.
        token.word = std::uint16_t(name.size() <= 32 ? RtfWords::Find(name) : RtfWord::Unknown);
        pos = ReadParameter(m_bytes, pos, token);
        // Exactly one blank is taken into the token as the delimiter; a second blank starts a text
        // token.
        if (pos < size && m_bytes[pos] == ' ')
            ++pos;
        // "\bin" without a number stays an ordinary control word and takes no data.
        if (RtfWord(token.word) == RtfWord::w_bin && token.hasParam)
            return Binary(begin, pos, token);
        return Emit(RtfTokenKind::ControlWord, begin, pos, token);
    }

    qsizetype Binary(qsizetype begin, qsizetype dataStart, RtfToken token) {
        const qsizetype available = m_bytes.size() - dataStart;
        // A negative count is treated as zero. With "\bin5 ab" at the end of the bytes, only 2
        // bytes remain, so a fault is noted and the token takes 2 data bytes, with param 2.
        qsizetype count = std::max(0, token.param);
        if (count > available) {
            AddProblem(begin, "Dane \\bin sięgają za koniec pliku.");
            count = available;
        }
        token.param = std::int32_t(count);
        return Emit(RtfTokenKind::Binary, begin, dataStart + count, token);
    }

    qsizetype Hex(qsizetype begin) {
        const qsizetype size = m_bytes.size();
        // A negative digit value counts as missing, the same as running out of bytes.
        const int high = begin + 2 < size ? RtfHex::DigitValue(m_bytes[begin + 2]) : -1;
        const int low = begin + 3 < size ? RtfHex::DigitValue(m_bytes[begin + 3]) : -1;
        RtfToken token;
        if (high < 0 || low < 0) {
            AddProblem(begin, "Po \\' brakuje dwóch cyfr szesnastkowych.");
            token.param = -1;
            // Keep a single valid digit with the token so that no later edit can join it with
            // a following digit into a different byte.
            return Emit(RtfTokenKind::HexByte, begin, begin + (high >= 0 ? 3 : 2), token);
        }
        // "\'e9" gives 14 * 16 + 9 = 233.
        token.param = high * 16 + low;
        return Emit(RtfTokenKind::HexByte, begin, begin + 4, token);
    }

    // A file can hold millions of faults (every \\' of a damaged file): the first are named, the
    // rest counted, so the list costs what a page of messages costs.
    void AddProblem(qsizetype offset, const char* message) {
        if (!m_problems)
            return;
        // Without a problems list nothing is counted. Past the first 100 faults only the count
        // grows, and the offset of the first such fault is kept for the summary.
        if (m_reported < kMaxReported) {
            ++m_reported;
            m_problems->append({offset, QString::fromUtf8(message)});
        } else if (m_unreported++ == 0) {
            m_firstUnreported = offset;
        }
    }

    static constexpr int kMaxReported = 100;
    static constexpr qsizetype kMaxTextRun = 64 * 1024;
    QByteArrayView m_bytes;
    std::uint8_t m_buffer;
    std::uint32_t m_base;
    std::vector<RtfToken>& m_out;
    QList<RtfProblem>* m_problems;
    int m_reported = 0;
    qsizetype m_unreported = 0;
    qsizetype m_firstUnreported = 0;
};

bool IsBlankText(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        // The NUL byte counts as blank here along with spaces, tabs and line ends.
        return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == 0;
    });
}

} // namespace

void RtfTokenizer::Tokenize(QByteArrayView bytes, std::uint8_t buffer, std::uint32_t baseOffset,
                            std::vector<RtfToken>& out, QList<RtfProblem>* problems) {
    // Tokens are appended, so the caller's earlier tokens in out stay in front.
    Scanner(bytes, buffer, baseOffset, out, problems).Run();
}

// Token offsets are read as positions in bytes, so the tokens must come from these same bytes
// tokenized with base offset 0.
void RtfTokenizer::CheckGroups(QByteArrayView bytes, const std::vector<RtfToken>& tokens,
                               QList<RtfProblem>& problems) {
    if (bytes.isEmpty()) {
        problems.append({0, QString::fromUtf8("Plik jest pusty.")});
        return;
    }
    // A missing "{\rtf" is noted, but the group check still runs.
    if (!bytes.startsWith("{\\rtf"))
        problems.append({0, QString::fromUtf8("Plik nie zaczyna się od {\\rtf.")});
    qsizetype depth = 0;
    bool ended = false;
    for (const RtfToken& token : tokens) {
        // Once the outermost group has closed, blank text is allowed; any other token produces one
        // problem and ends the check. For "{\rtf1 a}}" the last "}" is named as one brace too
        // many.
        if (ended) {
            const QByteArrayView text = bytes.sliced(token.offset, token.length);
            if (token.kind == RtfTokenKind::Text && IsBlankText(text))
                continue;
            problems.append(
                {token.offset,
                 token.kind == RtfTokenKind::GroupClose
                     ? QString::fromUtf8("Nadmiarowy nawias zamykający }.")
                     : QString::fromUtf8("Grupa dokumentu zamyka się przed końcem pliku "
                                         "(nadmiarowy nawias }?); dalsze dane są pominięte.")});
            return;
        }
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
        } else if (token.kind == RtfTokenKind::GroupClose) {
            // A "}" with no group open, as in a file that starts with "}", is reported and stops
            // the walk.
            if (depth == 0) {
                problems.append(
                    {token.offset, QString::fromUtf8("Nadmiarowy nawias zamykający }.")});
                return;
            }
            if (--depth == 0)
                ended = true;
        }
    }
    // "{\rtf1 {a}" ends at depth 1, so one missing "}" is reported at the end offset.
    if (depth > 0)
        problems.append({bytes.size(),
                         QString::fromUtf8("Plik urywa się: brakuje nawiasów zamykających } (%1).")
                             .arg(depth)});
}

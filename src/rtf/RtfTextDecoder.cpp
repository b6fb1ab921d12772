#include "rtf/RtfTextDecoder.h"

#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfTokenList.h"
#include "rtf/RtfWords.h"
#include "services/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

struct GroupState {
    std::int32_t font = -1; // -1: the default font (\deff)
    std::int32_t uc = 1;
    bool hidden = false;
    bool fontTable = false;
    // 1 in the font table's own group, 2 in an entry's group, 3 in a group inside an entry.
    std::uint8_t fontTableDepth = 0;
    bool upr = false;     // an \upr group: only its \ud part is read
    bool inUpr = false;   // a direct child of an \upr group
    bool fresh = true;    // nothing read in the group yet: a destination word may follow
    bool starred = false; // \* read first
    bool aside = false;   // in a header, footer or footnote
};

struct FontInfo {
    int charset = -1;
    int codePage = -1;
};

// The font table entry being read.
struct FontEntry {
    int level = 0;   // the depth its own words stand at: 1 without a group of its own, 2 with
    int number = -1; // its \f, once read
    FontInfo words;  // its \fcharset and \cpg, also those before its number
};

struct PendingByte {
    unsigned char byte;
    std::uint32_t token;
    std::uint32_t begin;
    std::uint32_t end;
    qsizetype offset; // in the written bytes
};

class Decoder {
public:
    explicit Decoder(const RtfTokenList& tokens) : m_tokens(tokens) {
        m_stack.reserve(64);
        GroupState outside;
        outside.fresh = false;
        m_stack.push_back(outside);
    }

    RtfDecodedText Run() {
        while (StepNext()) {
        }
        return std::move(m_out);
    }

    // Reads the next token; false once everything is read. After the last token the bytes
    // still waiting are decoded.
    bool StepNext() {
        if (m_finished)
            return false;
        if (m_next >= m_tokens.size() || m_ended) {
            FlushBytes();
            EndSurrogate();
            m_finished = true;
            return false;
        }
        m_tokenOffset = m_nextOffset;
        m_index = std::uint32_t(m_next);
        const RtfToken& token = m_tokens[m_next];
        Step(token);
        m_nextOffset += token.length;
        ++m_next;
        return true;
    }

    // True when no token still to be read can add to or change a character made by a token up
    // to `lastToken`: bytes of a multi-byte code page wait for the bytes after them, a \uN
    // takes its fallback from the tokens after it, a high surrogate waits for its low one.
    bool Settled(std::size_t lastToken) const {
        if (m_finished)
            return true;
        if (m_next <= lastToken)
            return false;
        if (!m_pending.empty() && m_pending.front().token <= lastToken)
            return false;
        if (m_skip > 0 && m_skipOwner >= 0 && Source(m_skipOwner).token <= lastToken)
            return false;
        return m_highAt < 0 || Source(m_highAt).token > lastToken;
    }

    const RtfDecodedText& Out() const { return m_out; }

    // Forgets the first `count` characters read; none of them may be waiting for more tokens.
    void DropFront(std::size_t count) {
        const auto n = std::ptrdiff_t(count);
        m_out.view.text.remove(0, qsizetype(count));
        m_out.view.sourceOffsets.erase(m_out.view.sourceOffsets.begin(),
                                       m_out.view.sourceOffsets.begin() + n);
        m_out.sources.erase(m_out.sources.begin(), m_out.sources.begin() + n);
        if (m_skipOwner >= 0)
            m_skipOwner = std::max<qsizetype>(-1, m_skipOwner - qsizetype(count));
        if (m_highAt >= 0)
            m_highAt -= qsizetype(count);
    }

private:
    const RtfCharSource& Source(qsizetype index) const { return m_out.sources[std::size_t(index)]; }

    GroupState& Top() { return m_stack.back(); }

    void Step(const RtfToken& token) {
        switch (token.kind) {
        case RtfTokenKind::GroupOpen:
            OpenGroup();
            return;
        case RtfTokenKind::GroupClose:
            CloseGroup();
            return;
        case RtfTokenKind::Text:
            Text(token);
            return;
        case RtfTokenKind::HexByte:
            Hex(token);
            return;
        case RtfTokenKind::Binary:
            Other(token);
            return;
        case RtfTokenKind::ControlSymbol:
            Symbol(token);
            return;
        case RtfTokenKind::ControlWord:
            Word(token);
            return;
        }
    }

    void OpenGroup() {
        FlushBytes();
        m_skip = 0;
        Top().fresh = false; // a group that starts with a group names no destination
        GroupState child = Top();
        child.inUpr = child.upr;
        child.upr = false;
        child.fresh = true;
        child.starred = false;
        if (child.fontTableDepth > 0)
            child.fontTableDepth = std::uint8_t(std::min(3, child.fontTableDepth + 1));
        // A group in the table starts an entry, unless it stands inside a font written
        // without a group of its own (a \panose, say).
        if (child.fontTableDepth == 2 && m_fontEntry.level != 1)
            m_fontEntry = FontEntry{2, -1, {}};
        if (child.inUpr)
            child.hidden = true; // the 8-bit twin of an \upr pair; its \ud twin is read
        m_stack.push_back(child);
    }

    void CloseGroup() {
        FlushBytes();
        m_skip = 0;
        if (m_stack.size() <= 1)
            return; // a closing brace too many: nothing to close
        m_stack.pop_back();
        if (m_stack.size() == 1)
            m_ended = true; // the document's group is closed; what follows is not read
    }

    // The first word of a group may name a destination.
    void Destination(RtfWord word) {
        GroupState& group = Top();
        group.fresh = false;
        const GroupState& parent = m_stack[m_stack.size() - 2];
        // The Unicode twin of an \upr pair is read; so is a \ud group standing alone, which
        // LibreOffice shows as text, as the editor does.
        if (word == RtfWord::w_ud) {
            group.hidden = parent.hidden;
            return;
        }
        if (group.starred) {
            group.hidden = true;
            return;
        }
        if (word == RtfWord::w_fldrslt || word == RtfWord::w_result)
            return;
        switch (RtfWords::Role(word)) {
        case RtfWordRole::VisibleDestination:
            group.aside = true;
            return;
        case RtfWordRole::HiddenDestination:
            group.hidden = true;
            // Only the document's own font table names its fonts: one inside another
            // destination (a style sheet, a page header, say) is skipped with the group
            // around it, as readers do.
            group.fontTable = word == RtfWord::w_fonttbl && !parent.hidden && AtDocumentLevel();
            if (group.fontTable) {
                group.fontTableDepth = 1;
                m_fontEntry = FontEntry();
            }
            return;
        case RtfWordRole::UnicodePair:
            group.upr = true;
            return;
        default:
            return;
        }
    }

    bool Shown() const { return !m_stack.back().hidden; }

    // The top group is a child of the document group, or of the \ud twin of an \upr pair
    // there (outside, document, {\upr, {\*\ud, group).
    bool AtDocumentLevel() const {
        return m_stack.size() == 3 || (m_stack.size() == 5 && m_stack[2].upr && m_stack[3].inUpr);
    }

    // Counts a token against the fallback of the last \uN; true when it was swallowed.
    bool Skipped(std::uint32_t endByte) {
        if (m_skip <= 0)
            return false;
        --m_skip;
        ExtendLast(endByte);
        return true;
    }

    void ExtendLast(std::uint32_t endByte) {
        if (m_skipOwner < 0)
            return;
        RtfCharSource& source = m_out.sources[std::size_t(m_skipOwner)];
        source.endToken = m_index;
        source.endByte = endByte;
    }

    void Text(const RtfToken& token) {
        const QByteArrayView bytes = m_tokens.Bytes(token);
        // A font written without a group of its own ends at its ";".
        if (Top().fontTableDepth == 1 && bytes.contains(';'))
            m_fontEntry = FontEntry();
        if (Top().fresh && !bytes.trimmed().isEmpty())
            Top().fresh = false;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte == '\r' || byte == '\n')
                continue;
            if (Skipped(std::uint32_t(i + 1)))
                continue;
            if (!Shown() || (byte < 0x20 && byte != '\t'))
                continue;
            if (byte == '\t') {
                FlushBytes();
                Emit(u'\t', std::uint32_t(i), std::uint32_t(i + 1));
                continue;
            }
            AddByte(byte, std::uint32_t(i), std::uint32_t(i + 1));
        }
    }

    void Hex(const RtfToken& token) {
        Top().fresh = false;
        if (Skipped(token.length))
            return;
        if (!Shown() || token.param < 0)
            return;
        AddByte(static_cast<unsigned char>(token.param), 0, token.length);
    }

    void Other(const RtfToken& token) {
        Top().fresh = false;
        FlushBytes();
        Skipped(token.length);
    }

    void Symbol(const RtfToken& token) {
        if (token.param == '*' && Top().fresh) {
            Top().starred = true;
            return;
        }
        Top().fresh = false;
        FlushBytes();
        if (Skipped(token.length) || !Shown())
            return;
        switch (token.param) {
        case '~':
            Emit(u'\u00A0', 0, token.length);
            return;
        case '-':
            Emit(u'\u00AD', 0, token.length);
            return;
        case '_':
            Emit(u'\u2011', 0, token.length);
            return;
        case '\\':
        case '{':
        case '}':
            Emit(char16_t(token.param), 0, token.length);
            return;
        case '\r':
        case '\n':
            Emit(RtfTextView::kParagraphEnd, 0, token.length);
            return;
        default:
            return;
        }
    }

    void Word(const RtfToken& token) {
        const auto word = RtfWord(token.word);
        if (Top().fresh)
            Destination(word);
        FlushBytes();
        if (word == RtfWord::w_u) {
            Unicode(token);
            return;
        }
        if (Skipped(token.length))
            return;
        switch (RtfWords::Role(word)) {
        case RtfWordRole::Character:
            if (Shown())
                Emit(RtfWords::Character(word), 0, token.length);
            return;
        default:
            State(word, token);
            return;
        }
    }

    void Unicode(const RtfToken& token) {
        // A \u inside another's fallback is itself fallback.
        if (Skipped(token.length))
            return;
        if (!Shown())
            m_skipOwner = -1;
        else {
            int code = token.param;
            if (code < 0)
                code += 65536;
            const char16_t unit = code >= 0 && code <= 0xFFFF ? char16_t(code) : u'\uFFFD';
            Emit(unit, 0, token.length);
            m_skipOwner = qsizetype(m_out.sources.size()) - 1;
        }
        m_skip = std::max(0, Top().uc);
    }

    void State(RtfWord word, const RtfToken& token) {
        GroupState& group = Top();
        switch (word) {
        case RtfWord::w_uc:
            group.uc = token.hasParam ? std::clamp(token.param, 0, 1 << 16) : 1;
            return;
        case RtfWord::w_f:
            if (group.fontTable)
                FontEntryNumber(token.param, group.fontTableDepth);
            else
                group.font = token.param;
            return;
        case RtfWord::w_plain:
            group.font = -1;
            return;
        case RtfWord::w_fcharset:
            FontEntryWord(&FontInfo::charset, group, token.param);
            return;
        case RtfWord::w_cpg:
            FontEntryWord(&FontInfo::codePage, group, token.param);
            return;
        case RtfWord::w_deff:
            m_defaultFont = token.param;
            m_tableFont = kNoFont;
            return;
        case RtfWord::w_ansicpg:
            if (const char* name = CodePage::NameOfWindowsCodePage(token.param))
                SetDocumentCodePage(name);
            return;
        case RtfWord::w_ansi:
            SetDocumentCodePage("windows-1252");
            return;
        case RtfWord::w_mac:
            SetDocumentCodePage("macintosh");
            return;
        case RtfWord::w_pc:
            SetDocumentCodePage("IBM437");
            return;
        case RtfWord::w_pca:
            SetDocumentCodePage("IBM850");
            return;
        default:
            return;
        }
    }

    // A font entry's number: a \f in the table itself starts a font written without a group
    // (up to its ";"); in an entry's group its first \f at the group's own level is its
    // number, and the \fcharset and \cpg read before it are the entry's too, as LibreOffice
    // reads them. Words in groups deeper down name nothing.
    void FontEntryNumber(int number, int depth) {
        if (depth == 1) {
            m_fontEntry = FontEntry{1, number, {}};
            return;
        }
        if (depth != m_fontEntry.level || m_fontEntry.number >= 0)
            return;
        m_fontEntry.number = number;
        for (int FontInfo::*word : {&FontInfo::charset, &FontInfo::codePage})
            if (m_fontEntry.words.*word >= 0)
                SetFont(number).*word = m_fontEntry.words.*word;
    }

    // A \fcharset or \cpg among the entry's own words: the entry's, and its font's once the
    // number is read.
    void FontEntryWord(int FontInfo::*word, const GroupState& group, int value) {
        if (!group.fontTable || group.fontTableDepth != m_fontEntry.level)
            return;
        m_fontEntry.words.*word = value;
        if (m_fontEntry.number >= 0)
            SetFont(m_fontEntry.number).*word = value;
    }

    FontInfo& SetFont(int number) {
        m_tableFont = kNoFont;
        m_fontTables.clear();
        return m_fonts[number];
    }

    void SetDocumentCodePage(const char* name) {
        m_documentCodePage = name;
        m_tableFont = kNoFont;
        m_fontTables.clear();
    }

    const char* CodePageOfFont(int font) const {
        const auto found = m_fonts.find(font);
        if (found == m_fonts.end())
            return m_documentCodePage;
        const FontInfo& info = found->second;
        if (info.codePage > 0)
            if (const char* name = CodePage::NameOfWindowsCodePage(info.codePage))
                return name;
        if (info.charset == 2)
            return RtfCodePageTable::kSymbol;
        if (info.charset == 1 || info.charset < 0)
            return m_documentCodePage;
        if (const char* name = CodePage::NameOfCharset(info.charset))
            return name;
        return m_documentCodePage;
    }

    const RtfCodePageTable& Table() {
        const int font = Top().font >= 0 ? Top().font : m_defaultFont;
        if (font != m_tableFont) {
            auto& table = m_fontTables[font];
            if (!table)
                table = &RtfCodePageTable::Of(CodePageOfFont(font));
            m_table = table;
            m_tableFont = font;
        }
        return *m_table;
    }

    void AddByte(unsigned char byte, std::uint32_t begin, std::uint32_t end) {
        const RtfCodePageTable& table = Table();
        if (!table.IsMultiByte()) {
            FlushBytes();
            Emit(table.Decode(byte), begin, end);
            return;
        }
        if (!m_pending.empty() && m_pendingTable != &table)
            FlushBytes();
        m_pendingTable = &table;
        m_pending.push_back({byte, m_index, begin, end, m_tokenOffset + begin});
    }

    // Decodes the collected bytes of a multi-byte code page; each character takes the place
    // of the bytes that made it.
    void FlushBytes() {
        if (m_pending.empty())
            return;
        QStringDecoder decoder(m_pendingTable->Name());
        std::size_t first = 0;
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            const char byte = char(m_pending[i].byte);
            QString chars = decoder.decode(QByteArrayView(&byte, 1));
            // The decoders give bytes they cannot read as U+001A; at the end of a run they
            // give nothing and U+FFFD stands for them below: one character for both.
            chars.replace(QChar(u'\u001A'), QChar(u'\uFFFD'));
            if (chars.isEmpty())
                continue;
            // Several characters out of one feed (a lead byte the next byte did not complete,
            // then that byte): one byte each, the last one takes the rest.
            if (std::size_t(chars.size()) > i - first + 1) {
                EmitRange(chars, m_pending[first], m_pending[i]);
            } else {
                for (qsizetype k = 0; k < chars.size(); ++k) {
                    const std::size_t from = first + std::size_t(k);
                    const std::size_t to = k + 1 < chars.size() ? from : i;
                    EmitRange(QString(chars[k]), m_pending[from], m_pending[to]);
                }
            }
            first = i + 1;
        }
        if (first < m_pending.size())
            EmitRange(QString(QChar(u'\uFFFD')), m_pending[first], m_pending.back());
        m_pending.clear();
    }

    void EmitRange(const QString& chars, const PendingByte& from, const PendingByte& to) {
        for (qsizetype k = 0; k < chars.size(); ++k) {
            const bool first = k == 0;
            Push(chars[k].unicode(), {from.token, first ? from.begin : to.end, to.token, to.end},
                 first ? from.offset : m_lastOffset);
        }
    }

    void Emit(char16_t unit, std::uint32_t begin, std::uint32_t end) {
        Push(unit, {m_index, begin, m_index, end}, m_tokenOffset + begin);
    }

    void Push(char16_t unit, RtfCharSource source, qsizetype offset) {
        source.uc = std::uint16_t(std::clamp(Top().uc, 0, 0xFFFF));
        source.codePage = CodePageIndex();
        source.aside = Top().aside ? 1 : 0;
        if (QChar::isLowSurrogate(unit)) {
            if (m_highAt >= 0) {
                offset = m_out.view.sourceOffsets[std::size_t(m_highAt)];
                m_highAt = -1;
            } else {
                unit = u'\uFFFD';
            }
        } else {
            EndSurrogate();
        }
        if (QChar::isHighSurrogate(unit))
            m_highAt = m_out.view.text.size();
        m_out.view.text.append(QChar(unit));
        m_out.view.sourceOffsets.push_back(offset);
        m_out.sources.push_back(source);
        m_lastOffset = offset;
        m_skipOwner = -1;
    }

    std::uint8_t CodePageIndex() {
        const RtfCodePageTable* table = &Table();
        if (m_out.codePages.empty() || m_out.codePages.back() != table) {
            const auto found = std::find(m_out.codePages.begin(), m_out.codePages.end(), table);
            if (found != m_out.codePages.end())
                return std::uint8_t(found - m_out.codePages.begin());
            if (m_out.codePages.size() >= 255)
                return 0;
            m_out.codePages.push_back(table);
        }
        return std::uint8_t(m_out.codePages.size() - 1);
    }

    // A high surrogate that no low one followed is not a character.
    void EndSurrogate() {
        if (m_highAt >= 0)
            m_out.view.text[m_highAt] = QChar(u'\uFFFD');
        m_highAt = -1;
    }

    static constexpr int kNoFont = std::numeric_limits<int>::min();

    const RtfTokenList& m_tokens;
    RtfDecodedText m_out;
    std::vector<GroupState> m_stack;
    bool m_ended = false;
    bool m_finished = false;
    std::size_t m_next = 0;
    qsizetype m_nextOffset = 0;
    std::uint32_t m_index = 0;
    qsizetype m_tokenOffset = 0;
    qsizetype m_lastOffset = 0;

    const char* m_documentCodePage = "windows-1252";
    int m_defaultFont = 0;
    std::unordered_map<int, FontInfo> m_fonts;
    FontEntry m_fontEntry;
    std::unordered_map<int, const RtfCodePageTable*> m_fontTables;
    int m_tableFont = kNoFont;
    const RtfCodePageTable* m_table = nullptr;

    int m_skip = 0;
    qsizetype m_skipOwner = -1;
    qsizetype m_highAt = -1;

    std::vector<PendingByte> m_pending;
    const RtfCodePageTable* m_pendingTable = nullptr;
};

} // namespace

RtfDecodedText RtfTextDecoder::Decode(const RtfTokenList& tokens) {
    return Decoder(tokens).Run();
}

class RtfTextStream::Reader : public Decoder {
public:
    using Decoder::Decoder;
};

RtfTextStream::RtfTextStream(const RtfTokenList& tokens)
    : m_reader(std::make_unique<Reader>(tokens)) {}

RtfTextStream::~RtfTextStream() = default;

bool RtfTextStream::Next(std::size_t lastToken) {
    while (!m_reader->Settled(lastToken))
        m_reader->StepNext();
    const RtfDecodedText& out = m_reader->Out();
    return m_position < out.sources.size() && out.sources[m_position].token <= lastToken;
}

QChar RtfTextStream::Char() const {
    return m_reader->Out().view.text[qsizetype(m_position)];
}

const RtfCharSource& RtfTextStream::Source() const {
    return m_reader->Out().sources[m_position];
}

void RtfTextStream::Take() {
    ++m_position;
    // What was taken is dropped in batches, so the characters held stay few and the moves
    // stay cheap.
    if (m_position >= kDropBatch && m_position * 2 >= m_reader->Out().sources.size()) {
        m_reader->DropFront(m_position);
        m_position = 0;
    }
}

/*
 * Keeps a document as its token list, a lazily decoded text in a slot that copies share, and an
 * optional model of pending edits. Replacements and the page break go into the edit model, which
 * works over the decoded text. Commit folds those edits into the tokens and starts a fresh slot,
 * and ToBytes, Tokens and TextView all commit first. CountPagesPerSection commits and then edits
 * the tokens directly.
 */
#include "rtf/RtfDocument.h"

#include "rtf/RtfDecodedSlot.h"
#include "rtf/RtfDecodedText.h"
#include "rtf/RtfEditModel.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfTextDecoder.h"
#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/RtfWords.h"
#include "services/CodePage.h"
#include "services/TemplateBytes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Code pages the decoder will not know, named once each.
void CheckCodePages(const RtfTokenList& tokens, QList<RtfProblem>& problems) {
    // The sum of the lengths of the tokens before this one, so it is the byte position of the
    // current token.
    qsizetype offset = 0;
    // Set after the first unknown \ansicpg or \cpg, so only that one is listed as a problem.
    bool ansiNamed = false;
    for (const RtfToken& token : tokens.Tokens()) {
        const auto word = RtfWord(token.word);
        if (token.kind == RtfTokenKind::ControlWord && token.hasParam && !ansiNamed &&
            (word == RtfWord::w_ansicpg || word == RtfWord::w_cpg) &&
            !CodePage::NameOfWindowsCodePage(token.param)) {
            problems.append({offset, QStringLiteral("Nieznana strona kodowa %1; znaki spoza ASCII "
                                                    "są czytane jako Windows-1252.")
                                         .arg(token.param)});
            ansiNamed = true;
        }
        offset += token.length;
    }
}

} // namespace

RtfDocument::RtfDocument() : m_decoded(std::make_shared<RtfDecodedSlot>()) {}
RtfDocument::~RtfDocument() = default;
RtfDocument::RtfDocument(RtfDocument&&) noexcept = default;
RtfDocument& RtfDocument::operator=(RtfDocument&&) noexcept = default;

// The decoded slot is shared, so copies decode at most once between changes; pending edits are
// deep-copied, so each copy's later replacements stay its own.
RtfDocument::RtfDocument(const RtfDocument& other)
    : m_tokens(other.m_tokens), m_problems(other.m_problems), m_decoded(other.m_decoded),
      m_edits(other.m_edits ? std::make_unique<RtfEditModel>(*other.m_edits) : nullptr) {}

RtfDocument& RtfDocument::operator=(const RtfDocument& other) {
    if (this != &other)
        *this = RtfDocument(other);
    return *this;
}

RtfDocument RtfDocument::Parse(const QByteArray& bytes) {
    RtfDocument document;
    // A file this large gives an empty document with one problem listed; the tokenizer never runs.
    if (bytes.size() > std::numeric_limits<std::int32_t>::max() / 2) {
        document.m_problems.append({0, QStringLiteral("Plik jest za duży.")});
        return document;
    }
    std::vector<RtfToken> tokens;
    // Room for a token every two bytes: pages not reached are never touched, and a file of
    // short tokens (paragraph marks, broken escapes) is not copied over as the list grows.
    tokens.reserve(std::size_t(bytes.size() / 2 + 16));
    // Order matters: tokenize, check the braces against the bytes, hand bytes and tokens to the
    // list, then check code pages on the finished list.
    RtfTokenizer::Tokenize(bytes, 0, 0, tokens, &document.m_problems);
    RtfTokenizer::CheckGroups(bytes, tokens, document.m_problems);
    document.m_tokens = RtfTokenList(bytes, std::move(tokens));
    CheckCodePages(document.m_tokens, document.m_problems);
    return document;
}

RtfDocument RtfDocument::FromPlainText(const QByteArray& bytes) {
    // Text becomes RTF bytes first and is then parsed like any file, so it gets the same tokens
    // and problem list.
    return Parse(RtfPlainText::ToRtf(RtfPlainText::DecodeFile(bytes)));
}

RtfDocument RtfDocument::FromTemplateBytes(const QByteArray& bytes) {
    return LooksLikeRtf(bytes) ? Parse(bytes) : FromPlainText(bytes);
}

bool RtfDocument::LooksLikeRtf(const QByteArray& bytes) {
    return TemplateBytes::IsRtf(bytes);
}

QByteArray RtfDocument::ToBytes() const {
    // A const method may commit because m_tokens, m_decoded and m_edits are mutable.
    Commit();
    return m_tokens.ToBytes();
}

const RtfTokenList& RtfDocument::Tokens() const {
    Commit();
    return m_tokens;
}

const std::shared_ptr<const RtfDecodedText>& RtfDocument::Decoded() const {
    // A moved-from document has no slot, so one is made here before use.
    if (!m_decoded)
        m_decoded = std::make_shared<RtfDecodedSlot>();
    // Always the decoding of m_tokens as they stand, without pending edits.
    return m_decoded->Get(m_tokens);
}

RtfEditModel& RtfDocument::Edits() {
    // The model is built over the shared decoded text of the current tokens.
    if (!m_edits)
        m_edits = std::make_unique<RtfEditModel>(Decoded());
    return *m_edits;
}

void RtfDocument::Commit() const {
    if (!m_edits)
        return;
    // The model is moved out first, so m_edits is empty after Commit in every case; a model
    // without edits is dropped, and the slot is kept because the tokens did not change.
    std::unique_ptr<RtfEditModel> edits = std::move(m_edits);
    if (!edits->HasEdits())
        return;
    RtfTokenEditor::Apply(m_tokens, edits->Edits(m_tokens));
    // A new slot instead of clearing the old one: copies still holding the old slot keep a
    // decoding that matches their own unchanged tokens.
    m_decoded = std::make_shared<RtfDecodedSlot>();
}

const RtfTextView& RtfDocument::TextView() const {
    Commit();
    return Decoded()->view;
}

QString RtfDocument::PlainText() const {
    // With pending edits the text comes from the model without committing, so reading the text
    // does not end a batch of replacements.
    if (!m_edits)
        return Decoded()->view.PlainText();
    RtfTextView view;
    view.text = m_edits->Text();
    return view.PlainText();
}

void RtfDocument::ReadPlainText(const std::function<void(QStringView piece)>& take) const {
    // The reserve has one unit to spare because a piece may hold one unit more than kPieceSize
    // while it waits for a low surrogate.
    constexpr qsizetype kPieceSize = 1 << 16;
    const RtfTokenList& tokens = Tokens();
    RtfTextStream stream(tokens);
    QString piece;
    piece.reserve(kPieceSize + 1);
    for (std::size_t token = 0; token < tokens.size(); ++token) {
        while (stream.Next(token)) {
            piece.append(RtfTextView::PlainChar(stream.Char()));
            stream.Take();
            // A piece is never sent while it ends in a high surrogate; for example, a piece of
            // 65536 units ending in one takes the low half as well and goes out with 65537.
            if (piece.size() >= kPieceSize && !piece.back().isHighSurrogate()) {
                take(piece);
                piece.clear();
            }
        }
    }
    if (!piece.isEmpty())
        take(piece);
}

int RtfDocument::ReplaceText(const QString& found, const QString& value) {
    return Edits().Replace(found, value);
}

int RtfDocument::ReplaceField(const QString& name, const QString& value) {
    // For example, the name "Imię" is searched as «Imię».
    return ReplaceText(QChar(u'\u00AB') + name + QChar(u'\u00BB'), value);
}

namespace {
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The places of the field name NUMPAGES, as a word of its own, in a text token of a field's
// instruction.
void AddPageCountEdits(QByteArrayView text, std::uint32_t token, std::vector<RtfEdit>& edits) {
    constexpr QByteArrayView kName = "NUMPAGES";
    // Matches are looked for within one Text token's bytes only, so a name split across two tokens
    // is not found.
    for (qsizetype at = 0; (at = text.indexOf(kName, at)) >= 0; at += kName.size()) {
        const qsizetype end = at + kName.size();
        // Only letters count as part of a longer word: "MYNUMPAGES" is skipped, while "NUMPAGES "
        // or "NUMPAGES}" is taken.
        if ((at > 0 && IsAsciiLetter(text[at - 1])) ||
            (end < text.size() && IsAsciiLetter(text[end])))
            continue;
        // The edit replaces the eight bytes [at, end) of this token with the new name.
        edits.push_back({{token, std::uint32_t(at)},
                         {token, std::uint32_t(end)},
                         QByteArrayLiteral("SECTIONPAGES")});
    }
}
} // namespace

int RtfDocument::CountPagesPerSection() {
    Commit();
    std::vector<RtfEdit> edits;
    const std::size_t size = m_tokens.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (m_tokens[i].kind != RtfTokenKind::ControlWord ||
            RtfWord(m_tokens[i].word) != RtfWord::w_fldinst)
            continue;
        // The instruction is the text that follows, up to the end of its group.
        int depth = 0;
        // Depth starts at 0 in the \fldinst group; the loop stops when the close of that group
        // takes it to -1, and it also reads nested groups, which is how a nested instruction comes
        // to be seen twice.
        for (std::size_t j = i + 1; j < size && depth >= 0; ++j) {
            const RtfToken& token = m_tokens[j];
            if (token.kind == RtfTokenKind::GroupOpen)
                ++depth;
            else if (token.kind == RtfTokenKind::GroupClose)
                --depth;
            else if (token.kind == RtfTokenKind::Text)
                AddPageCountEdits(m_tokens.Bytes(j), std::uint32_t(j), edits);
        }
    }
    if (edits.empty())
        return 0;
    // A field inside another's instruction is seen twice: each place once, in order.
    std::sort(edits.begin(), edits.end(), [](const RtfEdit& a, const RtfEdit& b) {
        return std::pair(a.begin.token, a.begin.byte) < std::pair(b.begin.token, b.begin.byte);
    });
    edits.erase(std::unique(edits.begin(), edits.end(),
                            [](const RtfEdit& a, const RtfEdit& b) { return a.begin == b.begin; }),
                edits.end());
    // Applied to the tokens directly, not through the edit model; the Commit above leaves no
    // pending edits that could be based on the old tokens.
    RtfTokenEditor::Apply(m_tokens, edits);
    // The tokens changed, so a new slot replaces the one that copies may still share.
    m_decoded = std::make_shared<RtfDecodedSlot>();
    return int(edits.size());
}

bool RtfDocument::SetPageBreakBefore() {
    // The page break joins the pending edits; the model is given the tokens as they stand, without
    // those edits applied.
    return Edits().AddPageBreak(m_tokens);
}

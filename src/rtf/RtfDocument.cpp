#include "rtf/RtfDocument.h"

#include "rtf/RtfDecodedText.h"
#include "rtf/RtfOutputBuilder.h"
#include "rtf/RtfPageBreak.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfTextDecoder.h"
#include "rtf/RtfTextReplacer.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/RtfWords.h"
#include "services/CodePage.h"

namespace {

// Code pages the decoder will not know, named once each.
void CheckCodePages(const RtfTokenList& tokens, QList<RtfProblem>& problems) {
    qsizetype offset = 0;
    bool ansiNamed = false;
    for (const RtfToken& token : tokens.tokens()) {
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

RtfDocument::RtfDocument() = default;

RtfDocument RtfDocument::Parse(const QByteArray& bytes) {
    RtfDocument document;
    if (bytes.size() > std::numeric_limits<std::int32_t>::max() / 2) {
        document.m_problems.append({0, QStringLiteral("Plik jest za duży.")});
        return document;
    }
    std::vector<RtfToken> tokens;
    tokens.reserve(std::size_t(bytes.size() / 8 + 16));
    RtfTokenizer::Tokenize(bytes, 0, 0, tokens, &document.m_problems);
    RtfTokenizer::CheckGroups(bytes, tokens, document.m_problems);
    document.m_tokens = RtfTokenList(bytes, std::move(tokens));
    CheckCodePages(document.m_tokens, document.m_problems);
    return document;
}

RtfDocument RtfDocument::FromPlainText(const QByteArray& bytes) {
    return Parse(RtfPlainText::ToRtf(RtfPlainText::DecodeFile(bytes)));
}

RtfDocument RtfDocument::FromTemplateBytes(const QByteArray& bytes) {
    return LooksLikeRtf(bytes) ? Parse(bytes) : FromPlainText(bytes);
}

bool RtfDocument::LooksLikeRtf(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

QByteArray RtfDocument::ToBytes() const {
    return m_tokens.ToBytes();
}

const RtfDecodedText& RtfDocument::Decoded() const {
    if (!m_decoded)
        m_decoded = std::make_shared<const RtfDecodedText>(RtfTextDecoder::Decode(m_tokens));
    return *m_decoded;
}

const RtfTextView& RtfDocument::TextView() const {
    return Decoded().view;
}

QString RtfDocument::PlainText() const {
    return TextView().PlainText();
}

int RtfDocument::ReplaceText(const QString& found, const QString& value) {
    const std::shared_ptr<const RtfDecodedText> decoded =
        (Decoded(), m_decoded); // keeps the view alive while the tokens change
    const int count = RtfTextReplacer::Replace(m_tokens, *decoded, found, value);
    if (count > 0)
        Changed();
    return count;
}

int RtfDocument::ReplaceField(const QString& name, const QString& value) {
    return ReplaceText(QChar(u'\u00AB') + name + QChar(u'\u00BB'), value);
}

bool RtfDocument::SetPageBreakBefore() {
    const std::shared_ptr<const RtfDecodedText> decoded = (Decoded(), m_decoded);
    if (!RtfPageBreak::Insert(m_tokens, *decoded))
        return false;
    Changed();
    return true;
}

void RtfDocument::Append(const RtfDocument& other) {
    RtfOutputBuilder builder;
    builder.Append(*this);
    builder.Append(other);
    *this = builder.ToDocument();
}

void RtfDocument::Changed() {
    m_decoded.reset();
}

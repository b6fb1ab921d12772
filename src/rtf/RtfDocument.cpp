#include "rtf/RtfDocument.h"

#include "rtf/RtfDecodedSlot.h"
#include "rtf/RtfDecodedText.h"
#include "rtf/RtfEditModel.h"
#include "rtf/RtfPlainText.h"
#include "rtf/RtfTokenEditor.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/RtfWords.h"
#include "services/CodePage.h"
#include "services/TemplateBytes.h"

namespace {

// Code pages the decoder will not know, named once each.
void CheckCodePages(const RtfTokenList& tokens, QList<RtfProblem>& problems) {
    qsizetype offset = 0;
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
    if (bytes.size() > std::numeric_limits<std::int32_t>::max() / 2) {
        document.m_problems.append({0, QStringLiteral("Plik jest za duży.")});
        return document;
    }
    std::vector<RtfToken> tokens;
    // Room for a token every two bytes: pages not reached are never touched, and a file of
    // short tokens (paragraph marks, broken escapes) is not copied over as the list grows.
    tokens.reserve(std::size_t(bytes.size() / 2 + 16));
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
    return TemplateBytes::IsRtf(bytes);
}

QByteArray RtfDocument::ToBytes() const {
    Commit();
    return m_tokens.ToBytes();
}

const RtfTokenList& RtfDocument::Tokens() const {
    Commit();
    return m_tokens;
}

const std::shared_ptr<const RtfDecodedText>& RtfDocument::Decoded() const {
    if (!m_decoded)
        m_decoded = std::make_shared<RtfDecodedSlot>();
    return m_decoded->Get(m_tokens);
}

RtfEditModel& RtfDocument::Edits() {
    if (!m_edits)
        m_edits = std::make_unique<RtfEditModel>(Decoded());
    return *m_edits;
}

void RtfDocument::Commit() const {
    if (!m_edits)
        return;
    std::unique_ptr<RtfEditModel> edits = std::move(m_edits);
    if (!edits->HasEdits())
        return;
    RtfTokenEditor::Apply(m_tokens, edits->Edits());
    m_decoded = std::make_shared<RtfDecodedSlot>();
}

const RtfTextView& RtfDocument::TextView() const {
    Commit();
    return Decoded()->view;
}

QString RtfDocument::PlainText() const {
    if (!m_edits)
        return Decoded()->view.PlainText();
    RtfTextView view;
    view.text = m_edits->Text();
    return view.PlainText();
}

int RtfDocument::ReplaceText(const QString& found, const QString& value) {
    return Edits().Replace(found, value);
}

int RtfDocument::ReplaceField(const QString& name, const QString& value) {
    return ReplaceText(QChar(u'\u00AB') + name + QChar(u'\u00BB'), value);
}

bool RtfDocument::SetPageBreakBefore() {
    return Edits().AddPageBreak(m_tokens);
}

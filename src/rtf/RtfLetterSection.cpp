#include "rtf/RtfLetterSection.h"

#include "rtf/RtfTokenList.h"

#include <array>

namespace {

// A document's page setup word, its section twin, and the value a reader takes when it is
// absent (-1: a switch, absent means off). Readers differ on absent margins (RTF says 1800 at
// the sides, LibreOffice takes 1440): a value is written only where it is needed, so a word
// that neither document gives is left to the reader.
struct SetupWord {
    const char* document;
    const char* section;
    int defaultValue;
};
constexpr std::array<SetupWord, 14> kSetupWords{{
    {"paperw", "pgwsxn", 12240},
    {"paperh", "pghsxn", 15840},
    {"margl", "marglsxn", 1440},
    {"margr", "margrsxn", 1440},
    {"margt", "margtsxn", 1440},
    {"margb", "margbsxn", 1440},
    {"gutter", "guttersxn", 0},
    {"landscape", "lndscpsxn", -1},
    {"margmirror", "margmirsxn", -1},
    // Section words that some writers put among the document's.
    {"headery", "headery", 720},
    {"footery", "footery", 720},
    {"titlepg", "titlepg", -1},
    {"cols", "cols", 1},
    {"colsx", "colsx", 720},
}};

static_assert(kSetupWords.size() == RtfLetterSection::kSetupWordCount);

constexpr std::array<const char*, 8> kHeaderWords{"header", "headerl", "headerr", "headerf",
                                                  "footer", "footerl", "footerr", "footerf"};

int HeaderKind(QByteArrayView name) {
    for (std::size_t k = 0; k < kHeaderWords.size(); ++k)
        if (name == QByteArrayView(kHeaderWords[k]))
            return int(k);
    return -1;
}

} // namespace

RtfLetterSection RtfLetterSection::Of(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    RtfLetterSection section;
    std::array<int, kSetupWords.size()>& values = section.m_values;
    for (std::size_t w = 0; w < kSetupWords.size(); ++w)
        values[w] = kNotGiven;
    // The page setup is given by the header's own words (not those inside its groups).
    int depth = 0;
    const std::size_t headerEnd = std::min(layout.bodyBegin, tokens.size());
    for (std::size_t i = 0; i < headerEnd; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen)
            ++depth;
        else if (token.kind == RtfTokenKind::GroupClose)
            --depth;
        if (depth != 1 || token.kind != RtfTokenKind::ControlWord)
            continue;
        const QByteArrayView name = tokens.Name(token);
        if (name == "pgnstart" && token.hasParam)
            section.m_firstPageNumber = token.param;
        for (std::size_t w = 0; w < kSetupWords.size(); ++w)
            if (name == QByteArrayView(kSetupWords[w].document))
                values[w] = kSetupWords[w].defaultValue < 0 ? (token.hasParam ? token.param : 1)
                                                            : token.param;
    }
    // Page headers and footers are groups of the body's own level.
    depth = 0;
    const std::size_t bodyEnd = std::min(layout.bodyEnd, tokens.size());
    for (std::size_t i = layout.bodyBegin; i < bodyEnd; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            if (depth == 0 && i + 1 < bodyEnd && tokens[i + 1].kind == RtfTokenKind::ControlWord)
                if (const int kind = HeaderKind(tokens.Name(tokens[i + 1])); kind >= 0)
                    section.m_kinds |= 1u << unsigned(kind);
            ++depth;
        } else if (token.kind == RtfTokenKind::GroupClose && depth > 0) {
            --depth;
        }
    }
    return section;
}

QByteArray RtfLetterSection::PageSetupAfter(const RtfLetterSection& first) const {
    QByteArray words;
    for (std::size_t w = 0; w < kSetupWords.size(); ++w) {
        int value = m_values[w];
        if (value == kNotGiven) {
            if (first.m_values[w] == kNotGiven)
                continue;
            value = std::max(0, kSetupWords[w].defaultValue);
        }
        if (kSetupWords[w].defaultValue >= 0)
            words += '\\' + QByteArray(kSetupWords[w].section) + QByteArray::number(value);
        else if (value > 0) // a switch: \sectd has turned it off
            words += '\\' + QByteArray(kSetupWords[w].section);
    }
    return words;
}

QByteArray RtfLetterSection::EmptyHeaders(unsigned used) const {
    QByteArray bytes;
    for (std::size_t k = 0; k < kHeaderWords.size(); ++k)
        if ((used & (1u << k)) && !(m_kinds & (1u << k)))
            bytes += "{\\" + QByteArray(kHeaderWords[k]) + "\\pard\\plain\\par}";
    return bytes;
}

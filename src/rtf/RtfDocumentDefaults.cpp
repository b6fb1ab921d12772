/*
 * Collects the paragraph and character defaults that a document declares in its header's \defpap
 * and \defchp groups into one value per property. Add and Read let further words, read in token
 * order, overwrite those values. WordsUnder compares these values with another document's defaults
 * and writes only the words this document must state to keep its own look under the other. A
 * property that is not given on either side counts as the value a reader takes without it.
 */
#include "rtf/RtfDocumentDefaults.h"

#include "rtf/RtfTokenList.h"

#include <algorithm>

namespace {

// Indexes into m_values and kReaderValues; the order here must match the entries of kReaderValues.
enum Property : std::size_t {
    SpaceBefore,
    SpaceAfter,
    LeftIndent,
    RightIndent,
    FirstIndent,
    LineSpacing,
    LineMultiple,
    Alignment,
    FontSize,
};

// A property's words (alignment and indents have more than one) and the value a reader takes
// when a document does not give it.
struct PropertyWord {
    const char* word;
    Property property;
};
// Several words can set one property: \li and \lin both set LeftIndent, and all four alignment
// words set Alignment.
constexpr std::array<PropertyWord, 14> kWords{{
    {"sb", SpaceBefore},
    {"sa", SpaceAfter},
    {"li", LeftIndent},
    {"lin", LeftIndent},
    {"ri", RightIndent},
    {"rin", RightIndent},
    {"fi", FirstIndent},
    {"sl", LineSpacing},
    {"slmult", LineMultiple},
    {"ql", Alignment},
    {"qc", Alignment},
    {"qr", Alignment},
    {"qj", Alignment},
    {"fs", FontSize},
}};
// Alignment is kept as an index into this array: ql 0, qc 1, qr 2, qj 3.
constexpr std::array<const char*, 4> kAlignments{"ql", "qc", "qr", "qj"};
// What a reader assumes when a property is not given: zero for all, except a font size of 24
// half-points (12 pt).
constexpr std::array<int, RtfDocumentDefaults::kPropertyCount> kReaderValues{0, 0, 0, 0, 0,
                                                                             0, 0, 0, 24};

// The words of one property with `value`; single line spacing as a multiple of one line, which
// both readers take as single.
QByteArray Words(std::size_t property, int value) {
    switch (Property(property)) {
    case Alignment:
        // The value must be 0 to 3; Read stores only an index found in kAlignments.
        return '\\' + QByteArray(kAlignments[std::size_t(value)]);
    case LineSpacing:
        return value == 0 ? QByteArray("\\sl240") : "\\sl" + QByteArray::number(value);
    case LineMultiple:
        return "\\slmult" + QByteArray::number(value);
    case SpaceBefore:
        return "\\sb" + QByteArray::number(value);
    case SpaceAfter:
        return "\\sa" + QByteArray::number(value);
    case LeftIndent:
        // The older and the newer indent word are both written, with the same value.
        return "\\li" + QByteArray::number(value) + "\\lin" + QByteArray::number(value);
    case RightIndent:
        return "\\ri" + QByteArray::number(value) + "\\rin" + QByteArray::number(value);
    case FirstIndent:
        return "\\fi" + QByteArray::number(value);
    case FontSize:
        return "\\fs" + QByteArray::number(value);
    }
    return {};
}

} // namespace

RtfDocumentDefaults RtfDocumentDefaults::Of(const RtfTokenList& tokens,
                                            const RtfDocumentLayout& layout) {
    RtfDocumentDefaults defaults;
    // The groups {\*\defpap ...} and {\*\defchp ...} of the header's own level.
    const std::size_t headerEnd = std::min(layout.bodyBegin, tokens.size());
    int depth = 0;
    int defaultsDepth = -1;
    for (std::size_t i = 0; i < headerEnd; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose) {
            // Post-decrement: closing the group that held \defpap or \defchp ends reading
            // defaults.
            if (depth-- == defaultsDepth)
                defaultsDepth = -1;
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const QByteArrayView name = tokens.Name(token);
        // Depth 2 is a group directly inside the document's outer group, such as {\*\defpap ...};
        // a \defpap or \defchp at any other depth is ignored.
        if (depth == 2 && (name == "defpap" || name == "defchp")) {
            defaultsDepth = depth;
            continue;
        }
        // Only words at the defaults group's own level are read; words in groups nested inside it
        // are skipped.
        if (depth != defaultsDepth)
            continue;
        defaults.Read(tokens, i);
    }
    return defaults;
}

void RtfDocumentDefaults::Read(const RtfTokenList& tokens, std::size_t index) {
    const RtfToken& token = tokens[index];
    if (token.kind != RtfTokenKind::ControlWord)
        return;
    const QByteArrayView name = tokens.Name(token);
    for (const PropertyWord& word : kWords) {
        if (name != QByteArrayView(word.word))
            continue;
        // A word without a number counts as 0; for alignment the number is then replaced by the
        // word's index, so \qc gives 1.
        int value = token.hasParam ? token.param : 0;
        if (word.property == Alignment)
            value = int(std::find_if(kAlignments.begin(), kAlignments.end(),
                                     [&](const char* a) { return name == QByteArrayView(a); }) -
                        kAlignments.begin());
        m_values[word.property] = value;
    }
}

void RtfDocumentDefaults::Add(const RtfTokenList& tokens, std::size_t first, std::size_t end) {
    // Reads any token range in order, so a word later in the range overwrites an earlier one.
    for (std::size_t i = first; i < std::min(end, tokens.size()); ++i)
        Read(tokens, i);
}

QByteArray RtfDocumentDefaults::WordsUnder(const RtfDocumentDefaults& output) const {
    QByteArray words;
    for (std::size_t p = 0; p < kPropertyCount; ++p) {
        // A property that is not given takes the reader's value on both sides, so only real
        // differences are written.
        const int own = m_values[p] == kNotGiven ? kReaderValues[p] : m_values[p];
        const int given = output.m_values[p] == kNotGiven ? kReaderValues[p] : output.m_values[p];
        // Line spacing is one setting of two words.
        if (p == LineMultiple)
            continue;
        if (p == LineSpacing) {
            const auto multiple = [](const RtfDocumentDefaults& d) {
                return d.m_values[LineMultiple] == kNotGiven ? 0 : d.m_values[LineMultiple];
            };
            // Example: own \sl360\slmult1 against an output with \sl360 only: the spacing is equal
            // but the multiples are 1 and 0, so "\sl360\slmult1" is written. Own spacing 0 against
            // 240 gives "\sl240\slmult1".
            if (own != given || (own != 0 && multiple(*this) != multiple(output)))
                words +=
                    Words(LineSpacing, own) + Words(LineMultiple, own == 0 ? 1 : multiple(*this));
            continue;
        }
        // Example: a font size that is not given here (24) under an output's \fs20 writes "\fs24".
        if (own != given)
            words += Words(p, own);
    }
    return words;
}

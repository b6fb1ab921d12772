#pragma once

#include "rtf/RtfDecodedText.h"
#include "rtf/RtfTokenEditor.h"

#include <QString>

#include <memory>
#include <vector>

class RtfTokenList;

// Edits of a document kept on its decoded text until its bytes are wanted, so that filling
// a letter's fields costs no decoding: the text is a sequence of pieces, runs of the decoded
// characters and inserted values; Edits() turns them into token edits in one go.
//
// A value goes in where the first character of the found text stands: before that
// character's bytes, or inside the value it belongs to. An inserted value's characters stay
// one run, so each value is one insertion at one place.
class RtfEditModel {
public:
    explicit RtfEditModel(std::shared_ptr<const RtfDecodedText> decoded);

    const QString& Text() const { return m_text; }
    bool HasEdits() const { return m_changed; }

    // See RtfDocument::ReplaceText.
    int Replace(const QString& found, const QString& value);
    // Records \pagebb for the first paragraph of the body; false when there is none.
    bool AddPageBreak(const RtfTokenList& tokens);

    // The edits of the tokens, in order, for RtfTokenEditor: one for each value with the
    // characters it replaced, one for each run of other removed characters. Linear in the
    // text and the edits.
    std::vector<RtfEdit> Edits(const RtfTokenList& tokens) const;

private:
    static constexpr int kValue = 1;
    static constexpr int kRemoval = 2;

    struct Insertion {
        RtfTokenPosition at;
        std::size_t character = 0; // the decoded character whose place the value took
        std::uint16_t uc = 1;
        std::uint8_t codePage = 0;
        bool aside = false;
        QString text;
    };
    // Decoded characters [begin, end), or (insertion >= 0) the text of an insertion.
    struct Piece {
        std::int32_t begin = 0;
        std::int32_t end = 0;
        std::int32_t insertion = -1;
    };

    qsizetype LengthOf(const Piece& piece) const;
    void ApplyHits(const std::vector<qsizetype>& hits, qsizetype length, const QString& value);
    std::int32_t NewInsertion(std::size_t character, const QString& value);
    bool IsAside(const Piece& piece, qsizetype offset) const;
    QByteArray EncodedValue(const Insertion& insertion) const;
    // Whether the two values are written as the same bytes, known without comparing texts.
    static bool EncodesAlike(const Insertion& a, const Insertion& b);
    // Calls add(edit, kValue or kRemoval, sequence) for every value and removed character, in
    // the order of the text.
    template <typename Add>
    void WalkEdits(Add&& add) const;

    std::shared_ptr<const RtfDecodedText> m_decoded;
    std::vector<Piece> m_pieces;
    std::vector<Insertion> m_insertions;
    std::vector<RtfTokenPosition> m_pageBreaks;
    std::vector<RtfEdit> m_pageBreakEnds; // what keeps each page break to its paragraph
    QString m_text;
    bool m_changed = false;
};

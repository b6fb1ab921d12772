#pragma once

#include "rtf/RtfProblem.h"
#include "rtf/RtfTextView.h"
#include "rtf/RtfTokenList.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct RtfDecodedText;
class RtfDecodedSlot;
class RtfEditModel;

// One RTF document kept as its token stream, so that everything the program does not change
// is written back exactly as it was read. A value type: copying a parsed template for each
// letter is cheap (the source bytes are shared).
class RtfDocument {
public:
    RtfDocument();

    // Reads any bytes as RTF. Never throws: faults (unbalanced braces, a cut file, a missing
    // "{\rtf" ...) are listed in Problems() and the rest is read as well as it can be.
    static RtfDocument Parse(const QByteArray& bytes);
    // A text file as a minimal RTF document in Calibri 12 pt: UTF-8 when the bytes are valid
    // UTF-8 (a byte order mark is dropped), otherwise Windows-1250; one paragraph per line.
    static RtfDocument FromPlainText(const QByteArray& bytes);
    // A template file: RTF when it starts with "{\rtf", otherwise plain text.
    static RtfDocument FromTemplateBytes(const QByteArray& bytes);
    static bool LooksLikeRtf(const QByteArray& bytes);

    const QList<RtfProblem>& Problems() const { return m_problems; }
    bool IsEmpty() const { return m_tokens.IsEmpty(); }

    // The document's bytes; the same bytes that were read when nothing has been changed.
    QByteArray ToBytes() const;

    // The decoded text with the source of each character (computed once per change).
    const RtfTextView& TextView() const;
    // TextView().PlainText().
    QString PlainText() const;
    // The same text handed to `take` piece by piece, in order, for a long document: read as a
    // stream, without the source of every character that TextView() keeps. A surrogate pair
    // is never split between pieces.
    void ReadPlainText(const std::function<void(QStringView piece)>& take) const;

    // Replaces every occurrence of text, found in the decoded text without regard to letter
    // case and across formatting runs and groups. The value goes in where the first found
    // character stands, inside that character's group, so it takes its formatting; the other
    // found characters are removed wherever they stand. The value is escaped ("\", "{", "}"),
    // tabs become \tab, line breaks \line, other characters below a blank are left out, and
    // every non-ASCII character is written as \uN with a fallback of as many bytes as the
    // \uc in force asks for. The search goes on after each inserted value, so a value that
    // holds the searched text does not make it endless. Returns the number of replacements.
    int ReplaceText(const QString& found, const QString& value);
    // ReplaceText of the field marker «name» (U+00AB name U+00BB).
    int ReplaceField(const QString& name, const QString& value);

    // Gives the first paragraph of the body the property page-break-before (\pagebb), keeping
    // its other properties; also when the body starts with a table (the first cell's paragraph)
    // or a section break. Returns false when the document has no paragraph at all.
    bool SetPageBreakBefore();

    // Every page-count field (NUMPAGES) becomes a count of its section's pages (SECTIONPAGES),
    // its shown result kept: in an output of many letters each letter is a section of its
    // own, and "Strona 1 z 2" must count the letter's pages, not the whole output's. Returns
    // the number of fields changed.
    int CountPagesPerSection();

    // The token stream, for the output builder.
    const RtfTokenList& Tokens() const;

    RtfDocument(const RtfDocument& other);
    RtfDocument& operator=(const RtfDocument& other);
    RtfDocument(RtfDocument&&) noexcept;
    RtfDocument& operator=(RtfDocument&&) noexcept;
    ~RtfDocument();

private:
    friend class RtfOutputBuilderPrivate;

    // The decoded text of the tokens as they are (without pending edits); shared by copies.
    const std::shared_ptr<const RtfDecodedText>& Decoded() const;
    RtfEditModel& Edits();
    // Writes pending edits into the tokens.
    void Commit() const;

    // Filling a letter changes its text many times: the changes wait in m_edits, over the
    // shared decoded text, until the bytes are wanted.
    mutable RtfTokenList m_tokens;
    QList<RtfProblem> m_problems;
    mutable std::shared_ptr<RtfDecodedSlot> m_decoded;
    mutable std::unique_ptr<RtfEditModel> m_edits;
};

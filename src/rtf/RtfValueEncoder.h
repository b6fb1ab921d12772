#pragma once

#include <QByteArray>
#include <QString>

class RtfCodePageTable;

// Spells a text as RTF to be put into a document: "\", "{" and "}" escaped, tabs as \tab,
// line breaks as \line, other control characters left out, every non-ASCII character as \uN
// followed by exactly `uc` fallback characters (its byte in the font's code page when it has
// one, "?" otherwise), so that the \uc in force at that place stays right.
class RtfValueEncoder {
public:
    static QByteArray Encode(const QString& text, int uc, const RtfCodePageTable* codePage);
    // The text as a reader reads Encode's bytes back: line breaks as one U+2028 each, control
    // characters other than tab left out, unpaired surrogates as U+FFFD.
    static QString Decoded(const QString& text);
};

#pragma once

#include "rtf/RtfProblem.h"
#include "rtf/RtfToken.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

// Splits bytes into RTF tokens that together hold every byte. A flat loop: the nesting depth
// of the input does not matter.
class RtfTokenizer {
public:
    // Appends the tokens of bytes to out; their offsets count from baseOffset in buffer.
    // Faults of the spelling (a cut \bin, \' without two hex digits, a backslash at the end)
    // go to problems when it is given.
    static void Tokenize(QByteArrayView bytes, std::uint8_t buffer, std::uint32_t baseOffset,
                         std::vector<RtfToken>& out, QList<RtfProblem>* problems = nullptr);

    // Names faults of the group structure: no "{\rtf" at the start, closing braces missing at
    // the end, a closing brace too many, data after the end of the document.
    static void CheckGroups(QByteArrayView bytes, const std::vector<RtfToken>& tokens,
                            QList<RtfProblem>& problems);
};

#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

class RtfTokenList;

// A place in a token stream: byte `byte` of token `token`; {size, 0} is the end.
struct RtfTokenPosition {
    std::uint32_t token = 0;
    std::uint32_t byte = 0;
    friend bool operator==(const RtfTokenPosition&, const RtfTokenPosition&) = default;
};

// Removes the bytes from begin up to end, then puts insert there.
struct RtfEdit {
    RtfTokenPosition begin;
    RtfTokenPosition end;
    QByteArray insert;
};

// Applies edits to a token stream in one pass. Where an edit brings a control word without
// its delimiting blank next to text, a blank is put between them, so that the word does not
// swallow the text ("\b" + "old" must not become "\bold").
class RtfTokenEditor {
public:
    // edits: in order of their places, not overlapping.
    static void Apply(RtfTokenList& tokens, const std::vector<RtfEdit>& edits);
};

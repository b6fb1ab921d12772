#pragma once

#include <cstdint>

enum class RtfTokenKind : std::uint8_t {
    GroupOpen,     // {
    GroupClose,    // }
    ControlWord,   // \word, \wordN, \word-N, with its delimiting blank when there is one
    ControlSymbol, // \~, \-, \*, \{ ... (param holds the symbol's byte)
    HexByte,       // \'hh (param holds the byte, -1 when the digits are missing or wrong)
    Binary,        // \binN and the N raw bytes after it (param holds N)
    Text,          // plain bytes, line ends included
};

// One token: a slice of one of the token list's buffers. Kept small, since a template is
// copied token by token for every letter.
struct RtfToken {
    std::uint32_t offset = 0; // first byte in its buffer
    std::uint32_t length = 0; // number of bytes, a control word's delimiting blank included
    std::int32_t param = 0;
    RtfTokenKind kind = RtfTokenKind::Text;
    std::uint8_t buffer = 0;     // 0: the bytes read, 1: bytes added by edits
    std::uint8_t hasParam = 0;   // a control word with a numeric parameter
    std::uint8_t nameLength = 0; // letters of a control word's name (capped at 255)
    std::uint16_t word = 0;      // RtfWord of a control word, 0 when unknown
    std::uint16_t spare = 0;
};

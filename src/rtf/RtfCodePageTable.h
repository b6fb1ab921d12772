#pragma once

#include <array>

// How the bytes of one code page decode: a table for single-byte code pages; for the
// multi-byte ones (Shift_JIS, GBK, UTF-8 ...) only the name, for a stateful decoder.
class RtfCodePageTable {
public:
    // The table of a code page known by name; built once per name, then shared. An unknown
    // name gives the Windows-1252 table.
    static const RtfCodePageTable& Of(const char* name);
    // The pseudo code page of a symbol font (\fcharset2).
    static constexpr const char* kSymbol = "symbol";

    const char* Name() const { return m_name; }
    bool IsMultiByte() const { return m_multiByte; }
    char16_t Decode(unsigned char byte) const { return m_chars[byte]; }
    // The byte of a character in a single-byte code page; -1 when it has none.
    int Encode(char16_t character) const;

private:
    explicit RtfCodePageTable(const char* name);

    const char* m_name;
    bool m_multiByte = false;
    std::array<char16_t, 256> m_chars{};
};

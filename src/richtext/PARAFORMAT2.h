#pragma once

#include <cstdint>

// The paragraph-format record of the template editor, read for the paragraph at the
// selection's start and written to every paragraph of the selection (RichTextParagraphFormat);
// only the fields named in dwMask are applied. Lengths in twips.
struct PARAFORMAT2 {
    std::uint32_t cbSize = 188;
    std::uint32_t dwMask = 0;
    std::uint16_t wNumbering = 0;
    std::uint16_t wEffects = 0;
    std::int32_t dySpaceBefore = 0;
    std::int32_t dySpaceAfter = 0;
    std::int32_t dyLineSpacing = 0;
    std::uint8_t bLineSpacingRule = 0;
    std::uint16_t wNumberingStart = 0;
    std::uint16_t wNumberingStyle = 0;
    std::uint16_t wNumberingTab = 0;

    // dwMask bits.
    static constexpr std::uint32_t kMaskNumbering = 0x20;
    static constexpr std::uint32_t kMaskSpaceBefore = 0x40;
    static constexpr std::uint32_t kMaskSpaceAfter = 0x80;
    static constexpr std::uint32_t kMaskLineSpacing = 0x100;
    static constexpr std::uint32_t kMaskNumberingStyle = 0x2000;
    static constexpr std::uint32_t kMaskNumberingTab = 0x4000;
    static constexpr std::uint32_t kMaskNumberingStart = 0x8000;
    static constexpr std::uint32_t kMaskKeep = 0x20000;
    static constexpr std::uint32_t kMaskPageBreakBefore = 0x80000;
    // wEffects bits.
    static constexpr std::uint16_t kEffectKeep = 0x2;
    static constexpr std::uint16_t kEffectPageBreakBefore = 0x8;
    // wNumberingStyle values.
    static constexpr std::uint16_t kStyleParenthesis = 0x000; // 1)
    static constexpr std::uint16_t kStyleParentheses = 0x100; // (1)
    static constexpr std::uint16_t kStylePeriod = 0x200;      // 1.
    static constexpr std::uint16_t kStylePlain = 0x300;       // 1
    static constexpr std::uint16_t kStyleNoNumber = 0x400;    // the list goes on unnumbered
    static constexpr std::uint16_t kStyleNewNumber = 0x8000;  // the list starts again
    // bLineSpacingRule values.
    static constexpr std::uint8_t kRuleSingle = 0;
    static constexpr std::uint8_t kRuleOneAndHalf = 1;
    static constexpr std::uint8_t kRuleDouble = 2;
    static constexpr std::uint8_t kRuleAtLeast = 3;
    static constexpr std::uint8_t kRuleExactly = 4;
    static constexpr std::uint8_t kRuleMultiple = 5; // dyLineSpacing / 20 lines
};

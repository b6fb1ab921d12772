/*
 * Builds the table behind the RtfWords functions from the same X-macro list that defines RtfWord,
 * so a word's enum value is its row here. Find looks names up through a hash index built once on
 * first use. Role, Character and Name read the row directly.
 */
#include "rtf/RtfWords.h"

#include <string_view>
#include <unordered_map>

namespace {

struct WordInfo {
    const char* name;
    RtfWordRole role;
    char16_t character;
};

// Row 0 stands for RtfWord::Unknown, which shifts every listed word to the row equal to its enum
// value.
constexpr WordInfo kWords[] = {{"", RtfWordRole::None, 0},
#define KL_RTF_WORD_INFO(name, role, character) {#name, RtfWordRole::role, character},
                               KL_RTF_WORDS(KL_RTF_WORD_INFO)
#undef KL_RTF_WORD_INFO
};

// Fails the build if the table and the enum ever differ in length.
static_assert(std::size(kWords) == std::size_t(RtfWord::Count));

const std::unordered_map<std::string_view, RtfWord>& Index() {
    static const std::unordered_map<std::string_view, RtfWord> index = [] {
        std::unordered_map<std::string_view, RtfWord> words;
        // Starts at 1 so that the Unknown row is never matched by name. The string_view keys point
        // at the literals in kWords, which last for the whole program.
        for (std::size_t i = 1; i < std::size(kWords); ++i)
            words.emplace(kWords[i].name, RtfWord(i));
        return words;
    }();
    return index;
}

} // namespace

namespace RtfWords {

RtfWord Find(QByteArrayView name) {
    const auto found = Index().find(std::string_view(name.data(), std::size_t(name.size())));
    return found == Index().end() ? RtfWord::Unknown : found->second;
}

RtfWordRole Role(RtfWord word) {
    // The word must be below RtfWord::Count; Unknown gives RtfWordRole::None.
    return kWords[std::size_t(word)].role;
}

char16_t Character(RtfWord word) {
    return kWords[std::size_t(word)].character;
}

const char* Name(RtfWord word) {
    return kWords[std::size_t(word)].name;
}

} // namespace RtfWords

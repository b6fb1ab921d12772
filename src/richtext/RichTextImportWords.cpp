/*
 * Looks up the import's control words by name and their concerns by word. The name hash and the
 * concern table are both built from KL_RICH_WORDS, so they share the Cw enum's order.
 * IsDroppedWord answers by spelling alone, for words that need not be in that list.
 */
#include "richtext/RichTextImportWords.h"

#include "rtf/RtfTokenList.h"

#include <QHash>

namespace RichTextImportInternal {

namespace {

// Built once, on the first call; C++ runs a function-local static's initialiser only once, even
// when first calls come at the same time. The key is each word's spelling as written in the list,
// and the value is the enumerator of the same name.
const QHash<QByteArray, Cw>& Words() {
    static const QHash<QByteArray, Cw> words = [] {
        QHash<QByteArray, Cw> map;
#define KL_RICH_WORD_ENTRY(name, concern) map.insert(QByteArrayLiteral(#name), Cw::name);
        KL_RICH_WORDS(KL_RICH_WORD_ENTRY)
#undef KL_RICH_WORD_ENTRY
        return map;
    }();
    return words;
}

// Indexed by Cw.
#define KL_RICH_WORD_CONCERN(name, concern) WordConcern::concern,
// Cw::None comes first in the enum, so the leading None here puts each word's concern at its
// enumerator's value; ConcernOf(Cw::None) gives WordConcern::None.
constexpr WordConcern kConcerns[] = {WordConcern::None, KL_RICH_WORDS(KL_RICH_WORD_CONCERN)};
#undef KL_RICH_WORD_CONCERN

} // namespace

Cw WordOf(const RtfTokenList& tokens, const RtfToken& token) {
    const auto found = Words().constFind(tokens.Name(token).toByteArray());
    return found == Words().constEnd() ? Cw::None : *found;
}

// No bounds check is needed, since every Cw value has its entry in kConcerns.
WordConcern ConcernOf(Cw word) {
    return kConcerns[std::size_t(word)];
}

// A prefix match answers first, then a name ending in rsid, then the exact names; any other name
// gives false.
bool IsDroppedWord(QByteArrayView name) {
    // Words of table rows and borders outside a row definition say nothing.
    if (name.startsWith("tr") || name.startsWith("cl") || name.startsWith("brdr") ||
        name.startsWith("brsp") || name.startsWith("tbl"))
        return true;
    return name.endsWith("rsid") || name == "lang" || name == "langfe" || name == "langnp" ||
           name == "langfenp" || name == "noproof" || name == "ltrch" || name == "rtlch" ||
           name == "loch" || name == "hich" || name == "dbch" || name == "af" || name == "afs" ||
           name == "ab" || name == "ai" || name == "alang" || name == "cgrid" ||
           name == "kerning" || name == "expnd" || name == "expndtw" || name == "charscalex" ||
           name == "insrsid" || name == "wrapdefault" || name == "faauto" ||
           name == "adjustright" || name == "rin" || name == "lin" || name == "itap" ||
           name == "aspalpha" || name == "aspnum" || name == "nowidctlpar" || name == "widctlpar" ||
           name == "ltrpar" || name == "rtlpar" || name == "s" || name == "cs" || name == "ds" ||
           name == "ts" || name == "uc" || name == "u" || name == "hyphpar" ||
           name == "outlinelevel" || name == "contextualspace" || name == "pararsid" ||
           name == "yts" || name == "tscellwidthfts" || name == "sbauto" || name == "saauto" ||
           name == "nooverflow" || name == "fafixed" || name == "fahang" || name == "facenter" ||
           name == "faroman" || name == "favar" || name == "spriority" || name == "ssemihidden" ||
           name == "sunhideused" || name == "sqformat" || name == "fet" || name == "ulc" ||
           name == "shading" || name == "cfpat" || name == "cbpat" || name == "chshdng";
}

} // namespace RichTextImportInternal

// Reads arbitrary bytes as an RTF template, fills it like a letter, joins it with others and
// checks what must hold for any input: bytes kept, edits read back, output well formed.
#include "rtf/RtfOutputBuilder.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The written bytes of an edited document read back as the document itself, and as the text
// the edits promised before they were written.
void RequireRereads(const RtfDocument& document) {
    const QString promised = document.PlainText();
    const RtfDocument reread = RtfDocument::Parse(document.ToBytes());
    Require(reread.TextView().text == document.TextView().text);
    Require(document.PlainText() == promised);
}

bool BreaksStructure(const RtfDocument& document) {
    for (const RtfProblem& problem : document.Problems())
        if (problem.message.contains(u'}') || problem.message.contains(QStringLiteral("\\bin")))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RtfDocument original = RtfDocument::Parse(bytes);
    Require(original.ToBytes() == bytes);
    const RtfTextView& view = original.TextView();
    Require(view.sourceOffsets.size() == std::size_t(view.text.size()));

    RtfDocument letter = RtfDocument::FromTemplateBytes(bytes);
    letter.SetPageBreakBefore();
    RequireRereads(letter);
    letter.ReplaceField(QStringLiteral("nazwa"), QStringLiteral("Zażółć «NAZWA» {\\}\t\n"));
    RequireRereads(letter);
    // Some text of the document itself, so that replacements happen on any input.
    const QString text = letter.TextView().text;
    if (text.size() >= 2)
        letter.ReplaceText(text.mid(text.size() / 2, 2), QStringLiteral("ą\U0001F600"));
    RequireRereads(letter);

    RtfOutputBuilder builder;
    builder.Append(letter);
    builder.Append(original);
    builder.Append(letter);
    builder.Append(RtfDocument::Parse("{\\rtf1{\\fonttbl{\\f0\\fcharset204 X;}}\\f0\\'e0\\par}"));
    const RtfDocument output = builder.ToDocument();
    Require(!BreaksStructure(output));
    return 0;
}

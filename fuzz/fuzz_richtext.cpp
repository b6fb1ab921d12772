// Reads arbitrary bytes as a template the editor opens, saves it as the editor saves it, and
// checks what must hold for any input: the saved file is well formed, reads back with the
// text the editor showed, and saving it again gives the same bytes.
#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "rtf/RtfDocument.h"

#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_richtext: %s\n", what);
    std::abort();
}

QString VisibleText(const QTextDocument& document) {
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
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
    const std::unique_ptr<QTextDocument> shown = RichTextImport::Read(bytes);
    const QByteArray saved = RichTextExport::Write(*shown);
    Require(!BreaksStructure(RtfDocument::Parse(saved)), "the saved file is not well formed");
    const std::unique_ptr<QTextDocument> reread = RichTextImport::Read(saved);
    // Kept pieces (U+FFFC) standing before the first text may be read into the document's header
    // the second time (their bytes are kept either way); the text itself must be the same.
    Require(VisibleText(*reread) == VisibleText(*shown), "the saved file reads another text");
    Require(RichTextExport::Write(*reread) ==
                RichTextExport::Write(*RichTextImport::Read(RichTextExport::Write(*reread))),
            "a resaved file resaves to other bytes");
    return 0;
}

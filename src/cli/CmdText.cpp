// kartolist-cli text TEMPLATE: the text of a template as the letters see it.
#include "cli/CliCommand.h"
#include "letters/TemplateCheck.h"
#include "rtf/RtfDocument.h"

#include <algorithm>

namespace {

int Run(const QStringList& args) {
    if (args.size() != 1)
        return CliUsage(QStringLiteral("text"));
    const RtfDocument document =
        RtfDocument::FromTemplateBytes(TemplateCheck::ReadFile(args.at(0)));
    for (const RtfProblem& problem : document.Problems())
        CliErr(QStringLiteral("Uwaga (bajt %1): %2").arg(problem.offset).arg(problem.message));
    // Printed as it is read: a long document's text is never held whole.
    bool hasText = false;
    QChar last;
    document.ReadPlainText([&](QStringView piece) {
        hasText = hasText ||
                  std::any_of(piece.begin(), piece.end(), [](QChar c) { return !c.isSpace(); });
        CliWrite(piece);
        last = piece.back();
    });
    if (last != u'\n')
        CliWrite(u"\n");
    if (!hasText)
        CliErr(TemplateCheck::NoTextWarning(args.at(0)));
    return kCliOk;
}

const bool registered =
    CliRegistry::Add({QStringLiteral("text"), QStringLiteral("text WZÓR"), &Run});

} // namespace

// kartolist-cli text TEMPLATE: the text of a template as the letters see it.
#include "cli/CliCommand.h"
#include "letters/TemplateCheck.h"
#include "rtf/RtfDocument.h"

namespace {

int Run(const QStringList& args) {
    if (args.size() != 1)
        return CliUsage(QStringLiteral("text"));
    const RtfDocument document =
        RtfDocument::FromTemplateBytes(TemplateCheck::ReadFile(args.at(0)));
    for (const RtfProblem& problem : document.Problems())
        CliErr(QStringLiteral("Uwaga (bajt %1): %2").arg(problem.offset).arg(problem.message));
    if (const QString empty = TemplateCheck::EmptyWarning(document, args.at(0)); !empty.isEmpty())
        CliErr(empty);
    QString text = document.PlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    CliOut(text);
    return kCliOk;
}

const bool registered =
    CliRegistry::Add({QStringLiteral("text"), QStringLiteral("text WZÓR"), &Run});

} // namespace

// kartolist-cli resave TEMPLATE -o OUT: a template read as the template editor opens it and
// written as the editor saves it, so that what the editor does to a file can be seen before
// the file is trusted to it.
#include "cli/CliCommand.h"
#include "letters/TemplateCheck.h"
#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "services/FileIO.h"

#include <QTextDocument>

namespace {

int Run(const QStringList& args) {
    if (args.size() != 3 || args.at(1) != u"-o")
        return CliUsage(QStringLiteral("resave"));
    QList<QString> problems;
    // The editor opens only what is RTF or text, and so does this.
    const std::unique_ptr<QTextDocument> document =
        RichTextImport::Read(TemplateCheck::ReadFile(args.at(0)), &problems);
    for (const QString& problem : problems)
        CliErr(QStringLiteral("Uwaga: %1").arg(problem));
    if (const QString empty = TemplateCheck::EmptyTextWarning(document->toPlainText(), args.at(0));
        !empty.isEmpty())
        CliErr(empty);
    FileIO::WriteAtomically(args.at(2), RichTextExport::Write(*document));
    return kCliOk;
}

const bool registered =
    CliRegistry::Add({QStringLiteral("resave"), QStringLiteral("resave WZÓR -o PLIK_RTF"), &Run});

} // namespace

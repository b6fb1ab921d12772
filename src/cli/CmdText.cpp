// kartolist-cli text TEMPLATE: the text of a template as the letters see it.
#include "cli/CliCommand.h"
#include "rtf/RtfDocument.h"

#include <QFile>

namespace {

bool ReadFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CliErr(QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
        return false;
    }
    bytes = file.readAll();
    return true;
}

int Run(const QStringList& args) {
    if (args.size() != 1)
        return CliUsage(QStringLiteral("text"));
    QByteArray bytes;
    if (!ReadFile(args.at(0), bytes))
        return kCliFailed;
    const RtfDocument document = RtfDocument::FromTemplateBytes(bytes);
    for (const RtfProblem& problem : document.problems())
        CliErr(QStringLiteral("Uwaga (bajt %1): %2").arg(problem.offset).arg(problem.message));
    QString text = document.PlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    CliOut(text);
    return kCliOk;
}

const bool registered =
    CliRegistry::Add({QStringLiteral("text"), QStringLiteral("text WZÓR"), &Run});

} // namespace

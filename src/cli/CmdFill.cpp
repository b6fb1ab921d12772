// kartolist-cli fill TEMPLATE -o OUT.rtf [NAME=VALUE ...]: one letter from a template, to check
// a template without the desktop program.
#include "cli/CliCommand.h"
#include "letters/LetterFields.h"
#include "letters/TemplateCheck.h"
#include "rtf/RtfDocument.h"
#include "services/FileIO.h"

#include <utility>
#include <vector>

namespace {

// The template path is the first argument that does not start with '-'.
struct FillOptions {
    QString templatePath;
    QString output;
    std::vector<std::pair<QString, QString>> fields; // in the order given
};

// Any other argument that is not -o with a value must be NAME=VALUE with a non-empty name; "=x"
// (equals at 0), "-o" as the last argument or a word without '=' (-1) is bad usage.
bool ParseOptions(const QStringList& args, FillOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"-o" && i + 1 < args.size()) {
            options.output = args.at(++i);
        } else if (options.templatePath.isEmpty() && !arg.startsWith(u'-')) {
            options.templatePath = arg;
        } else {
            const qsizetype equals = arg.indexOf(u'=');
            if (equals <= 0)
                return false;
            // Splits at the first '=': "a=b=c" gives name "a" and value "b=c".
            options.fields.emplace_back(arg.left(equals), arg.mid(equals + 1));
        }
    }
    return !options.templatePath.isEmpty() && !options.output.isEmpty();
}

int Run(const QStringList& args) {
    FillOptions options;
    if (!ParseOptions(args, options))
        return CliUsage(QStringLiteral("fill"));
    RtfDocument letter =
        RtfDocument::FromTemplateBytes(TemplateCheck::ReadFile(options.templatePath));
    // Template problems are only warnings on stderr; the letter is still written.
    for (const RtfProblem& problem : letter.Problems())
        CliErr(QStringLiteral("Uwaga (bajt %1): %2").arg(problem.offset).arg(problem.message));
    if (const QString empty = TemplateCheck::EmptyWarning(letter, options.templatePath);
        !empty.isEmpty())
        CliErr(empty);
    letter.SetPageBreakBefore();
    for (const auto& [name, value] : options.fields) {
        // An empty value is filled with LetterFields::EmptyValue(), not the empty string; each
        // field's name and count of replacements go to stdout in the order given.
        const int count =
            letter.ReplaceField(name, value.isEmpty() ? LetterFields::EmptyValue() : value);
        CliOut(QStringLiteral("%1\t%2").arg(name).arg(count));
    }
    FileIO::WriteAtomically(options.output, letter.ToBytes());
    return kCliOk;
}

// The namespace-scope initializer adds the command during static initialization.
const bool registered = CliRegistry::Add(
    {QStringLiteral("fill"), QStringLiteral("fill WZÓR -o PISMO.rtf [POLE=WARTOŚĆ ...]"), &Run});

} // namespace

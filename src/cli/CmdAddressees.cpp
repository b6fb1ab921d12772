// kartolist-cli addressees PROJECT.ktl -o FILE.csv|FILE.rtf: the addressee list of a project's
// letters, as a spreadsheet file or a posting book for the post office.
#include "cli/CliCommand.h"
#include "cli/CliEnvironment.h"
#include "core/AppSession.h"
#include "letters/AddresseeList.h"
#include "letters/AddresseeListFile.h"
#include "letters/LetterRunInputs.h"

namespace {

struct AddresseesOptions {
    QString project;
    QStringList templates;
    QString output;
};

// Reads the options; false on bad usage.
bool ParseOptions(const QStringList& args, AddresseesOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--template" && hasValue) {
            options.templates.append(args.at(++i));
        } else if (arg == u"-o" && hasValue) {
            options.output = args.at(++i);
        } else if (arg.startsWith(u'-') || !options.project.isEmpty()) {
            return false;
        } else {
            options.project = arg;
        }
    }
    return !options.project.isEmpty() && !options.output.isEmpty();
}

// The project must allow letters: the list names the addressees of letters that can be made.
bool RequireLetters(const ProjectDocument& document) {
    if (document.CanGenerate())
        return true;
    CliErr(
        QStringLiteral("Nie można sporządzić listy adresatów: %1.").arg(document.WhyNoLetters()));
    for (const ParcelEntry& entry : document.Parcels().Entries())
        if (!entry.Uwagi.isEmpty())
            CliOut(QStringLiteral("%1\t%2\t%3").arg(entry.Lp).arg(entry.Id, entry.Uwagi));
    return false;
}

// The templates asked for, or every template in use; false (with the reason said) when one
// asked for is used by no parcel of the project.
bool ChooseTemplates(const ProjectDocument& document, const QStringList& asked,
                     QStringList& templates) {
    QStringList inUse;
    document.Parcels().TemplatesInUse(inUse);
    for (const QString& reference : asked) {
        if (!inUse.contains(reference)) {
            CliErr(
                QStringLiteral("Żadna działka projektu nie ma wzoru pisma „%1”.").arg(reference));
            return false;
        }
    }
    templates = asked.isEmpty() ? inUse : asked;
    return true;
}

int RunAddressees(const QStringList& args) {
    AddresseesOptions options;
    if (!ParseOptions(args, options))
        return CliUsage(QStringLiteral("addressees"));
    if (!CliProjectFileReadable(options.project))
        return kCliFailed;
    CliEnvironment env;
    if (!env.OpenProjectForLetters(options.project))
        return kCliFailed;
    AppSession& session = env.Session();
    const ProjectDocument& document = session.Document();
    QStringList templates;
    if (!RequireLetters(document) || !ChooseTemplates(document, options.templates, templates))
        return kCliFailed;
    const LetterRunInputs inputs = LetterRunInputs::OfSession(session);
    const QString refusal = AddresseeListFile::Refusal(options.output, document, templates, inputs);
    if (!refusal.isEmpty()) {
        CliErr(refusal);
        return kCliFailed;
    }
    const AddresseeList list =
        AddresseeList::OfTemplates(document, templates, inputs.loadAddressees);
    AddresseeListFile::Write(options.output, list);
    CliErr(
        QStringLiteral("Lista adresatów -> %1 (pisma: %2)").arg(options.output).arg(list.size()));
    return kCliOk;
}

const bool registered = CliRegistry::Add(
    {QStringLiteral("addressees"),
     QStringLiteral("addressees PROJEKT.ktl -o PLIK.csv|PLIK.rtf [--template WZÓR]..."),
     &RunAddressees});

} // namespace

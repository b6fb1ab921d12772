// kartolist-cli generate PROJECT.ktl: the letters of a project, as the program makes them.
#include "cli/CliCommand.h"
#include "cli/CliEnvironment.h"
#include "cli/CliProgress.h"
#include "core/AppSession.h"
#include "core/GenerateSettings.h"
#include "letters/LetterOutputFile.h"
#include "letters/LetterRun.h"
#include "letters/LetterRunInputs.h"
#include "letters/OutputConflict.h"
#include "letters/OutputFileName.h"
#include "services/KError.h"
#include "services/TextUtils.h"

#include <QDir>
#include <QFileInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <vector>

namespace {

struct GenerateOptions {
    QString project;
    QStringList templates;
    QString output;
    QDate dnia;
    GenerateSettings overrides;
    bool miejscowoscGiven = false;
    bool dolaczGiven = false;
    bool pustyGiven = false;
};

// Reads the options; false on bad usage.
bool ParseOptions(const QStringList& args, GenerateOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--pusty") {
            options.pustyGiven = true;
        } else if (arg == u"--template" && hasValue) {
            options.templates.append(args.at(++i));
        } else if (arg == u"-o" && hasValue) {
            options.output = args.at(++i);
        } else if (arg == u"--dnia" && hasValue) {
            options.dnia = QDate::fromString(args.at(++i), QStringLiteral("dd.MM.yyyy"));
            if (!options.dnia.isValid())
                return false;
        } else if (arg == u"--miejscowosc" && hasValue) {
            options.overrides.Miejscowosc = args.at(++i);
            options.miejscowoscGiven = true;
        } else if (arg == u"--dolacz" && hasValue) {
            options.overrides.DolaczajDokum = args.at(++i);
            options.dolaczGiven = true;
        } else if (arg.startsWith(u'-') || !options.project.isEmpty()) {
            return false;
        } else {
            options.project = arg;
        }
    }
    return !options.project.isEmpty();
}

// The settings file's generation options with those given on the command line.
GenerateSettings EffectiveSettings(const GenerateOptions& options, GenerateSettings effective) {
    if (options.miejscowoscGiven)
        effective.Miejscowosc = options.overrides.Miejscowosc;
    if (options.dolaczGiven)
        effective.DolaczajDokum = options.overrides.DolaczajDokum;
    if (options.pustyGiven)
        effective.DodajPustyDokum = true;
    return effective;
}

void PrintRemarks(const ProjectDocument& document) {
    CliErr(QStringLiteral("Nie można generować pism: lista działek ma uwagi."));
    for (const ParcelEntry& entry : document.Parcels().Entries())
        if (!entry.Uwagi.isEmpty())
            CliOut(QStringLiteral("%1\t%2\t%3").arg(entry.Lp).arg(entry.Id, entry.Uwagi));
    if (document.Parcels().EntryCount() == 0)
        CliOut(QStringLiteral("Lista działek jest pusta."));
    if (document.PlikGML.isEmpty())
        CliOut(QStringLiteral("Projekt nie wskazuje pliku GML."));
}

// Where the letters of a template go: the file given, or a file named as the program
// proposes in the folder given (the current folder when none is).
QString OutputPathOf(const GenerateOptions& options, const QString& reference,
                     const QString& idRoboty, bool severalTemplates) {
    const QString fileName = ProposedOutputFileName(reference, idRoboty) + QStringLiteral(".rtf");
    if (options.output.isEmpty())
        return QDir::current().filePath(fileName);
    if (!severalTemplates && !QFileInfo(options.output).isDir())
        return options.output;
    QDir().mkpath(options.output);
    return QDir(options.output).filePath(fileName);
}

// A letter run takes and frees buffers of some MiB to tens of MiB for every letter (the
// letter's tokens, its text as each field is filled). glibc hands those above its mapping
// threshold back to the system at once, and every letter then pays for fresh pages to be
// cleared and mapped, as much processor time as the run's own work. Kept in the heap, they are
// used again; the process ends after the run, so nothing is held for long.
void KeepFreedBuffers() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

struct TemplateOutput {
    CliProgress progress;
    std::unique_ptr<LetterOutputFile> file;
};

int RunGenerate(const QStringList& args) {
    GenerateOptions options;
    if (!ParseOptions(args, options))
        return CliUsage(QStringLiteral("generate"));
    if (!CliProjectFileReadable(options.project))
        return kCliFailed;
    KeepFreedBuffers();
    CliEnvironment env;
    if (!env.OpenProjectForLetters(options.project))
        return kCliFailed;
    AppSession& session = env.Session();
    const ProjectDocument& document = session.Document();
    if (!document.CanGenerate()) {
        PrintRemarks(document);
        return kCliFailed;
    }
    QStringList templates = options.templates;
    if (templates.isEmpty())
        document.Parcels().TemplatesInUse(templates);

    LetterRunInputs inputs = LetterRunInputs::OfSession(session);
    inputs.settings = EffectiveSettings(options, session.Generate());
    inputs.today = options.dnia;
    QStringList outputPaths;
    for (const QString& reference : std::as_const(templates))
        outputPaths.append(
            OutputPathOf(options, reference, document.IdRoboty, templates.size() > 1));
    if (const QString conflict = OutputConflict::CheckAll(outputPaths, document, templates, inputs);
        !conflict.isEmpty()) {
        CliErr(conflict);
        return kCliFailed;
    }
    // Every template's letters are written (each to a temporary file beside its output, as
    // they are made) before the first file is replaced, so that a template that fails leaves
    // no output of the others behind.
    std::vector<TemplateOutput> outputs;
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const QString& reference = templates.at(i);
        TemplateOutput& output = outputs.emplace_back(TemplateOutput{CliProgress(reference), {}});
        output.file = std::make_unique<LetterOutputFile>(outputPaths.at(i));
        LetterRun::WriteLetters(document, reference, inputs, *output.file,
                                {[&](int count) { output.progress.Start(count); },
                                 [&](int at) { output.progress.Step(at); },
                                 [](const QString& warning) { CliErr(warning); }});
        output.progress.EndBar();
        output.file->Finish();
    }
    for (TemplateOutput& output : outputs) {
        output.file->Commit();
        output.progress.Finish(output.file->Path());
    }
    return kCliOk;
}

const bool registered = CliRegistry::Add(
    {QStringLiteral("generate"),
     QStringLiteral("generate PROJEKT.ktl [--template WZÓR]... [-o PLIK|KATALOG] "
                    "[--dnia dd.MM.yyyy] [--miejscowosc TEKST] [--dolacz WZÓR] [--pusty]"),
     &RunGenerate});

} // namespace

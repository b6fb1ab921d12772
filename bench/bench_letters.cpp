// bench_letters: letter runs over whole GML files, set beside loading them (see
// docs/performance.md).
//
//   bench_letters [Google Benchmark flags] FILE.gml [FILE.gml ...]
//
// For every file: the reader's load (OtworzDokumentGML), then one letter run over every parcel
// of the file (LetterAssembly::GenerateForTemplate, as `kartolist-cli generate` makes it) with
// the demo's templates and settings: the notification, the instruction attached to every
// letter, the blank letter at the end. Every fifth parcel is divided, the others neighbour.
//
// Two letter templates:
// - "demo": the demo's notification as it is. Every letter prints the lists of all divided and
//   neighbouring parcels and their land registers, so every letter grows with the project and
//   the output with parcels x addressees.
// - "own": the same notification with those three lists written out as fixed text, so a letter
//   prints only what concerns its addressee (names, addresses, «DZIALKI.W», dates): the output
//   grows with the number of letters.
// A summary table ends the output.

#include "gml/Unit_FunGML.h"
#include "letters/LetterAssembly.h"
#include "rtf/RtfDocument.h"
#include "services/Dialogs.h"
#include "services/FileIO.h"
#include "services/Unit_DM.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString kLetter = QStringLiteral("Podziały/Zawiadomienie o ustaleniu granic.rtf");
const QString kOwnLetter = QStringLiteral("Własne.rtf");
const QString kInstruction = QStringLiteral("Pouczenie.rtf");

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Stopwatch() : m_wall(Clock::now()), m_cpu(CpuSeconds()) {}
    Timing Elapsed() const {
        return {std::chrono::duration<double>(Clock::now() - m_wall).count(), CpuSeconds() - m_cpu};
    }

private:
    Clock::time_point m_wall;
    double m_cpu;
};

struct RunResults {
    Timing time;
    int letters = 0;
    long long bytes = 0;
    // Of the output: two builds that make the same letters give the same digest.
    QByteArray digest;
};

struct FileUnderTest {
    std::string path;
    long long bytes = 0;
    TFunGML reader;
    TDzialki parcels;
    int addressees = 0;
    Timing load;
    RunResults demo;
    RunResults own;
};

std::vector<std::unique_ptr<FileUnderTest>> g_files;
QTemporaryDir* g_templates = nullptr;

// The demo's templates in a folder of their own, with the "own" template made from the
// notification by writing its three whole-template lists out as fixed text.
bool PrepareTemplates(const QString& folder) {
    const QString demo = QStringLiteral(KARTOLIST_DEMO_DIR "/Wzory/");
    QDir().mkpath(folder + "/Podziały");
    for (const QString& name : {kLetter, kInstruction}) {
        if (!QFile::copy(demo + name, folder + u'/' + name))
            return false;
    }
    RtfDocument own = RtfDocument::FromTemplateBytes(FileIO::ReadAll(demo + kLetter));
    own.ReplaceField(QStringLiteral("DZIALKI.D"), QStringLiteral("3/1, 3/3"));
    own.ReplaceField(QStringLiteral("DZIALKI.S"), QStringLiteral("3/2, 3/4, 4, 9, 14"));
    own.ReplaceField(QStringLiteral("NRUMERKW"), QStringLiteral("LD1K/14237124/4"));
    FileIO::WriteAtomically(folder + u'/' + kOwnLetter, own.ToBytes());
    return true;
}

LetterAssembly Assembly(const TFunGML& reader) {
    GenerateSettings settings;
    settings.Miejscowosc = QStringLiteral("Zgierz");
    settings.DolaczajDokum = kInstruction;
    settings.DodajPustyDokum = true;
    LetterAssembly assembly(
        g_templates->path() + u'/', settings,
        [&reader](TWlascList& list, const QString& id) { reader.WczytajWlascicieli(list, id); });
    assembly.SetToday(QDate(2027, 1, 12));
    return assembly;
}

void Load(benchmark::State& state, FileUnderTest* file) {
    for (auto _ : state) {
        const Stopwatch stopwatch;
        file->reader.OtworzDokumentGML(QString::fromStdString(file->path), true);
        file->load = stopwatch.Elapsed();
        if (!file->reader.DokumentOtwarty()) {
            state.SkipWithError("the file did not load");
            return;
        }
        state.SetIterationTime(file->load.wall);
        state.counters["cpu_ms"] = file->load.cpu * 1e3;
    }
    file->parcels.clear();
    file->reader.WczytajDzialki(file->parcels);
    for (qsizetype i = 0; i < file->parcels.size(); ++i)
        file->parcels[i].Typ = i % 5 == 0 ? QStringLiteral("D") : QStringLiteral("S");
    // The parcel-list check asks about every parcel before a run may start; the first question
    // builds the reader's index of parcel identifiers, which the run then finds made.
    if (!file->parcels.isEmpty())
        file->reader.TestujDzialke(file->parcels.first().Id);
}

void Run(benchmark::State& state, FileUnderTest* file, const QString& reference,
         RunResults* results, bool last) {
    if (!file->reader.DokumentOtwarty()) {
        state.SkipWithError("the file is not loaded");
        return;
    }
    const LetterAssembly assembly = Assembly(file->reader);
    const WorkParameters work{QStringLiteral("GK.6640.15.2026"), QDate(2027, 1, 12), QTime(10, 0)};
    for (auto _ : state) {
        int count = 0;
        const Stopwatch stopwatch;
        const QByteArray output = assembly.GenerateForTemplate(reference, file->parcels, work,
                                                               {[&](int n) { count = n; }, {}});
        results->time = stopwatch.Elapsed();
        results->letters = 2 * count; // each addressee's letter and its instruction
        results->bytes = output.size();
        results->digest = QCryptographicHash::hash(output, QCryptographicHash::Sha1).toHex();
        file->addressees = count - 1; // the blank letter is no addressee
        state.SetIterationTime(results->time.wall);
        state.counters["cpu_ms"] = results->time.cpu * 1e3;
        state.counters["letters"] = results->letters;
        state.counters["output_MB"] = double(results->bytes) / 1e6;
    }
    if (last)
        file->reader.ZamknijDokumentGML(); // the next file gets the memory
}

void Register(FileUnderTest* file) {
    const std::string name = QFileInfo(QString::fromStdString(file->path)).fileName().toStdString();
    auto add = [&](const std::string& step, auto function) {
        benchmark::RegisterBenchmark((step + "/" + name).c_str(), function)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    add("OtworzDokumentGML", [=](benchmark::State& s) { Load(s, file); });
    add("LetterRunOwn", [=](benchmark::State& s) { Run(s, file, kOwnLetter, &file->own, false); });
    add("LetterRunDemo", [=](benchmark::State& s) {
        Run(s, file, QString(kLetter).replace(u'/', u'\\'), &file->demo, true);
    });
}

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

void PrintRow(const FileUnderTest& file, const char* templateName, const RunResults& run) {
    std::printf("| %s | %.0f | %lld | %d | %s | %d | %.2f / %.2f | %.2f / %.2f | %.2f | %.3f | "
                "%.1f | %s |\n",
                QFileInfo(QString::fromStdString(file.path)).fileName().toUtf8().constData(),
                double(file.bytes) / 1e6, (long long)file.parcels.size(), file.addressees,
                templateName, run.letters, file.load.cpu, file.load.wall, run.time.cpu,
                run.time.wall, Ratio(run.time.cpu, file.load.cpu),
                Ratio(run.time.cpu, run.letters) * 1e3, double(run.bytes) / 1e6,
                run.digest.left(12).constData());
}

void PrintSummary() {
    std::printf("\nProcessor / wall time in seconds, one run each:\n\n");
    std::printf(
        "| file | MB | parcels | addressees | template | letters | load s | letter run "
        "s | run / load (processor) | processor ms per letter | output MB | output SHA-1 |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& file : g_files) {
        PrintRow(*file, "own", file->own);
        PrintRow(*file, "demo", file->demo);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog({});
    benchmark::Initialize(&argc, argv);
    QTemporaryDir templates;
    g_templates = &templates;
    if (!templates.isValid() || !PrepareTemplates(templates.path())) {
        std::fprintf(stderr, "bench_letters: cannot prepare the templates\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        auto file = std::make_unique<FileUnderTest>();
        file->path = argv[i];
        file->bytes = QFileInfo(QString::fromLocal8Bit(argv[i])).size();
        if (file->bytes <= 0) {
            std::fprintf(stderr, "bench_letters: no such file: %s\n", argv[i]);
            return 2;
        }
        g_files.push_back(std::move(file));
    }
    if (g_files.empty()) {
        std::fprintf(stderr, "usage: bench_letters [benchmark flags] FILE.gml [FILE.gml ...]\n"
                             "(make the files with kartolist-gen-egib, see docs/performance.md)\n");
        return 1;
    }
    for (const auto& file : g_files)
        Register(file.get());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}

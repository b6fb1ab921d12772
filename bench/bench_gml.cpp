// bench_gml: the GML reader on large files, measured in one run (see docs/performance.md).
//
//   bench_gml [Google Benchmark flags] FILE.gml [FILE.gml ...]
//
// For every file: pugixml's bare parse (the floor), OtworzDokumentGML (parse + index),
// WczytajDzialki, WczytajWlascicieli for every parcel (a fresh list per parcel), the plain
// scanning algorithm for 100 parcels spread over the file, and the peak resident memory of each
// load. A summary table with the ratios that the targets speak of ends the output.

#include "gml/GmlLoader.h"
#include "gml/PlainScan.h"
#include "gml/Unit_FunGML.h"
#include "services/Dialogs.h"
#include "services/Unit_DM.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlainScanParcels = 100;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Wall time and processor time of one measured step. On a machine shared with other work the
// processor time is the steadier figure; both are reported.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Stopwatch() : m_wall(Clock::now()), m_cpu(CpuSeconds()) {}
    Timing Elapsed() const { return {SecondsSince(m_wall), CpuSeconds() - m_cpu}; }

private:
    Clock::time_point m_wall;
    double m_cpu;
};

// Peak resident memory (VmHWM) of the process; ResetPeak brings it down to the current
// resident size (Linux 4.0 and later), so each load's own peak can be read.
long long PeakRssBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What one file gave; filled by the benchmarks, printed by the summary.
struct FileResults {
    long long bytes = 0;
    int parcels = 0;
    long long addressees = 0;
    std::vector<Timing> bareParse;
    std::vector<Timing> bareParseReaderOptions;
    std::vector<Timing> load;
    std::vector<Timing> parcelList;
    std::vector<Timing> allOwners; // the first one builds the parcel-identifier index
    Timing plainScan;
    Timing indexedSameParcels;
    int plainScanParcels = 0;
    int plainScanMismatches = 0;
    long long peakBareParse = 0;
    long long peakBareParseReaderOptions = 0;
    long long peakLoad = 0;
    long long residentBeforeLoad = 0;
};

// One file, loaded once for the queries (outside the timed parts).
struct FileUnderTest {
    std::string path;
    FileResults results;
    std::unique_ptr<TFunGML> reader;
    TDzialki parcels;

    TFunGML& Reader() {
        if (!reader) {
            reader = std::make_unique<TFunGML>();
            reader->OtworzDokumentGML(QString::fromStdString(path), true);
            reader->WczytajDzialki(parcels);
        }
        return *reader;
    }
    void Release() {
        reader.reset();
        parcels.clear();
    }
};

std::vector<std::unique_ptr<FileUnderTest>> g_files;

// The best of the iterations, wall and processor time taken separately.
Timing Best(const std::vector<Timing>& timings) {
    if (timings.empty())
        return {};
    Timing best = timings.front();
    for (const Timing& timing : timings) {
        best.wall = std::min(best.wall, timing.wall);
        best.cpu = std::min(best.cpu, timing.cpu);
    }
    return best;
}

void Record(benchmark::State& state, std::vector<Timing>& timings, const Timing& timing) {
    timings.push_back(timing);
    state.SetIterationTime(timing.wall);
    state.counters["cpu_ms"] = timing.cpu * 1e3;
}

void BareParse(benchmark::State& state, FileUnderTest* file, unsigned options,
               std::vector<Timing>* timings, long long* peak) {
    file->Release();
    for (auto _ : state) {
        ResetPeak();
        auto document = std::make_unique<pugi::xml_document>();
        const Stopwatch stopwatch;
        const pugi::xml_parse_result result = document->load_file(file->path.c_str(), options);
        const Timing timing = stopwatch.Elapsed();
        if (!result) {
            state.SkipWithError(result.description());
            return;
        }
        *peak = std::max(*peak, PeakRssBytes());
        Record(state, *timings, timing);
        document.reset();
    }
}

void Load(benchmark::State& state, FileUnderTest* file) {
    file->Release();
    for (auto _ : state) {
        ResetPeak();
        file->results.residentBeforeLoad = PeakRssBytes();
        auto reader = std::make_unique<TFunGML>();
        const Stopwatch stopwatch;
        reader->OtworzDokumentGML(QString::fromStdString(file->path), true);
        const Timing timing = stopwatch.Elapsed();
        if (!reader->DokumentOtwarty()) {
            state.SkipWithError("the file did not load");
            return;
        }
        file->results.peakLoad = std::max(file->results.peakLoad, PeakRssBytes());
        Record(state, file->results.load, timing);
        reader.reset();
    }
}

void ParcelList(benchmark::State& state, FileUnderTest* file) {
    TFunGML& reader = file->Reader();
    for (auto _ : state) {
        TDzialki list;
        const Stopwatch stopwatch;
        reader.WczytajDzialki(list);
        const Timing timing = stopwatch.Elapsed();
        file->results.parcels = int(list.size());
        Record(state, file->results.parcelList, timing);
    }
}

// As the owner grid does it: a fresh list for every parcel of the file. The reader is loaded
// anew first, so the first iteration includes building the parcel-identifier index, which
// happens on the first lookup by parcel identifier.
void AllOwners(benchmark::State& state, FileUnderTest* file) {
    file->Release();
    TFunGML& reader = file->Reader();
    for (auto _ : state) {
        long long addressees = 0;
        const Stopwatch stopwatch;
        for (const TDzialka& parcel : file->parcels) {
            TWlascList list;
            reader.WczytajWlascicieli(list, parcel.Id);
            addressees += list.size();
        }
        const Timing timing = stopwatch.Elapsed();
        file->results.addressees = addressees;
        Record(state, file->results.allOwners, timing);
        state.counters["addressees"] = double(addressees);
    }
}

bool SameRecords(const TWlascList& a, const TWlascList& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].Id != b[i].Id || a[i].Nazwa != b[i].Nazwa || a[i].Adres != b[i].Adres ||
            a[i].Typ != b[i].Typ)
            return false;
    }
    return true;
}

// The plain scan walks the whole document for every lookup; it runs on 100 parcels spread
// evenly over the file, and the indexed reader answers the same parcels for comparison (the
// owner-data replacement is off, so both must give the same records).
void PlainScanSample(benchmark::State& state, FileUnderTest* file) {
    TFunGML& reader = file->Reader();
    const pugi::xml_node root = reader.DocumentElement();
    // The reader answers in every schema form, so the scan it is measured against must too.
    PlainScan::SetForms(PlainScan::Forms::All);
    std::vector<QString> sample;
    const int count = int(file->parcels.size());
    const int wanted = std::min(kPlainScanParcels, count);
    for (int i = 0; i < wanted; ++i)
        sample.push_back(file->parcels[qsizetype(i) * count / wanted].Id);
    for (auto _ : state) {
        std::vector<TWlascList> plain(sample.size());
        const Stopwatch stopwatch;
        for (std::size_t i = 0; i < sample.size(); ++i)
            PlainScan::WczytajWlascicieli(root, plain[i], sample[i]);
        const Timing timing = stopwatch.Elapsed();
        std::vector<TWlascList> indexed(sample.size());
        const Stopwatch indexedStopwatch;
        for (std::size_t i = 0; i < sample.size(); ++i)
            reader.WczytajWlascicieli(indexed[i], sample[i]);
        file->results.indexedSameParcels = indexedStopwatch.Elapsed();
        file->results.plainScan = timing;
        file->results.plainScanParcels = int(sample.size());
        file->results.plainScanMismatches = 0;
        for (std::size_t i = 0; i < sample.size(); ++i) {
            if (!SameRecords(plain[i], indexed[i]))
                ++file->results.plainScanMismatches;
        }
        state.SetIterationTime(timing.wall);
        state.counters["cpu_ms"] = timing.cpu * 1e3;
        state.counters["mismatches"] = file->results.plainScanMismatches;
    }
    file->Release();
}

void Register(FileUnderTest* file) {
    const std::string name = QFileInfo(QString::fromStdString(file->path)).fileName().toStdString();
    const bool large = file->results.bytes > (100ll << 20);
    const int heavy = large ? 2 : 3;
    FileResults* results = &file->results;
    auto add = [&](const std::string& step, auto function, int iterations) {
        benchmark::RegisterBenchmark((step + "/" + name).c_str(), function)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add(
        "BareParse",
        [=](benchmark::State& s) {
            BareParse(s, file, pugi::parse_default, &results->bareParse, &results->peakBareParse);
        },
        heavy);
    add(
        "BareParseReaderOptions",
        [=](benchmark::State& s) {
            BareParse(s, file, GmlLoader::kParseOptions, &results->bareParseReaderOptions,
                      &results->peakBareParseReaderOptions);
        },
        heavy);
    add(
        "OtworzDokumentGML", [=](benchmark::State& s) { Load(s, file); }, heavy);
    add(
        "WczytajDzialki", [=](benchmark::State& s) { ParcelList(s, file); }, large ? 3 : 10);
    add(
        "WczytajWlascicieliAll", [=](benchmark::State& s) { AllOwners(s, file); }, heavy);
    add(
        "PlainScan100", [=](benchmark::State& s) { PlainScanSample(s, file); }, 1);
}

double Megabytes(long long bytes) {
    return double(bytes) / (1 << 20);
}

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

std::string FileName(const FileUnderTest& file) {
    return QFileInfo(QString::fromStdString(file.path)).fileName().toStdString();
}

// One table row per file, in wall time or in processor time.
void PrintTimes(bool cpu) {
    const auto pick = [cpu](const Timing& timing) { return cpu ? timing.cpu : timing.wall; };
    std::printf("\n%s time, best of the iterations:\n\n", cpu ? "Processor" : "Wall");
    std::printf("| file | MiB | parcels | bare parse s | bare parse, reader's options s | "
                "OtworzDokumentGML s | load / bare | WczytajDzialki ms | addressees of all "
                "parcels s (first / best) | addressees / load | per parcel us | plain scan per "
                "parcel ms | plain / indexed |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& file : g_files) {
        const FileResults& r = file->results;
        const double bare = pick(Best(r.bareParse));
        const double load = pick(Best(r.load));
        const double firstOwners = r.allOwners.empty() ? 0 : pick(r.allOwners.front());
        const double bestOwners = pick(Best(r.allOwners));
        const double plainPerParcel = Ratio(pick(r.plainScan), r.plainScanParcels);
        const double indexedPerParcel = Ratio(pick(r.indexedSameParcels), r.plainScanParcels);
        std::printf("| %s | %.1f | %d | %.3f | %.3f | %.3f | %.2f | %.1f | %.3f / %.3f | %.3f | "
                    "%.1f | %.2f | %.0f |\n",
                    FileName(*file).c_str(), Megabytes(r.bytes), r.parcels, bare,
                    pick(Best(r.bareParseReaderOptions)), load, Ratio(load, bare),
                    pick(Best(r.parcelList)) * 1e3, firstOwners, bestOwners,
                    Ratio(firstOwners, load), Ratio(bestOwners, r.parcels) * 1e6,
                    plainPerParcel * 1e3, Ratio(plainPerParcel, indexedPerParcel));
    }
}

void PrintMemory() {
    std::printf("\nPeak resident memory (VmHWM) while loading:\n\n");
    std::printf("| file | MiB | bare parse MiB | bare parse, reader's options MiB | "
                "OtworzDokumentGML MiB | load / file | resident before the load MiB | (load - "
                "before) / file |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const auto& file : g_files) {
        const FileResults& r = file->results;
        std::printf("| %s | %.1f | %.0f | %.0f | %.0f | %.2f | %.0f | %.2f |\n",
                    FileName(*file).c_str(), Megabytes(r.bytes), Megabytes(r.peakBareParse),
                    Megabytes(r.peakBareParseReaderOptions), Megabytes(r.peakLoad),
                    Ratio(double(r.peakLoad), double(r.bytes)), Megabytes(r.residentBeforeLoad),
                    Ratio(double(r.peakLoad - r.residentBeforeLoad), double(r.bytes)));
    }
}

void PrintSummary() {
    PrintTimes(false);
    PrintTimes(true);
    PrintMemory();
    std::printf("\n");
    for (const auto& file : g_files) {
        const FileResults& r = file->results;
        std::printf("%s: %lld addressees over %d parcels; the plain scan and the reader disagree "
                    "on %d of %d sampled parcels\n",
                    FileName(*file).c_str(), r.addressees, r.parcels, r.plainScanMismatches,
                    r.plainScanParcels);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog({});
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        auto file = std::make_unique<FileUnderTest>();
        file->path = argv[i];
        file->results.bytes = QFileInfo(QString::fromLocal8Bit(argv[i])).size();
        if (file->results.bytes <= 0) {
            std::fprintf(stderr, "bench_gml: no such file: %s\n", argv[i]);
            return 2;
        }
        g_files.push_back(std::move(file));
    }
    if (g_files.empty()) {
        std::fprintf(stderr, "usage: bench_gml [benchmark flags] FILE.gml [FILE.gml ...]\n"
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

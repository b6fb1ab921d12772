// Reading and writing a project file with a large parcel list (section Dzialki).
#include "core/ParcelSource.h"
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers at once, so the figures show the project file alone.
class QuietSource : public ParcelSource {
public:
    // Every answer comes at once: opening does nothing, the precinct name is fixed and the verdict
    // is empty.
    void OtworzDokumentGML(const QString&, bool) override {}
    QString NazwaObrebu(const QString&) override { return QStringLiteral("Obręb"); }
    QString TestujDzialke(const QString&) override { return {}; }
};

// Members are built in declaration order, so the folder exists before the document takes its path,
// and the document and recent list exist before the file takes them.
struct Project {
    QTemporaryDir folder;
    QuietSource source;
    ProjectDocument document{source, folder.filePath("Wzory")};
    RecentFiles recent;
    ProjectFile file{document, recent};

    explicit Project(int entries) {
        ParcelList::UpdateScope batch(document.Parcels());
        // For i = 7 the entry is 146502_8.0005.7/2 of kind S (odd i) with book LD1M/00000007/3,
        // the number padded to eight digits.
        for (int i = 0; i < entries; ++i)
            document.Parcels().Add(QStringLiteral("146502_8.0005.%1/2").arg(i), i % 2 ? "S" : "D",
                                   QStringLiteral("LD1M/%1/3").arg(i, 8, 10, QChar('0')),
                                   QStringLiteral("Podziały\\Zawiadomienie.rtf"));
    }
};

void BM_WriteProject(benchmark::State& state) {
    Project project(int(state.range(0)));
    // The file lies in the temporary folder and goes away with it.
    const QString path = project.folder.filePath("p.ktl");
    for (auto _ : state)
        project.file.Write(path);
    // Items are parcel entries: with 1,000 entries and 50 iterations the count is 50,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadProject(benchmark::State& state) {
    Project project(int(state.range(0)));
    const QString path = project.folder.filePath("p.ktl");
    // Written once before timing, so each iteration reads the same file.
    project.file.Write(path);
    for (auto _ : state)
        project.file.Read(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_WriteProject)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProject)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// bench_neighbours: parcel boundaries and their neighbours beside the load of the same file.
//
//   bench_neighbours FILE.gml [SET_SIZE]
//
// Loads the file (OtworzDokumentGML), reads every parcel's boundary from the loaded tree
// (ReadParcelShapes), builds the geometry engine's index (ParcelNeighbours) and asks for the
// neighbours of SET_SIZE (default 50) parcels that lie together, as a division's do, at three
// places of the file. Prints each step's wall and processor time, its ratio to the load, and
// the resident memory that the boundaries and the index add to the load's.

#include "core/ParcelNeighbours.h"
#include "gml/Unit_FunGML.h"
#include "services/Dialogs.h"
#include "services/Unit_DM.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

long long StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(std::string(key).size())) * 1024;
    return 0;
}

struct Step {
    const char* name;
    double wall = 0;
    double cpu = 0;
};

template <typename Work>
Step Measure(const char* name, Work&& work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    work();
    return {name,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
            CpuSeconds() - cpuStart};
}

double MiB(long long bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog({});
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_neighbours FILE.gml [SET_SIZE]\n");
        return 1;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int setSize = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    const long long fileBytes = QFileInfo(path).size();

    TFunGML gml;
    std::vector<Step> steps;
    steps.push_back(Measure("OtworzDokumentGML", [&] { gml.OtworzDokumentGML(path, true); }));
    malloc_trim(0);
    const long long residentAfterLoad = StatusBytes("VmRSS:");
    const long long peakOfLoad = StatusBytes("VmHWM:");

    std::vector<ParcelShape> shapes;
    steps.push_back(Measure("ReadParcelShapes", [&] { shapes = gml.ReadParcelShapes(); }));
    const long long residentWithShapes = StatusBytes("VmRSS:");
    std::unique_ptr<ParcelNeighbours> neighbours;
    steps.push_back(Measure("ParcelNeighbours (index)",
                            [&] { neighbours = std::make_unique<ParcelNeighbours>(shapes); }));
    const long long residentWithIndex = StatusBytes("VmRSS:");

    const int parcels = int(shapes.size());
    std::size_t found = 0;
    for (const int place : {0, parcels / 2, std::max(0, parcels - setSize)}) {
        std::vector<int> set;
        for (int k = place; k < std::min(parcels, place + setSize); ++k)
            set.push_back(k);
        steps.push_back(Measure("Of (one set)", [&] { found += neighbours->Of(set).size(); }));
    }

    std::printf("%s: %.1f MiB, %d parcels, %zu neighbours found over three sets of %d\n\n", argv[1],
                MiB(fileBytes), parcels, found, setSize);
    std::printf("| step | wall s | processor s | / load (processor) |\n|---|---|---|---|\n");
    for (const Step& step : steps)
        std::printf("| %s | %.3f | %.3f | %.4f |\n", step.name, step.wall, step.cpu,
                    step.cpu / steps.front().cpu);
    std::printf("\n| memory | MiB | / file size |\n|---|---|---|\n");
    std::printf("| peak of the load | %.1f | %.2f |\n", MiB(peakOfLoad),
                double(peakOfLoad) / double(fileBytes));
    std::printf("| boundaries added | %.1f | %.3f |\n", MiB(residentWithShapes - residentAfterLoad),
                double(residentWithShapes - residentAfterLoad) / double(fileBytes));
    std::printf("| index added | %.1f | %.3f |\n", MiB(residentWithIndex - residentWithShapes),
                double(residentWithIndex - residentWithShapes) / double(fileBytes));
    std::printf("| peak of the whole run | %.1f | %.2f |\n", MiB(StatusBytes("VmHWM:")),
                double(StatusBytes("VmHWM:")) / double(fileBytes));
    return 0;
}

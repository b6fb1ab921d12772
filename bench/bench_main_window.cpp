// Opening a large project in the main window against `kartolist-cli check` of the same GML file
// and parcels, each in a process of its own so that time and peak memory are the process's own.
//
// Usage: bench_main_window FILE.gml [ENTRIES] [RUNS]
// The parent reads the parcel identifiers of FILE.gml, writes a project of the first ENTRIES
// (10,000) of them, then runs RUNS (3) times each: kartolist-cli check FILE.gml ID..., and itself
// in window mode, which shows the main window offscreen with the project as start-up document,
// fires the start-up timer and leaves once the grid is filled and the parcel-list check has run.
// The window process also times a change of the current row (the addressee timer fired at once)
// against one WczytajWlascicieli of the same parcel.
#include "BenchProject.h"
#include "ChildProcess.h"
#include "core/AppSession.h"
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"
#include "ui/AppWindows.h"
#include "ui/main/Unit_1KTL.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Window mode: the project opened as a person opens it from the command line.
int RunWindow(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString project = QString::fromLocal8Bit(argv[2]);
    AppSession session;
    AppWindows windows(session, {project});
    TForm_1KTL& window = windows.Form_1KTL();
    window.show();
    BenchProject::FireTimer(window, "TimerStart");
    QCoreApplication::processEvents();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("SG1"));
    const int rows = grid->model()->rowCount();
    std::fprintf(stderr, "window: %d rows, %d remarks\n", rows,
                 window.Document().Parcels().RemarksCount());

    // One row change: the grid's current row moves, the addressee timer fires at once. The
    // lookups are made once before either is timed, so both find the reader equally warm.
    const int probes = std::min(rows, 200);
    const QList<ParcelEntry>& entries = window.Document().Parcels().Entries();
    const auto lookUpAll = [&] {
        for (int row = 1; row < probes; ++row) {
            TWlascList list;
            session.Reader().WczytajWlascicieli(list, entries[row].Id);
        }
    };
    lookUpAll();
    QElapsedTimer clock;
    clock.start();
    lookUpAll();
    const double perLookup = double(clock.nsecsElapsed()) / 1e6 / std::max(probes - 1, 1);
    clock.restart();
    for (int row = 1; row < probes; ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        BenchProject::FireTimer(window, "TimerWczytajWlascicieli");
    }
    const double perRowChange = double(clock.nsecsElapsed()) / 1e6 / std::max(probes - 1, 1);
    std::fprintf(stderr, "row change %.3f ms, WczytajWlascicieli %.3f ms (%.2fx)\n", perRowChange,
                 perLookup, perRowChange / perLookup);
    window.hide();
    return rows == window.Document().Parcels().RowCount() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::string(argv[1]) == "--window")
        return RunWindow(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.gml [ENTRIES] [RUNS]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString gmlPath = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int entries = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int runs = std::max(argc > 3 ? std::atoi(argv[3]) : 3, 1);

    QTemporaryDir home;
    qputenv("KARTOLIST_HOME", home.path().toLocal8Bit());
    const QStringList ids = BenchProject::ParcelIds(gmlPath, entries);
    const QString project = home.filePath(QStringLiteral("bench.ktl"));
    // The project's template exists, so the parcel-list check finds the entries in order.
    QDir(home.path()).mkpath(QStringLiteral("Wzory"));
    QFile::copy(QStringLiteral(KARTOLIST_DEMO_DIR "/Wzory/Pouczenie.rtf"),
                home.filePath(QStringLiteral("Wzory/Zawiadomienie.rtf")));
    BenchProject::WriteProject(project, gmlPath, ids, home.filePath(QStringLiteral("Wzory")),
                               QStringLiteral("Zawiadomienie.rtf"));
    std::printf("%s: %lld parcels in the project\n", argv[1], static_cast<long long>(ids.size()));

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string cli =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kartolist-cli"))
            .toStdString();
    std::vector<std::string> checkArgs = {cli, "check", gmlPath.toStdString()};
    for (const QString& id : ids)
        checkArgs.push_back(id.toStdString());
    const std::vector<std::string> windowArgs = {self, "--window", project.toStdString()};

    std::vector<double> cliWall, cliCpu, winWall, winCpu;
    long cliPeak = 0;
    long winPeak = 0;
    for (int run = 0; run < runs; ++run) {
        const ChildProcess::Cost check = ChildProcess::Run(checkArgs);
        const ChildProcess::Cost window = ChildProcess::Run(windowArgs);
        cliWall.push_back(check.wallSeconds);
        cliCpu.push_back(check.cpuSeconds);
        winWall.push_back(window.wallSeconds);
        winCpu.push_back(window.cpuSeconds);
        cliPeak = std::max(cliPeak, check.peakKiB);
        winPeak = std::max(winPeak, window.peakKiB);
    }
    std::printf("| process | wall s | cpu s | peak MiB |\n|---|---|---|---|\n");
    std::printf("| kartolist-cli check | %.2f | %.2f | %.0f |\n", ChildProcess::Median(cliWall),
                ChildProcess::Median(cliCpu), double(cliPeak) / 1024);
    std::printf("| main window | %.2f | %.2f | %.0f |\n", ChildProcess::Median(winWall),
                ChildProcess::Median(winCpu), double(winPeak) / 1024);
    std::printf("window / check: %.2fx cpu time, %.2fx wall time, %.2fx peak memory\n",
                ChildProcess::Median(winCpu) / ChildProcess::Median(cliCpu),
                ChildProcess::Median(winWall) / ChildProcess::Median(cliWall),
                double(winPeak) / double(cliPeak));
    return 0;
}

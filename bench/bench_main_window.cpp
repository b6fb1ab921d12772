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
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"
#include "ui/AppWindows.h"
#include "ui/Unit_1KTL.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ChildCost {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
};

// Runs the program with its arguments, its output thrown away, and returns what it cost.
ChildCost RunChild(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildCost cost;
    cost.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
    cost.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    cost.peakKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s ended with status %d\n", argv[0].c_str(), status);
    return cost;
}

QStringList ParcelIds(const QString& gmlPath, int count) {
    TFunGML reader;
    reader.OtworzDokumentGML(gmlPath, true);
    TDzialki parcels;
    reader.WczytajDzialki(parcels);
    QStringList ids;
    for (const TDzialka& parcel : parcels) {
        if (ids.size() == count)
            break;
        ids.append(parcel.Id);
    }
    return ids;
}

// A project of the given parcels, every fifth divided, all under one template.
void WriteProject(const QString& path, const QString& gmlPath, const QStringList& ids,
                  const QString& templatesFolder) {
    struct NoSource : ParcelSource {
        void OtworzDokumentGML(const QString&, bool) override {}
        QString NazwaObrebu(const QString&) override { return {}; }
        QString TestujDzialke(const QString&) override { return {}; }
    } source;
    ProjectDocument document(source, templatesFolder);
    RecentFiles recent;
    ProjectFile file(document, recent);
    document.PlikGML = gmlPath;
    {
        ParcelList::UpdateScope batch(document.Parcels());
        for (int i = 0; i < ids.size(); ++i)
            document.Parcels().Add(ids[i], i % 5 == 0 ? "D" : "S", {},
                                   QStringLiteral("Zawiadomienie.rtf"));
    }
    file.Write(path);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void FireTimer(QObject& window, const char* name) {
    if (auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name)))
        QMetaObject::invokeMethod(timer, "timeout");
}

// Window mode: the project opened as a person opens it from the command line.
int RunWindow(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString project = QString::fromLocal8Bit(argv[2]);
    AppWindows windows({project});
    TForm_1KTL& window = windows.Form_1KTL();
    window.show();
    FireTimer(window, "TimerStart");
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
            window.FunGML().WczytajWlascicieli(list, entries[row].Id);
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
        FireTimer(window, "TimerWczytajWlascicieli");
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
    const QStringList ids = ParcelIds(gmlPath, entries);
    const QString project = home.filePath(QStringLiteral("bench.ktl"));
    // The project's template exists, so the parcel-list check finds the entries in order.
    QDir(home.path()).mkpath(QStringLiteral("Wzory"));
    QFile::copy(QStringLiteral(KARTOLIST_DEMO_DIR "/Wzory/Pouczenie.rtf"),
                home.filePath(QStringLiteral("Wzory/Zawiadomienie.rtf")));
    WriteProject(project, gmlPath, ids, home.filePath(QStringLiteral("Wzory")));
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
        const ChildCost check = RunChild(checkArgs);
        const ChildCost window = RunChild(windowArgs);
        cliWall.push_back(check.wallSeconds);
        cliCpu.push_back(check.cpuSeconds);
        winWall.push_back(window.wallSeconds);
        winCpu.push_back(window.cpuSeconds);
        cliPeak = std::max(cliPeak, check.peakKiB);
        winPeak = std::max(winPeak, window.peakKiB);
    }
    std::printf("| process | wall s | cpu s | peak MiB |\n|---|---|---|---|\n");
    std::printf("| kartolist-cli check | %.2f | %.2f | %.0f |\n", Median(cliWall), Median(cliCpu),
                double(cliPeak) / 1024);
    std::printf("| main window | %.2f | %.2f | %.0f |\n", Median(winWall), Median(winCpu),
                double(winPeak) / 1024);
    std::printf("window / check: %.2fx cpu time, %.2fx wall time, %.2fx peak memory\n",
                Median(winCpu) / Median(cliCpu), Median(winWall) / Median(cliWall),
                double(winPeak) / double(cliPeak));
    return 0;
}
